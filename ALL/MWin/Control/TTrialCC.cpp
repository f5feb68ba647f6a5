/*
 * Runs the time-trial screen. StartingCB binds the track, times, ghost and laps choices to the
 * driver record and adds a render hook that highlights the chosen LOCAL/WORLD and range items. A
 * press on a choice clears the times panel and goes through UpdateForNewGame. That refreshes the
 * times only while this screen is current and enables GhostReset only when a ghost file exists for
 * the track and lap count. The laps choice holds an index; StoreLaps writes the matching count
 * back on start and on leaving. TickCB, at most every 0.1 s, advances the world times and the
 * pulse of the just-added row.
 */
#include "ALL/MWin/Control/TTrialCC.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinScreens.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinTextures.h"
#include "Multi_Engine/Modules/Country.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/TarvoScreens.h"

// Lap counts indexed by the NumLaps choice, parallel to ttrial_laps_texts.
const int TTrialCC::laps_table[TTRIAL_NUM_LAP_CHOICES] = { 1, 3, 6, 10, 20 };

namespace
{
const char* ttrial_track_texts[] = { "TRACK 1", "TRACK 2", "TRACK 3", "TRACK 4", "TRACK 5", "TRACK 6" };
const char* ttrial_which_texts[] = { "LOCAL", "WORLD" };
const char* ttrial_range_texts[] = { "ALL", "YEAR", "MONTH", "WEEK" };
const char* ttrial_laps_texts[] = { "LAPS:  1", "LAPS:  3", "LAPS:  6", "LAPS:  10", "LAPS:  20" };

// The just-added row pulses; the phase and its 0.1 s beat are shared by every visit.
double ttrial_next_tick = 0.0;
float ttrial_throb_angle = 0.0f;
}  // namespace

// The skin's pressed box is hardly darker than the others: the chosen item of LOCAL/WORLD and of
// the ranges is drawn with the button look, as the country picker's chosen row is, and its text
// over it again.
static void HighlightChosenItem(MWinButton* choice, _Dimension* area, _MWinTextureState, int, void* user)
{
	// user is the MWin given at SetExtraRenderCB.
	MWin* mwin = (MWin*)user;
	MWinTextures* textures = mwin ? mwin->GetTextures() : nullptr;
	MWinLayoutSettings* layout = choice ? choice->GetLayoutSettings() : nullptr;
	int chosen = choice ? choice->ChoiceGetSel() : -1;
	// Draws nothing when there is no selection or the selection is out of range.
	if (!textures || !layout || chosen < 0 || chosen >= choice->ChoiceGetNumItems()) return;
	// The item's x is the sum of the widths before it: widths 80, 90, 70 with item 2 chosen give x
	// + 170 and width 70.
	_Dimension span = { area->x, area->y, choice->ChoiceGetItemWidth(chosen), area->h };
	for (int i = 0; i < chosen; i++) span.x += choice->ChoiceGetItemWidth(i);
	textures->DrawTextureButton(textures->GetTexButNumFromID("Main"), MWIN_TEXTURE_STATE_ACTIVE, &span, nullptr);
	EngFont* font = choice->GetTextFont();
	const char* text = choice->ChoiceGetItemString(chosen);
	if (!font || !text) return;
	_ColourRGBA colour;
	choice->GetTextColour(&colour);
	font->SetColour(&colour);
	// The item's text is drawn again, centred and in the choice's colour, so the texture does not
	// cover it.
	mwin->RenderText(choice->GetFontNum(), MWIN_TEXT_ALIGN_CENTRE, layout->choice_box_gap, &span, nullptr, text, 0, 1,
	                 choice->m_shrink);
}

// Only the alpha changes, set by TickCB; the colour stays white.
_ColourRGBA ttrial_just_added_colour = { 1, 1, 1, 1 };

TTrialCC::TTrialCC(MWinScreens* screens, MWin* mwin, Game* game)
	: TTrialCollectionController(screens, mwin, game), just_added(-1), laps_option(0), num_world_times(0),
	  failure_time(0.0)
{
	memset(world_times, 0, sizeof(world_times));
	memset(text, 0, sizeof(text));
	memset(&score, 0, sizeof(score));
}

