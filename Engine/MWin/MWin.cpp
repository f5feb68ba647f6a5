// The toolkit root: construction, switching on and off, graphics objects, the background,
// the hooks and the per-tick work.
#include "Engine/MWin/MWin.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinScreens.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// Every field gets a known value before SetupStandardSettings and UpdateLayoutSettings fill the
// settings and layout records; the desktop, texture and font registries are made after them, and
// PopupInit runs last.
MWin::MWin(Game* game) : m_bg_texture("MWin - Background")
{
	m_game = game;
	ClearQueue();
	m_input_on = 1;
	m_keyboard_on = 1;
	m_press_collections_added = 0;
	m_drop_release = 0;
	m_layout = ENG_LAYOUT_DESKTOP;
	m_sound_cb = nullptr;
	m_sound_cb_user = nullptr;
	m_bounce_buttons = 0;
	m_screens = nullptr;
	memset(&m_popup, 0, sizeof(m_popup));
	memset(&m_settings, 0, sizeof(m_settings));
	memset(m_layout_settings, 0, sizeof(m_layout_settings));
	m_is_on = 0;
	m_desktop = nullptr;
	m_textures = nullptr;
	m_fonts = nullptr;
	m_bg_texture_file[0] = 0;
	m_mouse_x = m_mouse_y = 0;
	m_viewport_mouse_x = m_viewport_mouse_y = 0;
	m_viewport_on = 0;
	memset(&m_viewport, 0, sizeof(m_viewport));
	m_std_button_width = 12;
	m_std_button_height = 12;
	m_std_margin = 3;
	m_std_margin_2 = 3;
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
	{
		// Every layout starts with the 640 x 480 virtual screen.
		m_virtual_size[l][0] = MWIN_VIRTUAL_WIDTH;
		m_virtual_size[l][1] = MWIN_VIRTUAL_HEIGHT;
	}
	m_auto_resize = 1;
	m_cursor_pos_cb = nullptr;
	m_cursor_pos_user1 = m_cursor_pos_user2 = nullptr;
	memset(m_hue_table, 0, sizeof(m_hue_table));

	SetupStandardSettings(1);
	UpdateLayoutSettings();
	m_desktop = new MWinDesktop(this);
	DebugAssert(m_desktop != nullptr, ENG_FUNC, "Could not create desktop");
	m_textures = new MWinTextures(this);
	DebugAssert(m_textures != nullptr, ENG_FUNC, "Could not create textures");
	m_fonts = new MWinFonts(this);
	DebugAssert(m_fonts != nullptr, ENG_FUNC, "Could not create fonts");
	PopupInit();
}

MWin::~MWin()
{
	// Shutting down first removes the collections and graphics objects while the desktop still
	// exists.
	if (m_is_on)
		Shutdown();
	delete m_desktop;
	m_desktop = nullptr;
	// The screens object is only forgotten here, never deleted.
	m_screens = nullptr;
	delete m_textures;
	m_textures = nullptr;
	delete m_fonts;
	m_fonts = nullptr;
}

char MWin::Startup()
{
	// Only reported; startup goes on.
	if (m_is_on)
		DebugError(ENG_FUNC, "MWin already on");
	// Set before CreateGraphicsObjects, which does nothing while the toolkit is off; without a
	// device, the graphics objects are made later.
	m_is_on = 1;
	m_input_on = 1;
	if (eng_main_device)
	{
		if (!CreateGraphicsObjects())
			DebugError(ENG_FUNC, "Could not create graphics objects");
	}
	UpdateOrientation();
	return 1;
}

char MWin::Shutdown()
{
	// The popup and the collections go even when the toolkit is already off.
	if (PopupIsOn())
		PopupTurnOff();
	if (m_desktop)
		m_desktop->RemoveAllCollections();
	if (!m_is_on)
		DebugError(ENG_FUNC, "MWin not on");
	DestroyGraphicsObjects();
	m_is_on = 0;
	ClearQueue();
	// -1 lies outside the 640 x 480 space.
	m_mouse_x = -1;
	m_mouse_y = -1;
	RenderNeeded();
	return 1;
}

