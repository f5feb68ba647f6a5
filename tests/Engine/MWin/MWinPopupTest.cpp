// Popups in a real window: one at a time, the results of their buttons and keys, text entry, lists,
// time-outs, the dimmed screen, and a popup whose building fails.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "Engine/MWin/MWinScriptButton.h"
#include "Engine/MWin/MWinSettings.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
// Collects the result each popup callback receives, in order.
std::vector<int> results;

void Record(MWin*, char result, void*)
{
	results.push_back(result);
}

// Records its result, then opens a new popup and records what PopupMessage returned; a 1 there
// shows that the first popup was already gone when its callback ran.
void RecordAndOpenAnother(MWin* mw, char result, void*)
{
	results.push_back(result);
	results.push_back(mw->PopupMessage("Next", "Opened from the callback"));
}

class MWinPopupTest : public MWinToolkitTest
{
protected:
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		results.clear();
		// 5, 5 keeps the pointer off every popup button at the start of each test.
		MoveTo(5, 5);
	}
	// Returns nullptr when the open popup has no control with that ID.
	MWinButton* PopupButton(const char* id)
	{
		return mw->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, id, 0);
	}
	void ClickPopupButton(const char* id)
	{
		MWinButton* b = PopupButton(id);
		ASSERT_NE(b, nullptr) << id;
		ClickOn(b);
	}
	// The screen behind is unlocked again: active, its window active, nothing dimmed.
	void ExpectScreenUnlocked()
	{
		EXPECT_EQ(0, mw->PopupIsOn());
		EXPECT_EQ(nullptr, mw->GetDesktop()->GetCollectionFromID(MWIN_POPUP_COLLECTION_ID, 0));
		EXPECT_EQ(1, screen->IsActive());
		EXPECT_EQ(1, window->IsActive());
		EXPECT_EQ(0, mw->GetDesktop()->IsDarkenOn());
		EXPECT_EQ(1, mw->GetSettings()->activate_collection_under_mouse);
	}
};
} // namespace

TEST_F(MWinPopupTest, ASecondPopupIsRefusedAndTheFirstStays)
{
	ASSERT_EQ(1, mw->PopupMessage("First", "The first message"));
	EXPECT_EQ(0, mw->PopupMessage("Second", "The second message"));
	// Only one popup can show at a time: the refused second one logs, and the first keeps its
	// text.
	EXPECT_TRUE(LogCheckHas("Popup already on"));
	ASSERT_NE(PopupButton("MSG"), nullptr);
	EXPECT_STREQ("The first message", PopupButton("MSG")->GetTextP());
	// While it shows, the popup is the only active collection and the pointer setting is put aside.
	EXPECT_EQ(0, screen->IsActive());
	EXPECT_EQ(0, mw->GetSettings()->activate_collection_under_mouse);
	EXPECT_EQ(1, mw->GetDesktop()->IsDarkenOn());
	ClickPopupButton("OK");
	ExpectScreenUnlocked();
}

TEST_F(MWinPopupTest, YesNoResultsAndKeysThatDoNothing)
{
	struct Case
	{
		const char* button;
		int result;
	} cases[] = {{"CANCEL", 0}, {"OK", 1}};
	// Each case opens a fresh popup: CANCEL gives 0 and OK gives 1.
	for (const Case& c : cases)
	{
		results.clear();
		MoveTo(5, 5);  // no button under the pointer, which Enter would press
		ASSERT_EQ(1, mw->PopupYesNo("Quit", "Really?", Record, nullptr));
		EXPECT_STREQ("Yes", PopupButton("OK")->GetTextP());
		EXPECT_STREQ("No", PopupButton("CANCEL")->GetTextP());
		// On a yes/no popup neither Return nor Escape presses anything, even after a tick, so the
		// popup stays until a button is clicked.
		Key(ENG_KEY_RETURN);
		Key(ENG_KEY_ESCAPE);
		mw->Tick2();
		EXPECT_EQ(1, mw->PopupIsOn());
		EXPECT_TRUE(results.empty());
		ClickPopupButton(c.button);
		ASSERT_EQ(1u, results.size()) << c.button;
		EXPECT_EQ(c.result, results[0]) << c.button;
		ExpectScreenUnlocked();
	}
}

