// Input devices: the keyboard device and game controllers from SDL's virtual joysticks with known
// axes, buttons and a hat: names, slots, scaled values, callbacks, acquiring and hot-plugging.
// The machine is taken to have no controller of its own plugged in.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <string.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "tests/Engine/LNX/PrivateXServer.h"
#include "tests/support/GLTestWindow.h"

namespace
{
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// One recorded callback call, in arrival order. The device is -1 when it came through the element
// callback, which gets no device number.
struct Delivery
{
  int device, element;
  EngInt32 value;
  char pressed;
};
// Shared by both recorders. SetUp clears it, and so does each check before it triggers a poll, so
// its size counts the callback calls of that poll alone.
std::vector<Delivery> deliveries;

void RecordDevice(int device, int element, EngInt32 value, char pressed, void*)
{
  deliveries.push_back({device, element, value, pressed});
}
// An element callback gets no element number, so the number travels in the user pointer (cast
// through intptr_t), and the device is marked -1.
void RecordElement(EngInt32 value, char pressed, void* user)
{
  deliveries.push_back({-1, (int)(intptr_t)user, value, pressed});
}

// A virtual game pad; its index among SDL's joysticks.
int AttachPad(const char* name, int axes, int buttons, int hats, Uint16 vendor = 0x1234, Uint16 product = 0x5678)
{
  // Returns SDL's index for the new pad, or -1 if SDL refuses it, so callers assert it is at least
  // 0. The vendor and product defaults are checked by VirtualPadNamesSlotsAndValues, and
  // ATwentySixthDeviceIsNotListed sets a distinct product on each pad to tell them apart.
  SDL_VirtualJoystickDesc desc;
  // Zeroing leaves every other field of the description empty, including its callbacks.
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = (Uint16)axes;
  desc.nbuttons = (Uint16)buttons;
  desc.nhats = (Uint16)hats;
  desc.vendor_id = vendor;
  desc.product_id = product;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}

class EngInputTest : public ::testing::Test
{
protected:
  // The joystick subsystem is started for each test so that virtual pads can be attached. All four
  // device-type flags are set here, and single tests narrow them (the second flag alone is the
  // keyboard).
  void SetUp() override
  {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    deliveries.clear();
    DebugClearLog(0);
    EngInputSetDeviceTypesWanted(1, 1, 1, 1);
  }
  // EngInputExit runs while the pads are still attached. The pads are then detached from the
  // highest index down, because detaching one renumbers the joysticks after it.
  void TearDown() override
  {
    EngInputExit();
    for (int i = SDL_NumJoysticks() - 1; i >= 0; i--)
      if (SDL_JoystickIsVirtual(i))
        SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  // Moves the pad's controls; the values reach the engine at its next poll.
  SDL_Joystick* Open(int index) { return SDL_JoystickOpen(index); }
  // The keyboard as the only device, taken over, its data recorded.
  static void AcquireTheKeyboardAlone()
  {
    // A fatal assertion here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Acquiring needs an open window (KeyboardOnly shows it failing
    // without one), and the keyboard is device 0.
    EngInputSetDeviceTypesWanted(0, 1, 0, 0);
    EngInputInit();
    ASSERT_EQ(EngInputSetup(), 1);
    EngInputCreateAndSetupAllDevices();
    ASSERT_EQ(EngInputSetDeviceDataCallback(0, RecordDevice, nullptr), 1);
    ASSERT_EQ(EngInputAcquireDevice(0), 1);
  }
};

TEST_F(EngInputTest, KeyboardOnly)
{
  // Before EngInputInit and EngInputSetup nothing is listed, and a name query answers "-". After
  // setup, an index past the end answers "XXX" instead.
  EngInputSetDeviceTypesWanted(0, 1, 0, 0);
  EXPECT_EQ(EngInputGetNumDevices(), 0);
  EXPECT_STREQ(EngInputGetDeviceName(0), "-");
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  ASSERT_EQ(EngInputGetNumDevices(), 1);
  EXPECT_STREQ(EngInputGetDeviceName(0), "Keyboard");
  EXPECT_STREQ(EngInputGetDeviceName(1), "XXX");
  EXPECT_EQ(EngInputGetDeviceType(0), ENG_INPUT_DEVICE_KEYBOARD);
  ASSERT_EQ(EngInputCreateAndSetupAllDevices(), 1);
  EXPECT_STREQ(EngInputGetElementName(0, 13), "Return");
  EXPECT_STREQ(EngInputGetKeyElementName(0, 243), "F12");
  EXPECT_STREQ(EngInputGetKeyElementName(0, 230), "\xE6");  // a one-character name
  EXPECT_STREQ(EngInputGetKeyNameFromNumber('a'), "a");
  // The name lookup runs in reverse here: a key's display name gives back its element number, and
  // an empty name gives -1.
  EXPECT_EQ(EngInputGetElementNumFromName(0, "Left Arrow"), 244);
  EXPECT_EQ(EngInputGetElementNumFromName(0, ""), -1);
  EXPECT_EQ(EngInputGetJoystickAxisElementNum(0, 0), -1);  // not a joystick
  // A second setup still returns 1 but leaves a warning in the log.
  EXPECT_EQ(EngInputSetup(), 1);
  EXPECT_TRUE(LogHas("Warning: Already setup"));
  EXPECT_EQ(EngInputAcquireDevice(0), 0);  // no window
  EXPECT_TRUE(LogHas("No main window"));
}

// The engine lists the keyboard as device 0 and the pad as device 1. The pad's elements are its
// axes, then its buttons, then its hat: 3 + 33 + 1 = 37, so button 33 is element 35 and the hat is
// element 36.
TEST_F(EngInputTest, VirtualPadNamesSlotsAndValues)
{
  ASSERT_GE(AttachPad("Tarvo Test Pad", 3, 33, 1), 0);
  SDL_Joystick* pad = Open(0);
  ASSERT_NE(pad, nullptr);
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  ASSERT_EQ(EngInputGetNumDevices(), 2);
  ASSERT_EQ(EngInputCreateAndSetupAllDevices(), 1);
  const int dev = 1;
  // The name starts with the product name and then " (", followed by the kind (see
  // TheKindIsAddedToTheNameOnlyWhenBothFitBelow128).
  EXPECT_EQ(std::string(EngInputGetDeviceName(dev)).rfind("Tarvo Test Pad (", 0), 0u);
  EXPECT_EQ(EngInputGetDeviceType(dev), ENG_INPUT_DEVICE_JOYSTICK);
  EXPECT_EQ(eng_input_devices[dev].vendor_id, 0x1234u);
  EXPECT_EQ(eng_input_devices[dev].product_id, 0x5678u);
  ASSERT_EQ(eng_input_devices[dev].num_elements, 3 + 33 + 1);
  EXPECT_STREQ(EngInputGetJoystickAxisElementName(dev, 0), "X-Axis");
  EXPECT_STREQ(EngInputGetJoystickAxisElementName(dev, 2), "Z-Axis");
  EXPECT_STREQ(EngInputGetJoystickAxisElementName(dev, 3), "");  // no such axis
  EXPECT_EQ(EngInputGetJoystickAxisElementNum(dev, 1), 1);
  EXPECT_STREQ(EngInputGetJoystickButtonElementName(dev, 0), "Button 1");
  EXPECT_STREQ(EngInputGetJoystickButtonElementName(dev, 31), "Button 32");  // slot 307
  // Only 32 buttons have a named joystick slot, so the 33rd answers an empty name even though it
  // is an element.
  EXPECT_STREQ(EngInputGetJoystickButtonElementName(dev, 32), "");
  EXPECT_EQ(EngInputGetElementNumFromName(dev, "Button 33"), 35);  // an element without a slot
  EXPECT_STREQ(EngInputGetJoystickPovElementName(dev), "Hatswitch");
  EXPECT_EQ(EngInputGetElementType(dev, 36), ENG_INPUT_ELEMENT_POV);
  EXPECT_EQ(eng_input_devices[dev].elements[0].axis_kind, ENG_INPUT_AXIS_ABSOLUTE);

  ASSERT_EQ(EngInputSetDeviceDataCallback(dev, RecordDevice, nullptr), 1);
  // While a device callback is set, an element callback is refused with 0 and a log line.
  EXPECT_EQ(EngInputSetElementDataCallback(dev, 0, RecordElement, nullptr), 0);
  EXPECT_TRUE(LogHas("Device Data Callback is setup"));
  ASSERT_EQ(EngInputAcquireDevice(dev), 1);
  // Acquiring twice fails the second time and logs it.
  EXPECT_EQ(EngInputAcquireDevice(dev), 0);
  EXPECT_TRUE(LogHas("Device already acquired"));

  // Each move gives a raw SDL value, the element it should reach and the scaled value. Axes span
  // ±3000: 32767 gives 3000, -32768 gives -3000, and 16384 gives 1500. Button index 1 is element 4
  // (after the 3 axes) and reads 255 when down.
  struct Move
  {
    int kind;  // 0 axis, 1 button, 2 hat
    int index, raw, element;
    EngInt32 value;
  } moves[] = {{0, 0, 32767, 0, 3000},    {0, 0, -32768, 0, -3000}, {0, 1, 16384, 1, 1500},
               {0, 1, 0, 1, 0},           {1, 1, 1, 4, 255},        {1, 1, 0, 4, 0},
               {2, 0, SDL_HAT_RIGHTUP, 36, ENG_INPUT_POV_UP_RIGHT}, {2, 0, SDL_HAT_LEFT, 36, ENG_INPUT_POV_LEFT},
               {2, 0, SDL_HAT_CENTERED, 36, ENG_INPUT_POV_CENTRED}};
  // One control changes at a time, so each poll must deliver exactly one value, with pressed true
  // just when the value is nonzero.
  for (const Move& m : moves)
  {
    deliveries.clear();
    if (m.kind == 0)
      SDL_JoystickSetVirtualAxis(pad, m.index, (Sint16)m.raw);
    else if (m.kind == 1)
      SDL_JoystickSetVirtualButton(pad, m.index, (Uint8)m.raw);
    else
      SDL_JoystickSetVirtualHat(pad, m.index, (Uint8)m.raw);
    EngInputPollAllAcquiredDevices();
    ASSERT_EQ(deliveries.size(), 1u) << "move " << m.kind << "/" << m.index << "/" << m.raw;
    EXPECT_EQ(deliveries[0].device, dev);
    EXPECT_EQ(deliveries[0].element, m.element);
    EXPECT_EQ(deliveries[0].value, m.value);
    EXPECT_EQ(deliveries[0].pressed, m.value != 0);
  }
  // Polling with nothing changed returns 0 and calls no callback.
  EXPECT_EQ(EngInputPollDevice(dev), 0);  // nothing pending

  // Element callbacks: only elements with a receiver at acquisition are read.
  EXPECT_EQ(EngInputUnacquireDevice(dev), 1);
  // Releasing an unacquired device still returns 1, only logging it.
  EXPECT_EQ(EngInputUnacquireDevice(dev), 1);
  EXPECT_TRUE(LogHas("Device not acquired"));
  // The device callback is cleared first, or the element callbacks below would be refused as at
  // the earlier call.
  EngInputSetDeviceDataCallback(dev, nullptr, nullptr);
  ASSERT_EQ(EngInputSetElementDataCallback(dev, 0, RecordElement, (void*)(intptr_t)0), 1);
  ASSERT_EQ(EngInputAcquireDevice(dev), 1);
  ASSERT_EQ(EngInputSetElementDataCallback(dev, 1, RecordElement, (void*)(intptr_t)1), 1);  // too late
  deliveries.clear();
  // Both axes move, but only element 0 had a receiver when the device was acquired, so one
  // delivery arrives, carrying element 0's user pointer.
  SDL_JoystickSetVirtualAxis(pad, 1, 32767);
  SDL_JoystickSetVirtualAxis(pad, 0, 32767);
  EXPECT_EQ(EngInputPollDevice(dev), 1);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].element, 0);
  EXPECT_EQ(deliveries[0].value, 3000);

