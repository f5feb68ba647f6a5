// Game controllers on SDL2 joysticks. Every axis, button, hat and ball of a joystick becomes an
// element of the engine's table, named as the slot maps expect ("X-Axis", "Button 1",
// "Hatswitch"); raw values are scaled to the engine's ranges. SDL's joystick events are caught
// by an event watch as they are made, so none is missed between two polls; plugged-in and pulled
// controllers join and leave the table at the next poll.
#include <SDL2/SDL.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <deque>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"

namespace
{
// Events a device holds between polls; past this the oldest is dropped.
const int ei_max_pending_events = 256;

// A ball is two elements, one per direction, so it has two kinds.
enum ElementKind
{
  KIND_NONE,
  KIND_AXIS,
  KIND_BUTTON,
  KIND_HAT,
  KIND_BALL_X,
  KIND_BALL_Y
};

// An event as caught by the watch: the element number within the device and SDL's unscaled value.
struct PendingEvent
{
  int element;
  long raw;
};

// SDL state for the device at the same index of eng_input_devices; the two tables move together
// when a device is removed. queued marks the elements that have a callback, and only their events
// are kept.
struct HidDevice
{
  SDL_Joystick* joystick = nullptr;
  SDL_JoystickID instance = -1;
  int axes = 0, buttons = 0, hats = 0, balls = 0;
  int num_queued = 0;
  char queued[ENG_INPUT_MAX_ELEMENTS] = {};
  std::deque<PendingEvent> events;
};

HidDevice ei_hid[ENG_INPUT_MAX_DEVICES];
// Set once the joystick subsystem is up and the watch added; cleared by close.
char ei_hid_open = 0;
// Raised by the watch on a plug or pull; read and cleared by the device-list update.
char ei_hotplug_pending = 0;
// Caps the 'no elements' message at ten for the whole run.
int ei_no_elements_messages = 0;

// Names for the first eight axes, also the names the slot map looks up.
const char* const ei_axis_names[8] = {"X-Axis",     "Y-Axis",     "Z-Axis", "X-Rotation",
                                      "Y-Rotation", "Z-Rotation", "Slider", "Dial"};

// Element n of a device: axes, then buttons, hats and the two directions of each ball.
ElementKind EngInputElementKind(const HidDevice& h, int n, int* index)
{
  // Example with 2 axes, 3 buttons, 1 hat and 1 ball: element 5 is hat 0, 6 and 7 are the X and Y
  // of ball 0, and 8 is none.
  if (n < h.axes)
    return *index = n, KIND_AXIS;
  n -= h.axes;
  if (n < h.buttons)
    return *index = n, KIND_BUTTON;
  n -= h.buttons;
  if (n < h.hats)
    return *index = n, KIND_HAT;
  n -= h.hats;
  if (n < 2 * h.balls)
    return *index = n / 2, (n % 2 ? KIND_BALL_Y : KIND_BALL_X);
  return *index = 0, KIND_NONE;
}

int EngInputElementNumber(const HidDevice& h, ElementKind kind, int index)
{
  // The inverse of EngInputElementKind; -1 for KIND_NONE.
  switch (kind)
  {
  case KIND_AXIS: return index;
  case KIND_BUTTON: return h.axes + index;
  case KIND_HAT: return h.axes + h.buttons + index;
  case KIND_BALL_X: return h.axes + h.buttons + h.hats + 2 * index;
  case KIND_BALL_Y: return h.axes + h.buttons + h.hats + 2 * index + 1;
  default: return -1;
  }
}

int EngInputFindInstance(SDL_JoystickID instance)
{
  // Only open devices are searched, so the instance of a removed controller is not found.
  for (int d = 0; d < eng_input_num_devices; d++)
    if (ei_hid[d].joystick && ei_hid[d].instance == instance)
      return d;
  return -1;
}

// SDL's hat bits as a HID hat value: 0 up, clockwise to 7 up-left, 8 centred.
long EngInputHatToHid(Uint8 hat)
{
  switch (hat)
  {
  case SDL_HAT_UP: return 0;
  case SDL_HAT_RIGHTUP: return 1;
  case SDL_HAT_RIGHT: return 2;
  case SDL_HAT_RIGHTDOWN: return 3;
  case SDL_HAT_DOWN: return 4;
  case SDL_HAT_LEFTDOWN: return 5;
  case SDL_HAT_LEFT: return 6;
  case SDL_HAT_LEFTUP: return 7;
  default: return 8;
  }
}

void EngInputPushEvent(SDL_JoystickID instance, ElementKind kind, int index, long raw)
{
  int dev = EngInputFindInstance(instance);
  if (dev < 0)
    return;
  HidDevice& h = ei_hid[dev];
  int element = EngInputElementNumber(h, kind, index);
  // Drops events of unknown joysticks, of elements cut off by the element limit, and of elements
  // without a callback.
  if (element < 0 || element >= eng_input_devices[dev].num_elements || !h.queued[element])
    return;
  if ((int)h.events.size() >= ei_max_pending_events)
    h.events.pop_front();  // the oldest goes when nobody polls
  h.events.push_back({element, raw});
}

// SDL calls this for each event as it is made; it only queues.
int SDLCALL EngInputEventWatch(void*, SDL_Event* e)
{
  switch (e->type)
  {
  case SDL_JOYAXISMOTION:
    EngInputPushEvent(e->jaxis.which, KIND_AXIS, e->jaxis.axis, e->jaxis.value);
    break;
  case SDL_JOYBUTTONDOWN:
  case SDL_JOYBUTTONUP:
    // Buttons carry 1 when pressed and 0 when released.
    EngInputPushEvent(e->jbutton.which, KIND_BUTTON, e->jbutton.button, e->jbutton.state == SDL_PRESSED ? 1 : 0);
    break;
  case SDL_JOYHATMOTION:
    EngInputPushEvent(e->jhat.which, KIND_HAT, e->jhat.hat, EngInputHatToHid(e->jhat.value));
    break;
  case SDL_JOYBALLMOTION:
    // A ball axis that did not move queues nothing.
    if (e->jball.xrel)
      EngInputPushEvent(e->jball.which, KIND_BALL_X, e->jball.ball, e->jball.xrel);
    if (e->jball.yrel)
      EngInputPushEvent(e->jball.which, KIND_BALL_Y, e->jball.ball, e->jball.yrel);
    break;
  case SDL_JOYDEVICEADDED:
  case SDL_JOYDEVICEREMOVED:
    ei_hotplug_pending = 1;  // the table changes at the next poll, never inside SDL's update
    break;
  default:
    break;
  }
  return 1;
}

// Adds the joystick at SDL's device index to the table; 1 when added.
char EngInputAddJoystick(int index)
{
  // Fails when the table is full or SDL cannot open the joystick.
  if (eng_input_num_devices >= ENG_INPUT_MAX_DEVICES)
    return 0;
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick)
    return 0;
  int dev = eng_input_num_devices;
  _EngInputDevice& device = eng_input_devices[dev];
  // Zeroing the entry and unmapping every slot keeps nothing of a device that sat here before.
  EngZeroMemory(&device, sizeof(device));
  for (int s = 0; s < ENG_INPUT_NUM_SLOTS; s++)
    eng_input_device_elem_maps[dev][s] = -1;
  HidDevice& h = ei_hid[dev];
  // A fresh HidDevice starts with no queued elements and no events.
  h = HidDevice();
  h.joystick = joystick;
  h.instance = SDL_JoystickInstanceID(joystick);
  const char* product = SDL_JoystickName(joystick);
  if (!product)
    product = "Joystick";
  const char* usage = SDL_IsGameController(index) ? "Game Pad" : "Joystick";
  size_t plen = strlen(product);
  // The 4 covers ' (', ')' and the terminator; a name that would not fit keeps the product alone.
  if (plen < ENG_INPUT_NAME_SIZE && plen + strlen(usage) + 4 < ENG_INPUT_NAME_SIZE)
    snprintf(device.name, ENG_INPUT_NAME_SIZE, "%s (%s)", product, usage);
  else
    EngSafeStrcpy(device.name, product, ENG_INPUT_NAME_SIZE);  // cut to 127 when longer
  EngSafeStrcpy(device.name2, device.name, ENG_INPUT_NAME_SIZE);
  device.type = ENG_INPUT_DEVICE_JOYSTICK;
  device.vendor_id = SDL_JoystickGetVendor(joystick);
  device.product_id = SDL_JoystickGetProduct(joystick);
  // SDL answers -1 when it cannot tell.
  h.axes = SDL_max(SDL_JoystickNumAxes(joystick), 0);
  h.buttons = SDL_max(SDL_JoystickNumButtons(joystick), 0);
  h.hats = SDL_max(SDL_JoystickNumHats(joystick), 0);
  h.balls = SDL_max(SDL_JoystickNumBalls(joystick), 0);
  // The table holds at most ENG_INPUT_MAX_ELEMENTS, also before the element table is built.
  device.num_elements = SDL_min(h.axes + h.buttons + h.hats + 2 * h.balls, ENG_INPUT_MAX_ELEMENTS);
  eng_input_num_devices++;
  return 1;
}