TEST_F(MWinPopupTest, YesNoCancelResultsAndEscapePressesCancel)
{
	struct Case
	{
		const char* button;
		int result;
	} cases[] = {{"OK", 1}, {"NO", 2}, {"CANCEL", 0}, {nullptr, 0}};
	// OK gives 1, NO 2 and CANCEL 0, and the null case shows that Escape presses CANCEL through
	// the queue on the next tick.
	for (const Case& c : cases)
	{
		results.clear();
		ASSERT_EQ(1, mw->PopupYesNoCancel("Save", "Save the changes?", Record, nullptr));
		if (c.button)
			ClickPopupButton(c.button);
		else
		{
			Key(ENG_KEY_ESCAPE);
			EXPECT_TRUE(results.empty());  // queued for the next tick
			mw->Tick2();
		}
		ASSERT_EQ(1u, results.size()) << (c.button ? c.button : "Escape");
		EXPECT_EQ(c.result, results[0]) << (c.button ? c.button : "Escape");
		ExpectScreenUnlocked();
	}
}

TEST_F(MWinPopupTest, TheCallbackRunsAfterThePopupIsGone)
{
	ASSERT_EQ(1, mw->PopupOkCancel("Go", "Go on?", RecordAndOpenAnother, nullptr));
	ClickPopupButton("OK");
	// The second value is PopupMessage's return of 1, so the new popup was accepted and is the one
	// now showing.
	ASSERT_EQ(2u, results.size());
	EXPECT_EQ(1, results[0]);
	EXPECT_EQ(1, results[1]);
	EXPECT_EQ(1, mw->PopupIsOn());
	EXPECT_STREQ("Opened from the callback", PopupButton("MSG")->GetTextP());
}

TEST_F(MWinPopupTest, ButtonTextsChangeForTheNextPopupOnly)
{
	// The four texts go to OK, NO, CANCEL and EXTRA; EXTRA gives the result 3.
	mw->PopupChangeButtonTextsForNextPopup("Delete", "Never", "Keep", "More");
	ASSERT_EQ(1, mw->PopupYesNoCancelExtra("Driver", "Delete the driver?", Record, nullptr));
	EXPECT_STREQ("Delete", PopupButton("OK")->GetTextP());
	EXPECT_STREQ("Never", PopupButton("NO")->GetTextP());
	EXPECT_STREQ("Keep", PopupButton("CANCEL")->GetTextP());
	EXPECT_STREQ("More", PopupButton("EXTRA")->GetTextP());
	ClickPopupButton("EXTRA");
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(3, results[0]);
	// The changed texts applied to one popup only; the next one shows the default texts again.
	ASSERT_EQ(1, mw->PopupYesNoCancelExtra("Driver", "Delete the driver?", Record, nullptr));
	EXPECT_STREQ("Yes", PopupButton("OK")->GetTextP());
	EXPECT_STREQ("No", PopupButton("NO")->GetTextP());
	EXPECT_STREQ("Cancel", PopupButton("CANCEL")->GetTextP());
	EXPECT_STREQ("Extra", PopupButton("EXTRA")->GetTextP());
}

TEST_F(MWinPopupTest, WideButtonsShrinkTogetherAndStayCentred)
{
	// Four buttons of this text are too wide to fit, so they all get the same width, at least 90%
	// of the configured button width.
	const char* wide = "A very long button text indeed";
	mw->PopupChangeButtonTextsForNextPopup(wide, wide, wide, wide);
	ASSERT_EQ(1, mw->PopupYesNoCancelExtra(nullptr, "Pick one", Record, nullptr));
	MWinWindow* w = mw->PopupGetWindow();
	ASSERT_NE(w, nullptr);
	float bw = mw->GetPopupState()->button_width[0];
	const char* ids[] = {"OK", "NO", "CANCEL", "EXTRA"};
	float left = 1e9f, right = -1e9f;
	for (const char* id : ids)
	{
		const _Dimension* a = PopupButton(id)->GetOrigArea();
		EXPECT_GE(a->w, 0.9f * bw - 0.01f) << id;
		EXPECT_FLOAT_EQ(PopupButton("OK")->GetOrigArea()->w, a->w) << id;
		left = std::min(left, a->x);
		right = std::max(right, a->x + a->w);
	}
	// The gap left of the leftmost button equals the gap right of the rightmost one, to within a
	// pixel.
	EXPECT_NEAR(left, w->GetOrigArea().w - right, 1.0f);
}

