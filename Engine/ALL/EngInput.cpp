// The input-device table, its queries, callbacks, acquiring and the keyboard device. Game
// controllers come from the back end in Engine/LNX/EngInput_LNX.cpp.
#include "Engine/ALL/EngInput.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"

// The device table. When keyboards are wanted, EngInputSetup puts the keyboard at index 0, and
// only the first eng_input_num_devices entries count.
_EngInputDevice eng_input_devices[ENG_INPUT_MAX_DEVICES];
int eng_input_num_devices = 0;
// -1 before EngInputInit has run, 0 after Init or Exit, and 1 once EngInputSetup has succeeded.
// Every query and poll treats anything below 1 as not set up.
EngInt8 eng_input_setup = -1;
// This file reads only the keyboard flag, in EngInputSetup.
char eng_input_want_mice = 1, eng_input_want_keyboards = 1, eng_input_want_joysticks = 1, eng_input_want_others = 1;
// For each device, maps a fixed slot (see the ENG_INPUT_SLOT_ values) to an element number, with
// -1 where the device has no such element. For the keyboard, slot ENG_INPUT_SLOT_KEYS + n maps to
// element n. For example, key code 65 sits in slot 76 and maps to element 65.
EngInt32 eng_input_device_elem_maps[ENG_INPUT_MAX_DEVICES][ENG_INPUT_NUM_SLOTS];

// One queued key event, as the window reported it.
typedef struct
{
  EngInt32 code;
  EngInt8 pressed;
} _EngInputKeyEvent;

// A FIFO of at most ENG_INPUT_MAX_KEY_EVENTS events. The window hook appends at ei_key_count, and
// each keyboard poll takes one event from the front.
static _EngInputKeyEvent ei_key_buffer[ENG_INPUT_MAX_KEY_EVENTS];
static int ei_key_count = 0;
// A full queue drops key events, a release among them, which would leave a car steering or
// accelerating with the key up. So the keys' states as the window reported them are kept beside
// the states delivered, and once the queue has run dry after an overflow, the keys that differ
// are delivered again at their real state.
static EngInt8 ei_key_state[256];
// The last state handed to a callback for each key code. It is only written when an event is
// delivered, so comparing it with ei_key_state shows which keys lost an event.
static EngInt8 ei_key_delivered[256];
// Set only when a dropped event had a code from 0 to 255. Events with other codes cannot be
// resynced.
static char ei_key_resync = 0;
// The events dropped by the current overflow: one burst of drops is logged once, with its count,
// when it ends (the queue is read or thrown away).
static int ei_key_dropped = 0;

// Logs and clears the drop count, so each burst of overflow appears once in the log.
static void EngInputReportKeyDrops()
{
  if (ei_key_dropped == 0)
    return;
  DebugErrorAlt(ENG_FUNC, "Buffer overflow: %d key event%s dropped", ei_key_dropped, ei_key_dropped == 1 ? "" : "s");
  ei_key_dropped = 0;
}

// Reports pending drops before forgetting them. It also zeroes both state arrays, so after a new
// acquire every key counts as up and as delivered up, and no stale resync is replayed.
static void EngInputClearKeyQueue()
{
  EngInputReportKeyDrops();
  ei_key_count = 0;
  EngZeroMemory(ei_key_state, sizeof(ei_key_state));
  EngZeroMemory(ei_key_delivered, sizeof(ei_key_delivered));
  ei_key_resync = 0;
}

// Resets every map entry to -1 because a zeroed map would point every slot at element 0.
static void EngInputClearTables()
{
  eng_input_num_devices = 0;
  EngZeroMemory(eng_input_devices, sizeof(eng_input_devices));
  for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++)
    for (int s = 0; s < ENG_INPUT_NUM_SLOTS; s++)
      eng_input_device_elem_maps[d][s] = -1;
  EngInputClearKeyQueue();
}

// Leaves eng_input_setup at 0, so EngInputSetup must still be called before any device can be
// used.
void EngInputInit()
{
  eng_input_setup = 0;
  EngInputClearTables();
  EngInputInit_LNX();
}

void EngInputSetDeviceTypesWanted(char mice, char keyboards, char joysticks, char others)
{
  eng_input_want_mice = mice;
  eng_input_want_keyboards = keyboards;
  eng_input_want_joysticks = joysticks;
  eng_input_want_others = others;
}