  // Released while the game is not in front, taken again after.
  EngInputTemporarallyUnacquireAcquiredDevices();
  // After the temporary release, the query answers 0 with a second argument of 0 and 1 with a
  // second argument of 1. Reacquiring brings back a plain acquisition.
  EXPECT_EQ(EngInputIsDeviceAcquired(dev, 0), 0);
  EXPECT_EQ(EngInputIsDeviceAcquired(dev, 1), 1);
  EXPECT_EQ(EngInputReacquireAnyDevicesIfNeeded(), 1);
  EXPECT_EQ(EngInputIsAnyDeviceAcquired(0), 1);
  // Closes the handle taken by Open. TearDown detaches the pad.
  SDL_JoystickClose(pad);
}

// EngInputSetup with no pad lists only the keyboard. EngInputUpdateDeviceList picks up a pad
// attached later and builds its elements without a separate EngInputCreateAndSetupDevice call.
// Polling notices the detached pad and drops it from the list, though it was never acquired.
TEST_F(EngInputTest, PadsArePluggedInAndPulledOutWhileRunning)
{
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  ASSERT_EQ(EngInputGetNumDevices(), 1);  // the keyboard; controllers may come later
  int index = AttachPad("Late Pad", 2, 4, 1);
  ASSERT_GE(index, 0);
  EXPECT_EQ(EngInputUpdateDeviceList(), 1);
  ASSERT_EQ(EngInputGetNumDevices(), 2);
  EXPECT_EQ(EngInputGetDeviceType(1), ENG_INPUT_DEVICE_JOYSTICK);
  EXPECT_STREQ(EngInputGetJoystickButtonElementName(1, 3), "Button 4");  // elements built at once
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  EngInputPollAllAcquiredDevices();
  EXPECT_EQ(EngInputGetNumDevices(), 1);
}