TEST_F(MWinPopupTest, ATitleOfMoreThan255CharactersCountsAsNone)
{
	// A 256-character title gives no title bar at all, while 255 characters still do.
	std::string title(256, 't');
	ASSERT_EQ(1, mw->PopupMessage(title.c_str(), "Text"));
	EXPECT_EQ(0, mw->PopupGetWindow()->HasTitleBar());
	mw->PopupTurnOff();
	title.resize(255);
	ASSERT_EQ(1, mw->PopupMessage(title.c_str(), "Text"));
	EXPECT_EQ(1, mw->PopupGetWindow()->HasTitleBar());
}

TEST_F(MWinPopupTest, TextEntryTakesTypedTextAndPressesOkOnTheNextTick)
{
	char buffer[11] = "";
	// A maximum length of 0 and a null buffer are both refused with their own logs, and no popup
	// opens.
	EXPECT_EQ(0, mw->PopupGetText("Name", "Your name", buffer, 0, Record, nullptr));
	EXPECT_TRUE(LogCheckHas("No max len."));
	EXPECT_EQ(0, mw->PopupGetText("Name", "Your name", nullptr, 10, Record, nullptr));
	EXPECT_TRUE(LogCheckHas("No text var."));
	EXPECT_EQ(0, mw->PopupIsOn());

	ASSERT_EQ(1, mw->PopupGetText("Name", "Your name", buffer, 10, Record, nullptr));
	MWinButton* field = PopupButton("TEXTEDIT");
	ASSERT_NE(field, nullptr);
	EXPECT_EQ(1, field->IsTextBeingEditing());
	// The field starts editing at once with the given maximum of 10, so "Speedy Gonzales" is cut
	// to "Speedy Gon", which fits in the 11-byte buffer with its terminator.
	EXPECT_EQ(10, field->TextEditGetMaxLength());
	Type("Speedy Gonzales");
	// Return queues OK, so the result and the copied text arrive only with the next Tick2.
	Key(ENG_KEY_RETURN);
	EXPECT_TRUE(results.empty());
	EXPECT_EQ(1, mw->PopupIsOn());
	mw->Tick2();
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(1, results[0]);
	EXPECT_STREQ("Speedy Gon", buffer);
	ExpectScreenUnlocked();
}

TEST_F(MWinPopupTest, OkWhileEditingKeepsTheTypedText)
{
	// The field starts from the buffer's own text, so typing "Ann" gives "OldAnn".
	char buffer[21] = "Old";
	ASSERT_EQ(1, mw->PopupGetText("Name", nullptr, buffer, 20, Record, nullptr));
	Type("Ann");
	// OK pressed while the field is still editing (as Enter on OK or a queued press would).
	ASSERT_EQ(1, mw->AddMessageToQueue(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "OK",
	                                   MWIN_MESSAGE_CALL_CALLBACK));
	mw->Tick2();
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(1, results[0]);
	EXPECT_STREQ("OldAnn", buffer);
	// A click on OK first ends the edit (the field keeps the pointer while editing), a second one
	// presses OK.
	results.clear();
	ASSERT_EQ(1, mw->PopupGetText("Name", nullptr, buffer, 20, Record, nullptr));
	Type("e");
	ClickPopupButton("OK");
	ClickPopupButton("OK");
	ASSERT_EQ(1u, results.size());
	EXPECT_STREQ("OldAnne", buffer);
	results.clear();
	ASSERT_EQ(1, mw->PopupGetText("Name", nullptr, buffer, 20, Record, nullptr));
	// CANCEL behaves like OK here: the first click ends the edit, and the second gives 0.
	ClickPopupButton("CANCEL");
	EXPECT_TRUE(results.empty());
	ClickPopupButton("CANCEL");
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(0, results[0]);
}

