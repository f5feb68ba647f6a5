// Capturing a mapping: the toolkit stops taking input while the chosen device is polled directly
// for up to four seconds. Keyboard keys reach the device through the window's event pump, so the
// wait pumps events; afterwards the pending input is drained and flushed, so that neither the
// captured key nor Escape reaches the screen.
#include "ALL/MWin/Control/ControlsCC.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinID.h"
#include "ALL/Source/Main/Game.h"

namespace
{
const double capture_seconds = 4.0;
const double capture_poll_seconds = 0.01;
const int drain_polls = 25;
// An absolute axis must move further than this from the centre to be taken.
const int axis_dead_zone = 1500;

void RenderFrames(int count)
{
	for (int i = 0; i < count; i++) EngMiscRenderAndSwapBuffers(1, 0);
}
}  // namespace

void ControlsCC::MappingCB(int action)
{
	if (action < 0 || action >= INPUT_NUM_ACTIONS) return;
	int d = Applied().primary_device;
	if (!EngInputSetDeviceDataCallback(d, RedefineElementCB_Static, this)) return;
	if (!EngInputAcquireDevice(d))
	{
		EngInputSetDeviceDataCallback(d, nullptr, nullptr);
		return;
	}
	capture_device = d;
	capturing = 1;
	captured_element = -1;
	memcpy(keys_before_capture, eng_key_down, sizeof(keys_before_capture));
	m_mwin->AllowInput(0);
	Applied().devices[d].elements[action] = -1;
	mapping_buttons[action]->SetText("");
	ShowPrompt(action);
	// The main loop waits meanwhile: the prompt is drawn here.
	RenderFrames(4);
	WaitForElement(d);
	// Closing the window while waiting ends the program, and this screen with it.
	if (!eng_main_program || !EndCapture(d)) return;
	if (capturing)
	{
		// Nothing pressed in time: the action stays unmapped.
		capturing = 0;
		SetButtonTexts();
		return;
	}
	CheckCapturedElement(d, action);
	SetButtonTexts();
}

void ControlsCC::ShowPrompt(int action)
{
	RedefinePopup->SetOrigBoundingBox(100, 150, 540, 330);
	MWinShowButton(RedefinePopup, 1);
	RedefinePopup->SetTextPrintf("PRESS %s", ElementTypeName(RequiredElementType(action)));
}

void ControlsCC::WaitForElement(int device)
{
	double deadline = EngMainUpdateCurrentTime() + capture_seconds;
	while (capturing && EngMainUpdateCurrentTime() < deadline)
	{
		// The sleep pumps the window's events: that is how keys reach the keyboard device.
		if (!EngMiscSleep(capture_poll_seconds)) return;
		EngInputPollDevice(device);
	}
}

char ControlsCC::EndCapture(int device)
{
	RedefinePopup->Hide();
	RenderFrames(2);
	EngInputSetDeviceDataCallback(device, nullptr, nullptr);
	for (int i = 0; i < drain_polls && eng_main_program; i++)
	{
		EngMiscSleep(0.001);
		EngInputPollDevice(device);
	}
	if (!eng_main_program) return 0;
	EngInputUnacquireDevice(device);
	// Input still waiting is dropped; keys pressed during the capture whose release was dropped
	// with it must not stay down (a held Escape would pause the next race at once).
	eng_main_program->ClearInput();
	for (int key = 0; key < ENG_KEY_SHIFT; key++)
		if (!keys_before_capture[key]) eng_key_down[key] = 0;
	m_mwin->AllowInput(1);
	return 1;
}

void ControlsCC::CheckCapturedElement(int device, int action)
{
	int element = captured_element;
	int wanted = RequiredElementType(action);
	int got = EngInputGetElementType(device, element);
	if (got != wanted)
	{
		m_mwin->PopupMessagePrintf(nullptr, nullptr, "WRONG CONTROL TYPE", "EXPECTING %s, BUT GOT %s.",
		                           ElementTypeName(wanted), ElementTypeName(got));
		return;
	}
	if (got == ENG_INPUT_ELEMENT_AXIS &&
	    eng_input_devices[device].elements[element].axis_kind == ENG_INPUT_AXIS_RELATIVE)
	{
		m_mwin->PopupMessage(nullptr, "RELATIVE AXIS CONTROLS NOT SUPPORTED");
		return;
	}
	if (IsKeyboard(device) && strcmp(EngInputGetElementName(device, element), "Escape") == 0)
	{
		m_mwin->PopupMessage(nullptr, "THIS KEY IS RESERVED");
		return;
	}
	// An element does one action: the one it did before loses it.
	_InputAppliedDevice& mapping = Applied().devices[device];
	for (int other = 0; other < INPUT_NUM_ACTIONS; other++)
		if (mapping.elements[other] == element) mapping.elements[other] = -1;
	mapping.elements[action] = element;
}

void ControlsCC::RedefineElementCB(int device, int element, int value, char pressed)
{
	if (device != capture_device)
	{
		DebugErrorAlt(ENG_FUNC, "Unexpected device %d", device);
		return;
	}
	// The first element taken ends the capture; what follows in the same poll is not taken.
	if (!capturing) return;
	int type = EngInputGetElementType(device, element);
	if (type == ENG_INPUT_ELEMENT_AXIS && element >= 0 && element < ENG_INPUT_MAX_ELEMENTS &&
	    eng_input_devices[device].elements[element].axis_kind == ENG_INPUT_AXIS_ABSOLUTE && value >= -axis_dead_zone &&
	    value <= axis_dead_zone)
		return;
	// A key or button is taken when pressed: letting go of the one that opened the capture
	// (Return on a focused button) must not map it.
	if (type == ENG_INPUT_ELEMENT_BUTTON && !pressed) return;
	capturing = 0;
	captured_element = element;
}

void ControlsCC::RedefineElementCB_Static(int device, int element, EngInt32 value, char pressed, void* user)
{
	if (user) ((ControlsCC*)user)->RedefineElementCB(device, element, value, pressed);
}