// 2 axes + 1100 buttons make 1102 elements. Element 1050 is refused even before the elements are
// built (the log names the limit in parentheses), and building the device cuts it down to
// ENG_INPUT_MAX_ELEMENTS.
TEST_F(EngInputTest, APadWithTooManyElementsIsCutWhenListed)
{
  ASSERT_GE(AttachPad("Huge Pad", 2, 1100, 0), 0);
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  ASSERT_EQ(EngInputGetNumDevices(), 2);
  // Element numbers past the table's end are refused even before the elements are built.
  EXPECT_EQ(EngInputSetElementDataCallback(1, 1050, RecordElement, nullptr), 0);
  EXPECT_TRUE(LogHas("Bad Element Num 1050 (1000)"));
  EXPECT_EQ(EngInputGetElementNumFromName(1, "Button 1050"), -1);
  EXPECT_EQ(EngInputCreateAndSetupDevice(1), 1);
  EXPECT_TRUE(LogHas("has too many elements [1102]"));
  EXPECT_EQ(eng_input_devices[1].num_elements, ENG_INPUT_MAX_ELEMENTS);
}

TEST_F(EngInputTest, TheKindIsAddedToTheNameOnlyWhenBothFitBelow128)
{
  int index = AttachPad("P", 2, 2, 0);
  ASSERT_GE(index, 0);
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  // A one-letter product yields "P (kind)", so taking away the four characters of "P ()" leaves
  // the kind's length.
  size_t kind = strlen(EngInputGetDeviceName(1)) - strlen("P ()");  // the kind's name
  // Exit and detach between runs, so that the next pad is again device 1 and is listed afresh.
  EngInputExit();
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  struct
  {
    size_t length;
    bool with_kind;
  } cases[] = {{123 - kind, true}, {124 - kind, false}, {127, false}, {140, false}};
  for (const auto& c : cases)
  {
    std::string product(c.length, 'p');
    index = AttachPad(product.c_str(), 2, 2, 0);
    ASSERT_GE(index, 0);
    EngInputInit();
    ASSERT_EQ(EngInputSetup(), 1);
    std::string name = EngInputGetDeviceName(1);
    EXPECT_LT(name.size(), 128u);
    if (c.with_kind)
      EXPECT_EQ(name.size(), c.length + kind + 3) << c.length;
    else
      EXPECT_EQ(name, product.substr(0, 127)) << c.length;
    EngInputExit();
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  }
}

