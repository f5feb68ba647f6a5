// A collection's windows, layout, activation, background picture, viewport, tick and drawing.
#include "Engine/MWin/MWinCollection.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMenuFiller.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinWindow.h"

// A null mwin ends the program through the debug exit popup, since later methods such as Tick and
// ActivateWindowUnderMouse dereference m_mwin without checking. Input stays disabled until the
// final line, so the Deactivate call made during construction runs with input off.
MWinCollection::MWinCollection(MWin* mwin, const char* id, MWinDesktop* desktop) : m_bg_texture("MWinCollection - Bg")
{
	if (!mwin)
		DebugExitPopup(ENG_FUNC, "Internal Error (MWinCollection)");
	m_popup_was_active = 0;
	m_active = 0;
	m_bg_file[0] = 0;
	m_bg_with_alpha = m_bg_alpha_type = m_bg_third = 0;
	m_input_enabled = 0;
	m_layout = ENG_LAYOUT_DESKTOP;
	m_layout_set = 0;
	m_has_modal = 0;
	m_bounce_timer = 0;
	m_bounce_window = nullptr;
	m_mwin = mwin;
	m_desktop = desktop;
	m_id[0] = 0;
	MWinCopyID(m_id, id);
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
		m_windows[l] = nullptr;
	m_next = m_prev = nullptr;
	m_viewport_set = 0;
	// Both viewport structs start as 640x480, but Render only applies m_viewport_pixels once
	// SetViewportRatioed has set m_viewport_set.
	EngDeviceSetViewportStructToSize(&m_viewport_units, 0, 0, 640, 480);
	EngDeviceSetViewportStructToSize(&m_viewport_pixels, 0, 0, 640, 480);
	m_overall_area_on = 0;
	// The overall area defaults to the full virtual screen, but it stays switched off until one of
	// the SetOverallArea calls or SetViewportRatioed sets m_overall_area_on.
	m_overall_area = {0, 0, MWIN_VIRTUAL_WIDTH, MWIN_VIRTUAL_HEIGHT};
	m_auto_resize = 1;
	m_escape_window = nullptr;
	// Here every window list is still null, so Deactivate only clears m_active. It relies on
	// m_layout already being valid, which the earlier assignment of ENG_LAYOUT_DESKTOP ensures.
	Deactivate();
	m_input_enabled = 1;
}

// Frees the windows of every layout, not only the current one. Each pass finds the tail and cuts
// its link from the previous window (or empties the head) before deleting it, so the list never
// holds a pointer to a freed window. WindowsChanged is not called here.
MWinCollection::~MWinCollection()
{
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
	{
		while (m_windows[l])
		{
			MWinWindow* last = m_windows[l];
			while (last->m_next)
				last = last->m_next;
			if (last->m_prev)
				last->m_prev->m_next = nullptr;
			else
				m_windows[l] = nullptr;
			delete last;
		}
	}
	m_bg_texture.Destroy();
	m_escape_window = nullptr;
	m_bounce_window = nullptr;
	m_active = 0;
}

// The caller passes its own name as who, so the error names the caller. Every access to m_windows
// depends on m_layout being in this range.
char MWinCollection::IsLayoutValid(const char* who)
{
	if (m_layout >= 0 && m_layout < ENG_NUM_LAYOUTS)
		return 1;
	DebugError(who, "Invalid screen layout %d", (int)m_layout);
	return 0;
}

// Activation is exclusive among the linked collections: this walks both directions of the
// m_prev/m_next chain and deactivates every other collection. It does not activate any window
// itself.
void MWinCollection::Activate()
{
	if (!IsLayoutValid(ENG_FUNC))
		m_layout = ENG_LAYOUT_DESKTOP;
	for (MWinCollection* c = m_prev; c; c = c->m_prev)
		c->Deactivate();
	for (MWinCollection* c = m_next; c; c = c->m_next)
		c->Deactivate();
	m_active = 1;
}

// Only the windows of the current layout are deactivated; windows in other layouts' lists keep
// their state.
void MWinCollection::Deactivate()
{
	if (!IsLayoutValid(ENG_FUNC))
		m_layout = ENG_LAYOUT_DESKTOP;
	for (MWinWindow* w = m_windows[m_layout]; w; w = w->m_next)
		w->Deactivate();
	m_active = 0;
}