// Returns 1 at once if already set up. If the back end fails, 0 is returned and eng_input_setup
// stays 0, with the keyboard entry already written.
char EngInputSetup()
{
  if (eng_input_setup < 0)
  {
    DebugErrorAlt(ENG_FUNC, "Warning: init not called - calling now");
    EngInputInit();
  }
  else if (eng_input_setup >= 1)
  {
    DebugErrorAlt(ENG_FUNC, "Warning: Already setup");
    return 1;
  }
  eng_input_num_devices = 0;
  if (eng_input_want_keyboards)
  {
    _EngInputDevice& keyboard = eng_input_devices[0];
    EngZeroMemory(&keyboard, sizeof(keyboard));
    keyboard.type = ENG_INPUT_DEVICE_KEYBOARD;
    EngSafeStrcpy(keyboard.name, "Keyboard", ENG_INPUT_NAME_SIZE);
    EngSafeStrcpy(keyboard.name2, "Keyboard", ENG_INPUT_NAME_SIZE);
    eng_input_num_devices = 1;
  }
  // The controller back end stays open even with no controller yet: one may be plugged in later.
  if (!EngInputSetup_LNX())
    return 0;
  eng_input_setup = 1;
  return 1;
}

// True when not set up or when dev lies outside the live part of the table.
static char EngInputIsBadDevice(int dev)
{
  return eng_input_setup < 1 || dev < 0 || dev >= eng_input_num_devices;
}

// Controllers are built by the back end. The keyboard gets 256 button elements whose element
// number equals the key code, named by EngInputGetKeyNameFromNumber.
char EngInputCreateAndSetupDevice(int dev)
{
  if (EngInputIsBadDevice(dev))
    return 0;
  _EngInputDevice& device = eng_input_devices[dev];
  if (device.type != ENG_INPUT_DEVICE_KEYBOARD)
    return EngInputCreateAndSetupDevice_LNX(dev);
  device.num_elements = 256;
  for (int n = 0; n < 256; n++)
  {
    EngSafeStrcpy(device.elements[n].name, EngInputGetKeyNameFromNumber(n), ENG_INPUT_ELEMENT_NAME_SIZE);
    device.elements[n].type = ENG_INPUT_ELEMENT_BUTTON;
    device.elements[n].axis_kind = 0;
    eng_input_device_elem_maps[dev][ENG_INPUT_SLOT_KEYS + n] = n;
  }
  return 1;
}

// Sets up every device even after a failure, and returns 0 if any one failed.
char EngInputCreateAndSetupAllDevices()
{
  char ok = 1;
  for (int d = 0; d < eng_input_num_devices; d++)
    if (!EngInputCreateAndSetupDevice(d))
      ok = 0;
  return ok;
}

// The keyboard is skipped because EngInputReleaseDevice refuses keyboards. The back end is closed,
// then initialised again after the tables are cleared, and the state drops to 0 rather than -1, so
// EngInputSetup can follow without a new EngInputInit.
void EngInputExit()
{
  if (eng_input_setup < 1)
    return;
  EngInputUnacquireAllDevices();
  for (int d = 0; d < eng_input_num_devices; d++)
    if (eng_input_devices[d].type != ENG_INPUT_DEVICE_KEYBOARD)
      EngInputReleaseDevice(d);
  EngInputClose_LNX();
  EngInputClearTables();
  EngInputInit_LNX();
  eng_input_setup = 0;
}

// Queries.

int EngInputGetNumDevices()
{
  return eng_input_setup < 1 ? 0 : eng_input_num_devices;
}

// "-" means not set up, and "XXX" means an index outside the table.
const char* EngInputGetDeviceName(int dev)
{
  if (eng_input_setup < 1)
    return "-";
  if (dev < 0 || dev >= eng_input_num_devices)
    return "XXX";
  return eng_input_devices[dev].name;
}

EngInt32 EngInputGetDeviceType(int dev)
{
  return EngInputIsBadDevice(dev) ? 0 : eng_input_devices[dev].type;
}

// Null for a bad device or an element number outside 0 to num_elements - 1. The callers turn that
// into "" or 0.
static _EngInputElement* EngInputElement(int dev, int elem)
{
  if (EngInputIsBadDevice(dev) || elem < 0 || elem >= eng_input_devices[dev].num_elements)
    return nullptr;
  return &eng_input_devices[dev].elements[elem];
}

const char* EngInputGetElementName(int dev, int elem)
{
  _EngInputElement* e = EngInputElement(dev, elem);
  return e ? e->name : "";
}

EngInt32 EngInputGetElementType(int dev, int elem)
{
  _EngInputElement* e = EngInputElement(dev, elem);
  return e ? e->type : 0;
}