// 26 pads and the keyboard are more than the list holds. Device 24 being product 23 shows the pads
// are listed in attach order behind the keyboard, and the rest are left off.
TEST_F(EngInputTest, ATwentySixthDeviceIsNotListed)
{
  for (int i = 0; i < 26; i++)
    ASSERT_GE(AttachPad("Pad", 2, 2, 0, 0x1000, (Uint16)i), 0);
  EngInputInit();
  ASSERT_EQ(EngInputSetup(), 1);
  EXPECT_EQ(EngInputGetNumDevices(), ENG_INPUT_MAX_DEVICES);
  EXPECT_EQ(eng_input_devices[24].product_id, 23u);
}

TEST_F(EngInputTest, KeyQueueUnderTheWindow)
{
  ASSERT_TRUE(GLTestWindow::Open(320, 240));
  ASSERT_NO_FATAL_FAILURE(AcquireTheKeyboardAlone());
  // 33 events, alternately pressed and released, with letters cycling from 'a'. The 33rd finds the
  // queue full and is dropped, and the 32 queued ones come back in order with value 0.
  for (int i = 0; i < 33; i++)
    EngInputKeyboardInputCB('a' + (i % 26), (char)(i % 2 == 0));
  for (int i = 0; i < 32; i++)
  {
    // The overflow line is in the log by the time the first queued event has been read.
    if (i == 1)
      EXPECT_TRUE(LogHas("Buffer overflow: 1 key event dropped"));
    deliveries.clear();
    ASSERT_EQ(EngInputPollDevice(0), 1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].element, 'a' + (i % 26));
    EXPECT_EQ(deliveries[0].pressed, (char)(i % 2 == 0));
    EXPECT_EQ(deliveries[0].value, 0);
  }
  // Once the queue is empty, a poll returns 0.
  EXPECT_EQ(EngInputPollDevice(0), 0);
  EXPECT_EQ(EngInputUnacquireDevice(0), 1);
  EngInputExit();
  GLTestWindow::Close();
}