// Later devices move down by one, so every device number above dev drops by one. The freed last
// entry is zeroed and its slots unmapped.
void EngInputRemoveDevice(int dev)
{
  if (ei_hid[dev].joystick)
    SDL_JoystickClose(ei_hid[dev].joystick);
  for (int d = dev; d + 1 < eng_input_num_devices; d++)
  {
    memcpy(&eng_input_devices[d], &eng_input_devices[d + 1], sizeof(_EngInputDevice));
    memcpy(eng_input_device_elem_maps[d], eng_input_device_elem_maps[d + 1], sizeof(eng_input_device_elem_maps[d]));
    ei_hid[d] = ei_hid[d + 1];
  }
  eng_input_num_devices--;
  int last = eng_input_num_devices;
  EngZeroMemory(&eng_input_devices[last], sizeof(_EngInputDevice));
  for (int s = 0; s < ENG_INPUT_NUM_SLOTS; s++)
    eng_input_device_elem_maps[last][s] = -1;
  ei_hid[last] = HidDevice();
}

// Scales a raw value from its range to the user range, a fraction above one half rounding up.
long EngInputScale(long raw, long raw_min, long raw_max, long user_min, long user_max)
{
  if (raw_min == raw_max)
    return raw;
  double v = (double)user_min + (double)(raw - raw_min) * (double)(user_max - user_min) / (double)(raw_max - raw_min);
  double whole = floor(v);
  return (long)(v - whole > 0.5 ? whole + 1.0 : whole);
}
}  // namespace