namespace
{
const char* const kCars[] = {"Red", "Blue", "Green", "Yellow", "Black"};
std::vector<int> selections;

const char* CarName(int index, MWinButton*, void*)
{
	// Returns the name of entries 0 to 4 and an empty string for any other index.
	return (index >= 0 && index < 5) ? kCars[index] : "";
}

void Selected(MWin*, int entry, void*)
{
	selections.push_back(entry);
}
} // namespace

TEST_F(MWinPopupTest, ListPopupReportsSelectionsAndConfirmsWithOk)
{
	selections.clear();
	int choice = 0;
	MWIN_POPUP_INT_P choice_p = &choice;
	MWIN_POPUP_INT_P null_p = nullptr;
	// A null selection pointer is refused with a log before any popup opens.
	EXPECT_EQ(0, mw->PopupPanel("Car", nullptr, 5, 5, 200, 100, CarName, 1, &null_p, Selected, Record, nullptr));
	EXPECT_TRUE(LogCheckHas("No panel sel val"));

	ASSERT_EQ(1, mw->PopupPanel("Car", nullptr, 5, 5, 200, 100, CarName, 1, &choice_p, Selected, Record, nullptr));
	MWinButton* list = PopupButton("PANEL");
	ASSERT_NE(list, nullptr);
	const _Dimension* a = list->GetActualArea();
	// The click falls halfway down the third fifth of the list's height, which selects entry 2 and
	// writes it both to choice and to the selection callback.
	Click(a->x + 20, a->y + a->h * 2.5f / 5);
	EXPECT_EQ(2, choice);
	ASSERT_FALSE(selections.empty());
	EXPECT_EQ(2, selections.back());
	// Return confirms through the queued OK, giving result 1 on the next tick.
	Key(ENG_KEY_RETURN);
	mw->Tick2();
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(1, results[0]);
	EXPECT_EQ(0, mw->PopupIsOn());
}

TEST_F(MWinPopupTest, ScriptPopupShowsTheCallersText)
{
	char text[] = "<1>Rules\nDrive fast and keep left.";
	ASSERT_EQ(1, mw->PopupScript("Help", nullptr, text, "MWIN_TEXBUT_DEFAULT", 300, 150, 1, 0, 0, Record, nullptr));
	MWinButton* b = PopupButton("SCRIPT");
	ASSERT_NE(b, nullptr);
	ASSERT_EQ(MWIN_BUTTON_TYPE_SCRIPT, b->GetType());
	// The caller's text makes two paragraphs in the script control.
	EXPECT_EQ(2, ((MWinScriptButton*)b)->GetNumParagraphs());
	ClickPopupButton("OK");
	ASSERT_EQ(1u, results.size());
}

TEST_F(MWinPopupTest, NoticeHasNoButtonsAndTimesOutWithoutItsCallback)
{
	ASSERT_EQ(1, mw->PopupNotice("Wait", "Working..."));
	// A notice has neither OK nor CANCEL.
	EXPECT_EQ(nullptr, PopupButton("OK"));
	EXPECT_EQ(nullptr, PopupButton("CANCEL"));
	mw->PopupTurnOff();

	ASSERT_EQ(1, mw->PopupOkCancel("Wait", "Closes itself", Record, nullptr));
	// With a 0.2 s time-out, the first tick is too early; after sleeping 0.3 s the next tick
	// closes the popup without calling Record.
	mw->PopupRemoveMessageAfterTime(0.2);
	mw->Tick2();
	EXPECT_EQ(1, mw->PopupIsOn());
	usleep(300000);
	mw->Tick2();
	EXPECT_EQ(0, mw->PopupIsOn());
	EXPECT_TRUE(results.empty());

	ASSERT_EQ(1, mw->PopupOkCancel("Wait", "Stays", Record, nullptr));
	mw->PopupRemoveMessageAfterTime(0.2);
	// A time of 0 cancels the time-out set just before, so the popup is still on after 0.3 s.
	mw->PopupRemoveMessageAfterTime(0);
	usleep(300000);
	mw->Tick2();
	EXPECT_EQ(1, mw->PopupIsOn());
}

