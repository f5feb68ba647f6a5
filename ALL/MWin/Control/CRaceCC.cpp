/*
 * Shows the championship standings and starts the next race. StartingCB sorts the cars by points
 * into leaders, lists them in their paint colours and notes the player's row. It then shows either
 * the next stage's track and laps or, once every stage has been run, a winner picture and the
 * final placing. StartCB sets up and starts the stage's race. QuitCB grants licences for a
 * top-three finish, goes to the main screen and saves the slot.
 */
#include "ALL/MWin/Control/CRaceCC.h"

#include <stdlib.h>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "ALL/MWin/Control/CLoadCC.h"
#include "ALL/MWin/Control/CarPaint.h"
#include "ALL/MWin/Control/ChampAwards.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/TarvoScreens.h"

namespace
{
// Indexed by the player's row in the sorted standings, where row 0 is the winner.
const char* const c_race_placings[CHAMP_LAYOUT_ROWS] = {
	"YOU WON !",         "YOU PLACED SECOND !", "YOU PLACED THIRD !", "YOU RANKED FOURTH",
	"YOU RANKED FIFTH",  "YOU RANKED SIXTH",    "YOU RANKED SEVENTH", "YOU RANKED LAST",
};
}  // namespace

int CRaceSortLeadersCB(const void* a, const void* b)
{
	const CRaceLeader* x = (const CRaceLeader*)a;
	const CRaceLeader* y = (const CRaceLeader*)b;
	// For example, cars 2 and 5 both on 10 points come out as 2 then 5, and the player, car 0,
	// would come before both.
	if (x->points != y->points) return x->points > y->points ? -1 : 1;
	return x->car < y->car ? -1 : (x->car > y->car ? 1 : 0);
}

CRaceCC::CRaceCC(MWinScreens* screens, MWin* mwin, Game* game)
	: CRaceCollectionController(screens, mwin, game), player_row(-1)
{
	// Car i sits in row i with no points until SortTheLeaders reads the real totals.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++) leaders[i] = { i, 0 };
}

void CRaceCC::SortTheLeaders()
{
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++) leaders[i] = { i, m_game->championship->points[i] };
	qsort(leaders, CHAMP_LAYOUT_ROWS, sizeof(leaders[0]), CRaceSortLeadersCB);
}

char CRaceCC::ControlSetStartingPoistion(int car, int* position)
{
	int stage = m_game->championship->stage;
	// Stage 0 has no standings yet, and a stage past the last has no race left.
	if (stage < 1 || stage > CHAMP_NUM_STAGES - 1 || !position) return 0;
	SortTheLeaders();
	for (int row = 0; row < CHAMP_LAYOUT_ROWS; row++)
		if (leaders[row].car == car)
		{
			*position = CHAMP_LAYOUT_ROWS - 1 - row;
			return 1;
		}
	return 0;
}

void CRaceCC::StartingCB(void*)
{
	ChampClass* champ = m_game->championship;
	player_row = -1;
	Level->SetTextPrintf("%s  RACING", TarvoLevelName(champ->level));
	Title->SetTextPrintf("%s  CHAMPIONSHIP", TarvoFormulaName(champ->formula));
	// A reload of this screen would load them over themselves.
	m_game->menus->FreeTrackPics();
	m_game->menus->LoadTrackPics();
	m_game->levels->SetupRaceOpponents(CHAMP_NUM_CARS - 1, 0, 1, 2, 3, 4, 5, 6);
	SortTheLeaders();
	for (int row = 0; row < CHAMP_LAYOUT_ROWS; row++)
	{
		int car = leaders[row].car;
		Names[row]->SetText(m_game->levels->GetDriverName(car));
		Pos[row]->SetTextPrintf("%d", leaders[row].points);
		CarPaintSetTextColour(m_game, car, Names[row]);
		CarPaintSetTextColour(m_game, car, Pos[row]);
		// Car 0 is the player. player_row stays -1 if car 0 is in no row.
		if (car == 0) player_row = row;
	}
	// While stages remain, the screen shows the next track and its laps and hides the
	// final-placing control.
	if (champ->stage < CHAMP_NUM_STAGES)
	{
		m_game->menus->SetTrackPicToButton(champ->stage, TrackPic, -1);
		// The lap count is recomputed on every showing, and StartCB copies it to the car.
		champ->CalcLaps();
		NumLaps->SetTextPrintf("Laps: %d", champ->laps);
		Over->Hide();
		Track->SetTextPrintf("STAGE  %d", champ->stage + 1);
		return;
	}
	// Places 1 to 3 each have their own winner picture. Any lower place, or no player row, uses
	// index 3.
	int winner_pic = player_row >= 0 && player_row < 3 ? player_row : 3;
	m_game->menus->SetTrackPicToButton(MENUS_WINNER_PIC_FIRST_ID + winner_pic, TrackPic, -1);
	NumLaps->Hide();
	Start->Hide();
	MWinShowButton(Over, 1);
	Track->SetText(player_row >= 0 && player_row < CHAMP_LAYOUT_ROWS ? c_race_placings[player_row] : "-");
}

char CRaceCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Start) StartCB();
	else if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else return 0;
	return 1;
}

void CRaceCC::StartCB()
{
	ChampClass* champ = m_game->championship;
	if (champ->stage < 0 || champ->stage >= CHAMP_NUM_STAGES) return;   // finished: no race left
	m_game->car->laps = champ->laps;
	// If setup fails the race does not start and the track pictures stay loaded.
	if (!m_game->SetupRace(GAME_TYPE_CHAMPIONSHIP, champ->stage, CHAMP_NUM_CARS, 0, -1, -1))
	{
		m_mwin->PopupMessage("ERROR", "PROBLEM SETTING UP RACE");
		return;
	}
	// The pictures are freed only once the race is set up.
	m_game->menus->FreeTrackPics();
	m_game->StartRace(1);
}

void CRaceCC::OptionsCB()
{
	m_game->menus->FreeTrackPics();
	m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
}

void CRaceCC::QuitCB()
{
	ChampClass* champ = m_game->championship;
	// Licences are granted only after the last stage and only for rows 0 to 2.
	if (champ->stage >= CHAMP_NUM_STAGES && player_row >= 0 && player_row <= 2)
		ChampGrantLicences(m_game->current_driver, champ->formula, champ->level, player_row);
	m_game->menus->FreeTrackPics();
	m_screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
	// After the screen change, which would close the popup of a failed save.
	m_game->GetScreens()->c_load_cc->SaveToCurrentSlotOrTell();
}