char MWin::IsOn()
{
	if (m_is_on == 1)
		return 1;
	// Any value other than 0 or 1 is reported and taken as off.
	if (m_is_on != 0)
		DebugError(ENG_FUNC, "m_is_on = %d.", m_is_on);
	return 0;
}

char MWin::CreateGraphicsObjects()
{
	if (!m_is_on)
		return 1;
	// Every step runs even after an earlier one fails; any failure makes the result 0.
	char ok = 1;
	if (!m_textures->CreateTextures())
	{
		DebugError(ENG_FUNC, "Could not load textures");
		ok = 0;
	}
	if (!m_fonts->CreateGraphicsObjects())
	{
		DebugError(ENG_FUNC, "Could not load fonts");
		ok = 0;
	}
	if (!m_desktop->CreateGraphicsObjects())
		ok = 0;
	if (!CreateBgClearImage())
		ok = 0;
	ColourCreateGraphics();
	ButtonsChanged();
	return ok;
}

void MWin::DestroyGraphicsObjects()
{
	// The texture and font registries are destroyed only when loaded; clearing the file name makes
	// the next CreateBgClearImage load the image again.
	if (m_textures && m_textures->AreTexturesLoaded())
		m_textures->DestroyTextures();
	if (m_fonts && m_fonts->AreFontsLoaded())
		m_fonts->DestroyGraphicsObjects();
	if (m_desktop)
		m_desktop->DestroyGraphicsObjects();
	ColourDestroyGraphics();
	m_bg_texture.Destroy();
	m_bg_texture_file[0] = 0;
}

char MWin::SetClearMethod(_MWinClearMethod method, const char* file)
{
	if (method < 0 || method >= MWIN_NUM_CLEAR_METHODS)
	{
		DebugError(ENG_FUNC, "Invalid method");
		return 0;
	}
	if (method == MWIN_CLEAR_IMAGE)
	{
		// A name shorter than MWIN_BG_IMAGE_FILE_SIZE leaves room for the terminator in both
		// strcpy targets.
		if (!file || !file[0] || strnlen(file, MWIN_BG_IMAGE_FILE_SIZE) >= MWIN_BG_IMAGE_FILE_SIZE)
		{
			DebugError(ENG_FUNC, "Background image file name not ok");
			return 0;
		}
		// A missing file drops the background texture and falls back to clearing with a colour.
		if (!EngFileExists(file, 0))
		{
			DebugError(ENG_FUNC, "Background image file does not exist: <%s>", file);
			m_bg_texture.Destroy();
			m_bg_texture_file[0] = 0;
			m_settings.clear_method = MWIN_CLEAR_COLOUR;
			return 0;
		}
		// Compared before bg_image_file is overwritten; the same file already loaded is not loaded
		// again.
		const char already_loaded = m_bg_texture.IsOk() && strcmp(m_bg_texture_file, file) == 0;
		strcpy(m_settings.bg_image_file, file); // length checked above
		m_settings.clear_method = MWIN_CLEAR_IMAGE;
		// Loaded now only when the toolkit is on with a device; otherwise CreateGraphicsObjects
		// loads it later through CreateBgClearImage.
		if (m_is_on && eng_main_device && !already_loaded)
			return CreateBgClearImage();
		return 1;
	}
	// Any method other than the image drops the background texture.
	m_bg_texture.Destroy();
	m_bg_texture_file[0] = 0;
	m_settings.clear_method = method;
	return 1;
}

