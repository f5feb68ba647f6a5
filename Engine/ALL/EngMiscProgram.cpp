// The stored popup and its display, leaving the program in order, sleeping while the window
// keeps processing its messages, and drawing one frame on request.
#include <stdio.h>
#include <stdlib.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngClock_LNX.h"

namespace
{
_EngMiscPopupType popup_type = ENG_MISC_POPUP_NONE;
char popup_title[ENG_MISC_POPUP_TITLE_MAX + 1];
char popup_message[ENG_MISC_POPUP_MESSAGE_MAX + 1];

const _EngFrameLink &Frame()
{
	return EngFrameLinkGet();
}
}

void EngMiscSetPopupMessageTexts(_EngMiscPopupType type, const char *title, const char *message)
{
	popup_type = type;
	snprintf(popup_title, sizeof(popup_title), "%s", title ? title : "");
	snprintf(popup_message, sizeof(popup_message), "%s", message ? message : "");
}

char EngMiscArePopupMessageTextsSet()
{
	return popup_type != ENG_MISC_POPUP_NONE ? 1 : 0;
}

// The stored popup, for the frame's popup after exit.
void EngMiscGetPopupMessageTexts(_EngMiscPopupType *type, const char **title, const char **message)
{
	if (type)
		*type = popup_type;
	if (title)
		*title = popup_title;
	if (message)
		*message = popup_message;
}

char EngMiscShowPopupMessage(_EngMiscPopupType type, const char *title, const char *message)
{
	if (type != ENG_MISC_POPUP_NONE || title || message)
		EngMiscSetPopupMessageTexts(type, title, message);
	if (EngFrameDeviceExists())
	{
		DebugErrorAlt(ENG_FUNC, "POPUP: No device <%s> <%s>", popup_title, popup_message);
		// A popup asked for while the program is already leaving (a save failing in an exit
		// callback) must not start the exit again: it waits until the device is gone.
		if (EngFrameProgramExists() && Frame().program_is_exiting && Frame().program_is_exiting())
		{
			if (Frame().program_show_popup_after_exiting)
				Frame().program_show_popup_after_exiting();
			return 0;
		}
		if (!EngMiscExitProgramNow(1))
			return 0;
	}
	EngMisc_ShowNativePopup_LNX(popup_type, popup_title, popup_message);
	popup_type = ENG_MISC_POPUP_NONE;
	return 1;
}

char EngMiscExitProgramNow(char return_after)
{
	static char leaving = 0;
	if (leaving)
	{
		DebugErrorAlt(ENG_FUNC, "Already exiting");
		return 0;
	}
	leaving = 1;
	// From here on the program is leaving, so a popup from its exit callbacks waits for the end.
	if (EngFrameProgramExists() && Frame().program_set_exiting_flag)
		Frame().program_set_exiting_flag();
	if (EngFrameDeviceExists())
	{
		if (EngFrameWindowExists())
		{
			if (Frame().window_destroy)
				Frame().window_destroy();
			DebugInfo("Exiting main program.");
		}
		else
			DebugErrorAlt(ENG_FUNC, "Device created but no window created");
	}
	else
		DebugInfo("Exiting main program.");
	if (EngFrameProgramExists() && Frame().program_exit)
		Frame().program_exit();
	leaving = 0;
	if (return_after)
	{
		char windowed = Frame().window_is_windowed ? Frame().window_is_windowed() : 1;
		return (!windowed && EngFrameDeviceExists()) ? 0 : 1;
	}
	double end = EngMainUpdateCurrentTime() + 4.0;
	while (EngMainUpdateCurrentTime() < end)
	{
		if (Frame().window_events_run_loop)
			Frame().window_events_run_loop();
		EngMiscCallPlatformSleepFunc(0.01);
	}
	exit(0);
}

void EngMiscCloseProgram()
{
	if (EngFrameProgramExists() && Frame().program_set_exiting_flag)
		Frame().program_set_exiting_flag();
}

void EngMiscRenderAndSwapBuffers(char render, char calc_frame_rate)
{
	if (render && EngFrameProgramExists())
	{
		if (Frame().program_render)
			Frame().program_render();
		if (EngFrameDeviceExists() && Frame().device_swap_buffers)
			Frame().device_swap_buffers();
	}
	if (calc_frame_rate && EngFrameProgramExists() && Frame().program_full_loop_calc_frame_rate)
		Frame().program_full_loop_calc_frame_rate();
}

char EngMiscMoveMainWindow(int, int)
{
	if (!EngFrameWindowExists())
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 0;
}

char EngMiscSleep(double seconds)
{
	if (seconds <= 0.0)
		return 1;
	double end = EngMainUpdateCurrentTime() + seconds;
	while (EngMainUpdateCurrentTime() < end)
	{
		if (EngFrameWindowExists() && Frame().window_process_messages && !Frame().window_process_messages())
			return 0;
		EngMiscCallPlatformSleepFunc(0.01);
	}
	return 1;
}