// Named codes come first. Codes 232 to 243 become "F1" to "F12" (243 - 231 = 12, and "F12" plus
// its terminator fills the 4 bytes). Any other code becomes a one-character string of that byte,
// so code 0 gives "". Both static buffers are overwritten by the next call of the same kind.
const char* EngInputGetKeyNameFromNumber(int code)
{
  static char one[2];
  switch (code)
  {
  case 8: return "Delete";
  case 9: return "Tab";
  case 13: return "Return";
  case 27: return "Escape";
  case 32: return "Space";
  case 127: return "Backspace";
  case 228: return "Shift";
  case 229: return "Control";
  case 244: return "Left Arrow";
  case 245: return "Right Arrow";
  case 246: return "Up Arrow";
  case 247: return "Down Arrow";
  case 248: return "Page Up";
  case 249: return "Page Down";
  case 250: return "Home";
  case 251: return "End";
  case 252: return "Insert";
  default: break;
  }
  if (code >= 232 && code <= 243)
  {
    static char function_key[4];
    snprintf(function_key, sizeof(function_key), "F%d", code - 231);
    return function_key;
  }
  one[0] = (char)code;
  one[1] = 0;
  return one;
}

// Returns "" unless dev is the keyboard and the code is from 0 to 255. Because element n is key n,
// the code doubles as the element number.
const char* EngInputGetKeyElementName(int dev, int code)
{
  if (EngInputIsBadDevice(dev) || eng_input_devices[dev].type != ENG_INPUT_DEVICE_KEYBOARD || code < 0 || code > 255)
    return "";
  return EngInputGetElementName(dev, code);
}

// Returns -1 when the device is bad or of another type, so a mouse slot asked of a joystick finds
// nothing.
static int EngInputSlot(int dev, EngInt32 type, int slot)
{
  if (EngInputIsBadDevice(dev) || eng_input_devices[dev].type != type)
    return -1;
  return eng_input_device_elem_maps[dev][slot];
}

// Mouse axes are 0 to 2 and joystick axes 0 to 7, the sizes of their slot ranges.
int EngInputGetMouseAxisElementNum(int dev, int axis)
{
  return axis < 0 || axis > 2 ? -1 : EngInputSlot(dev, ENG_INPUT_DEVICE_MOUSE, ENG_INPUT_SLOT_MOUSE_AXES + axis);
}

int EngInputGetJoystickAxisElementNum(int dev, int axis)
{
  return axis < 0 || axis > 7 ? -1 : EngInputSlot(dev, ENG_INPUT_DEVICE_JOYSTICK, ENG_INPUT_SLOT_JOY_AXES + axis);
}

static const char* EngInputSlotName(int dev, EngInt32 type, int slot)
{
  int elem = EngInputSlot(dev, type, slot);
  return elem < 0 ? "" : EngInputGetElementName(dev, elem);
}

const char* EngInputGetMouseAxisElementName(int dev, int axis)
{
  return axis < 0 || axis > 2 ? "" : EngInputSlotName(dev, ENG_INPUT_DEVICE_MOUSE, ENG_INPUT_SLOT_MOUSE_AXES + axis);
}

const char* EngInputGetMouseButtonElementName(int dev, int button)
{
  return button < 0 || button > 7 ? ""
                                  : EngInputSlotName(dev, ENG_INPUT_DEVICE_MOUSE, ENG_INPUT_SLOT_MOUSE_BUTTONS + button);
}

const char* EngInputGetJoystickAxisElementName(int dev, int axis)
{
  return axis < 0 || axis > 7 ? "" : EngInputSlotName(dev, ENG_INPUT_DEVICE_JOYSTICK, ENG_INPUT_SLOT_JOY_AXES + axis);
}

const char* EngInputGetJoystickButtonElementName(int dev, int button)
{
  return button < 0 || button > 31
             ? ""
             : EngInputSlotName(dev, ENG_INPUT_DEVICE_JOYSTICK, ENG_INPUT_SLOT_JOY_BUTTONS + button);
}

const char* EngInputGetJoystickPovElementName(int dev)
{
  return EngInputSlotName(dev, ENG_INPUT_DEVICE_JOYSTICK, ENG_INPUT_SLOT_JOY_POV);
}

// Linear search that returns the first element with that exact name. Empty or null names always
// give -1.
int EngInputGetElementNumFromName(int dev, const char* name)
{
  if (!name || !name[0] || EngInputIsBadDevice(dev))
    return -1;
  for (int e = 0; e < eng_input_devices[dev].num_elements; e++)
    if (strcmp(eng_input_devices[dev].elements[e].name, name) == 0)
      return e;
  return -1;
}

// Callbacks.