char MWin::CreateBgClearImage()
{
	if (m_settings.clear_method != MWIN_CLEAR_IMAGE)
	{
		m_bg_texture.Destroy();
		m_bg_texture_file[0] = 0;
		return 1;
	}
	// A texture already set in the settings takes the place of the file; it is only positioned
	// over the virtual screen.
	if (m_settings.bg_image_texture)
	{
		m_settings.bg_image_texture->PositionRatioed(0.0f, 0.0f, MWIN_VIRTUAL_WIDTH, MWIN_VIRTUAL_HEIGHT);
		return 1;
	}
	if (m_bg_texture.IsOk() && strcmp(m_bg_texture_file, m_settings.bg_image_file) == 0)
		return 1;
	m_bg_texture.Destroy();
	m_bg_texture_file[0] = 0;
	if (!m_bg_texture.LoadFromJpegFile(m_settings.bg_image_file, 0, ENG_TGA_ALPHA_OPAQUE))
	{
		DebugError(ENG_FUNC, "Could not load background image <%s>", m_settings.bg_image_file);
		m_settings.clear_method = MWIN_CLEAR_COLOUR;
		return 0;
	}
	// Recording the file only after a successful load is what lets the check above skip reloads.
	strcpy(m_bg_texture_file, m_settings.bg_image_file);
	m_bg_texture.PositionRatioed(0.0f, 0.0f, MWIN_VIRTUAL_WIDTH, MWIN_VIRTUAL_HEIGHT);
	return 1;
}

void MWin::SetSoundPlayCallback(MWIN_SOUND_CB cb, void* user)
{
	m_sound_cb = cb;
	m_sound_cb_user = user;
}

void MWin::PlaySound(_MWinSoundEvent event)
{
	if (m_sound_cb)
		m_sound_cb(event, m_sound_cb_user);
}

void MWin::SetGetCursorPosCB(MWIN_CURSOR_POS_CB cb, void* user1, void* user2)
{
	m_cursor_pos_cb = cb;
	m_cursor_pos_user1 = user1;
	m_cursor_pos_user2 = user2;
}

void MWin::AllowInput(char on)
{
	if (!on && !m_input_on)
		DebugError(ENG_FUNC, "Already disallowed.");
	m_input_on = on;
}

void MWin::SetScreens(MWinScreens* screens)
{
	// The screens can be set only once; a later call leaves the first in place.
	DebugAssert(m_screens == nullptr, ENG_FUNC, "Screens already set");
	if (!m_screens)
		m_screens = screens;
}

MWinScreens* MWin::GetScreens()
{
	DebugAssert(m_screens != nullptr, ENG_FUNC, "No screens");
	return m_screens;
}

Game* MWin::GetGame(char allow_null)
{
	if (!allow_null)
		DebugAssert(m_game != nullptr, ENG_FUNC, "No game");
	return m_game;
}

void MWin::SetScreenLayout(_EngLayout layout)
{
	// An invalid layout falls back to the desktop layout.
	if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
		layout = ENG_LAYOUT_DESKTOP;
	PopupInitButtonSizes();
	UpdateLayoutSettings();
	MWinCollection* active = m_desktop ? m_desktop->GetActiveCollection() : nullptr;
	// The active collection is deactivated while every collection takes the new layout, and it is
	// activated again only if it is still in the desktop's list.
	if (active)
		active->Deactivate();
	m_layout = layout;
	if (m_desktop)
	{
		for (MWinCollection* c = m_desktop->GetFirstCollection(); c; c = c->GetNext())
			c->SetScreenLayout(layout);
	}
	if (active && m_desktop && m_desktop->IsCollectionInList(active))
		active->Activate();
}

void MWin::UpdateOrientation()
{
	// The desktop build has one layout; handheld and tablet layouts never occur here.
	SetScreenLayout(ENG_LAYOUT_DESKTOP);
}

void MWin::WindowResized()
{
	// Only reports an error; nothing is laid out.
	DebugError(ENG_FUNC, "Do not call. Recreate screen or windows instead.");
}