void EngInputInit_LNX()
{
  // Clears only the SDL side; the subsystem is not touched.
  for (HidDevice& h : ei_hid)
    h = HidDevice();
}

char EngInputSetup_LNX()
{
  // The subsystem and the watch are set up once; later calls only rescan.
  if (!ei_hid_open)
  {
    // Controllers are read whether or not the game's window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    {
      DebugErrorAlt(ENG_FUNC, "Could not list the game controllers: %s", SDL_GetError());
      return 0;
    }
    SDL_AddEventWatch(EngInputEventWatch, nullptr);
    ei_hid_open = 1;
  }
  // The list is read in full below, so earlier plug events need no further handling.
  ei_hotplug_pending = 0;
  if (!eng_input_want_joysticks)
    return 1;
  int count = SDL_NumJoysticks();
  // Devices are appended after any already in the table, in SDL's order.
  for (int i = 0; i < count && eng_input_num_devices < ENG_INPUT_MAX_DEVICES; i++)
    EngInputAddJoystick(i);
  return 1;
}

void EngInputClose_LNX()
{
  if (!ei_hid_open)
    return;
  // The watch goes before the joysticks close, so no event is queued for a closed device.
  SDL_DelEventWatch(EngInputEventWatch, nullptr);
  for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++)
  {
    if (ei_hid[d].joystick)
      SDL_JoystickClose(ei_hid[d].joystick);
    ei_hid[d] = HidDevice();
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  ei_hid_open = 0;
}

