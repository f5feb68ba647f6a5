// A running toolkit in a real window for the tests of scrollbars, formatted text, popups and the
// tab panel: an MWin switched on, a real font registered as "Main", and a screen collection
// "SCREEN" with one full-screen window "WIN" behind whatever a test opens. The pointer the
// toolkit asks for is the test's own, so that no real cursor position gets in the way.
#ifndef MWIN_POPUP_TEST_SUPPORT_H
#define MWIN_POPUP_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinWindow.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

class MWinToolkitTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(GLTestWindow::Open(640, 480));
		font = new EngFont();
		const char* files[] = {"sandsped.ttf", "/usr/share/fonts/truetype/play/Play-Bold.ttf"};
		for (const char* file : files)
			if (access(file, R_OK) == 0 && font->CreateFromFontFile(file, 0, 0, 20, 32, 126, nullptr, 0, 1, 1, 0, 0))
				break;
		ASSERT_TRUE(font->IsCreated());
	}
	static void TearDownTestSuite()
	{
		delete font;
		font = nullptr;
		GLTestWindow::Close();
	}

	void SetUp() override
	{
		pointer_x = pointer_y = 600;
		LogCheckClear();
		mw = new MWin(nullptr);
		mw->SetGetCursorPosCB(TestPointer, nullptr, nullptr);
		ASSERT_GE(mw->GetFonts()->AddUserFontPointer("Main", font), 0);
		mw->Startup();
		screen = mw->GetDesktop()->AddCollection("SCREEN");
		ASSERT_NE(screen, nullptr);
		_MWinWindowCreateInfo info;
		MWinSetDefaultWindowCreateInfo(&info);
		info.x = 0;
		info.y = 0;
		info.width = 640;
		info.height = 480;
		MWinCopyID(info.back_texbut, "MWIN_TEXBUT_NONE");
		window = screen->AddWindow("WIN", &info);
		ASSERT_NE(window, nullptr);
	}
	void TearDown() override
	{
		delete mw;
		mw = nullptr;
	}

	static void TestPointer(int* x, int* y, void*, void*)
	{
		*x = (int)pointer_x;
		*y = (int)pointer_y;
	}

	// Pointer and keys, as the window's events would bring them (a 640 x 480 window: pixels are
	// the toolkit's units).
	void MoveTo(float x, float y)
	{
		pointer_x = x;
		pointer_y = y;
		mw->MoveMouse(x, y);
	}
	void Press(float x, float y)
	{
		MoveTo(x, y);
		mw->ButtonPressed(0, 1, 0);
	}
	void Release(float x, float y)
	{
		MoveTo(x, y);
		mw->ButtonPressed(0, 0, 0);
	}
	void Click(float x, float y)
	{
		Press(x, y);
		Release(x, y);
	}
	void Key(int key)
	{
		mw->KeyDown(key);
		mw->KeyUp(key);
	}
	void Type(const char* text)
	{
		for (const char* c = text; *c; c++)
			mw->KeyDownUChar((unsigned char)*c);
	}
	// Clicks the middle of a control.
	void ClickOn(MWinButton* b)
	{
		const _Dimension* a = b->GetActualArea();
		Click(a->x + a->w / 2, a->y + a->h / 2);
	}

	static EngFont* font;
	static float pointer_x, pointer_y;
	MWin* mw = nullptr;
	MWinCollection* screen = nullptr;
	MWinWindow* window = nullptr;
};

inline EngFont* MWinToolkitTest::font = nullptr;
inline float MWinToolkitTest::pointer_x = 0;
inline float MWinToolkitTest::pointer_y = 0;

#endif
