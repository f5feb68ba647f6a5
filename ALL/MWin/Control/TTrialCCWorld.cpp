// The time-trial screen's world half: the world list, its download and the submission go through
// the world-times glue; the screen polls the download from its tick.
#include "ALL/MWin/Control/TTrialCC.h"

#include <string.h>

#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/TimesWorld.h"

namespace
{
#define TTRIAL_WORLD_HOUR_MS 3600000

// Copies a field of a server's score into a row's field: bounded by both, always terminated.
void CopyField(char* dest, size_t dest_size, const char* src, size_t src_size)
{
	size_t length = strnlen(src, src_size);
	if (length >= dest_size) length = dest_size - 1;
	memcpy(dest, src, length);
	dest[length] = 0;
}

void SetUpdateButton(MWinButton* button, const char* text, float r, float g, float b, float a)
{
	button->SetText(text);
	button->SetTextColour(r, g, b, a);
}
}  // namespace

void TTrialCC::FillWorldTimes()
{
	memset(world_times, 0, sizeof(world_times));
	num_world_times = 0;
	TimesWorld* world = m_game->times_world;
	int count = world->GetNumTimes();
	const _ScoresScore* scores = count > 0 ? world->GetTimes() : nullptr;
	if (!scores) return;
	if (count > TTRIAL_MAX_TIMES) count = TTRIAL_MAX_TIMES;
	for (int i = 0; i < count; i++)
	{
		const _ScoresScore& score = scores[i];
		LocalTimeRecord& row = world_times[num_world_times++];
		EngInt32 points = score.v1 < 0 ? 0 : score.v1 > TTRIAL_WORLD_HOUR_MS ? TTRIAL_WORLD_HOUR_MS : score.v1;
		row.time_in_ms = (EngUInt32)(TTRIAL_WORLD_HOUR_MS - points);
		CopyField(row.name, sizeof(row.name), score.name, sizeof(score.name));
		CopyField(row.country, sizeof(row.country), score.cc, sizeof(score.cc));
		row.id = score.uid;
		row.date = score.date;
		row.platform = score.plat;
	}
}

void TTrialCC::DownloadWorldTimes()
{
	m_game->times_world->Update();
}

void TTrialCC::WorldSelectionChanged()
{
	m_game->times_world->NewTrackOrRangeSelected();
}

void TTrialCC::SubmitBestTime()
{
	m_game->times_world->SubmitBestTimeForCurrentTrackAndRange((_ScoresRange)CurrentRange());
}

void TTrialCC::InternetDoneAddingLastTime(char ok)
{
	// The world lists of this time trial are read afresh, the new time among them.
	if (ok) m_game->times_world->AllTimesForCurrentGameNeedToBeUpdated();
}

void TTrialCC::TickWorldTimes()
{
	// "FAILED" shows on UPDATE for three seconds.
	if (failure_time != 0.0 && eng_main_current_time - failure_time > 3.0)
	{
		SetUpdateButton(TimesUpdate, "UPDATE", 1.0f, 1.0f, 1.0f, 0.698f);
		failure_time = 0.0;
	}
	if (!IsWorldView()) return;
	TimesWorld* world = m_game->times_world;
	if (world->IsUpdating())
	{
		if (TimesUpdate->IsEnabled())
		{
			TimesUpdate->Disable();
			SetUpdateButton(TimesUpdate, "UPDATING...", 1.0f, 1.0f, 1.0f, 0.698f);
		}
		int result = world->IsUpdateFinished();
		if (result != 0) UpdateTimes();
		if (result < 0 && result != -2)
		{
			SetUpdateButton(TimesUpdate, "FAILED", 1.0f, 0.0f, 0.0f, 1.0f);
			failure_time = eng_main_current_time;
		}
		return;
	}
	// A server message in the information line holds the automatic downloads back.
	if (!TimesInfo->IsShown() && !m_mwin->PopupIsOn() && world->UpdateIfNeeded() == 2) UpdateTimes();
	if (failure_time == 0.0 && !world->IsUpdating() && !TimesUpdate->IsEnabled())
	{
		TimesUpdate->Enable();
		SetUpdateButton(TimesUpdate, "UPDATE", 1.0f, 1.0f, 1.0f, 0.698f);
	}
}