// When the collection is active, it is deactivated under the old layout so that layout's windows
// are switched off. It is then reactivated under the new layout.
void MWinCollection::SetScreenLayout(_EngLayout layout)
{
	const char was_active = m_active;
	if (was_active)
		Deactivate();
	m_layout = layout;
	m_layout_set = 1;
	if (was_active)
		Activate();
}

// Until SetScreenLayout has been called, this reports the toolkit's layout rather than m_layout.
// The window lists are still indexed by m_layout.
_EngLayout MWinCollection::GetScreenLayout()
{
	if (m_layout_set)
		return m_layout;
	return m_mwin ? m_mwin->GetScreenLayout() : ENG_LAYOUT_DESKTOP;
}

MWinLayoutSettings* MWinCollection::GetLayoutSettings()
{
	return m_mwin ? m_mwin->GetLayoutSettings(GetScreenLayout()) : nullptr;
}

// An out-of-range layout returns null without logging, so every loop that starts here just sees an
// empty list.
MWinWindow* MWinCollection::GetFirstWindow()
{
	if (m_layout < 0 || m_layout >= ENG_NUM_LAYOUTS)
		return nullptr;
	return m_windows[m_layout];
}

// A duplicate id is only logged; the window is still created and appended at the tail of the
// current layout's list. The order is: link the window, deactivate the others, let WindowsChanged
// recount modals and reset bouncing, then activate the new window last.
MWinWindow* MWinCollection::AddWindow(const char* id, const _MWinWindowCreateInfo* info)
{
	if (!IsLayoutValid(ENG_FUNC))
		return nullptr;
	if (GetWindowFromID(id, 0))
		DebugError(ENG_FUNC, "Window with id [%s] already exists.", MWinDisplayID(id));
	MWinWindow* window = new MWinWindow(m_mwin, id, this, info);
	if (!m_windows[m_layout])
		m_windows[m_layout] = window;
	else
	{
		MWinWindow* last = m_windows[m_layout];
		while (last->m_next)
			last = last->m_next;
		last->m_next = window;
		window->m_prev = last;
	}
	DeactivateOtherWindows(window);
	WindowsChanged();
	window->Activate();
	return window;
}

void MWinCollection::DeactivateOtherWindows(MWinWindow* keep)
{
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w != keep && w->IsActive())
			w->Deactivate();
}

// An empty id returns null without searching. The log flag only controls whether misses are
// reported; AddWindow passes 0 to probe for duplicates silently.
MWinWindow* MWinCollection::GetWindowFromID(const char* id, char log)
{
	if (MWinIsIDEmpty(id))
	{
		if (log)
			DebugError(ENG_FUNC, "No Window ID");
		return nullptr;
	}
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (MWinAreIDsTheSame(w->m_id, id))
			return w;
	if (log)
		DebugError(ENG_FUNC, "Window <%s> not found in collection <%s>", id, m_id);
	return nullptr;
}

char MWinCollection::IsWindowInList(const MWinWindow* window)
{
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w == window)
			return 1;
	return 0;
}

// Returns 0 for a null window, an empty list, or a window that is not in the current layout's
// list. The escape and bounce pointers are cleared before the delete so neither is left pointing
// at freed memory. WindowsChanged then re-picks the active window.
char MWinCollection::RemoveWindow(MWinWindow* window)
{
	if (!window || !GetFirstWindow())
		return 0;
	if (!IsWindowInList(window))
	{
		DebugError(ENG_FUNC, "Window <%s> not in collection <%s>", window->m_id, m_id);
		return 0;
	}
	if (window->m_prev)
		window->m_prev->m_next = window->m_next;
	else
		m_windows[m_layout] = window->m_next;
	if (window->m_next)
		window->m_next->m_prev = window->m_prev;
	if (m_escape_window == window)
		m_escape_window = nullptr;
	if (m_bounce_window == window)
		m_bounce_window = nullptr;
	delete window;
	WindowsChanged();
	return 1;
}

