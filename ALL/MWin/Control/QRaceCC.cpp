/*
 * Runs the quick-race set-up. StartingCB shows the class and level, loads the track pictures,
 * binds the track choice to the driver record and turns the stored lap count into an index for the
 * laps choice. SetOpponents then sets up every candidate opponent so that each checkbox shows its
 * name and colour. StartCB packs the ticked opponents into a list, sets up the race and starts it.
 * Leaving by Options or Quit stores the laps as a count and frees the pictures.
 */
#include "ALL/MWin/Control/QRaceCC.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "ALL/MWin/Control/CarPaint.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/TarvoScreens.h"

namespace
{
const char* qrace_track_texts[] = { "TRACK 1", "TRACK 2", "TRACK 3", "TRACK 4", "TRACK 5", "TRACK 6" };
// Runs parallel to laps_table: the text at each index names the count there.
const char* qrace_laps_texts[QRACE_NUM_LAPS_CHOICES] = { "LAPS:  1",  "LAPS:  3",  "LAPS:  5",   "LAPS:  10",
                                                         "LAPS:  15", "LAPS:  20", "LAPS:  25",  "LAPS:  50",
                                                         "LAPS:  75", "LAPS:  100", "LAPS:  150", "LAPS:  200" };
}  // namespace

// Lap counts indexed by the NumLaps choice.
const int QRaceCC::laps_table[QRACE_NUM_LAPS_CHOICES] = { 1, 3, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200 };

QRaceCC::QRaceCC(MWinScreens* screens, MWin* mwin, Game* game)
	: QRaceCollectionController(screens, mwin, game), laps_option(0)
{
}

void QRaceCC::StartingCB(void*)
{
	UserRecord* driver = m_game->current_driver;
	int formula = driver->formula_zzz;
	Level->SetTextPrintf("%s  RACING", TarvoLevelName(m_game->GetDriverLevel(formula)));
	Title->SetTextPrintf("%s  -  QUICK RACE", TarvoFormulaName(formula));
	m_game->menus->LoadTrackPics();

	Track->ChoiceUseArrows(1, 0);
	Track->ChoiceSetStrings((int)(sizeof(qrace_track_texts) / sizeof(qrace_track_texts[0])), qrace_track_texts);
	Track->ChoiceRegisterIntVariable(&driver->quick_race_track, 1);

	NumLaps->ChoiceUseArrows(1, 0);
	// A stored count of 25 gives option 6. A count not in the table leaves laps_option as it was,
	// from the constructor or the last visit.
	for (int i = 0; i < QRACE_NUM_LAPS_CHOICES; i++)
		if (laps_table[i] == driver->quick_race_laps) laps_option = i;
	NumLaps->ChoiceSetStrings(QRACE_NUM_LAPS_CHOICES, qrace_laps_texts);
	NumLaps->ChoiceRegisterIntVariable(&laps_option, 0);

	Quit->SetEscapeButtonForParentWindow();
	SetOpponents();
}

void QRaceCC::SetOpponents()
{
	Levels* levels = m_game->levels;
	// All candidates are set up, in order, so that each checkbox can show its driver.
	levels->SetupRaceOpponents(QRACE_NUM_OPPONENTS, 0, 1, 2, 3, 4, 5, 6);
	for (int i = 0; i < QRACE_NUM_OPPONENTS; i++)
	{
		// Car 0 is the player's, so opponent i is car i + 1.
		int car = i + 1;
		MWinButton* name = Names[i];
		CarPaintSetTextColour(m_game, car, name);
		name->SetText(levels->GetDriverName(car));
		name->SetTextScale(1.1f, 1.1f);
		// Ticking the box writes quick_race_opponents[i].
		name->CheckboxRegisterCharVariable((char*)&m_game->current_driver->quick_race_opponents[i], 0);
	}
}

char QRaceCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Track) TrackCB();
	else if (button == Start) StartCB();
	else if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else return 0;
	return 1;
}

void QRaceCC::TrackCB()
{
	m_game->menus->SetTrackPicToButton(m_game->current_driver->quick_race_track, TrackPic, -1);
}

int QRaceCC::ChosenLaps() const
{
	// Clamps the index before the lookup: 12 becomes 11, which gives 200 laps.
	int option = laps_option < 0 ? 0 : (laps_option >= QRACE_NUM_LAPS_CHOICES ? QRACE_NUM_LAPS_CHOICES - 1 : laps_option);
	return laps_table[option];
}

void QRaceCC::StoreLapsAndFreePictures()
{
	m_game->current_driver->quick_race_laps = ChosenLaps();
	m_game->menus->FreeTrackPics();
}

void QRaceCC::StartCB()
{
	UserRecord* driver = m_game->current_driver;
	// A driver kept while the test was just passed (the game ended before it was booked) has
	// passed it: cars only finish for a driver who has.
	if (driver->driving_test == DRIVER_TEST_JUST_PASSED) driver->driving_test = DRIVER_TEST_PASSED;
	int chosen[QRACE_NUM_OPPONENTS];
	int k = 0;
	// Packs the ticked opponents to the front: with opponents 1 and 4 ticked, chosen begins {1, 4}
	// and k is 2. The slots left over stay -1.
	for (int i = 0; i < QRACE_NUM_OPPONENTS; i++)
	{
		chosen[i] = -1;
		if (driver->quick_race_opponents[i]) chosen[k++] = i;
	}
	m_game->levels->SetupRaceOpponents(k, chosen[0], chosen[1], chosen[2], chosen[3], chosen[4], chosen[5], chosen[6]);
	driver->quick_race_laps = ChosenLaps();
	// The laps are set on the car before SetupRace runs.
	m_game->car->laps = driver->quick_race_laps;
	// k opponents and the player make k + 1 cars.
	if (!m_game->SetupRace(GAME_TYPE_QUICK_RACE, driver->quick_race_track, k + 1, 0, -1, -1))
	{
		// On failure the screen stays, with its pictures still loaded.
		m_mwin->PopupMessage("ERROR", "PROBLEM SETTING UP RACE");
		return;
	}
	m_game->menus->FreeTrackPics();
	m_game->StartRace(1);
}

void QRaceCC::OptionsCB()
{
	StoreLapsAndFreePictures();
	m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
}

void QRaceCC::QuitCB()
{
	StoreLapsAndFreePictures();
	m_screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
}
