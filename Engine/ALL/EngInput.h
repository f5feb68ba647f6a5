// The input-device table: the keyboard (device 0, fed by the main window's key events) and the
// game controllers, each with named elements (keys, buttons, axes, hat switches), acquired and
// polled by the game, their input delivered through callbacks.
#ifndef ENG_INPUT_H
#define ENG_INPUT_H

#include "Engine/ALL/EngTypes.h"

#define ENG_INPUT_MAX_DEVICES 25
#define ENG_INPUT_MAX_ELEMENTS 1000
#define ENG_INPUT_MAX_KEY_EVENTS 32
#define ENG_INPUT_MAX_EVENTS_PER_POLL 10
#define ENG_INPUT_NAME_SIZE 128
#define ENG_INPUT_ELEMENT_NAME_SIZE 24
#define ENG_INPUT_NUM_SLOTS 308

#define ENG_INPUT_DEVICE_MOUSE 1
#define ENG_INPUT_DEVICE_KEYBOARD 2
#define ENG_INPUT_DEVICE_JOYSTICK 3
#define ENG_INPUT_DEVICE_OTHER 4

#define ENG_INPUT_ELEMENT_BUTTON 1
#define ENG_INPUT_ELEMENT_AXIS 2
#define ENG_INPUT_ELEMENT_POV 3

#define ENG_INPUT_AXIS_ABSOLUTE 1
#define ENG_INPUT_AXIS_RELATIVE 2

#define ENG_INPUT_POV_UP 1
#define ENG_INPUT_POV_DOWN 2
#define ENG_INPUT_POV_LEFT 3
#define ENG_INPUT_POV_RIGHT 4
#define ENG_INPUT_POV_UP_LEFT 5
#define ENG_INPUT_POV_UP_RIGHT 6
#define ENG_INPUT_POV_DOWN_LEFT 7
#define ENG_INPUT_POV_DOWN_RIGHT 8
#define ENG_INPUT_POV_CENTRED 9

// Slot map: fixed meanings of elements.
#define ENG_INPUT_SLOT_MOUSE_AXES 0
#define ENG_INPUT_SLOT_MOUSE_BUTTONS 3
#define ENG_INPUT_SLOT_KEYS 11
#define ENG_INPUT_SLOT_JOY_AXES 267
#define ENG_INPUT_SLOT_JOY_POV 275
#define ENG_INPUT_SLOT_JOY_BUTTONS 276

typedef void (*EngInputDeviceDataCB)(int device, int element, EngInt32 value, char pressed, void* user);
typedef void (*EngInputElementDataCB)(EngInt32 value, char pressed, void* user);

typedef struct
{
  char name[ENG_INPUT_ELEMENT_NAME_SIZE];
  EngInt32 type;
  EngInt32 axis_kind;
  EngInputElementDataCB callback;
  void* user;
} _EngInputElement;

typedef struct
{
  EngUInt32 vendor_id;
  EngUInt32 product_id;
  char name2[ENG_INPUT_NAME_SIZE];
  char name[ENG_INPUT_NAME_SIZE];
  EngInt32 type;
  EngInt32 num_elements;
  _EngInputElement elements[ENG_INPUT_MAX_ELEMENTS];
  EngInputDeviceDataCB callback;
  void* user;
  EngInt8 acquired;  // 1 acquired, 0 not, -1 temporarily released
} _EngInputDevice;

extern _EngInputDevice eng_input_devices[ENG_INPUT_MAX_DEVICES];
extern int eng_input_num_devices;
extern EngInt8 eng_input_setup;
extern char eng_input_want_mice, eng_input_want_keyboards, eng_input_want_joysticks, eng_input_want_others;
extern EngInt32 eng_input_device_elem_maps[ENG_INPUT_MAX_DEVICES][ENG_INPUT_NUM_SLOTS];

// Life cycle.
void EngInputInit();
void EngInputSetDeviceTypesWanted(char mice, char keyboards, char joysticks, char others);
char EngInputSetup();
char EngInputCreateAndSetupDevice(int dev);
char EngInputCreateAndSetupAllDevices();
void EngInputExit();