// Clears only the current layout's list, deleting from the tail. The escape pointer is checked for
// each window, while the bounce pointer is cleared once because every window it could name is
// gone. WindowsChanged on the now-empty list falls through to ActivateWindowUnderMouse.
void MWinCollection::RemoveAllWindows()
{
	if (!IsLayoutValid(ENG_FUNC))
		return;
	while (m_windows[m_layout])
	{
		MWinWindow* last = m_windows[m_layout];
		while (last->m_next)
			last = last->m_next;
		if (last->m_prev)
			last->m_prev->m_next = nullptr;
		else
			m_windows[m_layout] = nullptr;
		if (m_escape_window == last)
			m_escape_window = nullptr;
		delete last;
	}
	m_bounce_window = nullptr;
	WindowsChanged();
}

int MWinCollection::GetNumWindows()
{
	int n = 0;
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		n++;
	return n;
}

// n is zero-based. With 3 windows, n=3 runs off the end and is logged. With a negative n the loop
// does not run and w stays on the first window, so the n<0 test rejects it. An empty list returns
// null without logging.
MWinWindow* MWinCollection::GetNthWindow(int n)
{
	MWinWindow* w = GetFirstWindow();
	if (!w)
		return nullptr;
	for (int i = 0; w && i < n; i++)
		w = w->m_next;
	if (!w || n < 0)
	{
		DebugError(ENG_FUNC, "No %d'th window found.", n);
		return nullptr;
	}
	return w;
}

MWinWindow* MWinCollection::GetActiveWindow()
{
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->IsActive())
			return w;
	return nullptr;
}

MWinWindow* MWinCollection::FirstModalWindow()
{
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->GetType() == MWIN_WINDOW_TYPE_MODAL)
			return w;
	return nullptr;
}

// An empty list switches the overall area off and returns 0; otherwise the area becomes the first
// window's actual area.
char MWinCollection::SetOverallAreaToSizeOfFirstWindow()
{
	MWinWindow* w = GetFirstWindow();
	if (!w)
	{
		m_overall_area_on = 0;
		return 0;
	}
	m_overall_area = w->GetActualArea();
	m_overall_area_on = 1;
	return 1;
}

char MWinCollection::SetOverallAreaToSizeOfNthWindow(int n)
{
	// GetNthWindow already logs a bad n, so such a call produces two errors.
	MWinWindow* w = GetNthWindow(n);
	if (!w)
	{
		DebugError(ENG_FUNC, "No window.");
		m_overall_area_on = 0;
		return 0;
	}
	m_overall_area = w->GetActualArea();
	m_overall_area_on = 1;
	return 1;
}

void MWinCollection::SetOverallArea(const _Dimension* area)
{
	if (!area)
	{
		m_overall_area_on = 0;
		return;
	}
	m_overall_area = *area;
	m_overall_area_on = 1;
}

// With the menu shown and a bar height of 20, (0,0,640,480) becomes (0,20,640,460). If there is no
// device, or the width or height falls below 1 after the shift, the previous viewport and overall
// area are kept. The pixel struct receives the ratioed conversion, the units struct the raw
// values, and the overall area the shifted rectangle.
void MWinCollection::SetViewportRatioed(int x, int y, int w, int h, char below_menu_bar)
{
	if (!eng_main_device)
		return;
	if (below_menu_bar && EngMenuIsOn())
	{
		const int bar = EngMenuGetMenuBarHeight();
		y += bar;
		h -= bar;
	}
	if (w < 1 || h < 1)
		return;
	m_viewport_set = 1;
	EngDeviceSetViewportStructToSizeRatioed(&m_viewport_pixels, x, y, w, h);
	EngDeviceSetViewportStructToSize(&m_viewport_units, x, y, w, h);
	m_overall_area = {(float)x, (float)y, (float)w, (float)h};
	m_overall_area_on = 1;
}

// A null area means the default 640x480. Float fields are truncated to int.
void MWinCollection::SetViewportRatioed(const _Dimension* area, char below_menu_bar)
{
	if (!area)
		SetViewportRatioed(0, 0, 640, 480, below_menu_bar);
	else
		SetViewportRatioed((int)area->x, (int)area->y, (int)area->w, (int)area->h, below_menu_bar);
}

// The auto-resize flag is refreshed on the windows of every layout, but title bars are redrawn
// only for the current layout.
void MWinCollection::CollectionSetAutoResizeFlag(char on)
{
	m_auto_resize = on;
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
		for (MWinWindow* w = m_windows[l]; w; w = w->m_next)
		{
			w->UpdateAutoResizeFlag();
			if (l == m_layout)
				w->UpdateTitleBar();
		}
}

