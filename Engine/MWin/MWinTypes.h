// The small shared types of the interface toolkit: the enumerations and callback forms that
// the root, the windows and the controls all pass around. Controls, texture buttons and
// screens include this instead of each other.
#ifndef MWIN_TYPES_H
#define MWIN_TYPES_H

#include "Engine/ALL/EngTypes.h"

class MWin;
class MWinDesktop;
class MWinCollection;
class MWinWindow;
class MWinGroup;
class MWinButton;
class MWinTextures;
class MWinFonts;
class MWinScreens;
class MWinCollectionController;
class EngTexture;
class EngFont;
class Game;
struct _MWinButtonCallbackInfo;

// The kind of a control; the value selects its behaviour.
enum _MWinButtonType : EngInt32
{
	MWIN_BUTTON_TYPE_BASIC = 0,
	MWIN_BUTTON_TYPE_PUSH = 1,
	MWIN_BUTTON_TYPE_STATIC = 2,
	MWIN_BUTTON_TYPE_TEXTEDIT = 3,
	MWIN_BUTTON_TYPE_HORZ_SCROLLBAR = 4,
	MWIN_BUTTON_TYPE_VERT_SCROLLBAR = 5,
	MWIN_BUTTON_TYPE_STATIC_FOCUS = 6,
	MWIN_BUTTON_TYPE_LIST = 7,
	MWIN_BUTTON_TYPE_CHECKBOX = 8,
	MWIN_BUTTON_TYPE_CHOICE = 9,
	MWIN_BUTTON_TYPE_PANEL = 10,
	MWIN_BUTTON_TYPE_COLOUR = 11,
	MWIN_BUTTON_TYPE_PIE = 12,
	MWIN_BUTTON_TYPE_GRAPH = 13,
	MWIN_BUTTON_TYPE_SCRIPT = 14,
	MWIN_BUTTON_TYPE_TABPANEL = 15,
	MWIN_BUTTON_TYPE_RANGE = 16,
	MWIN_BUTTON_TYPE_FRAME = 17,
};
#define MWIN_NUM_BUTTON_TYPES 18

// Horizontal text alignment of control texts and window titles.
enum _MWinTextAlign : EngInt32
{
	MWIN_TEXT_ALIGN_LEFT = 0,
	MWIN_TEXT_ALIGN_CENTRE = 1,
	MWIN_TEXT_ALIGN_RIGHT = 2,
};

// The four ways a texture button is drawn.
enum _MWinTextureState : EngInt32
{
	MWIN_TEXTURE_STATE_NORMAL = 0,
	MWIN_TEXTURE_STATE_ACTIVE = 1,
	MWIN_TEXTURE_STATE_PRESSED = 2,
	MWIN_TEXTURE_STATE_DISABLED = 3,
};
#define MWIN_NUM_TEXTURE_STATES 4

// The sound the toolkit asks the game to play; which sample plays is the game's choice.
enum _MWinSoundEvent : EngInt32
{
	MWIN_SOUND_PRESS = 0, // a control was pressed and its callback handled it
	MWIN_SOUND_KEY = 1,   // a key typed into a text field, a wheel or arrow step on a scrollbar
	MWIN_SOUND_CLICK = 2, // a selection changed, text editing switched on or off
	MWIN_SOUND_ON = 3,    // the pointer moved onto a tab stop
};

// Control callbacks. At most one of the four is set on a control at a time.
typedef void (*MWIN_BUTTON_CB)(MWin* mwin, _MWinButtonCallbackInfo* info, int a, int b);
typedef void (*MWIN_BUTTON_CB_2)(MWin* mwin, _MWinButtonCallbackInfo* info, int a, int b, void* user);
typedef void (*MWIN_BUTTON_PLAIN_CB)();
typedef void (*MWIN_BUTTON_PLAIN_CB_2)(void* user);

// Toolkit-wide hooks.
typedef void (*MWIN_SOUND_CB)(_MWinSoundEvent event, void* user);
typedef void (*MWIN_CURSOR_POS_CB)(int* x, int* y, void* user1, void* user2);

// Window hooks.
typedef char (*MWIN_WINDOW_KEY_DOWN_CB)(int key, MWinWindow* window);
typedef char (*MWIN_WINDOW_EMPTY_PRESS_CB)(MWinWindow* window, void* user);

// The popup's result callback: 0 Cancel (or "No"), 1 OK (or "Yes"), 2 the separate No, 3 Extra.
typedef void (*MWIN_POPUP_CALLBACK)(MWin* mwin, char result, void* user);

#endif