// A full key queue drops events; whatever was dropped, once the queue has been read every key
// reads as the window last reported it, and a key let go never stays down.
TEST_F(EngInputTest, KeysReadTheirRealStateAfterTheQueueOverflowed)
{
  ASSERT_TRUE(GLTestWindow::Open(320, 240));
  const int full = ENG_INPUT_MAX_KEY_EVENTS;
  struct Case
  {
    const char* what;
    std::vector<std::pair<int, char>> events;  // (key, pressed); -1 fills the queue with 'A' repeats, -2 reads it
    char left_down;
  } cases[] = {
      {"held, then let go behind a full queue", {{ENG_KEY_LEFT, 1}, {-1, 1}, {ENG_KEY_LEFT, 0}}, 0},
      {"pressed behind a full queue and held", {{-1, 1}, {ENG_KEY_LEFT, 1}}, 1},
      {"tapped behind a full queue", {{-1, 1}, {ENG_KEY_LEFT, 1}, {ENG_KEY_LEFT, 0}}, 0},
      {"let go behind a full queue, pressed again once read",
       {{ENG_KEY_LEFT, 1}, {-1, 1}, {ENG_KEY_LEFT, 0}, {-2, 0}, {ENG_KEY_LEFT, 1}},
       1},
  };
  // Each case gets a fresh acquisition and ends with EngInputExit, so no queue or key state
  // carries over between cases.
  for (const Case& c : cases)
  {
    ASSERT_NO_FATAL_FAILURE(AcquireTheKeyboardAlone());
    deliveries.clear();
    DebugClearLog(0);
    int read = 0;
    // Reads until a poll returns 0. The cap of 1000 stops the loop if polling never reports empty.
    // Each successful poll is counted to compare with the deliveries.
    auto read_all = [&read] {
      for (int n = 0; n < 1000 && EngInputPollDevice(0); n++)
        read++;
    };
    for (const auto& e : c.events)
      if (e.first == -1)
        for (int i = 0; i < full + 8; i++)
          EngInputKeyboardInputCB('A', 1);  // a held key's repeats
      else if (e.first == -2)
        read_all();
      else
        EngInputKeyboardInputCB(e.first, e.second);
    read_all();
    EXPECT_TRUE(LogHas("Buffer overflow")) << c.what;
    EXPECT_EQ(EngInputPollDevice(0), 0) << c.what;  // nothing more once all agree
    char left = 0, a = 0;
    // The last delivery of each key is the state the program ends up with.
    for (const Delivery& d : deliveries)
    {
      if (d.element == ENG_KEY_LEFT)
        left = d.pressed;
      if (d.element == 'A')
        a = d.pressed;
    }
    EXPECT_EQ(left, c.left_down) << c.what;
    EXPECT_EQ(a, 1) << c.what;
    // Every successful poll delivered exactly one event.
    EXPECT_EQ((int)deliveries.size(), read) << c.what;
    EngInputExit();
  }
  GLTestWindow::Close();
}