char EngInputSetDeviceDataCallback(int dev, EngInputDeviceDataCB callback, void* user)
{
  if (eng_input_setup < 1)
  {
    DebugErrorAlt(ENG_FUNC, "Not Setup");
    return 0;
  }
  if (dev < 0 || dev >= eng_input_num_devices)
  {
    DebugErrorAlt(ENG_FUNC, "Bad Device Num %d (%d)", dev, eng_input_num_devices);
    return 0;
  }
  // A device callback takes every event of the device. In EngInputPollKeyboard it wins over
  // element callbacks, and while it is set EngInputSetElementDataCallback refuses.
  eng_input_devices[dev].callback = callback;
  eng_input_devices[dev].user = user;
  return 1;
}

char EngInputSetElementDataCallback(int dev, int elem, EngInputElementDataCB callback, void* user)
{
  if (eng_input_setup < 1)
  {
    DebugErrorAlt(ENG_FUNC, "Not Setup");
    return 0;
  }
  if (dev < 0 || dev >= eng_input_num_devices)
  {
    DebugErrorAlt(ENG_FUNC, "Bad Device Num %d (%d)", dev, eng_input_num_devices);
    return 0;
  }
  _EngInputDevice& device = eng_input_devices[dev];
  // Element callbacks are only accepted while no device callback is installed.
  if (device.callback)
  {
    DebugErrorAlt(ENG_FUNC, "Device Data Callback is setup");
    return 0;
  }
  if (elem < 0 || elem >= device.num_elements)
  {
    DebugErrorAlt(ENG_FUNC, "Bad Element Num %d (%d)", elem, device.num_elements);
    return 0;
  }
  device.elements[elem].callback = callback;
  device.elements[elem].user = user;
  return 1;
}

// Acquiring and polling.

char EngInputAcquireDevice(int dev)
{
  if (EngInputIsBadDevice(dev))
    return 0;
  _EngInputDevice& device = eng_input_devices[dev];
  if (device.acquired == 1)
  {
    DebugErrorAlt(ENG_FUNC, "Device already acquired");
    return 0;
  }
  // The keyboard hook goes on before the queue is cleared, and the clear also throws away events
  // left from an earlier acquisition.
  if (device.type == ENG_INPUT_DEVICE_KEYBOARD)
  {
    if (!eng_main_window)
    {
      DebugErrorAlt(ENG_FUNC, "No main window");
      return 0;
    }
    eng_main_window->SetKeyboardHook(EngInputKeyboardInputCB);
    EngInputClearKeyQueue();
  }
  else if (!EngInputAcquireDevice_LNX(dev))
    return 0;
  device.acquired = 1;
  return 1;
}

// The real state is recorded before the capacity check, so a key released while the queue is full
// still ends up with its true state. Codes outside 0 to 255 are queued but have no state.
void EngInputKeyboardInputCB(EngInt32 code, char pressed)
{
  char known = code >= 0 && code <= 255;
  if (known)
    ei_key_state[code] = pressed ? 1 : 0;
  if (ei_key_count >= ENG_INPUT_MAX_KEY_EVENTS)
  {
    ei_key_dropped++;
    if (known)
      ei_key_resync = 1;
    return;
  }
  ei_key_buffer[ei_key_count].code = code;
  ei_key_buffer[ei_key_count].pressed = pressed;
  ei_key_count++;
}

// After an overflow, with the queue empty: the first key whose delivered state is not its real
// one, as an event; 0 when they all agree (the overflow is then mended).
static char EngInputTakeKeyToResync(_EngInputKeyEvent* event)
{
  if (!ei_key_resync)
    return 0;
  // Yields one key per call, lowest code first. The poll then updates ei_key_delivered for it, so
  // the next call moves on to the next differing key, and the flag clears once all agree.
  for (int code = 0; code < 256; code++)
    if (ei_key_delivered[code] != ei_key_state[code])
    {
      event->code = code;
      event->pressed = ei_key_state[code];
      return 1;
    }
  ei_key_resync = 0;
  return 0;
}

// Delivers at most one event per call and returns 1 whenever one was taken, even if no callback
// received it. It returns 0 when both the queue and the resync are exhausted, so callers can loop
// until 0.
static char EngInputPollKeyboard(int dev)
{
  _EngInputDevice& device = eng_input_devices[dev];
  if (device.acquired != 1)
  {
    DebugErrorAlt(ENG_FUNC, "Keyboard device not acquired");
    return 0;
  }
  EngInputReportKeyDrops();
  _EngInputKeyEvent event;
  if (ei_key_count > 0)
  {
    event = ei_key_buffer[0];
    // Shifts the remaining events one place to the front to keep the FIFO order. With one event
    // left, this moves 0 bytes.
    memmove(ei_key_buffer, ei_key_buffer + 1, sizeof(_EngInputKeyEvent) * (size_t)(ei_key_count - 1));
    ei_key_count--;
  }
  else if (!EngInputTakeKeyToResync(&event))
    return 0;
  // Events with codes outside 0 to 255 are consumed here without reaching any callback.
  if (event.code >= 0 && event.code <= 255)
  {
    ei_key_delivered[event.code] = event.pressed ? 1 : 0;
    if (device.callback)
      device.callback(dev, event.code, 0, event.pressed, device.user);
    else if (event.code < device.num_elements && device.elements[event.code].callback)
      device.elements[event.code].callback(0, event.pressed, device.elements[event.code].user);
  }
  return 1;
}