// A null or empty name clears the picture and succeeds. A name too long to fit with its
// terminator, or a missing file, destroys the current texture but keeps the old m_bg_file, and
// returns 0. A name equal to the current one returns 1 without reloading, even if the alpha
// arguments differ. While the toolkit is off, only the settings are stored; CreateGraphicsObjects
// builds the texture later.
char MWinCollection::SetBackgroundTextureFilename(const char* file, char with_alpha, char alpha_type, char third)
{
	if (!file || !file[0])
	{
		DestroyBgTexture();
		m_bg_file[0] = 0;
		return 1;
	}
	if (strnlen(file, MWIN_BG_IMAGE_FILE_SIZE) >= MWIN_BG_IMAGE_FILE_SIZE)
	{
		DebugError(ENG_FUNC, "Filename too long");
		DestroyBgTexture();
		return 0;
	}
	if (!EngFileExists(file, 0))
	{
		DebugError(ENG_FUNC, "File does not exist <%s>", file);
		DestroyBgTexture();
		return 0;
	}
	if (strcmp(file, m_bg_file) == 0)
		return 1;
	strcpy(m_bg_file, file); // length checked above
	m_bg_with_alpha = with_alpha;
	m_bg_alpha_type = alpha_type;
	m_bg_third = third;
	if (m_mwin->IsOn())
		return CreateBgTexture();
	return 1;
}

// The old texture is always destroyed first, and an empty name counts as success with no picture.
// A failed load clears the name, so later calls to CreateGraphicsObjects do not retry it. A loaded
// picture is stretched over the whole virtual screen.
char MWinCollection::CreateBgTexture()
{
	m_bg_texture.Destroy();
	if (!m_bg_file[0])
		return 1;
	if (!m_bg_texture.LoadFromFile(m_bg_file, m_bg_with_alpha, (_EngTgaAlphaType)m_bg_alpha_type))
	{
		DebugError(ENG_FUNC, "Could not load bg texture file <%s>", m_bg_file);
		m_bg_file[0] = 0;
		return 0;
	}
	m_bg_texture.PositionRatioed(0.0f, 0.0f, MWIN_VIRTUAL_WIDTH, MWIN_VIRTUAL_HEIGHT);
	return 1;
}

void MWinCollection::DestroyBgTexture()
{
	m_bg_texture.Destroy();
}

MWinButton* MWinCollection::GetButtonFromIDs(const char* window, const char* button, char log)
{
	MWinWindow* w = GetWindowFromID(window, log);
	return w ? w->GetButtonFromID(button, log) : nullptr;
}

void MWinCollection::RenderTexture(EngTexture* texture, float x, float y, float w, float h)
{
	if (!texture)
		return;
	texture->PositionRatioed(x, y, w, h);
	texture->Draw();
}

// Only active windows tick. Bouncing steps through the current list one window at a time. A shown
// window keeps the turn while BounceButtons returns 0, and a hidden window passes it on at once.
// After the last window the turn wraps to the first window with the timer set to -2, so the next
// cycle waits until the per-tick additions bring the timer back to 0.
char MWinCollection::Tick()
{
	if (m_mwin->AreButtonsBouncing())
	{
		if (!m_bounce_window)
			m_bounce_window = GetFirstWindow();
		m_bounce_timer += eng_main_frames_per_second;
	}
	char any = 0;
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->IsActive() && w->Tick())
			any = 1;
	if (m_mwin->AreButtonsBouncing() && m_bounce_window && m_bounce_timer >= 0 && IsWindowInList(m_bounce_window))
	{
		if (m_bounce_window->IsShown() && !m_bounce_window->BounceButtons())
			return any; // still bouncing
		m_bounce_timer = 0;
		m_bounce_window = m_bounce_window->m_next;
		if (!m_bounce_window)
		{
			m_bounce_window = GetFirstWindow();
			m_bounce_timer = -2; // pause before the cycle starts again
		}
	}
	return any;
}

