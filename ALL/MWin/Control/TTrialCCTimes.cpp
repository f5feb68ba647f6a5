// The time-trial screen's best-times table and what a finished run does to the local times: the
// insert, the offer to submit and the driver's best as a score record.
#include "ALL/MWin/Control/TTrialCC.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinWindow.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "Multi_Engine/Modules/Country.h"
#include "Multi_Engine/Platform/Platform.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"

namespace
{
// Columns 0 and 3 (position and date) take this colour, and the small scale below, on every row,
// whatever its time; the other columns choose the leader or normal colour by time.
const _ColourRGBA ttrial_date_colour = { 0.8f, 0.7404f, 0.7122f, 0.4f };
const _ColourRGBA ttrial_leader_colour = { 1, 1, 1, 0.75f };
const _ColourRGBA ttrial_normal_colour = { 1, 1, 1, 0.5f };
const _Vector2d ttrial_small_scale = { 0.75f, 0.85f };
// Read at index best_range, a value of the loop from SCORES_RANGE_ALL_TIME to SCORES_RANGE_WEEK,
// so the words follow that order of ranges.
const char* ttrial_range_words[] = { "ALL TIME", "YEARLY", "MONTHLY", "WEEKLY" };
#define TTRIAL_COLUMNS 6
#define TTRIAL_ROWS_PER_PAGE 10
#define TTRIAL_QUESTION_SIZE 512
// A run's time becomes a score as an hour minus the time, so a faster run scores higher: 90,000 ms
// gives 3,510,000, and an hour or more gives 0. FillWorldTimes turns such scores back into times.
#define TTRIAL_HOUR_MS 3600000u

// The static table callbacks get only the panel, so the controller is found through its window. A
// null panel or window gives null, and the static forms then return "" or null.
TTrialCC* TTrialFromPanel(MWinTabPanel* panel)
{
	MWinWindow* window = panel ? panel->GetWindow() : nullptr;
	return window ? static_cast<TTrialCC*>(window->GetController()) : nullptr;
}
}  // namespace

// The local list is the settings' filtered copy that GetTrialFastestTimesForRange refills. Its
// content is whatever range was asked last, so callers that refill it for another range change
// what the table shows.
const LocalTimeRecord* TTrialCC::ShownTimes(int* count)
{
	if (IsWorldView())
	{
		*count = num_world_times;
		return world_times;
	}
	*count = m_game->settings->num_trial_times;
	return m_game->settings->trial_times;
}

// Both id and name must match. The name is compared only up to the field's size, because a row's
// name is not certain to be terminated.
char TTrialCC::RowIsDrivers(const LocalTimeRecord* row)
{
	UserRecord* driver = m_game->current_driver;
	return row->id == (EngUInt32)driver->id && strncmp(row->name, driver->name, sizeof(row->name)) == 0;
}