int LogCount(const std::string& text)
{
  int count = 0;
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      count++;
  return count;
}

// One burst of events that find the queue full (until it is read, or let go) is one log line
// with the number dropped, not one line per event.
TEST_F(EngInputTest, AnOverflowIsLoggedOnceWithTheNumberDropped)
{
  ASSERT_TRUE(GLTestWindow::Open(320, 240));
  const int full = ENG_INPUT_MAX_KEY_EVENTS;
  ASSERT_NO_FATAL_FAILURE(AcquireTheKeyboardAlone());
  DebugClearLog(0);
  // The queue holds `full`, so the 223 extra events are the ones dropped.
  for (int i = 0; i < full + 223; i++)
    EngInputKeyboardInputCB('A', 1);
  for (int n = 0; n < 1000 && EngInputPollDevice(0); n++)
  {
  }
  EXPECT_EQ(LogCount("Buffer overflow"), 1);
  EXPECT_EQ(LogCount("Buffer overflow: 223 key events dropped"), 1);

  // A second burst is a second line; reading on adds none.
  for (int i = 0; i < full + 5; i++)
    EngInputKeyboardInputCB('A', 1);
  // The second burst's line is already there after one read.
  EXPECT_EQ(EngInputPollDevice(0), 1);
  EXPECT_EQ(LogCount("Buffer overflow: 5 key events dropped"), 1);
  for (int n = 0; n < 1000 && EngInputPollDevice(0); n++)
  {
  }
  EXPECT_EQ(LogCount("Buffer overflow"), 2);

  // A burst the queue is let go with is logged as it is let go.
  for (int i = 0; i < full + 7; i++)
    EngInputKeyboardInputCB('B', (char)(i % 2));
  EXPECT_EQ(EngInputUnacquireDevice(0), 1);
  EXPECT_EQ(LogCount("Buffer overflow: 7 key events dropped"), 1);
  EXPECT_EQ(LogCount("Buffer overflow"), 3);
  EngInputExit();
  EXPECT_EQ(LogCount("Buffer overflow"), 3);
  GLTestWindow::Close();
}
}  // namespace