char EngInputCreateAndSetupDevice_LNX(int dev)
{
  // Requires input to be set up and dev to lie within the table.
  if (eng_input_setup < 1 || dev < 0 || dev >= eng_input_num_devices)
    return 0;
  HidDevice& h = ei_hid[dev];
  if (!h.joystick)
  {
    DebugErrorAlt(ENG_FUNC, "No device is present [num:%d]", dev);
    return 0;
  }
  _EngInputDevice& device = eng_input_devices[dev];
  int count = h.axes + h.buttons + h.hats + 2 * h.balls;
  // A device with exactly the maximum also logs the warning; elements past the maximum get no
  // entry.
  if (count >= ENG_INPUT_MAX_ELEMENTS)
  {
    DebugErrorAlt(ENG_FUNC, "Warning: Device <%s> has too many elements [%d]", device.name, count);
    count = ENG_INPUT_MAX_ELEMENTS;
  }
  device.num_elements = count;
  for (int n = 0; n < count; n++)
  {
    _EngInputElement& e = device.elements[n];
    e.type = 0;
    e.axis_kind = 0;
    e.name[0] = 0;
    int index = 0;
    switch (EngInputElementKind(h, n, &index))
    {
    case KIND_AXIS:
      e.type = ENG_INPUT_ELEMENT_AXIS;
      e.axis_kind = ENG_INPUT_AXIS_ABSOLUTE;
      if (index < 8)
        EngSafeStrcpy(e.name, ei_axis_names[index], ENG_INPUT_ELEMENT_NAME_SIZE);
      else
        snprintf(e.name, ENG_INPUT_ELEMENT_NAME_SIZE, "Axis %d", index + 1);
      break;
    case KIND_BUTTON:
      e.type = ENG_INPUT_ELEMENT_BUTTON;
      snprintf(e.name, ENG_INPUT_ELEMENT_NAME_SIZE, "Button %d", index + 1);
      break;
    case KIND_HAT:
      e.type = ENG_INPUT_ELEMENT_POV;
      if (index == 0)
        EngSafeStrcpy(e.name, "Hatswitch", ENG_INPUT_ELEMENT_NAME_SIZE);
      else
        snprintf(e.name, ENG_INPUT_ELEMENT_NAME_SIZE, "Hatswitch %d", index + 1);
      break;
    case KIND_BALL_X:
    case KIND_BALL_Y:
      e.type = ENG_INPUT_ELEMENT_AXIS;
      e.axis_kind = ENG_INPUT_AXIS_RELATIVE;
      snprintf(e.name, ENG_INPUT_ELEMENT_NAME_SIZE, "Ball %d %s", index + 1,
               EngInputElementKind(h, n, &index) == KIND_BALL_X ? "X" : "Y");
      break;
    default:
      break;
    }
  }
  // The slot map: the first element of each name the game relies on.
  char name[ENG_INPUT_ELEMENT_NAME_SIZE];
  // There are 41 slots: the eight axis names, 'Hatswitch', then 'Button 1' to 'Button 32' for s 9
  // to 40.
  for (int s = 0; s < 41; s++)
  {
    if (s < 8)
      EngSafeStrcpy(name, ei_axis_names[s], sizeof(name));
    else if (s == 8)
      EngSafeStrcpy(name, "Hatswitch", sizeof(name));
    else
      snprintf(name, sizeof(name), "Button %d", s - 8);
    eng_input_device_elem_maps[dev][ENG_INPUT_SLOT_JOY_AXES + s] = EngInputGetElementNumFromName(dev, name);
  }
  return 1;
}

char EngInputAcquireDevice_LNX(int dev)
{
  HidDevice& h = ei_hid[dev];
  if (!h.joystick)
  {
    DebugErrorAlt(ENG_FUNC, "No Device");
    return 0;
  }
  _EngInputDevice& device = eng_input_devices[dev];
  // Old events go with the old set of queued elements.
  memset(h.queued, 0, sizeof(h.queued));
  h.num_queued = 0;
  h.events.clear();
  for (int n = 0; n < device.num_elements; n++)
    if (device.elements[n].type != 0 && (device.callback || device.elements[n].callback))
    {
      h.queued[n] = 1;
      h.num_queued++;
    }
  return 1;
}

char EngInputUnacquireDevice_LNX(int dev)
{
  HidDevice& h = ei_hid[dev];
  // Forgets every queued element and event, so the watch drops this device's events until it is
  // acquired again.
  memset(h.queued, 0, sizeof(h.queued));
  h.num_queued = 0;
  h.events.clear();
  return 1;
}

char EngInputReleaseDevice_LNX(int)
{
  // Nothing to release; the joystick stays open until removal or close.
  return 1;
}