// The list is refilled first, so the panel's row count below matches what the fill callbacks will
// read.
void TTrialCC::UpdateTimes()
{
	UserRecord* driver = m_game->current_driver;
	if (IsWorldView()) FillWorldTimes();
	else
		m_game->settings->GetTrialFastestTimesForRange(driver->formula_zzz, driver->time_trials_track, laps_option,
		                                               (_ScoresRange)CurrentRange());
	int count = 0;
	const LocalTimeRecord* rows = ShownTimes(&count);

	MWinTabPanel* panel = GetTimesPanel();
	panel->SetPreferences(0, 1, 1, 0, 0, 0, 0.0f);
	panel->SetRenderPreferences(0, 0.0f, 0.0f, 0.0f, 0, -1.0f, -1.0f, 1, 1.0f, 1, 1.0f);
	panel->SetEntryCallback(count, TTRIAL_COLUMNS, TTRIAL_ROWS_PER_PAGE, FillScoresCB_Static);
	panel->SetEntryTextColourCallback(GetScoresTextColoursCB_Static);
	panel->SetEntryTextScaleCallback(GetScoresTextScalesCB_Static);
	// Columns: 0 position, 1 flag, 2 name, 3 date, 4 time, 5 platform icon. Columns 1 and 5 are
	// drawn by RenderCB.
	const int widths[TTRIAL_COLUMNS] = { 8, 8, 35, 25, 25, 8 };
	for (int c = 0; c < TTRIAL_COLUMNS; c++) panel->SetColumnWidthPercentage(c, widths[c]);
	panel->SetColumnTextAlign(0, MWIN_TEXT_ALIGN_LEFT);
	panel->SetColumnTextAlign(2, MWIN_TEXT_ALIGN_LEFT);
	panel->SetColumnTextAlign(3, MWIN_TEXT_ALIGN_CENTRE);
	panel->SetColumnTextAlign(4, MWIN_TEXT_ALIGN_RIGHT);

	if (IsWorldView())
	{
		TimesSubmit->Disable();
		return;
	}
	// In the local view SUBMIT is offered only when the shown range holds a row of the current
	// driver. The loop stops at the first such row.
	TimesUpdate->Disable();
	char drivers_row = 0;
	for (int i = 0; i < count && !drivers_row; i++) drivers_row = RowIsDrivers(&rows[i]);
	if (drivers_row) TimesSubmit->Enable();
	else TimesSubmit->Disable();
}

// Every cell is written into the shared text buffer, so a returned pointer stays valid only until
// the next call. Rows below zero get "" and rows past the list get "?".
const char* TTrialCC::FillScoresCB(int row, int column, MWinTabPanel*)
{
	int count = 0;
	const LocalTimeRecord* rows = ShownTimes(&count);
	if (row < 0) return "";
	if (row >= count) return "?";
	const LocalTimeRecord& r = rows[row];
	// Cleared first, so columns 1 and 5 return an empty string.
	text[0] = 0;
	switch (column)
	{
	case 0:
		// A time equal to the leader's is shown as first. With rows of 61,000, 61,000 and 61,000
		// ms, the third row reads "01." rather than "03.".
		if (r.time_in_ms == rows[0].time_in_ms) snprintf(text, sizeof(text), "01.");
		else snprintf(text, sizeof(text), "%02d.", row + 1);
		break;
	case 2:
		// The precision stops at the name field's size even when the name has no terminator.
		snprintf(text, sizeof(text), "%.*s", (int)sizeof(r.name), r.name);
		break;
	case 3:
		snprintf(text, sizeof(text), "%02d.%02d.%04d", (int)r.date.day, (int)r.date.month, (int)r.date.year);
		break;
	case 4:
		Car::ConvertTimeInTicksToStr(r.time_in_ms, text);
		break;
	default:
		break;   // the flag and the platform icon are drawn there
	}
	return text;
}

const _ColourRGBA* TTrialCC::GetScoresTextColoursCB(int row, int column, MWinTabPanel*)
{
	if (column == 0 || column == 3) return &ttrial_date_colour;
	int count = 0;
	const LocalTimeRecord* rows = ShownTimes(&count);
	if (row < 0 || row >= count) return nullptr;
	// just_added is a local row number, so it is ignored in the world view.
	if (row == just_added && !IsWorldView()) return &ttrial_just_added_colour;
	if (row == 0 || rows[row].time_in_ms == rows[0].time_in_ms) return &ttrial_leader_colour;
	return &ttrial_normal_colour;
}

const _Vector2d* TTrialCC::GetScoresTextScalesCB(int row, int column, MWinTabPanel*)
{
	if (row >= 0 && (column == 0 || column == 3)) return &ttrial_small_scale;
	return nullptr;
}

const char* TTrialCC::FillScoresCB_Static(int row, int column, MWinTabPanel* panel)
{
	TTrialCC* cc = TTrialFromPanel(panel);
	return cc ? cc->FillScoresCB(row, column, panel) : "";
}

