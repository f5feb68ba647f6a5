// The standard settings, widescreen scaling of the working layout records and metric changes.
#include "tests/Engine/MWin/MWinCoreTestSupport.h"

// The tests check the settings records of the toolkit object from the core fixture.
class MWinSettingsTest : public mwin_test::CoreTest
{
};

TEST_F(MWinSettingsTest, StandardValuesPerLayout)
{
	// Only the title bar height differs between layouts; the other measures checked are the same
	// in each one.
	const float title_bar[ENG_NUM_LAYOUTS] = {30, 50, 55, 35, 40};
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
	{
		MWinLayoutSettings* s = mwin->GetLayoutSettings((_EngLayout)l);
		ASSERT_NE(s, nullptr);
		EXPECT_EQ(s->title_bar_height, title_bar[l]);
		EXPECT_EQ(s->arrow_width, 12);
		EXPECT_EQ(s->hthumb_length, 24);
		EXPECT_EQ(s->sidebar_width, 15);
		EXPECT_EQ(s->checkbox_gap, 3);
		EXPECT_EQ(s->range_values[0], 8);
	}
	EXPECT_EQ(mwin->GetLayoutSettings()->default_button_width, 60);
	EXPECT_EQ(mwin->GetSettings()->activate_window_under_mouse, 1);
	EXPECT_EQ(mwin->GetSettings()->choice_box_style, 2);
}

TEST_F(MWinSettingsTest, WidescreenScalesHorizontalMeasuresOnce)
{
	// Horizontal measures are scaled from the stored base record in layouts[0], so a second update
	// gives the same values, not 16/9 of them.
	eng_main_window_x_widescreen_ratio = 4.0f / 3.0f;
	mwin->UpdateLayoutSettings();
	mwin->UpdateLayoutSettings(); // a second update must not compound
	const MWinLayoutSettings* base = &mwin->GetSettings()->layouts[0];
	const MWinLayoutSettings* s = mwin->GetLayoutSettings(ENG_LAYOUT_DESKTOP);
	EXPECT_FLOAT_EQ(s->arrow_width, base->arrow_width * 4 / 3);
	EXPECT_FLOAT_EQ(s->title_text_margin, base->title_text_margin * 4 / 3);
	EXPECT_FLOAT_EQ(s->graph_values[1], base->graph_values[1] * 4 / 3);
	EXPECT_FLOAT_EQ(s->frame_values[2], base->frame_values[2] * 4 / 3);
	// Counts are not measures and are left unscaled.
	EXPECT_EQ(s->colour_picker_counts[0], 3);
	// Vertical measures stay.
	EXPECT_EQ(s->arrow_height, base->arrow_height);
	EXPECT_EQ(s->title_bar_height, base->title_bar_height);
	EXPECT_EQ(s->frame_values[0], base->frame_values[0]);

	// With auto resize off, the working record goes back to the unscaled 12.
	mwin->SetAutoResize(0);
	mwin->UpdateLayoutSettings();
	EXPECT_EQ(mwin->GetLayoutSettings(ENG_LAYOUT_DESKTOP)->arrow_width, 12);
}

TEST_F(MWinSettingsTest, NewStandardMetricsKeepCallerTitleBar)
{
	_MWinSettings settings;
	mwin->GetSettings(&settings);
	settings.layouts[0].title_bar_height = 44;
	mwin->SetSettings(&settings);
	// The new arrow size of 16 gives a thumb length of 32, twice the size, just as the standard 12
	// gives 24. The caller's title bar height of 44 survives the update.
	mwin->SetStandardButtonsWidthAndHeightAndMargins(16, 16, 4, 4);
	mwin->UpdateLayoutSettings();
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
	{
		const MWinLayoutSettings* s = mwin->GetLayoutSettings((_EngLayout)l);
		EXPECT_EQ(s->arrow_width, 16);
		EXPECT_EQ(s->hthumb_length, 32);
		EXPECT_EQ(s->text_margin_x, 4);
	}
	EXPECT_EQ(mwin->GetLayoutSettings(ENG_LAYOUT_DESKTOP)->title_bar_height, 44);
}

TEST_F(MWinSettingsTest, ClearMethodRules)
{
	// An unknown method and an empty file name are each refused with 0, and the method stays NONE.
	EXPECT_EQ(mwin->SetClearMethod((_MWinClearMethod)4, nullptr), 0);
	EXPECT_TRUE(mwin_test::LogContains("Invalid method"));
	EXPECT_EQ(mwin->SetClearMethod(MWIN_CLEAR_IMAGE, ""), 0);
	EXPECT_TRUE(mwin_test::LogContains("Background image file name not ok"));
	EXPECT_EQ(mwin->GetSettings()->clear_method, MWIN_CLEAR_NONE);
	// The name of a missing file is logged, and the method falls back to a plain colour.
	mwin->SetClearMethod(MWIN_CLEAR_IMAGE, "no such picture.jpg");
	EXPECT_TRUE(mwin_test::LogContains("Background image file does not exist: <no such picture.jpg>"));
	EXPECT_EQ(mwin->GetSettings()->clear_method, MWIN_CLEAR_COLOUR);
}

TEST_F(MWinSettingsTest, PointerWhileOffAndAfterShutdown)
{
	mwin->Shutdown();
	float x = 5, y = 6;
	// After shutdown, the position query fails and leaves its arguments untouched, and the
	// single-axis queries give -1.
	EXPECT_EQ(mwin->GetMousePos(&x, &y), 0);
	EXPECT_EQ(x, 5);
	EXPECT_EQ(mwin->GetMouseX(), -1);
	EXPECT_EQ(mwin->GetMouseY(), -1);
	EXPECT_EQ(Move(10, 10), 0) << "input is ignored while off";
}