TEST_F(MWinPopupTest, TimedNoticesBlockForTheirTimeAndLeaveNothingBehind)
{
	// The timed notice replaces the open popup without calling its callback and blocks for its
	// time; 0.29 allows for timer rounding against 0.3.
	ASSERT_EQ(1, mw->PopupOkCancel("Old", "Closed by the notice", Record, nullptr));
	double start = EngMainUpdateCurrentTime();
	mw->PopupNoticeForTime("Saved", "The driver was saved", 0.3, 1);
	EXPECT_GE(EngMainUpdateCurrentTime() - start, 0.29);
	ExpectScreenUnlocked();
	mw->PopupNoticeForTime("Saved", "Without fading", 0.1, 0);
	mw->PopupNoticeShowItAndRemoveIt("Working", "Please wait");
	ExpectScreenUnlocked();
	EXPECT_TRUE(results.empty());
}

TEST_F(MWinPopupTest, TurnOffAndCallTheCallbackOfAButton)
{
	ASSERT_EQ(1, mw->PopupYesNoCancel("Q", "Q?", Record, nullptr));
	// Closes the popup and calls its callback with CANCEL's result, 0; the OK form gives 1.
	EXPECT_EQ(1, mw->PopupTurnOffAndCallCancelOrNoCB());
	ASSERT_EQ(1u, results.size());
	EXPECT_EQ(0, results[0]);
	ASSERT_EQ(1, mw->PopupMessage("M", "M", Record, nullptr));
	EXPECT_EQ(1, mw->PopupTurnOffAndCallOkCB());
	ASSERT_EQ(2u, results.size());
	EXPECT_EQ(1, results[1]);
	ASSERT_EQ(1, mw->PopupMessage("M", "M", Record, nullptr));
	// A message popup has no CANCEL or NO, so the call returns 0 and calls nothing; the popup
	// stays open, so PopupTurnOff returns 0 from there.
	EXPECT_EQ(0, mw->PopupTurnOffAndCallCancelOrNoCB());
	EXPECT_EQ(2u, results.size());
	EXPECT_EQ(0, mw->PopupTurnOff());
}

TEST_F(MWinPopupTest, TheScreenIsDimmedWhileAPopupShows)
{
	// Clears to white, draws the screen and any popup, and returns the red part of the pixel at 3,
	// 3.
	auto pixel = [&]() {
		eng_main_device->SetClearColour(1, 1, 1);
		eng_main_device->ClearScreenBuffer();
		mw->RenderMain();
		mw->RenderPopups();
		unsigned char rgba[4];
		GLTestWindow::ReadPixel(3, 3, rgba);
		return (int)rgba[0];
	};
	EXPECT_GT(pixel(), 250);
	ASSERT_EQ(1, mw->PopupMessage("Dim", "Behind me it is darker"));
	// While a popup shows, that pixel drops from about 255 to about 128.
	EXPECT_NEAR(128, pixel(), 8);
	mw->PopupTurnOff();
	EXPECT_GT(pixel(), 250);
	// The request skips dimming for the next popup only; the popup after it is dimmed again.
	mw->PopupDontLetNextPopupDarkenScreen();
	ASSERT_EQ(1, mw->PopupMessage("Bright", "No dimming this time"));
	EXPECT_GT(pixel(), 250);
	mw->PopupTurnOff();
	ASSERT_EQ(1, mw->PopupMessage("Dim", "The request was for one popup only"));
	EXPECT_NEAR(128, pixel(), 8);
}

namespace
{
// An add_controls hook that fails, so that the popup cannot be built.
char FailToAddControls(MWin*, MWinWindow*, const MWinPopupLayout*, const MWinPopupRequest*)
{
	return 0;
}
} // namespace

