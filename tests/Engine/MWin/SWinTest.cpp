// The small native dialog on an X server of the test program's own: placement of the window and
// its controls, their texts, the kinds this platform does not build, and the push buttons.
#include "Engine/MWin/SWin.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "tests/Engine/ALL/FoundationTestSupport.h"

class SWinTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Zeroed first so every field not set below is 0. The 330 height is the outer size that
		// the first test reads back as 300.
		memset(&info, 0, sizeof(info));
		info.x = info.y = -1;
		info.width = 400;
		info.height = 330;
		// If creation fails here, the test stops before using the window.
		ASSERT_EQ(1, win.CreateMainWindow(&info));
	}
	void TearDown() override
	{
		// Guarded because some tests destroy the window themselves.
		if (win.IsCreated())
			win.DestroyMainWindow();
	}
	// Pumps until the condition holds or a bounded number of passes has gone.
	template <typename F> bool PumpUntil(F condition)
	{
		// Up to 500 passes 2 ms apart. The condition is tested once more on return, so a change on
		// the final pass still counts.
		for (int i = 0; i < 500 && !condition(); i++)
		{
			win.ProcessAnyWindowsMessages();
			g_usleep(2000);
		}
		return condition();
	}
	SWinCreateInfo info;
	SWin win;
};

TEST_F(SWinTest, TheWindowTakesItsSizeLessTheTitleBar)
{
	int width = 0, height = 0;
	win.GetSize(&width, &height);
	EXPECT_EQ(400, width);
	EXPECT_EQ(300, height);
	// A second create on a live window is refused and logged, and so is a null info.
	EXPECT_EQ(0, win.CreateMainWindow(&info));
	EXPECT_TRUE(LogContains("Window already created"));
	EXPECT_EQ(0, win.CreateMainWindow(NULL));
}

TEST_F(SWinTest, ControlsAreKeptInsideTheWindow)
{
	struct Case
	{
		int x, y, w, h;
		int want_x, want_y, want_w, want_h;
	} cases[] = {
	    {10, 20, 100, 20, 10, 20, 100, 20},   // as given
	    {0, 0, 900, 20, 0, 0, 400, 20},       // wider than the window: cut
	    {-1, -1, 100, 50, 150, 125, 100, 50}, // centred
	    {350, 290, 100, 20, 300, 280, 100, 20} // moved back inside
	};
	for (const Case &c : cases)
	{
		int index = win.AddTextButtonToWindow(c.x, c.y, c.w, c.h, "Text", SWIN_TEXT_ALIGN_CENTRE);
		ASSERT_GE(index, 0);
		int x, y, w, h;
		ASSERT_EQ(1, win.GetButtonPos(index, &x, &y, &w, &h));
		EXPECT_EQ(c.want_x, x);
		EXPECT_EQ(c.want_y, y);
		EXPECT_EQ(c.want_w, w);
		EXPECT_EQ(c.want_h, h);
	}
	// Null outputs are accepted for a known index, and an unknown index returns 0.
	EXPECT_EQ(1, win.GetButtonPos(0, NULL, NULL, NULL, NULL));
	EXPECT_EQ(0, win.GetButtonPos(99, NULL, NULL, NULL, NULL));
}

TEST_F(SWinTest, TextsAreSetReadAndCut)
{
	int text = win.AddTextButtonToWindow(0, 0, 200, 20, "Updating", SWIN_TEXT_ALIGN_LEFT);
	int field = win.AddEditTextButtonToWindow(0, 40, 300, 200, "");
	ASSERT_GE(text, 0);
	ASSERT_GE(field, 0);
	char buffer[5000];
	ASSERT_EQ(1, win.GetButtonText(text, buffer, sizeof(buffer)));
	EXPECT_STREQ("Updating", buffer);
	ASSERT_EQ(1, win.GetButtonText(field, buffer, sizeof(buffer)));
	EXPECT_STREQ("", buffer);

	// Latin-1 text keeps its accented letters on the way through GTK.
	const std::string reply = "Version 1.6 is out of date.\n\nCaf\xe9 edition.";
	ASSERT_EQ(1, win.SetButtonText(field, reply.c_str()));
	ASSERT_EQ(1, win.GetButtonText(field, buffer, sizeof(buffer)));
	EXPECT_EQ(reply, buffer);
	char small[8];
	ASSERT_EQ(1, win.GetButtonText(field, small, sizeof(small)));
	// The copy is cut to the buffer: 8 bytes hold the seven letters and the terminator.
	EXPECT_STREQ("Version", small);
}

