/*
 * Fills the championship results screen from the finished race and books its points. StartingCB
 * orders the cars with ResultsRowsFill and shows each row's time, its points from points_table and
 * the new total. It also stores the points by car in race_points. ContCB then adds race_points to
 * the championship, advances the stage and saves. EscapePressed and RaceAbandoned decide how a
 * race that ends early reaches this screen.
 */
#include "ALL/MWin/Control/CResCC.h"

#include <string.h>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Control/CLoadCC.h"
#include "ALL/MWin/Control/ChampAbandon.h"
#include "ALL/MWin/Control/CarPaint.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/MWin/Control/ResultsRows.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TarvoScreens.h"

CResCC::CResCC(MWinScreens* screens, MWin* mwin, Game* game) : CResCollectionController(screens, mwin, game)
{
	// Points by finishing place: the winner gets CHAMP_WIN_POINTS, second gets 6, sixth gets 1,
	// and the last two places get nothing.
	const int points[CHAMP_LAYOUT_ROWS] = { CHAMP_WIN_POINTS, 6, 4, 3, 2, 1, 0, 0 };
	memcpy(points_table, points, sizeof(points_table));
	memset(race_points, 0, sizeof(race_points));
}

void CResCC::StartingCB(void*)
{
	// Only what this race's rows earn below may be booked.
	memset(race_points, 0, sizeof(race_points));
	Car* cars = m_game->car;
	int rows[CAR_MAX_CARS];
	ResultsRowsFill(cars->race, m_game->number_of_cars, rows);
	for (int row = 0; row < CHAMP_LAYOUT_ROWS; row++)
	{
		// A -1 from ResultsRowsFill, or a row past CAR_MAX_CARS, leaves the row blank.
		int car = row < CAR_MAX_CARS ? rows[row] : -1;
		if (car < 0)
		{
			for (MWinButton* label : { Names[row], Pos[row], Times[row], Points[row], Totals[row] }) label->SetText(" ");
			continue;
		}
		for (MWinButton* label : { Pos[row], Names[row], Times[row] }) CarPaintSetTextColour(m_game, car, label);
		Names[row]->SetText(m_game->levels->GetDriverName(car));
		const _CarRace& record = cars->race[car];
		uint64_t time = record.total;
		// A car stopped before its last lap shows its running time.
		if (record.lap >= 0 && record.lap < cars->laps) time += record.lap_time;
		char text[CAR_TEXT_LEN];
		// A time of 0 shows as dashes; EscapePressed sets this for the player.
		Times[row]->SetText(time ? Car::ConvertTimeInTicksToStr((unsigned long)time, text) : "--:--:--");
		// Points go by place but are stored by car. For example, car 3 finishing second gives
		// race_points[3] = 6.
		race_points[car] = points_table[row];
		Points[row]->SetTextPrintf("%d", race_points[car]);
		// The total shown is not booked yet; ContCB adds the points.
		Totals[row]->SetTextPrintf("%d", race_points[car] + m_game->championship->points[car]);
	}
	ShowFastestLap();
}

void CResCC::ShowFastestLap()
{
	int fastest = -1;
	for (int car = 0; car < m_game->number_of_cars && car < CAR_MAX_CARS; car++)
	{
		uint64_t best = m_game->car->race[car].best_lap;
		// A best lap of 0 means no lap was set, so that car is skipped. On equal times the lower
		// car number keeps the record.
		if (best && (fastest < 0 || best < m_game->car->race[fastest].best_lap)) fastest = car;
	}
	// When no car set a lap, the fastest-lap text is left unchanged.
	if (fastest < 0) return;
	char text[CAR_TEXT_LEN];
	Car::ConvertTimeInTicksToStr((unsigned long)m_game->car->race[fastest].best_lap, text);
	CarPaintSetTextColour(m_game, fastest, FastestText);
	FastestText->SetTextPrintf("FASTEST  LAP  %s  BY  %s", text, m_game->levels->GetDriverName(fastest));
}

char CResCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button != Cont) return 0;
	ContCB();
	return 1;
}

void CResCC::ContCB()
{
	ChampClass* champ = m_game->championship;
	for (int car = 0; car < CHAMP_NUM_CARS; car++) champ->points[car] += race_points[car];
	// Booked once: a second press or a later start books nothing more.
	memset(race_points, 0, sizeof(race_points));
	// The stage stops at CHAMP_NUM_STAGES, which the standings screen reads as finished.
	if (champ->stage < CHAMP_NUM_STAGES) champ->stage++;
	m_screens->GotoScreen(C_RACE_SCREEN_ID, nullptr);
	// The save comes after the screen change, so the change cannot close a failed save's popup.
	m_game->GetScreens()->c_load_cc->SaveToCurrentSlotOrTell();
}

void CResCC::EscapePressed()
{
	Car* cars = m_game->car;
	// The player is no longer racing, so QResCC completes the race and the results are shown.
	if (cars->race[0].finish_state != CAR_RACING)
	{
		m_game->GetScreens()->qres_cc->FinishCurrentRace();
		m_screens->StartScreen(C_RES_SCREEN_ID, -1);
		return;
	}
	// If any other car is still racing, Escape opens the pause screen instead.
	for (int car = 1; car < m_game->number_of_cars && car < CAR_MAX_CARS; car++)
		if (cars->race[car].finish_state == CAR_RACING)
		{
			m_screens->StartScreen(PAUSE_SCREEN_ID, -1);
			return;
		}
	// Everyone else is home: the player is shown without a time.
	cars->race[0].total = 0;
	cars->race[0].lap_time = 0;
	m_screens->StartScreen(C_RES_SCREEN_ID, -1);
}

void CResCC::RaceAbandoned()
{
	// The other cars' race is completed, then the player is placed last with no time before the
	// results show.
	m_mwin->PopupNoticeShowItAndRemoveIt("PLEASE WAIT", "COMPLETING RACE");
	m_game->GetScreens()->qres_cc->FinishCurrentRace();
	ChampMovePlayerLast(m_game->car->race, m_game->number_of_cars);
	m_screens->GotoScreen(C_RES_SCREEN_ID, nullptr);
}