void MWin::FollowWindowSize()
{
	if (!m_desktop)
		return;
	// The layout metrics first: the windows' places and sizes are worked out from them. The
	// collections stay active, so a text being typed goes on.
	PopupInitButtonSizes();
	UpdateLayoutSettings();
	for (MWinCollection* c = m_desktop->GetFirstCollection(); c; c = c->GetNext())
		for (MWinWindow* w = c->GetFirstWindow(); w; w = w->GetNext())
			w->SetOrigPos();
	if (m_is_on)
		ButtonsChanged();
}

void MWin::AdjustAllButtonsTextScalesForOrientation()
{
	// Only landscape handheld and tablet layouts change text scales; none exist in this build.
}

void MWin::AdjustWindowButtonsTextScalesForOrientation(MWinWindow*)
{
}

void MWin::RenderNeeded()
{
	if (eng_main_program)
		eng_main_program->RenderNeeded();
}

char MWin::Tick2()
{
	// The popup is ticked on every call, before the queue is checked.
	PopupTick();
	if (ProcessQueueMessages())
		return 1; // the tick that delivers a message does not tick the desktop
	if (!m_desktop)
	{
		DebugError(ENG_FUNC, "No desktop");
		return 0;
	}
	return m_desktop->Tick();
}

char MWin::IsTextBeingEdited()
{
	if (!m_desktop)
		return 0;
	// Only controls in active windows of active collections count; the first one found editing
	// text returns 1.
	for (MWinCollection* c = m_desktop->GetFirstCollection(); c; c = c->GetNext())
	{
		if (!c->IsActive())
			continue;
		for (MWinWindow* w = c->GetFirstWindow(); w; w = w->GetNext())
		{
			if (!w->IsActive())
				continue;
			MWinButton* b = w->GetActiveButton();
			if (b && b->IsTextBeingEditing())
				return 1;
		}
	}
	return 0;
}

void MWin::NewLanguageSet()
{
	if (!m_desktop)
		return;
	for (MWinCollection* c = m_desktop->GetFirstCollection(); c; c = c->GetNext())
		for (MWinWindow* w = c->GetFirstWindow(); w; w = w->GetNext())
			w->NewLanguageSet();
}

char MWin::SetupDefaultFont()
{
	static const char* file = "/Projects/Engine/MWin/Default Font/MWinDefaultFont.ttf";
	_MWinFontParams params;
	memset(&params, 0, sizeof(params));
	params.size = 32;
	// Characters 32 to 126 are made, the printable ASCII range.
	params.min_char = 32;
	params.max_char = 126;
	params.horz_scale = params.vert_scale = 1;
	params.unused6 = 1;
	params.effects.border = 2;
	params.effects.shadow_brightness = 0.5f;
	params.effects.shadow_alpha = 0.5f;
	params.effects.luminance_blur_passes = 2;
	if (!m_fonts->AddStandardFont(file, &params))
	{
		DebugError(ENG_FUNC, "Could not load font <%s>", file);
		return 0;
	}
	EngFont* font = m_fonts->GetStandardFont();
	if (font)
	{
		// The standard font is left at scale 1 and opaque white.
		font->SetScale(1, 1);
		font->SetColour(1, 1, 1, 1);
	}
	return 1;
}

char MWinCloseProgramCB(char result, void*)
{
	// A result of 0 exits the program; any other result leaves it running, and 1 is returned
	// either way.
	if (result == 0 && eng_main_program)
		eng_main_program->Exit();
	return 1;
}

char MWin::AreScreensOn()
{
	// Screens count as on only when they are set and the toolkit is on.
	if (!m_screens || !IsOn())
		return 0;
	return m_screens->AreOn();
}

EngUInt32 MWin::GetCurrentScreen()
{
	// Without screens, each of these lookups gives 0.
	return m_screens ? m_screens->GetCurrentScreen() : 0;
}

EngUInt32 MWin::GetPreviousScreen()
{
	return m_screens ? m_screens->GetPreviousScreen() : 0;
}

EngUInt32 MWin::GetFromScreen()
{
	return m_screens ? m_screens->GetFromScreen() : 0;
}