namespace
{
// A stand-in toolkit window: three tab stops (two in a row, one below the first) and a label.
struct FakeButton
{
  // The rect reads as x, y, width, height: the pointer goes to each control's centre, e.g. 100 +
  // 80/2 = 140 and 100 + 40/2 = 120. Next links the list and ends it with nullptr.
  _Dimension rect;
  char tab_stop, active;
  EngInt32 kind;
  FakeButton* next;
};
FakeButton fake_buttons[4];
std::vector<std::vector<EngInt32>> toolkit_inputs;

// The window handle is the array itself, and its first button is that same pointer, i.e.
// fake_buttons[0].
void* FakeFirstWindow(MWin*)
{
  return fake_buttons;
}
void* FakeFirstButton(void* window)
{
  return window;
}
void* FakeNextButton(void* b)
{
  return ((FakeButton*)b)->next;
}
char FakeIsTabStop(void* b)
{
  return ((FakeButton*)b)->tab_stop;
}
void FakeRect(void* b, _Dimension* r)
{
  *r = ((FakeButton*)b)->rect;
}
char FakeIsActive(void* b)
{
  return ((FakeButton*)b)->active;
}
EngInt32 FakeKind(void* b)
{
  return ((FakeButton*)b)->kind;
}
// Records each input the engine hands to the toolkit, for the Return check at the end.
void FakeProcessInput(MWin*, EngInt32 type, EngInt32 p1, EngInt32 p2)
{
  toolkit_inputs.push_back({type, p1, p2});
}

// Pumps first so that the warp has reached the window, then allows 2 units either way.
void ExpectPointerAt(float x, float y)
{
  GLTestWindow::PumpEvents(0.05);
  float px = -1, py = -1;
  eng_main_window->GetCursorPosRatioed(&px, &py);
  EXPECT_NEAR(px, x, 2.0f);
  EXPECT_NEAR(py, y, 2.0f);
}

TEST(EngInputNavigationTest, StickHatAndButtonsMoveThroughTheControls)
{
  ASSERT_TRUE(private_x::Use());  // the pointer is the whole X server's
  ASSERT_TRUE(GLTestWindow::Open(640, 480));
  fake_buttons[0] = {{100, 100, 80, 40}, 1, 0, 1, &fake_buttons[1]};
  fake_buttons[1] = {{300, 100, 80, 40}, 1, 0, 1, &fake_buttons[2]};
  fake_buttons[2] = {{100, 300, 80, 40}, 1, 1, 1, &fake_buttons[3]};
  fake_buttons[3] = {{500, 100, 80, 40}, 0, 0, 2, nullptr};  // a label: never a stop
  _EngInputToolkitLink link = {FakeFirstWindow, FakeFirstButton,
                               FakeNextButton,  FakeIsTabStop,
                               FakeRect,        FakeIsActive,
                               FakeKind,        FakeProcessInput};
  EngInputSetToolkitLink(&link);
  // The fakes never read the MWin, so any non-null value does. A null one is refused at the end.
  MWin* mwin = reinterpret_cast<MWin*>(0x1);
  double t = 100.0;
  // The engine clock is set by hand: each step is 0.25 s after the last move, and 1069 sets only
  // 0.1 s to show a move that comes too soon is refused.
  auto step = [&t]() { eng_main_current_time = (t += 0.25); };

  eng_main_window->SetCursorPosRatioed(10, 10);
  step();
  EXPECT_EQ(EngInputControlMWinWithDirectionInput(mwin, 1, 0), 1);  // first onto the nearest control
  ExpectPointerAt(140, 120);
  step();
  // An X axis of 800 moves right from the first control to the second, at (340, 120).
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_X_AXIS, 800), 1);
  ExpectPointerAt(340, 120);
  step();
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_X_AXIS, 800), 0);  // only a label
  step();
  // 750 is still inside the dead zone, while -751 below is just outside it and moves back left.
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_Y_AXIS, 750), 0);  // inside the dead zone
  step();
  // Straight below the second control (x 340) there is only the third, at x 140, too far to the
  // side.
  EXPECT_EQ(EngInputControlMWinWithDirectionInput(mwin, 0, 1), 0);  // below is too far to the side
  step();
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_X_AXIS, -751), 1);
  ExpectPointerAt(140, 120);
  step();
  // The hat's down moves from the first control to the third, at (140, 320).
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_POV, ENG_INPUT_POV_DOWN), 1);
  ExpectPointerAt(140, 320);
  eng_main_current_time = t + 0.1;  // too soon after the last move
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_POV, ENG_INPUT_POV_UP), 0);

  // The first button presses Return on the push button in focus.
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_BUTTON_1, 0x101), 0);
  // Together with the 0x101 call above, this gives types 5 and 6 with code 13, in that order.
  // Button 2 adds no record, and each call returns 0.
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_BUTTON_1, 0x100), 0);
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(mwin, ENG_INPUT_MWIN_CONTROL_BUTTON_2, 1), 0);
  ASSERT_EQ(toolkit_inputs.size(), 2u);
  EXPECT_EQ(toolkit_inputs[0], (std::vector<EngInt32>{5, 13, 0}));
  EXPECT_EQ(toolkit_inputs[1], (std::vector<EngInt32>{6, 13, 0}));
  EXPECT_EQ(EngInputControlMWinWithDeviceInput(nullptr, ENG_INPUT_MWIN_CONTROL_X_AXIS, 800), 0);
  // Unlinks the fakes so that no later code reaches them.
  EngInputSetToolkitLink(nullptr);
  GLTestWindow::Close();
}
}  // namespace