// If a viewport is set and the device's current viewport is not full screen, that viewport is
// saved and restored afterwards; otherwise the device goes back to full screen. Draw order is back
// to front: background, shown inactive non-modal windows, active non-modal windows, then (only
// when a shown modal exists) inactive modal windows and finally the active modal window on top.
void MWinCollection::Render()
{
	if (!eng_main_device || !GetFirstWindow())
		return;
	_EngDeviceViewport saved;
	char restore_saved = 0;
	if (m_viewport_set)
	{
		if (!eng_main_device->IsViewportFullScreen())
		{
			eng_main_device->GetCurrentViewport(&saved);
			restore_saved = 1;
		}
		eng_main_device->SetViewportToViewportStruct(&m_viewport_pixels);
	}
	if (m_bg_texture.IsOk())
		m_bg_texture.Draw();
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->IsShown() && !w->IsActive() && w->GetType() != MWIN_WINDOW_TYPE_MODAL)
			w->Render();
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->IsActive() && w->GetType() != MWIN_WINDOW_TYPE_MODAL)
			w->Render();
	if (m_has_modal)
	{
		for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
			if (w->IsShown() && !w->IsActive() && w->GetType() == MWIN_WINDOW_TYPE_MODAL)
				w->Render();
		for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
			if (w->IsShown() && w->IsActive() && w->GetType() == MWIN_WINDOW_TYPE_MODAL)
				w->Render();
	}
	if (m_viewport_set)
	{
		if (restore_saved)
			eng_main_device->SetViewportToViewportStruct(&saved);
		else
			eng_main_device->SetViewportFullScreen();
	}
}

// Called after any change to the list. It resets bouncing and remembers whether the active window
// was modal. It refreshes every window and sets m_has_modal only for shown modal windows. Without
// a shown modal, the window under the mouse is activated if nothing is active or if a modal window
// had been active. With one, every shown active non-modal window is deactivated, and the first
// shown inactive modal window is activated if nothing is active or something was deactivated.
void MWinCollection::WindowsChanged()
{
	if (!IsLayoutValid(ENG_FUNC))
		return;
	m_bounce_timer = 0;
	m_bounce_window = nullptr;
	MWinWindow* remembered = GetActiveWindow();
	const char remembered_modal = remembered && remembered->GetType() == MWIN_WINDOW_TYPE_MODAL;
	m_has_modal = 0;
	if (!GetFirstWindow())
	{
		ActivateWindowUnderMouse();
		return;
	}
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
	{
		w->UpdateTitleBar(1);
		w->UpdateHideAndExtraButtons(1, 1);
		if (w->GetType() == MWIN_WINDOW_TYPE_MODAL && w->IsShown())
			m_has_modal = 1;
		w->ButtonsChanged();
	}
	if (!m_has_modal)
	{
		if (!GetActiveWindow() || remembered_modal)
			ActivateWindowUnderMouse();
		return;
	}
	char deactivated = 0;
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (w->IsActive() && w->IsShown() && w->GetType() != MWIN_WINDOW_TYPE_MODAL)
		{
			w->Deactivate();
			deactivated = 1;
		}
	if (!GetActiveWindow() || deactivated)
	{
		for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
			if (w->GetType() == MWIN_WINDOW_TYPE_MODAL && w->IsShown() && !w->IsActive())
			{
				w->Activate();
				break;
			}
	}
}

// activate_window_under_mouse is forced on only for the HandleMouseMove call, then restored. The
// desktop pointer is copied first because HandleMouseMove may delete this collection. No member is
// touched until IsCollectionInList confirms the collection still exists. If the setting was off,
// the collection is active, no window is active and there is exactly one window, that window is
// activated.
void MWinCollection::ActivateWindowUnderMouse()
{
	_MWinSettings* s = m_mwin->GetSettings();
	const char saved = s->activate_window_under_mouse;
	MWinDesktop* desktop = m_desktop;
	s->activate_window_under_mouse = 1;
	HandleMouseMove();
	s->activate_window_under_mouse = saved;
	if (!desktop || !desktop->IsCollectionInList(this))
		return; // the pointer handling closed this screen
	if (GetActiveWindow())
		return;
	if (!saved && m_active && GetNumWindows() == 1)
		GetFirstWindow()->Activate();
}

// Every window of the current layout is tried even after a failure; the result is 1 only if the
// background and all windows succeeded.
char MWinCollection::CreateGraphicsObjects()
{
	char ok = CreateBgTexture();
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		if (!w->CreateGraphicsObjects())
			ok = 0;
	return ok;
}

void MWinCollection::DestroyGraphicsObjects()
{
	DestroyBgTexture();
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
		w->DestroyGraphicsObjects();
}