void TTrialCC::StartingCB(void*)
{
	UserRecord* driver = m_game->current_driver;
	// Saved because UpdateForNewGame, called below, sets just_added to -1.
	int remembered = just_added;
	snprintf(text, sizeof(text), "%s   WORLD   TIMES", TarvoFormulaName(driver->formula_zzz));
	Level->SetText(text);
	m_game->menus->LoadTrackPics();
	CountryCreateGraphics();   // the world rows' flags, let go while racing

	Track->ChoiceUseArrows(1, 0);
	Track->ChoiceSetStrings(6, ttrial_track_texts);
	Track->ChoiceRegisterIntVariable(&driver->time_trials_track, 1);
	TimesWhich->ChoiceSetStrings(2, ttrial_which_texts);
	TimesWhich->ChoiceRegisterIntVariable(&driver->time_trials_times_shown, 1);
	TimesRange->ChoiceSetStrings(4, ttrial_range_texts);
	TimesRange->ChoiceRegisterIntVariable(&driver->time_trials_times_range, 1);
	// Both hooks receive m_mwin as user.
	TimesWhich->SetExtraRenderCB(HighlightChosenItem, 0, m_mwin);
	TimesRange->SetExtraRenderCB(HighlightChosenItem, 0, m_mwin);
	ShowGhost->CheckboxRegisterCharVariable((char*)&driver->time_trials_ghost, 1);

	// Stays empty and hidden until SetInfoMessage gets a message.
	TimesInfo->SetText("");
	TimesInfo->Hide();

	NumLaps->ChoiceUseArrows(1, 0);
	// The last match wins. A count not in the table keeps the previous option, and the check below
	// puts a bad one back to 0.
	for (int i = 0; i < TTRIAL_NUM_LAP_CHOICES; i++)
		if (laps_table[i] == driver->time_trials_laps) laps_option = i;
	if (laps_option < 0 || laps_option >= TTRIAL_NUM_LAP_CHOICES) laps_option = 0;
	NumLaps->ChoiceSetStrings(TTRIAL_NUM_LAP_CHOICES, ttrial_laps_texts);
	NumLaps->ChoiceRegisterIntVariable(&laps_option, 0);

	Quit->SetEscapeButtonForParentWindow();
	// WhichCB and RangeCB each clear the panel; RangeCB also runs UpdateForNewGame, which is
	// called once more after them.
	WhichCB();
	RangeCB();
	UpdateForNewGame();

	just_added = remembered;
	// Scrolls to the row remembered from before the refresh.
	if (just_added >= 0) GetTimesPanel()->CenterToRowIfPossible(just_added);
}

char TTrialCC::IsWorldView()
{
	return m_game->current_driver->time_trials_times_shown == TTRIAL_TIMES_WORLD;
}

int TTrialCC::CurrentRange()
{
	int range = m_game->current_driver->time_trials_times_range;
	// A stored value outside ALL_TIME..WEEK reads as all time.
	return range < SCORES_RANGE_ALL_TIME || range > SCORES_RANGE_WEEK ? SCORES_RANGE_ALL_TIME : range;
}

void TTrialCC::WhichCB()
{
	GetTimesPanel()->RemoveAllRows();
	// Update works only in the world view.
	if (IsWorldView()) TimesUpdate->Enable();
	else TimesUpdate->Disable();
	UpdateTimes();
}

void TTrialCC::RangeCB()
{
	GetTimesPanel()->RemoveAllRows();
	UpdateForNewGame();
}

void TTrialCC::TrackCB()
{
	m_game->menus->SetTrackPicToButton(m_game->current_driver->time_trials_track, TrackPic, -1);
	// The track also names the ghost file and the times shown.
	UpdateForNewGame();
}

const char* TTrialCC::CurrentGhostFilename()
{
	// The ghost file depends on the track and on the lap count, not the index.
	return m_game->car->GetGhostFilename(m_game->current_driver->time_trials_track, laps_table[laps_option], 0);
}

