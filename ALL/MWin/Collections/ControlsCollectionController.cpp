/*
 * Lays out the controller mapping screen from one constant table of 22 controls. It holds the
 * device choice under its heading, a right-aligned name and a mapping button for each action,
 * RESET, the capture prompt and BACK. The constructor passes the table with its count and binds
 * the fields in the table's order.
 */
#include "ALL/MWin/Collections/ControlsCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
// A heading (centred), an action's name (right-aligned) and the button that shows and captures
// its mapping (centred).
#define CONTROLS_HEADING(name, text, x, y, w, h) \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, x, y, w, h, 1, 1, 1, 1, 1.8f, 1.2f, MWIN_TEXT_ALIGN_CENTRE }
// Names span x 73.62 to 312, right-aligned, ending one unit before the mapping buttons, which
// start at 313.
#define CONTROLS_NAME(name, text, y)                                                                            \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, 73.62f, y, 238.38f, 18, 1, 1, 1, 0.7f, 1, 1.2f,     \
	  MWIN_TEXT_ALIGN_RIGHT }
// Each mapping starts with the text Unset on the Main texture button. It is 208.29 wide, so a
// button at x 313 ends at 521.29, left of RESET at 551.
#define CONTROLS_MAPPING(name, x, y)                                                                            \
	{ name, MWIN_BUTTON_TYPE_PUSH, "Main", "Unset", x, y, 208.29f, 18, 1, 0.9f, 0.3f, 1, 0.9f, 0.9f,            \
	  MWIN_TEXT_ALIGN_CENTRE }

// Rows are 20 apart, from y 223 to 343. The UP / DOWN AXIS row sits lowest, at 362.8, and comes
// last, after BACK. The Controller choice, 250 wide at x 195, and the prompt, 464.02 wide at
// 87.99, are both centred on x 320.
const TarvoLayoutControl controls_controls[] = {
	CONTROLS_HEADING("ControllerTitle", "CONTROLLER", 116, 101, 408, 13),
	{ "Controller", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "Unset", 195, 128, 250, 22, 1, 0.9f, 0.3f, 0.9f, 1.2f,
	  0.9f, MWIN_TEXT_ALIGN_CENTRE },
	CONTROLS_HEADING("MappingsTitle", "MAPPINGS", 223, 189, 195, 11),
	CONTROLS_NAME("MoveLeftRightText", "LEFT / RIGHT AXIS:", 223),
	CONTROLS_MAPPING("LeftRightAxis", 313, 223),
	CONTROLS_NAME("MovePovText", "LEFT / RIGHT POV:", 243),
	CONTROLS_MAPPING("LeftRightPOV", 313, 243),
	CONTROLS_NAME("MoveLeftText", "LEFT:", 263),
	CONTROLS_MAPPING("MoveLeft", 313, 263),
	CONTROLS_NAME("MoveRightText", "RIGHT:", 283),
	CONTROLS_MAPPING("MoveRight", 313, 283),
	CONTROLS_NAME("LobKeyText", "ACCELERATE AXIS:", 303),
	CONTROLS_MAPPING("AccelAxis", 313, 303),
	CONTROLS_NAME("FastKeyText", "ACCELERATE:", 323),
	CONTROLS_MAPPING("Accel", 313, 323),
	CONTROLS_NAME("PauseGameText", "PAUSE GAME:", 343),
	CONTROLS_MAPPING("PauseGame", 313, 343),
	{ "Reset", MWIN_BUTTON_TYPE_PUSH, "Main", "RESET", 551, 223, 84, 18, 1, 1, 1, 1, 0.7f, 0.9f,
	  MWIN_TEXT_ALIGN_CENTRE },
	// The capture's prompt, centred in the popups' opaque body: the rows it lies over must not
	// read through it.
	{ "RedefinePopup", MWIN_BUTTON_TYPE_PUSH, "PopupBack", "PRESS A CONTROL ON THE CONTROLLER", 87.99f, 390, 464.02f,
	  34, 0, 1, 1, 1, 1, 1, MWIN_TEXT_ALIGN_CENTRE },
	{ "Back", MWIN_BUTTON_TYPE_PUSH, "Main", "BACK", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE },
	CONTROLS_NAME("MoveUpDownText", "UP / DOWN AXIS (MENUS):", 362.8f),
	CONTROLS_MAPPING("UpDownAxis", 312.53f, 362.8f),
};
}  // namespace

// The count, 22, is worked out from the table, so no number changes when a row is added.
ControlsCollectionController::ControlsCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Controls", controls_controls,
	                                  (int)(sizeof(controls_controls) / sizeof(controls_controls[0])))
{
	// Same order as the table, with UpDownAxis last; keep the two in step.
	BindControls({ &ControllerTitle, &Controller, &MappingsTitle, &MoveLeftRightText, &LeftRightAxis, &MovePovText,
	               &LeftRightPOV, &MoveLeftText, &MoveLeft, &MoveRightText, &MoveRight, &LobKeyText, &AccelAxis,
	               &FastKeyText, &Accel, &PauseGameText, &PauseGame, &Reset, &RedefinePopup, &Back, &MoveUpDownText,
	               &UpDownAxis });
}