char EngInputPollDevice_LNX(int dev)
{
  // A poll of any device updates all joysticks, so events of other devices are queued here too.
  if (ei_hid_open)
    SDL_JoystickUpdate();  // makes the pending joystick events, which the watch queues
  HidDevice& h = ei_hid[dev];
  _EngInputDevice& device = eng_input_devices[dev];
  char delivered = 0;
  // A missing joystick or an empty queue does not end the loop. The remaining iterations find
  // nothing, and a missing joystick logs once per iteration.
  for (int time = 0; time < ENG_INPUT_MAX_EVENTS_PER_POLL; time++)
  {
    if (!h.joystick)
    {
      DebugErrorAlt(ENG_FUNC, "No Device");
      continue;
    }
    if (h.num_queued == 0)
    {
      if (ei_no_elements_messages < 10)
      {
        ei_no_elements_messages++;
        DebugErrorAlt(ENG_FUNC, "Device %d has no elements", dev);
      }
      continue;
    }
    if (h.events.empty())
      continue;
    PendingEvent event = h.events.front();
    h.events.pop_front();
    int n = event.element;
    if (n < 0 || n >= device.num_elements)
      continue;
    _EngInputElement& e = device.elements[n];
    long value;
    int index = 0;
    switch (EngInputElementKind(h, n, &index))
    {
    // Axes go to -3000..3000 and buttons to 0 or 255. Hats keep 0..8, since 0..7 to 0..7 maps each
    // value to itself, so centred (8) reaches codes[8].
    case KIND_AXIS: value = EngInputScale(event.raw, -32768, 32767, -3000, 3000); break;
    case KIND_BUTTON: value = EngInputScale(event.raw, 0, 1, 0, 255); break;
    case KIND_HAT: value = EngInputScale(event.raw, 0, 7, 0, 7); break;
    default: value = event.raw; break;  // relative: the raw delta
    }
    // Relative elements report movement only, so zero is not delivered.
    if (e.axis_kind == ENG_INPUT_AXIS_RELATIVE && value == 0)
      continue;
    if (e.type == ENG_INPUT_ELEMENT_POV)
    {
      static const EngInt32 codes[16] = {ENG_INPUT_POV_UP,         ENG_INPUT_POV_UP_RIGHT, ENG_INPUT_POV_RIGHT,
                                         ENG_INPUT_POV_DOWN_RIGHT, ENG_INPUT_POV_DOWN,     ENG_INPUT_POV_DOWN_LEFT,
                                         ENG_INPUT_POV_LEFT,       ENG_INPUT_POV_UP_LEFT,  ENG_INPUT_POV_CENTRED,
                                         0, 0, 0, 0, 0, 0, ENG_INPUT_POV_CENTRED};
      // Values 9 to 14 are not hat positions; they become 0 with a message.
      if (value < 0 || value > 15 || codes[value] == 0)
      {
        DebugErrorAlt(ENG_FUNC, "Unrecognised data: %ld", value);
        value = 0;
      }
      else
        value = codes[value];
    }
    // A device-wide callback takes precedence, and the element's own callback is used only without
    // one. The flag is value != 0, so an axis at raw -1, which scales to 0, passes false.
    if (device.callback)
      device.callback(dev, n, (EngInt32)value, value != 0, device.user);
    else if (e.callback)
      e.callback((EngInt32)value, value != 0, e.user);
    delivered = 1;
  }
  return delivered;
}

char EngInputUpdateDeviceList_LNX()
{
  if (!ei_hid_open)
    return 0;
  SDL_JoystickUpdate();  // finds plugged and pulled controllers
  // With no plug or pull since the last check, nothing is rescanned.
  if (!ei_hotplug_pending)
    return 0;
  ei_hotplug_pending = 0;
  char changed = 0;
  // Walking down keeps removal's shifting from skipping an entry still to check.
  for (int d = eng_input_num_devices - 1; d >= 0; d--)
    if (ei_hid[d].joystick && !SDL_JoystickGetAttached(ei_hid[d].joystick))
    {
      DebugInfoAlt(ENG_FUNC, "Controller removed: %s", eng_input_devices[d].name);
      EngInputRemoveDevice(d);
      changed = 1;
    }
  if (!eng_input_want_joysticks)
    return changed;
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count; i++)
  {
    // Controllers already in the table are skipped by their SDL instance.
    if (EngInputFindInstance(SDL_JoystickGetDeviceInstanceID(i)) >= 0)
      continue;
    if (EngInputAddJoystick(i))
    {
      int dev = eng_input_num_devices - 1;
      // A new controller gets its elements and slot map at once, but no queued elements until it
      // is acquired.
      EngInputCreateAndSetupDevice_LNX(dev);
      DebugInfoAlt(ENG_FUNC, "Controller added: %s", eng_input_devices[dev].name);
      changed = 1;
    }
  }
  return changed;
}
