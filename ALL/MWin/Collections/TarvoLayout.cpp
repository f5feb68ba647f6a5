// Building a screen: collection, window, then the controls of the screen's table.
#include "ALL/MWin/Collections/TarvoLayout.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinScreens.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// Stores the table pointer, not a copy, so each derived screen must keep its table alive as long
// as the controller. The fields stay unbound until the derived constructor calls BindControls.
TarvoLayoutCollectionController::TarvoLayoutCollectionController(MWinScreens* screens, MWin* mwin, Game* game,
                                                                 const char* collection_name,
                                                                 const TarvoLayoutControl* controls,
                                                                 int num_controls)
	: m_mwin(mwin), m_game(game), m_collection(nullptr), m_window(nullptr), m_collection_name(collection_name),
	  m_controls(controls), m_num_controls(num_controls), m_buttons_ok(0)
{
	DebugAssertAlt(screens && screens->GetMWin(), ENG_FUNC, "No mwinp");
	SetScreens(screens);
}

// Records where each control's button pointer goes, in table order, and clears those pointers. The
// assertion flags a list whose length differs from the table; such a list also keeps m_buttons_ok
// at 0 on every build.
void TarvoLayoutCollectionController::BindControls(const std::vector<MWinButton**>& fields)
{
	m_fields = fields;
	DebugAssertAlt((int)m_fields.size() == m_num_controls, ENG_FUNC, "Layout of <%s> has %d fields for %d controls",
	               m_collection_name, (int)m_fields.size(), m_num_controls);
	for (MWinButton** field : m_fields) *field = nullptr;
}

// Returns 1 only when the collection, its window and every button were made. If the collection
// exists but the window or a button failed, the collection is removed from the desktop by name and
// the fields are cleared, so the caller never sees a half-built screen.
char TarvoLayoutCollectionController::CreateCollection(MWin* mwin)
{
	if (!mwin)
	{
		DebugErrorAlt(ENG_FUNC, "No mwinp");
		return 0;
	}
	m_buttons_ok = 0;
	if (!AddCollectionToDesktop(mwin, mwin->GetDesktop())) return 0;
	if (m_buttons_ok) return 1;
	// A missing control would be used by the controller: the screen is not shown at all.
	DebugErrorAlt(ENG_FUNC, "Screen <%s> is missing controls", m_collection_name);
	if (mwin->GetDesktop()) mwin->GetDesktop()->RemoveCollection(m_collection_name);
	RemoveVars();
	return 0;
}

// Returns the collection even when its window could not be added; CreateCollection catches that
// case because m_buttons_ok then stays 0.
MWinCollection* TarvoLayoutCollectionController::AddCollectionToDesktop(MWin* mwin, MWinDesktop* desktop)
{
	m_collection = nullptr;
	if (!mwin)
	{
		DebugErrorAlt(ENG_FUNC, "No mwinp");
		return nullptr;
	}
	if (!desktop) desktop = mwin->GetDesktop();
	if (!desktop)
	{
		DebugErrorAlt(ENG_FUNC, "Could not get default desktop");
		return nullptr;
	}
	MWinCollection* collection = desktop->AddCollection(m_collection_name);
	if (!collection)
	{
		DebugErrorAlt(ENG_FUNC, "Could not create collection <%s>", m_collection_name);
		return nullptr;
	}
	collection->SetScreenLayout(mwin->GetScreenLayout());
	AddMainWinWindowToCollectionNormal(collection);
	m_collection = collection;
	return collection;
}

MWinWindow* TarvoLayoutCollectionController::AddMainWinWindowToCollectionNormal(MWinCollection* collection)
{
	m_window = nullptr;
	if (!collection) return nullptr;
	_MWinWindowCreateInfo info;
	// Zeroing leaves every creation setting not named below at 0. The window is 640 by 480, and
	// every rectangle in the shown tables fits inside it.
	memset(&info, 0, sizeof(info));
	info.type = MWIN_WINDOW_TYPE_NORMAL;
	info.width = 640.0f;
	info.height = 480.0f;
	MWinCopyID(info.title_texbut, MWIN_TEXBUT_NONE);
	MWinCopyID(info.back_texbut, MWIN_TEXBUT_NONE);
	MWinCopyID(info.title_font, MWIN_FONT_DEFAULT);
	collection->SetScreenLayout(ENG_LAYOUT_DESKTOP);
	MWinWindow* window = collection->AddWindow(main_window_name, &info);
	if (!window)
	{
		DebugErrorAlt(ENG_FUNC, "Could not add window");
		return nullptr;
	}
	window->SetTitleTextColour(1.0f, 1.0f, 1.0f, 1.0f);
	window->SetTitleTextScale(1.0f, 1.0f);
	window->SetTitleTextAlign(MWIN_TEXT_ALIGN_LEFT);
	window->SetExtraSize(0.0f, 0.0f);
	m_window = window;
	if (!AddMainWinWindowButtonsToWindowNormal(window)) DebugErrorAlt(ENG_FUNC, "Could not add buttons to window");
	// The controller is attached even when some buttons failed.
	window->SetController(this);
	return window;
}

char TarvoLayoutCollectionController::AddMainWinWindowButtonsToWindowNormal(MWinWindow* window)
{
	// Clearing first means a rebuild never leaves a field pointing at a button from an earlier
	// window.
	for (MWinButton** field : m_fields) *field = nullptr;
	m_buttons_ok = 0;
	if (!window)
	{
		DebugErrorAlt(ENG_FUNC, "No window");
		return 0;
	}
	char all = (int)m_fields.size() == m_num_controls;
	// Pairs control i with field i by position only; names are not compared. A failed button
	// leaves its field null and the loop carries on, so the remaining controls still appear.
	for (int i = 0; i < m_num_controls && i < (int)m_fields.size(); i++)
	{
		const TarvoLayoutControl& c = m_controls[i];
		// Tab panels get only a name, a texture and a rectangle; their kind and text are not used.
		MWinButton* button = c.tab_panel ? window->AddTabPanel(c.name, c.texbut, c.x, c.y, c.w, c.h)
		                                 : window->AddButton(c.name, c.kind, c.texbut, c.text, c.x, c.y, c.w, c.h);
		*m_fields[i] = button;
		if (!button)
		{
			all = 0;
			continue;
		}
		button->SetFont("Main");
		button->SetTextColour(c.r, c.g, c.b, c.a);
		button->SetTextScale(c.scale_x, c.scale_y);
		button->SetTextAlign(c.align);
		// Optional extras: text2 is applied only when non-null, and the colour only when
		// has_colour is set.
		if (c.text2) button->SetText2(c.text2);
		if (c.has_colour) button->SetColour(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
	}
	if (!all)
	{
		DebugErrorAlt(ENG_FUNC, "Could not add button(s) to window");
		return 0;
	}
	m_buttons_ok = 1;
	return 1;
}

void TarvoLayoutCollectionController::RemoveVars()
{
	m_collection = nullptr;
	m_window = nullptr;
	for (MWinButton** field : m_fields) *field = nullptr;
}