const _ColourRGBA* TTrialCC::GetScoresTextColoursCB_Static(int row, int column, MWinTabPanel* panel)
{
	TTrialCC* cc = TTrialFromPanel(panel);
	return cc ? cc->GetScoresTextColoursCB(row, column, panel) : nullptr;
}

const _Vector2d* TTrialCC::GetScoresTextScalesCB_Static(int row, int column, MWinTabPanel* panel)
{
	TTrialCC* cc = TTrialFromPanel(panel);
	return cc ? cc->GetScoresTextScalesCB(row, column, panel) : nullptr;
}

void TTrialCC::RenderCB(_MWinRenderStage stage)
{
	MWinTabPanel* panel = GetTimesPanel();
	// Drawing happens only after the windows, over the panel's cells.
	if (stage != MWIN_RENDER_STAGE_POST_WINDOWS || !panel || !eng_main_device) return;
	int count = 0;
	const LocalTimeRecord* rows = ShownTimes(&count);
	eng_main_device->EnableBlendingType(0);
	// Cropping keeps flags and icons of part-scrolled rows inside the table area.
	panel->CropToTableRowsArea(0);
	int shown = panel->GetNumDisplayedRows();
	for (int n = 0; n < shown; n++)
	{
		int row = panel->GetNthDisplayedRowNumber(n);
		// A displayed row can lie past the list, for example while the list is shorter than the
		// panel expects; such rows are skipped.
		if (row < 0 || row >= count) continue;
		_Dimension cell;
		if (panel->GetNthDisplayedRowDimensionForColumn(n, 1, &cell))
		{
			// The code comes from a file or the server: take its two letters only.
			char code[3] = { rows[row].country[0], rows[row].country[1], 0 };
			// A 20-wide flag centred in the cell: a cell at x 100, 60 wide, gives a flag from 120
			// to 140.
			_Dimension flag = { cell.x + cell.w / 2 - 10, cell.y, 20, cell.h + 1 };
			CountryDrawFlagWithTransparency(CountryGetCountryNumFromCode(code, 1), &flag, 0.6f);
		}
		// A platform of '?' draws no icon. The icon is 16 wide, centred, 3 in from the top and
		// bottom.
		if (rows[row].platform != '?' && panel->GetNthDisplayedRowDimensionForColumn(n, 5, &cell))
		{
			_Dimension icon = { cell.x + cell.w / 2 - 8, cell.y + 3, 16, cell.h - 6 };
			PlatformDrawIcon(rows[row].platform, &icon, 0.6f);
		}
	}
	CountryRestoreFlagTexTransparency();
	panel->RestoreAfterCrop();
	eng_main_device->DisableBlending();
}

void TTrialCC::JustFinishedRacing(char)
{
	// Reset first, so a run with no lap or no total leaves no highlight, and
	// CheckSubmittingFastestTime then returns at once.
	just_added = -1;
	const _CarRace& run = m_game->car->race[0];
	if (run.lap <= 0 || run.total == 0) return;
	UserRecord* driver = m_game->current_driver;
	just_added = m_game->settings->InsertTrialTime(driver->formula_zzz, driver->time_trials_track, laps_option, driver,
	                                               (EngUInt32)run.total);
}

