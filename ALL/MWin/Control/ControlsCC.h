// The controller mapping screen: the device the player races with and, for it, the key, button,
// axis or hat of each race action, captured by pressing it. Leaving writes the driver's
// controller file.
#ifndef CONTROLS_CC_H
#define CONTROLS_CC_H

#include "Engine/ALL/EngTypes.h"
#include "ALL/MWin/Collections/ControlsCollectionController.h"
#include "ALL/Source/Main/Input.h"

class ControlsCC final : public ControlsCollectionController
{
public:
	ControlsCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void CheckActive();
	void ControllerCB();
	void SetButtonTexts();
	void ActivateButtons();

	// Capturing the element of one action (0 to 7, the input part's action order).
	void MappingCB(int action);
	// The capture's prompt over the mappings, asking for the element type the action needs.
	void ShowPrompt(int action);
	void LeftRightAxisCB() { MappingCB(INPUT_ACTION_STEER_AXIS); }
	void UpDownAxisCB() { MappingCB(INPUT_ACTION_UP_DOWN_AXIS); }
	void LeftRightPOVCB() { MappingCB(INPUT_ACTION_STEER_POV); }
	void MoveLeftCB() { MappingCB(INPUT_ACTION_LEFT); }
	void MoveRightCB() { MappingCB(INPUT_ACTION_RIGHT); }
	void AccelAxisCB() { MappingCB(INPUT_ACTION_ACCELERATE_AXIS); }
	void AccelCB() { MappingCB(INPUT_ACTION_ACCELERATE); }
	void PauseGameCB() { MappingCB(INPUT_ACTION_PAUSE); }
	void RedefineElementCB(int device, int element, int value, char pressed);
	static void RedefineElementCB_Static(int device, int element, EngInt32 value, char pressed, void* user);

	void ResetCB();
	void AfterResetPopupCB(char result);
	static void AfterResetPopupCB_Static(MWin* mwin, char result, void* user);
	void BackCB();
	const char* FillControllerChoiceCB(int index);
	static const char* FillControllerChoiceCB_Static(int index, MWinButton* button, void* user);

	// The element type each action needs, and the words the texts use for a type.
	static int RequiredElementType(int action);
	static const char* ElementTypeName(int type);

	MWinButton* mapping_buttons[INPUT_NUM_ACTIONS];   // in action order, set when the screen starts
	char capturing;
	int captured_element;
	int player;
	char visited;   // the screen was opened in this run of the program

private:
	_InputApplied& Applied();
	char IsKeyboard(int device);
	// The capture's two halves: waiting for the element, then leaving nothing of it behind (0 when
	// the program ended meanwhile).
	void WaitForElement(int device);
	char EndCapture(int device);
	void CheckCapturedElement(int device, int action);
	int capture_device;
	EngUInt8 keys_before_capture[256];
};

#endif
