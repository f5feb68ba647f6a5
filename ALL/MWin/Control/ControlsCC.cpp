/*
 * Runs the controller screen for one player. StartingCB binds the mapping buttons and the device
 * choice to that player's applied input settings, and the choice and reset callbacks keep the
 * selected device and the button texts in step with each other. BackCB saves the settings and
 * leaves. Every method reaches the settings through Applied(), so player decides whose settings
 * change. CheckActive leaves only the primary device marked selected.
 */
#include "ALL/MWin/Control/ControlsCC.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngInput.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/Source/Main/Game.h"

ControlsCC::ControlsCC(MWinScreens* screens, MWin* mwin, Game* game)
	: ControlsCollectionController(screens, mwin, game), capturing(0), captured_element(-1), player(0), visited(0),
	  capture_device(0)
{
	// These stay null until StartingCB fills them; ButtonsCallback and the text loops skip null
	// entries.
	memset(mapping_buttons, 0, sizeof(mapping_buttons));
	memset(keys_before_capture, 0, sizeof(keys_before_capture));
}

_InputApplied& ControlsCC::Applied()
{
	return m_game->input->applied[player];
}

char ControlsCC::IsKeyboard(int device)
{
	return EngInputGetDeviceType(device) == ENG_INPUT_DEVICE_KEYBOARD;
}

int ControlsCC::RequiredElementType(int action)
{
	switch (action)
	{
	case INPUT_ACTION_STEER_AXIS:
	case INPUT_ACTION_UP_DOWN_AXIS:
	case INPUT_ACTION_ACCELERATE_AXIS: return ENG_INPUT_ELEMENT_AXIS;
	case INPUT_ACTION_STEER_POV: return ENG_INPUT_ELEMENT_POV;
	default: return ENG_INPUT_ELEMENT_BUTTON;
	}
}

const char* ControlsCC::ElementTypeName(int type)
{
	switch (type)
	{
	case ENG_INPUT_ELEMENT_BUTTON: return "A BUTTON OR KEY";
	case ENG_INPUT_ELEMENT_AXIS: return "AN AXIS CONTROL";
	case ENG_INPUT_ELEMENT_POV: return "A POINT OF VIEW CONTROL";
	default: return "AN UNKNOWN CONTROL";
	}
}

void ControlsCC::StartingCB(void*)
{
	// The buttons are listed in action order, so mapping_buttons[action] is the button of that
	// action.
	MWinButton* buttons[INPUT_NUM_ACTIONS] = { LeftRightAxis, UpDownAxis, LeftRightPOV, MoveLeft,
	                                           MoveRight,     AccelAxis,  Accel,        PauseGame };
	memcpy(mapping_buttons, buttons, sizeof(mapping_buttons));
	visited = 1;
	capturing = 0;
	// The menus' up/down axis is not offered.
	MoveUpDownText->Hide();
	UpDownAxis->Hide();
	RedefinePopup->Hide();

	_InputApplied& applied = Applied();
	int count = EngInputGetNumDevices();
	// A saved index beyond the devices now present, such as 3 with two devices, falls back to
	// device 0.
	if (applied.primary_device < 0 || applied.primary_device >= count) applied.primary_device = 0;
	CheckActive();
	Controller->ChoiceUseArrows(1, 0);
	if (count <= 0)
	{
		Controller->ChoiceSetNumItems(0);
		Controller->SetText("No Controllers Found");
		Controller->Disable();
	}
	else
	{
		Controller->Enable();
		// When devices are present, the choice lists their names through the static callback and
		// writes the picked index straight into primary_device.
		Controller->ChoiceSetStringsCallback(count, FillControllerChoiceCB_Static, this);
		Controller->ChoiceRegisterIntVariable(&applied.primary_device, 0);
	}
	Back->SetEscapeButtonForParentWindow();
	CheckActive();
	SetButtonTexts();
}

char ControlsCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Controller) ControllerCB();
	else if (button == Reset) ResetCB();
	else if (button == Back) BackCB();
	else
	{
		// Any other button is matched against the mapping buttons. The null check keeps an empty
		// slot from matching a null button, and returning 0 tells the caller the press was not
		// handled.
		for (int action = 0; action < INPUT_NUM_ACTIONS; action++)
			if (button && button == mapping_buttons[action])
			{
				MappingCB(action);
				return 1;
			}
		return 0;
	}
	return 1;
}

