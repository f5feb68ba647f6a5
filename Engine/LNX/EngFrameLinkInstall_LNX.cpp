// The frame's answers to the foundation: the program object, its window and its device.
// Built into the platform library; the program's constructor installs it.
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"

namespace
{
// Each of these answers the foundation through a plain function. Yes/no questions return a char of
// 1 or 0. Every call that needs an object first checks its global, so with no program, window or
// device it does nothing.
char ProgramExists()
{
	return eng_main_program ? 1 : 0;
}

char ProgramIsExiting()
{
	return eng_main_program && eng_main_program->IsExiting() ? 1 : 0;
}

void ProgramSetExitingFlag()
{
	if (eng_main_program)
		eng_main_program->SetExitingFlag();
}

void ProgramExit()
{
	if (eng_main_program)
		eng_main_program->Exit(1);
}

void ProgramForceExitNow(const char *title, const char *message)
{
	if (eng_main_program)
		eng_main_program->ForceExitNow(title, message, 0);
}

void ProgramShowPopupAfterExiting()
{
	if (eng_main_program)
		eng_main_program->ShowPopupAfterExiting();
}

void ProgramRender()
{
	if (eng_main_program)
		eng_main_program->RenderCB();
}

void ProgramFullLoopCalcFrameRate()
{
	if (eng_main_program)
		eng_main_program->FullLoopCalcFrameRate();
}

char WindowExists()
{
	return eng_main_window ? 1 : 0;
}

char WindowIsWindowed()
{
	// Returns the flag as it stands, without checking that a window exists.
	return eng_main_window_windowed;
}

void WindowTurnOnCursor()
{
	if (eng_main_window)
		eng_main_window->TurnOnCursor();
}

void WindowDestroy()
{
	if (eng_main_window)
		eng_main_window->Destroy();
}

char WindowProcessMessages()
{
	// With no window this answers 1 rather than asking the window.
	return eng_main_window ? eng_main_window->ProcessMessages() : 1;
}

void WindowEventsRunLoop()
{
	// Forwarded even when no window exists.
	EngWindow_EventsRunLoop_LNX();
}

char DeviceExists()
{
	return eng_main_device ? 1 : 0;
}

void DeviceSwapBuffers()
{
	if (eng_main_device)
		eng_main_device->SwapBuffers();
}
}

void EngFrameLinkInstall()
{
	// Zero-initialised so any member not assigned below stays null; the struct is a local that
	// lives only for this call.
	_EngFrameLink link = {};
	link.program_exists = ProgramExists;
	link.program_is_exiting = ProgramIsExiting;
	link.program_set_exiting_flag = ProgramSetExitingFlag;
	link.program_exit = ProgramExit;
	link.program_force_exit_now = ProgramForceExitNow;
	link.program_show_popup_after_exiting = ProgramShowPopupAfterExiting;
	link.program_render = ProgramRender;
	link.program_full_loop_calc_frame_rate = ProgramFullLoopCalcFrameRate;
	link.window_exists = WindowExists;
	link.window_is_windowed = WindowIsWindowed;
	link.window_turn_on_cursor = WindowTurnOnCursor;
	link.window_destroy = WindowDestroy;
	link.window_process_messages = WindowProcessMessages;
	link.window_events_run_loop = WindowEventsRunLoop;
	link.device_exists = DeviceExists;
	link.device_swap_buffers = DeviceSwapBuffers;
	// Hands over the table once every member is set.
	EngFrameLinkSet(&link);
}
