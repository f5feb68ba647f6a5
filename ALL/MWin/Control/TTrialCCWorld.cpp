// The time-trial screen's world half: the world list, its download and the submission go through
// the world-times glue. Until the glue is wired in, the world list stays empty and UPDATE and
// SUBMIT do nothing.
#include "ALL/MWin/Control/TTrialCC.h"

#include <string.h>

#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWinButton.h"

void TTrialCC::FillWorldTimes()
{
	memset(world_times, 0, sizeof(world_times));
	num_world_times = 0;
}

void TTrialCC::DownloadWorldTimes()
{
}

void TTrialCC::WorldSelectionChanged()
{
}

void TTrialCC::SubmitBestTime()
{
}

void TTrialCC::InternetDoneAddingLastTime(char)
{
}

void TTrialCC::TickWorldTimes()
{
	// "FAILED" shows on UPDATE for three seconds.
	if (failure_time != 0.0 && eng_main_current_time - failure_time > 3.0)
	{
		TimesUpdate->SetText("UPDATE");
		TimesUpdate->SetTextColour(1.0f, 1.0f, 1.0f, 0.698f);
		failure_time = 0.0;
	}
}