void ControlsCC::CheckActive()
{
	_InputApplied& applied = Applied();
	// Every device's flag is cleared and then only the primary one is marked, so switching devices
	// leaves no earlier device selected.
	for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++) applied.devices[d].selected = 0;
	if (applied.primary_device >= 0 && applied.primary_device < ENG_INPUT_MAX_DEVICES)
		applied.devices[applied.primary_device].selected = 1;
}

void ControlsCC::ControllerCB()
{
	CheckActive();
	SetButtonTexts();
	ActivateButtons();
}

void ControlsCC::SetButtonTexts()
{
	_InputApplied& applied = Applied();
	int d = applied.primary_device;
	if (d < 0 || d >= ENG_INPUT_MAX_DEVICES) return;
	for (int action = 0; action < INPUT_NUM_ACTIONS; action++)
	{
		if (!mapping_buttons[action]) continue;
		const char* name = EngInputGetElementName(d, applied.devices[d].elements[action]);
		char text[64];
		// On a controller the Escape key pauses all the same.
		if (action == INPUT_ACTION_PAUSE && !IsKeyboard(d))
		{
			// The 64-byte buffer means snprintf cuts long element names short. An unmapped pause
			// on a controller shows just Escape.
			if (name[0]) snprintf(text, sizeof(text), "Escape or %s", name);
			else snprintf(text, sizeof(text), "Escape");
		}
		else snprintf(text, sizeof(text), "%s", name);
		mapping_buttons[action]->SetText(text);
	}
	ActivateButtons();
}

void ControlsCC::ActivateButtons()
{
	_InputApplied& applied = Applied();
	int d = applied.primary_device;
	if (d < 0 || d >= ENG_INPUT_MAX_DEVICES) return;
	applied.devices[d].selected = 1;
	// Every mapping button is enabled first, so moving from a keyboard to a controller undoes the
	// keyboard's disabling.
	for (MWinButton* button : mapping_buttons)
		if (button) button->Enable();
	// A keyboard maps only LEFT, RIGHT and ACCELERATE.
	if (!IsKeyboard(d)) return;
	for (MWinButton* button : { LeftRightAxis, UpDownAxis, LeftRightPOV, AccelAxis, PauseGame })
		if (button) button->Disable();
}

void ControlsCC::ResetCB()
{
	m_mwin->PopupOkCancel("RESET", "Reset all control settings ?", AfterResetPopupCB_Static, this);
}

void ControlsCC::AfterResetPopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((ControlsCC*)user)->AfterResetPopupCB(result);
}

void ControlsCC::AfterResetPopupCB(char result)
{
	// Only OK (1) resets; StartingCB then rebuilds the device choice and the texts from the
	// defaults.
	if (result != 1) return;
	m_game->input->SetDefaultOptions((char)player);
	StartingCB(nullptr);
}

void ControlsCC::BackCB()
{
	_InputApplied& applied = Applied();
	int count = EngInputGetNumDevices();
	if (applied.primary_device < 0 || applied.primary_device >= count) applied.primary_device = 0;
	// Before saving, at least one present device is made selected, falling back to the primary.
	// The current settings become the saved ones before the file is written, and only then does
	// the screen go back.
	char any_selected = 0;
	for (int d = 0; d < count; d++)
		if (applied.devices[d].selected) any_selected = 1;
	if (!any_selected) applied.devices[applied.primary_device].selected = 1;
	m_game->input->SetSavedSettingsFromCurrentSettings((char)player);
	m_game->input->SaveConfigFile((char)player);
	m_screens->GoBack();
}

const char* ControlsCC::FillControllerChoiceCB(int index)
{
	return EngInputGetDeviceName(index);
}

const char* ControlsCC::FillControllerChoiceCB_Static(int index, MWinButton*, void* user)
{
	// Without a user pointer the choice gets an empty name rather than a null one.
	return user ? ((ControlsCC*)user)->FillControllerChoiceCB(index) : "";
}