void TTrialCC::UpdateForNewGame()
{
	// Any new selection drops the highlighted row.
	just_added = -1;
	WorldSelectionChanged();
	// The times are not refreshed while the window is off or another screen is current.
	if (m_mwin->IsOn() && m_screens->GetCurrentScreen() == TTRIAL_SCREEN_ID) UpdateTimes();
	const char* ghost = CurrentGhostFilename();
	if (ghost && EngFileExists(ghost, 0)) GhostReset->Enable();
	else GhostReset->Disable();
}

char TTrialCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Track) TrackCB();
	else if (button == Start) StartCB();
	else if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else if (button == TimesWhich) WhichCB();
	else if (button == TimesRange || button == NumLaps) RangeCB();
	else if (button == TimesUpdate) UpdateCB();
	else if (button == TimesSubmit) SubmitCB();
	else if (button == GhostReset) GhostResetCB();
	else return 0;
	return 1;
}

void TTrialCC::StoreLaps()
{
	if (laps_option < 0 || laps_option >= TTRIAL_NUM_LAP_CHOICES) laps_option = 0;
	m_game->current_driver->time_trials_laps = laps_table[laps_option];
}

void TTrialCC::StartCB()
{
	UserRecord* driver = m_game->current_driver;
	m_game->levels->SetupRaceOpponents(0, -1, -1, -1, -1, -1, -1, -1);
	// A single car; time_trials_ghost decides whether the ghost runs.
	if (!m_game->SetupRace(GAME_TYPE_TIME_TRIAL, driver->time_trials_track, 1, (char)driver->time_trials_ghost, -1,
	                       -1))
	{
		m_mwin->PopupMessage("ERROR", "PROBLEM SETTING UP RACE");
		return;
	}
	// Laps are stored only once the set-up has succeeded.
	StoreLaps();
	m_game->car->laps = laps_table[laps_option];
	m_game->menus->FreeTrackPics();
	m_game->StartRace(1);
}

void TTrialCC::OptionsCB()
{
	StoreLaps();
	m_game->menus->FreeTrackPics();
	m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
}

void TTrialCC::QuitCB()
{
	StoreLaps();
	m_game->menus->FreeTrackPics();
	// Only Quit forgets the highlighted row; a return from Options keeps it.
	just_added = -1;
	m_screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
}

void TTrialCC::UpdateCB()
{
	if (IsWorldView()) DownloadWorldTimes();
}

void TTrialCC::SubmitCB()
{
	SubmitBestTime();
}

void TTrialCC::GhostResetCB()
{
	const char* ghost = CurrentGhostFilename();
	if (!ghost || !EngFileExists(ghost, 0))
	{
		m_mwin->PopupMessage("No ghost car exists.");
		return;
	}
	// The file's existence is checked again afterwards to set the button.
	EngFileDelete(ghost, 1);
	m_mwin->PopupMessage("Ghost car removed.");
	if (EngFileExists(ghost, 0)) GhostReset->Enable();
	else GhostReset->Disable();
}

void TTrialCC::TickCB()
{
	// Nothing happens without the TimesUpdate button or before 0.1 s has passed.
	if (!TimesUpdate || !EngMiscHasTimeRepeated(&ttrial_next_tick, 0.1)) return;
	TickWorldTimes();
	// The alpha is the throb value times 0.5 plus 0.5.
	ttrial_just_added_colour.a = EngMiscThrobEffect(&ttrial_throb_angle, 1.0f, nullptr) * 0.5f + 0.5f;
}

void TTrialCC::SetInfoMessage(const char* message)
{
	// A null or empty message leaves the info text as it was.
	if (!TimesInfo || !message || !message[0]) return;
	TimesInfo->SetText(message);
	MWinShowButton(TimesInfo, 1);
}

int TTrialCC::GetSetNumForOnlineTimes()
{
	UserRecord* driver = m_game->current_driver;
	// Takes the lap count, not the choice's index.
	return TimesWorldGetSetNumber(driver->formula_zzz, driver->time_trials_track, laps_table[laps_option]);
}