// Queries.
int EngInputGetNumDevices();
const char* EngInputGetDeviceName(int dev);
EngInt32 EngInputGetDeviceType(int dev);
const char* EngInputGetElementName(int dev, int elem);
EngInt32 EngInputGetElementType(int dev, int elem);
const char* EngInputGetKeyNameFromNumber(int code);
const char* EngInputGetKeyElementName(int dev, int code);
int EngInputGetMouseAxisElementNum(int dev, int axis);
int EngInputGetJoystickAxisElementNum(int dev, int axis);
const char* EngInputGetMouseAxisElementName(int dev, int axis);
const char* EngInputGetMouseButtonElementName(int dev, int button);
const char* EngInputGetJoystickAxisElementName(int dev, int axis);
const char* EngInputGetJoystickButtonElementName(int dev, int button);
const char* EngInputGetJoystickPovElementName(int dev);
int EngInputGetElementNumFromName(int dev, const char* name);

// Callbacks (install them before acquiring: only elements with a receiver are queued).
char EngInputSetDeviceDataCallback(int dev, EngInputDeviceDataCB callback, void* user);
char EngInputSetElementDataCallback(int dev, int elem, EngInputElementDataCB callback, void* user);

// Acquiring and polling.
char EngInputAcquireDevice(int dev);
void EngInputKeyboardInputCB(EngInt32 code, char pressed);
char EngInputPollDevice(int dev);
void EngInputPollAllAcquiredDevices();
char EngInputUnacquireDevice(int dev);
void EngInputUnacquireAllDevices();
void EngInputTemporarallyUnacquireAcquiredDevices();
char EngInputReacquireAnyDevicesIfNeeded();
char EngInputIsDeviceAcquired(int dev, char count_temporary);
char EngInputIsAnyDeviceAcquired(char count_temporary);
char EngInputReleaseDevice(int dev);

// Controllers plugged in or pulled out since the last call join or leave the table (their
// element tables built at once); polling does this too. 1 when the table changed.
char EngInputUpdateDeviceList();

// Steering the interface toolkit's pointer from a controller (no caller in this game).
class MWin;
typedef enum
{
  ENG_INPUT_MWIN_CONTROL_X_AXIS = 1,
  ENG_INPUT_MWIN_CONTROL_Y_AXIS = 2,
  ENG_INPUT_MWIN_CONTROL_POV = 3,
  ENG_INPUT_MWIN_CONTROL_BUTTON_1 = 4,
  ENG_INPUT_MWIN_CONTROL_BUTTON_2 = 5,
  ENG_INPUT_MWIN_CONTROL_BUTTON_3 = 6
} _EngInputMWinControlType;

// The toolkit's side of the navigation, installed by the toolkit. Controls are opaque handles.
typedef struct
{
  // The desktop's first collection's first window of the desktop layout; null when missing.
  void* (*first_window)(MWin* mwin);
  void* (*first_button)(void* window);
  void* (*next_button)(void* button);
  char (*is_tab_stop)(void* button);
  // x and y of the actual area with the width and height of the original one (640 x 480 space).
  void (*get_rect)(void* button, _Dimension* rect);
  char (*is_active)(void* button);
  EngInt32 (*get_kind)(void* button);  // 1: push button
  void (*process_input)(MWin* mwin, EngInt32 type, EngInt32 parm1, EngInt32 parm2);
} _EngInputToolkitLink;
void EngInputSetToolkitLink(const _EngInputToolkitLink* link);

char EngInputControlMWinWithDeviceInput(MWin* mwin, _EngInputMWinControlType control, EngInt32 value);
char EngInputControlMWinWithDirectionInput(MWin* mwin, int dx, int dy);

// The controller back end (Engine/LNX/EngInput_LNX.cpp, SDL2 joysticks).
void EngInputInit_LNX();
char EngInputSetup_LNX();
void EngInputClose_LNX();
char EngInputCreateAndSetupDevice_LNX(int dev);
char EngInputAcquireDevice_LNX(int dev);
char EngInputUnacquireDevice_LNX(int dev);
char EngInputPollDevice_LNX(int dev);
char EngInputReleaseDevice_LNX(int dev);
char EngInputUpdateDeviceList_LNX();

#endif
