/*
 * Builds a full 640 by 480 key-input window of eight push buttons inside a new collection on the
 * window system's desktop. CreateCollection adds the collection, copies the screen layout to it
 * and passes that layout to AddWindow. AddWindow picks one of four placements for each control
 * from kControls. The buttons it creates are kept in the controller's member pointers in table
 * order. collection and main_win are set only once every button has been added, and RemoveVars
 * clears all these pointers without deleting anything, both at construction and at destruction.
 */
#include "Multi_Engine/Modules/KeyInputCollectionController.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinWindow.h"

namespace
{
enum
{
	NUM_LAYOUTS = 4,  // handheld portrait, handheld landscape, tablet portrait, tablet landscape
	NUM_CONTROLS = 8,
};

struct Place
{
	float x, y, w, h;
};

// One control: its button id, texture-button style and caption, plus its rectangle in each of the
// four layouts, indexed by the layout number less one.
struct ControlLayout
{
	const char* id;
	const char* texbut;
	const char* text;
	Place places[NUM_LAYOUTS];
};

// Rows must stay in the same order as the slots array in AddWindow, because row i fills slot i and
// row 0 gets the background styling; for example, Done in tablet landscape sits at 220, 435, 200
// by 35.
const ControlLayout kControls[NUM_CONTROLS] = {
    {"Bg", "Back1", "", {{0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}}},
    {"Title", "Back1", "Title", {{40, 10, 560, 40}, {10, 10, 620, 40}, {40, 10, 560, 40}, {10, 10, 620, 40}}},
    {"Message",
     "MWIN_TEXBUT_NONE",
     "Optional Message",
     {{40, 50, 560, 40}, {10, 50, 620, 40}, {40, 50, 560, 40}, {10, 50, 620, 40}}},
    {"Text", "Back1", "Text", {{40, 90, 560, 40}, {10, 90, 620, 40}, {40, 90, 560, 40}, {10, 90, 620, 40}}},
    {"KeysBack", "Back1", "", {{40, 140, 560, 280}, {10, 140, 620, 250}, {40, 140, 560, 285}, {10, 140, 620, 290}}},
    {"Done",
     "MWIN_TEXBUT_DEFAULT",
     "Done",
     {{220, 430, 200, 40}, {220, 400, 200, 50}, {220, 435, 200, 35}, {220, 435, 200, 35}}},
    {"Shift",
     "MWIN_TEXBUT_DEFAULT",
     "Shift",
     {{50, 430, 100, 40}, {20, 400, 100, 50}, {50, 435, 100, 35}, {20, 435, 100, 35}}},
    {"Del",
     "MWIN_TEXBUT_DEFAULT",
     "Delete",
     {{490, 430, 100, 40}, {520, 400, 100, 50}, {490, 435, 100, 35}, {520, 435, 100, 35}}},
};
} // namespace

KeyInputCollectionController::KeyInputCollectionController()
{
	RemoveVars();
}

KeyInputCollectionController::~KeyInputCollectionController()
{
	// Only forgets the pointers; the window and buttons they point to are not deleted here.
	RemoveVars();
}

void KeyInputCollectionController::RemoveVars()
{
	collection = nullptr;
	main_win = nullptr;
	Bg = Title = Message = Text = KeysBack = Done = Shift = Del = nullptr;
}

MWinWindow* KeyInputCollectionController::AddWindow(MWin* mwin, MWinCollection* into, int layout)
{
	static const char* const label = "MWinWindow* KeyInputCollectionController::AddWindow(MWin*, MWinCollection*, int)";
	if (!mwin || !into)
	{
		DebugErrorAlt(label, "No mwinp");
		return nullptr;
	}
	// Layouts 1 to 4 map to places 0 to 3; any other value, 0 included, falls back to handheld
	// portrait.
	int index = (layout >= 1 && layout <= NUM_LAYOUTS) ? layout - 1 : 0;
	// Indexes 0 and 1 are the two handheld layouts, following the order given in the enum.
	char handheld = (index < 2) ? 1 : 0;
	_MWinWindowCreateInfo info;
	MWinSetDefaultWindowCreateInfo(&info);
	info.x = 0;
	info.y = 0;
	info.width = 640;
	info.height = 480;
	MWinCopyID(info.title_texbut, "MWIN_TEXBUT_NONE");
	MWinCopyID(info.back_texbut, "MWIN_TEXBUT_NONE");
	MWinCopyID(info.title_font, "MWIN_FONT_DEFAULT");
	MWinCopyID(info.hide_button_texbut, "MWIN_TEXBUT_NONE");
	MWinCopyID(info.extra_button_texbut, "MWIN_TEXBUT_NONE");
	MWinWindow* window = into->AddWindow(KEY_INPUT_WINDOW_ID, &info);
	if (!window)
	{
		DebugErrorAlt(label, "Could not add window");
		return nullptr;
	}
	window->SetTitleTextColour(1, 1, 1, 1);
	window->SetTitleTextScale(1, 1);
	window->SetTitleTextAlign(MWIN_TEXT_ALIGN_LEFT);

	// Addresses of the members, filled in kControls order; the eight entries match NUM_CONTROLS.
	MWinButton** slots[NUM_CONTROLS] = {&Bg, &Title, &Message, &Text, &KeysBack, &Done, &Shift, &Del};
	for (int i = 0; i < NUM_CONTROLS; i++)
	{
		const ControlLayout& c = kControls[i];
		const Place& p = c.places[index];
		MWinButton* b = window->AddButton(c.id, MWIN_BUTTON_TYPE_PUSH, c.texbut, c.text, p.x, p.y, p.w, p.h);
		if (!b)
		{
			DebugErrorAlt(label, "Could not add button(s) to window");
			// Returning here leaves the window and any earlier buttons in the collection, with the
			// earlier slots filled, while collection and main_win keep their previous values.
			return nullptr;
		}
		b->SetFont("Main");
		b->SetTextAlign(MWIN_TEXT_ALIGN_CENTRE);
		// Row 0 is the background: on handheld layouts its text is scaled 2.5 by 1.5, elsewhere 1
		// by 1.
		if (i == 0)
		{
			b->SetTextColour(1, 1, 1, 1);
			b->SetTextScale(handheld ? 2.5f : 1, handheld ? 1.5f : 1);
		}
		else
		{
			// Every other control gets white text at 0.7 alpha, scaled 1.1 in height.
			b->SetTextColour(1, 1, 1, 0.7f);
			b->SetTextScale(1, 1.1f);
		}
		*slots[i] = b;
	}
	collection = into;
	main_win = window;
	return window;
}

char KeyInputCollectionController::CreateCollection(MWin* mwin)
{
	static const char* const label = "char KeyInputCollectionController::CreateCollection(MWin*)";
	if (!mwin)
	{
		DebugErrorAlt(label, "No mwinp");
		return 0;
	}
	MWinDesktop* desktop = mwin->GetDesktop();
	if (!desktop)
	{
		DebugErrorAlt(label, "Could not get default desktop");
		return 0;
	}
	MWinCollection* c = desktop->AddCollection(KEY_INPUT_COLLECTION_ID);
	if (!c)
	{
		DebugErrorAlt(label, "Could not create collection <%s>", KEY_INPUT_COLLECTION_ID);
		return 0;
	}
	// The collection and the window receive the same layout value, so the placements chosen match
	// the collection's layout.
	c->SetScreenLayout(mwin->GetScreenLayout());
	// On failure the new collection stays on the desktop.
	if (!AddWindow(mwin, c, mwin->GetScreenLayout()))
	{
		DebugErrorAlt(label, "No window");
		return 0;
	}
	return 1;
}