void TTrialCC::CheckSubmittingFastestTime()
{
	if (just_added < 0) return;
	UserRecord* driver = m_game->current_driver;
	SettingsClass* settings = m_game->settings;
	LocalTimesTable* table = settings->GetTable(driver->formula_zzz, driver->time_trials_track, laps_option);
	if (!table || just_added >= settings->GetNumTimes(driver->formula_zzz, driver->time_trials_track, laps_option))
		return;
	// A copy of the inserted record, compared byte for byte with each range's list below.
	const LocalTimeRecord added = table->times[just_added];
	if (!RowIsDrivers(&added))
	{
		DebugErrorAlt(ENG_FUNC, "Internal Error");
		return;
	}
	// The run is offered for the first range in which it is the driver's best.
	int best_range = -1;
	// For each range in turn, the driver's first row in that range's list is looked at. If it is
	// this run, that range is taken; either way the search of that list stops at that row.
	for (int range = SCORES_RANGE_ALL_TIME; range <= SCORES_RANGE_WEEK && best_range < 0; range++)
	{
		settings->GetTrialFastestTimesForRange(driver->formula_zzz, driver->time_trials_track, laps_option,
		                                       (_ScoresRange)range);
		for (int i = 0; i < settings->num_trial_times; i++)
		{
			if (!RowIsDrivers(&settings->trial_times[i])) continue;
			if (memcmp(&settings->trial_times[i], &added, sizeof(added)) == 0) best_range = range;
			break;
		}
	}
	// The loop left the list at the last range tried; it is set back to the screen's range so the
	// table reads the right rows again.
	settings->GetTrialFastestTimesForRange(driver->formula_zzz, driver->time_trials_track, laps_option,
	                                       (_ScoresRange)CurrentRange());
	// No question is asked while another popup is showing.
	if (best_range < 0 || m_mwin->PopupIsOn()) return;
	char time_text[TTRIAL_TEXT_SIZE];
	Car::ConvertTimeInTicksToStr(added.time_in_ms, time_text);
	char question[TTRIAL_QUESTION_SIZE];
	// If the language string cannot be built, the run is not offered.
	if (!EngLanguagesSetStringFromTokenWith3Args("WorldTimes_NewHighScoreSubmit", ttrial_range_words[best_range],
	                                             time_text, TarvoFormulaName(driver->formula_zzz), question,
	                                             (int)sizeof(question)))
		return;
	m_mwin->PopupOkCancel(nullptr, question, AfterSubmitPopupCB_Static, this);
}

void TTrialCC::AfterSubmitPopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((TTrialCC*)user)->AfterSubmitPopupCB(result);
}

void TTrialCC::AfterSubmitPopupCB(char result)
{
	// Only result 1 submits, and it submits for the range the screen currently shows.
	if (result == 1) SubmitBestTime();
}

_ScoresScore* TTrialCC::GetUsersBestTimeForCurrentTrack()
{
	return GetUsersBestTimeForCurrentTrackAndRange(SCORES_RANGE_ALL_TIME);
}

_ScoresScore* TTrialCC::GetUsersBestTimeForCurrentTrackAndRange(_ScoresRange range)
{
	UserRecord* driver = m_game->current_driver;
	SettingsClass* settings = m_game->settings;
	// This refills the settings' filtered list and leaves it at this range, which is the list
	// ShownTimes then reads in the local view.
	settings->GetTrialFastestTimesForRange(driver->formula_zzz, driver->time_trials_track, laps_option, range);
	const LocalTimeRecord* best = nullptr;
	for (int i = 0; i < settings->num_trial_times; i++)
	{
		const LocalTimeRecord* r = &settings->trial_times[i];
		// Rows with a zero time are skipped, and a row is matched by name and two-letter country
		// rather than by id. The fastest matching row wins.
		if (!r->time_in_ms || strncmp(r->name, driver->name, sizeof(r->name)) != 0 ||
		    strncmp(r->country, driver->country, 2) != 0)
			continue;
		if (!best || r->time_in_ms < best->time_in_ms) best = r;
	}
	if (!best) return nullptr;
	// The record lives in the member score, so each call overwrites the one returned before.
	memset(&score, 0, sizeof(score));
	score.date = best->date;
	score.uid = (EngUInt16)driver->id;
	EngSafeStrcpy(score.name, driver->name, sizeof(score.name));
	memcpy(score.cc, driver->country, 2);
	score.cc[2] = 0;
	score.plat = PlatformGetCurrentPlatform(0);
	// Example: a best of 75,000 ms gives v1 = 3,525,000.
	score.v1 = best->time_in_ms < TTRIAL_HOUR_MS ? (EngInt32)(TTRIAL_HOUR_MS - best->time_in_ms) : 0;
	return &score;
}