TEST_F(SWinTest, KindsThisPlatformDoesNotBuildAreRefused)
{
	// Unbuilt kinds return -1 instead of an index and add nothing, so the count below is still 0.
	EXPECT_EQ(-1, win.AddButtonToWindow(SWIN_BUTTON_TYPE_LIST, 0, 0, 100, 100, "List"));
	EXPECT_TRUE(LogContains("Type 6 not implemented yet."));
	EXPECT_EQ(-1, win.AddGroupFrameToWindow(0, 0, 100, 100, "Frame"));
	SWinEntry entries[2] = {"One", "Two"};
	EXPECT_EQ(-1, win.AddListButtonToWindow(0, 0, 100, 100, 2, entries, NULL));
	EXPECT_EQ(-1, win.AddChoiceButtonToWindow(0, 0, 100, 20, 2, entries, NULL));
	EXPECT_EQ(-1, win.AddPictureButtonToWindow(0, 0, 100, 100, "Title.jpg"));
	EXPECT_EQ(0, win.GetNumButtons());

	int push = win.AddPushButtonToWindow(0, 0, 80, 20, "Close", NULL);
	ASSERT_EQ(0, push);
	// Changing a push button's text is refused with 0. EnableButton returns 1 but only logs, while
	// an unknown index returns 0.
	EXPECT_EQ(0, win.SetButtonText(push, "Other"));
	EXPECT_EQ(1, win.EnableButton(push));
	EXPECT_TRUE(LogContains("Not implemented."));
	EXPECT_EQ(0, win.EnableButton(5));
	EXPECT_EQ(1, win.RunWindowLoop());
	// List operations on a push button only complain.
	EXPECT_EQ(0, win.ListSetStrs(push, 2, entries));
	EXPECT_TRUE(LogContains("Not a list button"));
	EXPECT_EQ(-1, win.ListGetSel(push));
	EXPECT_EQ(0, win.PictureSetFromFile(push, "Title.jpg"));
	EXPECT_TRUE(LogContains("Not a picture button"));
}

TEST(SWinScaleTest, ALargerScaleEnlargesAndMovesOutward)
{
	SWin win;
	win.SetScaleFactor(2.0f);
	_Dimension inside = {10, 20, 100, 30};
	// Last argument 1 scales position and size alike: 10, 20, 100 and 30 all double.
	win.AdjustSizeForFontScale("", &inside, 1000, 800, 1);
	EXPECT_FLOAT_EQ(20, inside.x);
	EXPECT_FLOAT_EQ(40, inside.y);
	EXPECT_FLOAT_EQ(200, inside.w);
	EXPECT_FLOAT_EQ(60, inside.h);
	_Dimension desktop = {600, 300, 100, 30};
	// With 0, the offset from the centre of the 1000 by 800 area doubles instead: 500 + (600 -
	// 500) * 2 = 700 and 400 + (300 - 400) * 2 = 200.
	win.AdjustSizeForFontScale("", &desktop, 1000, 800, 0);
	EXPECT_FLOAT_EQ(700, desktop.x);
	EXPECT_FLOAT_EQ(200, desktop.y);
}

// Counts through the context and asks the loop to quit from inside the callback.
static void CountAndQuit(SWin *win, void *context)
{
	(*(int *)context)++;
	win->QuitWindowLoop();
}

TEST_F(SWinTest, APushButtonCallsBackAndEndsTheLoop)
{
	int presses = 0;
	// Set before the button is added, so the callback receives &presses.
	win.SetContextsForAllCallbacks(&presses);
	win.AddTextButtonToWindow(0, 0, 200, 20, "Question", SWIN_TEXT_ALIGN_CENTRE);
	int button = win.AddPushButtonToWindow(20, 100, 140, 20, "Download", CountAndQuit);
	// Index 1, because the text control took index 0.
	ASSERT_EQ(1, button);
	EXPECT_EQ(1, win.ProcessAnyWindowsMessages());
	// gtk_button_clicked emits the clicked signal and runs its handlers before returning, so the
	// count is already 1 on the next line.
	gtk_button_clicked(GTK_BUTTON(win.GetButtonControl(button)));
	EXPECT_EQ(1, presses);
	EXPECT_TRUE(win.IsQuitting());
	// Once quitting, message processing reports 0.
	EXPECT_EQ(0, win.ProcessAnyWindowsMessages());
	win.DestroyMainWindow();
	EXPECT_FALSE(win.IsCreated());

	// The same object opens its next window afresh.
	ASSERT_EQ(1, win.CreateMainWindow(&info));
	// After destroy and create, the same object starts with no buttons.
	EXPECT_EQ(0, win.GetNumButtons());
	EXPECT_EQ(1, win.ProcessAnyWindowsMessages());
}

TEST_F(SWinTest, ClosingTheWindowEndsTheLoop)
{
	GtkWidget *control = (GtkWidget *)win.GetButtonControl(win.AddTextButtonToWindow(0, 0, 100, 20, "x", 1));
	ASSERT_NE(nullptr, control);
	// As the window manager's close button does.
	gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(control)));
	// The close request arrives through the event loop, not at once, so the test pumps until the
	// window reports it is quitting.
	EXPECT_TRUE(PumpUntil([&] { return win.IsQuitting(); }));
	EXPECT_EQ(0, win.ProcessAnyWindowsMessages());
}
