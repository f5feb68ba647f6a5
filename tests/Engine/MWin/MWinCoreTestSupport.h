// A toolkit switched on without a graphics device, with helpers to build a screen of push
// buttons and to drive the pointer and keys in 640 x 480 units.
#ifndef MWIN_CORE_TEST_SUPPORT_H
#define MWIN_CORE_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinWindow.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace mwin_test
{
using render_test::LogContains;

// How many messages of the in-memory log contain the text.
inline int LogCount(const char* text)
{
	// Counts every message that matches, where LogContains only says whether any does; null
	// messages are skipped.
	int n = 0;
	for (int i = 0; i < DebugGetNumMessages(); i++)
	{
		_DebugMsg* m = DebugGetMessage(i);
		if (m && strstr(m->text, text))
			n++;
	}
	return n;
}

// Starts from the default create info and switches the title bar off unless asked, so a window
// covers exactly the given area.
inline _MWinWindowCreateInfo WindowInfo(float x, float y, float w, float h, char title_bar = 0)
{
	_MWinWindowCreateInfo info;
	MWinSetDefaultWindowCreateInfo(&info);
	info.x = x;
	info.y = y;
	info.width = w;
	info.height = h;
	info.has_title_bar = title_bar;
	return info;
}

class CoreTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The log and the key table are both global, so each test starts from clean ones and
		// TearDown clears the keys again.
		DebugClearLog(0);
		memset(eng_key_down, 0, sizeof(eng_key_down));
		saved_ratio_x = eng_main_window_x_widescreen_ratio;
		saved_ratio_y = eng_main_window_y_narrowscreen_ratio;
		// Ratios of 1 leave pointer coordinates unscaled; the old values are saved here and put
		// back in TearDown.
		eng_main_window_x_widescreen_ratio = 1;
		eng_main_window_y_narrowscreen_ratio = 1;
		mwin = new MWin(nullptr);
		mwin->Startup();
	}
	void TearDown() override
	{
		delete mwin;
		eng_main_window_x_widescreen_ratio = saved_ratio_x;
		eng_main_window_y_narrowscreen_ratio = saved_ratio_y;
		memset(eng_key_down, 0, sizeof(eng_key_down));
	}

	MWinWindow* AddScreen(const char* collection_id, const char* window_id, float x = 100, float y = 100,
	                      float w = 300, float h = 200)
	{
		MWinCollection* c = mwin->GetDesktop()->AddCollection(collection_id);
		// AddCollection refuses a duplicate ID, so using a collection ID twice gives nullptr here.
		if (!c)
			return nullptr;
		_MWinWindowCreateInfo info = WindowInfo(x, y, w, h);
		return c->AddWindow(window_id, &info);
	}
	// A push button at window coordinates; with a callback it is a tab stop.
	static MWinButton* AddPush(MWinWindow* w, const char* id, float x, float y, float bw, float bh,
	                           MWIN_BUTTON_CB cb = nullptr, int a = 0)
	{
		// The button's label is its ID, which keeps the ID easy to find in callbacks and logs.
		return w->AddButton(id, MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", id, x, y, bw, bh, cb, a, 0);
	}
	char Move(float x, float y) { return mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_MOVE, EngInputParmFloat(x), EngInputParmFloat(y)); }
	char Press(char down, int button = 0)
	{
		return mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_BUTTON, EngInputParmInt(button), EngInputParmInt(down));
	}
	char Click(float x, float y)
	{
		Move(x, y);
		Press(1);
		// Returns what the release reported; the move and the press results are dropped.
		return Press(0);
	}
	char Key(int key) { return mwin->ProcessInput(ENG_DESKTOP_INPUT_KEY_DOWN, EngInputParmInt(key), EngInputParmInt(0)); }

	MWin* mwin = nullptr;
	float saved_ratio_x = 1, saved_ratio_y = 1;
};
} // namespace mwin_test

#endif