char EngInputPollDevice(int dev)
{
  // The controller list is refreshed before dev is checked.
  EngInputUpdateDeviceList();
  if (EngInputIsBadDevice(dev))
    return 0;
  if (eng_input_devices[dev].type == ENG_INPUT_DEVICE_KEYBOARD)
    return EngInputPollKeyboard(dev);
  return EngInputPollDevice_LNX(dev);
}

void EngInputPollAllAcquiredDevices()
{
  EngInputUpdateDeviceList();
  for (int d = 0; d < eng_input_num_devices; d++)
    if (eng_input_devices[d].acquired == 1)
      EngInputPollDevice(d);
}

char EngInputUnacquireDevice(int dev)
{
  if (EngInputIsBadDevice(dev))
    return 0;
  _EngInputDevice& device = eng_input_devices[dev];
  // A temporarily released device already lost its hook or its back-end hold, so it only returns
  // to 0. That path returns 0.
  if (device.acquired == -1)
  {
    device.acquired = 0;
    return 0;
  }
  if (device.acquired == 0)
    DebugErrorAlt(ENG_FUNC, "Device not acquired");
  device.acquired = 0;
  // The queue is kept after the hook is removed, but pending drops are logged now, because the
  // keyboard is not polled again until it is reacquired.
  if (device.type == ENG_INPUT_DEVICE_KEYBOARD)
  {
    EngInputReportKeyDrops();
    if (!eng_main_window)
      DebugErrorAlt(ENG_FUNC, "No main window");
    else
      eng_main_window->SetKeyboardHook(nullptr);
    return 1;
  }
  return EngInputUnacquireDevice_LNX(dev);
}

void EngInputUnacquireAllDevices()
{
  for (int d = 0; d < eng_input_num_devices; d++)
    if (eng_input_devices[d].acquired != 0)
      EngInputUnacquireDevice(d);
}

// Marks each acquired device -1 after releasing it, so EngInputReacquireAnyDevicesIfNeeded knows
// which ones to take back.
void EngInputTemporarallyUnacquireAcquiredDevices()
{
  for (int d = 0; d < eng_input_num_devices; d++)
    if (eng_input_devices[d].acquired == 1)
    {
      EngInputUnacquireDevice(d);
      eng_input_devices[d].acquired = -1;
    }
}

// Each marked device is set to 0 before acquiring. A device whose reacquire fails therefore stays
// at 0 and is not retried by a later call.
char EngInputReacquireAnyDevicesIfNeeded()
{
  char ok = 1;
  for (int d = 0; d < eng_input_num_devices; d++)
    if (eng_input_devices[d].acquired == -1)
    {
      eng_input_devices[d].acquired = 0;
      if (!EngInputAcquireDevice(d))
        ok = 0;
    }
  return ok;
}

// Does not check eng_input_setup. With count_temporary, devices released by the temporary call
// still count as acquired.
char EngInputIsDeviceAcquired(int dev, char count_temporary)
{
  if (dev < 0 || dev >= eng_input_num_devices)
    return 0;
  EngInt8 state = eng_input_devices[dev].acquired;
  return state == 1 || (state == -1 && count_temporary);
}

char EngInputIsAnyDeviceAcquired(char count_temporary)
{
  for (int d = 0; d < eng_input_num_devices; d++)
    if (EngInputIsDeviceAcquired(d, count_temporary))
      return 1;
  return 0;
}

// Keyboards are never released this way. They only lose their hook in EngInputUnacquireDevice.
char EngInputReleaseDevice(int dev)
{
  if (EngInputIsBadDevice(dev) || eng_input_devices[dev].type == ENG_INPUT_DEVICE_KEYBOARD)
    return 0;
  return EngInputReleaseDevice_LNX(dev);
}

char EngInputUpdateDeviceList()
{
  if (eng_input_setup < 1)
    return 0;
  return EngInputUpdateDeviceList_LNX();
}