TEST_F(MWinPopupTest, APopupWhoseBuildingFailsLeavesNothingLocked)
{
	ASSERT_EQ(1, screen->IsActive());
	ASSERT_EQ(1, window->IsActive());
	MWinPopupRequest request;
	// The request is zeroed first, so every field not set below is 0 or null.
	memset(&request, 0, sizeof(request));
	request.title = "Broken";
	request.text = "Never shows";
	request.ok_kind = 1;
	request.cb = Record;
	request.add_controls = FailToAddControls;
	EXPECT_EQ(0, MWinPopupShow(mw, &request));
	ExpectScreenUnlocked();
	EXPECT_TRUE(results.empty());
	// The next popup can show, and closing it finds the pointer setting where it was.
	ASSERT_EQ(1, mw->PopupMessage("Works", "After the failure"));
	ClickPopupButton("OK");
	ExpectScreenUnlocked();
	// Closing the later popup finds the pointer setting saved as usual, with no internal error
	// logged.
	EXPECT_FALSE(LogCheckHas("Internal Error (mwp_save_mouse_over_collections)"));
}

TEST_F(MWinPopupTest, LookAndSizesKeepWhatIsNotGiven)
{
	_MWinPopupState* p = mw->GetPopupState();
	mw->PopupSetupTexturesAndFonts("Back", "Main", "Main");
	EXPECT_STREQ("Back", p->window_texbut);
	EXPECT_STREQ("Main", p->title_texbut);
	EXPECT_STREQ("Main", p->button_texbut);
	EXPECT_STREQ("Main", p->title_font);
	EXPECT_STREQ("Main", p->button_font);
	// The second number of a colour is its blue part, the third its green part; -1 keeps.
	mw->PopupSetupTexturesAndFonts("", "", "", "", "", 0.1f, 0.2f, 0.3f, -1, 0.9f, -1, -1, -1, -1, 0.5f, -1, -1, 2);
	EXPECT_STREQ("Back", p->window_texbut);
	EXPECT_FLOAT_EQ(0.1f, p->button_text_colour.r);
	EXPECT_FLOAT_EQ(0.2f, p->button_text_colour.b);
	EXPECT_FLOAT_EQ(0.3f, p->button_text_colour.g);
	EXPECT_FLOAT_EQ(1, p->button_text_colour.a);
	EXPECT_FLOAT_EQ(0.9f, p->button_text_scale_x);
	EXPECT_FLOAT_EQ(1, p->button_text_scale_y);
	EXPECT_FLOAT_EQ(0.5f, p->title_text_colour.a);
	EXPECT_EQ(MWIN_TEXT_ALIGN_RIGHT, p->title_align);

	// 300 is the base width and 120 the button width; wide makes buttons 1.5 times as wide (180)
	// and extra wide twice as wide (240), and restoring goes back to 120.
	mw->PopupSetupButtonSizesDesktop(300, 480, 120, 30);
	EXPECT_FLOAT_EQ(300, p->base_width[0]);
	EXPECT_FLOAT_EQ(120, p->button_width[1]);
	mw->PopupMakeButtonsWide();
	EXPECT_FLOAT_EQ(180, p->button_width[0]);
	mw->PopupMakeButtonsExtraWide();
	EXPECT_FLOAT_EQ(240, p->button_width[1]);
	mw->PopupRestoreButtonWidths();
	EXPECT_FLOAT_EQ(120, p->button_width[0]);
	// -1 for the minimum width, 0 for the button width and -2 for the height each leave their
	// value unchanged, while -2 for the base width reads back as 50.
	mw->PopupSetupButtonSizesDesktop(-2, -1, 0, -2);
	EXPECT_FLOAT_EQ(50, p->base_width[0]);
	EXPECT_FLOAT_EQ(480, p->min_width[0]);
	EXPECT_FLOAT_EQ(120, p->button_width[0]);
	EXPECT_FLOAT_EQ(30, p->button_height[0]);
	ASSERT_EQ(1, mw->PopupOkCancel("Sized", "Buttons of 120", Record, nullptr));
	// Buttons of 120 come out at least 90% of that width, the same bound as in the wide-button
	// test.
	EXPECT_GE(PopupButton("OK")->GetOrigArea()->w, 0.9f * 120 - 0.01f);
}

TEST_F(MWinPopupTest, RefusedWhileTheToolkitIsOff)
{
	mw->Shutdown();
	// After Shutdown a popup is refused with a log, and none shows.
	EXPECT_EQ(0, mw->PopupMessage("Off", "Off"));
	EXPECT_TRUE(LogCheckHas("MWin is not on"));
	EXPECT_EQ(0, mw->PopupIsOn());
}
