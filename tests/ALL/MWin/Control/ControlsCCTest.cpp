// The controller mapping screen in the game's real window: which mappings a device offers, the
// capture of a key or a game pad's control (keys pushed into the window's event queue, a
// virtual SDL pad moved while the capture waits), what the capture refuses, and the controller
// file that leaving the screen writes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <string.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinPopupState.h"
#include "Engine/MWin/MWinWindow.h"
#include "ALL/MWin/Control/ControlsCC.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/UsersClass.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/Sound.h"
#include "tests/ALL/Source/Main/GameTestPad.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/support/GLTestWindow.h"

namespace
{
std::vector<unsigned char> ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A key as the window system reports it, queued for the event pump.
void PushKey(SDL_Scancode scancode, SDL_Keycode sym, bool down)
{
	SDL_Event e;
	SDL_zero(e);
	e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
	e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
	e.key.windowID = SDL_GetWindowID(EngWindow_GetSdlWindow());
	e.key.keysym.scancode = scancode;
	e.key.keysym.sym = sym;
	SDL_PushEvent(&e);
}

// Something the player does while the capture waits: run on a thread after a delay.
class Later
{
public:
	Later(double seconds, std::function<void()> act)
		: thread([seconds, act] {
			  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
			  act();
		  })
	{
	}
	~Later() { thread.join(); }

private:
	std::thread thread;
};

class ControlsCCTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		StartGame("controls");
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_TRUE(game()->LoadLastDriver());
	}

	static void TearDownTestSuite() { StopGame(); }

	// Every test starts on the screen with the driver's default mapping, opened from the options.
	void SetUp() override
	{
		if (game()->mwin->PopupIsOn()) game()->mwin->PopupTurnOff();
		game()->input->SetDefaultOptions(0);
		game()->screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
		Frame();
		game()->screens->GotoScreen(CONTROLS_SCREEN_ID, nullptr);
		Frame();
		ASSERT_EQ(Screen(), "CTRL");
	}

	static ControlsCC* Controls() { return game()->screens->controls_cc; }
	static _InputAppliedDevice& Mapping(int device) { return game()->input->applied[0].devices[device]; }

	static const char* PopupText()
	{
		MWinButton* b = game()->mwin->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "MSG", 0);
		return game()->mwin->PopupIsOn() && b ? b->GetTextP() : "(no popup)";
	}

	// Lets the event pump run as the main loop would, a few frames long.
	static void Frames(int count)
	{
		for (int i = 0; i < count; i++)
		{
			GLTestWindow::PumpEvents(0.0);
			Frame();
		}
	}

	static std::string KeyName(int code) { return EngInputGetKeyElementName(0, code); }

	// A control's text; a control whose text was emptied has none.
	static std::string Text(MWinButton* button)
	{
		const char* text = button->GetTextP();
		return text ? text : "";
	}

};

TEST_F(ControlsCCTest, TheKeyboardMapsOnlyLeftRightAndAccelerate)
{
	ControlsCC* c = Controls();
	EXPECT_EQ(c->visited, 1);
	EXPECT_EQ(game()->input->applied[0].primary_device, 0);
	EXPECT_EQ(Text(c->Controller), "Keyboard");
	for (MWinButton* on : { c->MoveLeft, c->MoveRight, c->Accel }) EXPECT_TRUE(on->IsEnabled()) << on->GetID();
	for (MWinButton* off : { c->LeftRightAxis, c->LeftRightPOV, c->AccelAxis, c->PauseGame })
		EXPECT_FALSE(off->IsEnabled()) << off->GetID();
	for (MWinButton* hidden : { c->UpDownAxis, c->MoveUpDownText, c->RedefinePopup })
		EXPECT_FALSE(hidden->IsShown()) << hidden->GetID();
	EXPECT_EQ(Text(c->MoveLeft), KeyName(ENG_KEY_LEFT));
	EXPECT_EQ(Text(c->MoveRight), KeyName(ENG_KEY_RIGHT));
	EXPECT_EQ(Text(c->Accel), "A");
	EXPECT_EQ(Text(c->PauseGame), "Escape");   // the key that pauses, shown but not changed
	EXPECT_EQ(Text(c->LeftRightAxis), "");
}

TEST_F(ControlsCCTest, ACapturedKeyShowsItsNameAndLeavesNothingBehind)
{
	ControlsCC* c = Controls();
	PushKey(SDL_SCANCODE_B, SDLK_b, true);
	PushKey(SDL_SCANCODE_B, SDLK_b, false);
	Click(c->MoveLeft);
	EXPECT_EQ(Text(c->MoveLeft), "B");
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_LEFT], 'B');
	EXPECT_EQ(c->capturing, 0);
	EXPECT_FALSE(c->RedefinePopup->IsShown());
	EXPECT_FALSE(EngInputIsDeviceAcquired(0, 1));
	EXPECT_FALSE(game()->mwin->PopupIsOn());

	// Held down through the capture, its release lost: the key is not left down.
	PushKey(SDL_SCANCODE_D, SDLK_d, true);
	Click(c->MoveRight);
	EXPECT_EQ(Text(c->MoveRight), "D");
	EXPECT_EQ(eng_key_down['D'], 0);
	Frames(3);
	EXPECT_EQ(Screen(), "CTRL");

	// The toolkit takes input again.
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "OPTS");
}

TEST_F(ControlsCCTest, EscapeDuringTheCaptureIsReservedAndDoesNotLeaveTheScreen)
{
	ControlsCC* c = Controls();
	PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);
	Click(c->Accel);
	EXPECT_STREQ(PopupText(), "THIS KEY IS RESERVED");
	EXPECT_EQ(PopupTitle(), "");
	EXPECT_EQ(Text(c->Accel), "");
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_ACCELERATE], -1);
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_PAUSE], ENG_KEY_ESCAPE);
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);   // a race started now would not pause at once
	PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false);
	Frames(3);
	EXPECT_EQ(Screen(), "CTRL");
	EXPECT_TRUE(game()->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	EXPECT_EQ(Screen(), "CTRL");
}

TEST_F(ControlsCCTest, AKeyTakenByAnotherActionMovesToTheNewOne)
{
	ControlsCC* c = Controls();
	PushKey(SDL_SCANCODE_A, SDLK_a, true);
	PushKey(SDL_SCANCODE_A, SDLK_a, false);
	Click(c->MoveRight);
	EXPECT_EQ(Text(c->MoveRight), "A");
	EXPECT_EQ(Text(c->Accel), "");
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_ACCELERATE], -1);
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_RIGHT], 'A');
}

TEST_F(ControlsCCTest, TheReturnKeyThatOpensTheCaptureIsNotTakenByItsRelease)
{
	ControlsCC* c = Controls();
	const _Dimension* area = c->MoveLeft->GetActualArea();
	MoveTo(area->x + area->w / 2, area->y + area->h / 2);
	ASSERT_TRUE(c->MoveLeft->IsActive());
	// Return presses the control under focus; the capture then meets Return's release first.
	PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
	PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
	PushKey(SDL_SCANCODE_C, SDLK_c, true);
	PushKey(SDL_SCANCODE_C, SDLK_c, false);
	for (int i = 0; i < 5 && Mapping(0).elements[INPUT_ACTION_LEFT] != 'C'; i++) Frames(1);
	EXPECT_EQ(Text(c->MoveLeft), "C");
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_LEFT], 'C');
}

TEST_F(ControlsCCTest, NothingPressedInTimeLeavesTheActionUnmapped)
{
	ControlsCC* c = Controls();
	double start = EngMainUpdateCurrentTime();
	Click(c->MoveLeft);
	EXPECT_GE(EngMainUpdateCurrentTime() - start, 4.0);
	EXPECT_EQ(Text(c->MoveLeft), "");
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_LEFT], -1);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	EXPECT_FALSE(c->RedefinePopup->IsShown());
}

// The capture's prompt lies over the mappings' rows ("LEFT / RIGHT AXIS:" and below): as every
// popup's body it hides them, so that it shows only its own words. Its body, read back from the
// frame, comes out the same over the rows as over the screen with the rows taken away.
TEST_F(ControlsCCTest, TheRowsBehindTheCapturesPromptDoNotReadThroughIt)
{
	ControlsCC* c = Controls();
	MoveTo(5, 475);   // the pointer off the rows: no row lit up under it
	const std::vector<MWinButton*> behind = { c->MappingsTitle, c->MoveLeftRightText, c->LeftRightAxis,
	                                          c->MovePovText,   c->LeftRightPOV,      c->MoveLeftText,
	                                          c->MoveLeft,      c->MoveRightText,     c->MoveRight,
	                                          c->LobKeyText,    c->AccelAxis,         c->FastKeyText,
	                                          c->Accel,         c->PauseGameText,     c->PauseGame };
	auto draw = [](bool rows, const std::vector<MWinButton*>& buttons) {
		for (MWinButton* b : buttons) MWinShowButton(b, rows ? 1 : 0);
		eng_main_device->SetClearColour(1.0f, 0.0f, 1.0f);
		eng_main_device->ClearScreenBuffer();
		eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
		game()->Render();
		std::vector<unsigned char> rgba = GLTestWindow::ReadWholeBuffer();
		eng_main_device->SwapBuffers();
		return rgba;
	};
	// The prompt's inside, clear of its rounded rim, in window pixels; pixels of it that differ.
	auto differing = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
	                    const _Dimension* area) {
		const int rim = 12;
		int count = 0;
		for (int y = (int)area->y + rim; y < (int)(area->y + area->h) - rim; y++)
			for (int x = (int)area->x + rim; x < (int)(area->x + area->w) - rim; x++)
			{
				size_t at = ((size_t)(480 - 1 - y) * 640 + (size_t)x) * 4;
				if (at + 2 >= a.size() || at + 2 >= b.size()) return -1;
				if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) count++;
			}
		return count;
	};

	c->ShowPrompt(INPUT_ACTION_LEFT);
	EXPECT_STREQ(c->RedefinePopup->GetTextP(), "PRESS A BUTTON OR KEY");
	std::vector<unsigned char> over_rows = draw(true, behind);
	std::vector<unsigned char> over_nothing = draw(false, behind);
	const _Dimension* area = c->RedefinePopup->GetActualArea();
	ASSERT_GT(area->w, 300.0f);
	ASSERT_GT(area->h, 120.0f);
	EXPECT_EQ(differing(over_rows, over_nothing, area), 0) << "the rows read through the prompt";

	// Without the prompt the rows are drawn there: the read-back would see them.
	c->RedefinePopup->Hide();
	std::vector<unsigned char> rows_bare = draw(true, behind);
	std::vector<unsigned char> nothing_bare = draw(false, behind);
	EXPECT_GT(differing(rows_bare, nothing_bare, area), 500);
	for (MWinButton* b : behind) MWinShowButton(b, 1);
}

TEST_F(ControlsCCTest, BackWritesTheDriversControllerFile)
{
	ControlsCC* c = Controls();
	PushKey(SDL_SCANCODE_B, SDLK_b, true);
	Click(c->MoveLeft);
	ASSERT_EQ(Text(c->MoveLeft), "B");
	std::string file = game()->input->GetConfigFilename(0, 0);
	ASSERT_FALSE(file.empty());
	std::filesystem::remove(file);
	Click(c->Back);
	EXPECT_EQ(Screen(), "OPTS");

	std::vector<unsigned char> bytes = ReadFile(file);
	ASSERT_EQ(bytes.size(), (size_t)INPUT_FILE_SIZE);
	EXPECT_EQ(memcmp(bytes.data(), &game()->input->saved[0], INPUT_FILE_SIZE), 0);
	_InputSavedSettings s;
	memcpy(&s, bytes.data(), sizeof(s));
	EXPECT_EQ(s.version, 1.0f);
	EXPECT_EQ(s.num_entries, 1);
	EXPECT_EQ(s.entries[0].selected, 1);
	EXPECT_STREQ((const char*)s.entries[0].device_id + offsetof(_EngInputDevice, name2), "Keyboard");
	EXPECT_STREQ(s.entries[0].element_names[INPUT_ACTION_LEFT], "B");
	EXPECT_EQ(s.entries[0].element_names[INPUT_ACTION_RIGHT], KeyName(ENG_KEY_RIGHT));
	EXPECT_STREQ(s.entries[0].element_names[INPUT_ACTION_ACCELERATE], "A");
	EXPECT_STREQ(s.entries[0].element_names[INPUT_ACTION_PAUSE], "Escape");
	EXPECT_STREQ(s.entries[0].element_names[INPUT_ACTION_STEER_AXIS], "");
	EXPECT_EQ(memcmp(s.primary_device_id, &eng_input_devices[0], INPUT_DEVICE_ID_SIZE), 0);

	// The driver's mapping comes back from the file.
	game()->input->LoadSettings(0);
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_LEFT], 'B');
}

TEST_F(ControlsCCTest, ResetBringsBackTheDefaultMappingAndSavesIt)
{
	ControlsCC* c = Controls();
	PushKey(SDL_SCANCODE_B, SDLK_b, true);
	Click(c->MoveLeft);
	ASSERT_EQ(Text(c->MoveLeft), "B");
	Click(c->Reset);
	EXPECT_EQ(PopupTitle(), "RESET");
	EXPECT_STREQ(PopupText(), "Reset all control settings ?");
	Key(ENG_KEY_RETURN);   // OK
	EXPECT_EQ(Text(c->MoveLeft), KeyName(ENG_KEY_LEFT));
	_InputSavedSettings s;
	std::vector<unsigned char> bytes = ReadFile(game()->input->GetConfigFilename(0, 0));
	ASSERT_EQ(bytes.size(), (size_t)INPUT_FILE_SIZE);
	memcpy(&s, bytes.data(), sizeof(s));
	EXPECT_EQ(s.entries[0].element_names[INPUT_ACTION_LEFT], KeyName(ENG_KEY_LEFT));
}

TEST_F(ControlsCCTest, WithNoDeviceTheChoiceSaysSoAndBackStillSaves)
{
	int count = eng_input_num_devices;
	eng_input_num_devices = 0;
	game()->screens->ReloadCurrentScreen();
	ControlsCC* c = Controls();
	EXPECT_EQ(Text(c->Controller), "No Controllers Found");
	EXPECT_FALSE(c->Controller->IsEnabled());
	std::string file = game()->input->GetConfigFilename(0, 0);
	std::filesystem::remove(file);
	Click(c->Back);
	eng_input_num_devices = count;
	EXPECT_EQ(Screen(), "OPTS");
	EXPECT_EQ(ReadFile(file).size(), (size_t)INPUT_FILE_SIZE);
}

// A game pad plugged in for one test and chosen on the screen; pulled out again at the end.
struct ChosenPad
{
	ChosenPad()
	{
		index = GameTestAttachPad("Tarvo Mapping Pad", 0x9abd);
		if (index >= 0) pad = SDL_JoystickOpen(index);
		Game* game = GameWindowDriving::game();
		game->input->Loop();   // the pad joins the devices
		if (!pad || EngInputGetNumDevices() != 2) return;
		dev = 1;
		game->screens->ReloadCurrentScreen();
		game->screens->controls_cc->Controller->ChoiceSetSel(dev, 1);
	}
	~ChosenPad()
	{
		if (pad) SDL_JoystickClose(pad);
		if (index >= 0) SDL_JoystickDetachVirtual(index);
		GameWindowDriving::game()->input->Loop();
	}
	bool Ready() const { return dev == 1 && GameWindowDriving::game()->input->applied[0].primary_device == dev; }

	int index = -1;
	int dev = -1;
	SDL_Joystick* pad = nullptr;
};

TEST_F(ControlsCCTest, ChoosingAPadOffersEveryMappingAndSelectsOnlyIt)
{
	ChosenPad chosen;
	ASSERT_TRUE(chosen.Ready());
	int dev = chosen.dev;
	ControlsCC* c = Controls();
	EXPECT_STREQ(c->Controller->GetTextP(), EngInputGetDeviceName(dev));
	EXPECT_EQ(Mapping(dev).selected, 1);
	EXPECT_EQ(Mapping(0).selected, 0);
	for (MWinButton* b : { c->LeftRightAxis, c->LeftRightPOV, c->MoveLeft, c->MoveRight, c->AccelAxis, c->Accel,
	                       c->PauseGame })
		EXPECT_TRUE(b->IsEnabled()) << b->GetID();
	// The tenth button pauses by default; Escape always does.
	EXPECT_EQ(Text(c->PauseGame), std::string("Escape or ") + EngInputGetJoystickButtonElementName(dev, 9));
	Mapping(dev).elements[INPUT_ACTION_PAUSE] = -1;
	c->SetButtonTexts();
	EXPECT_EQ(Text(c->PauseGame), "Escape");
	EXPECT_EQ(Text(c->LeftRightAxis), EngInputGetJoystickAxisElementName(dev, 0));

	// Leaving saves the pad as the device the driver races with.
	Click(c->Back);
	_InputSavedSettings s;
	std::vector<unsigned char> bytes = ReadFile(game()->input->GetConfigFilename(0, 0));
	ASSERT_EQ(bytes.size(), (size_t)INPUT_FILE_SIZE);
	memcpy(&s, bytes.data(), sizeof(s));
	EXPECT_EQ(memcmp(s.primary_device_id, &eng_input_devices[dev], INPUT_DEVICE_ID_SIZE), 0);
	game()->input->LoadSettings(0);
	EXPECT_EQ(game()->input->applied[0].primary_device, dev);
	EXPECT_EQ(Mapping(dev).selected, 1);
	EXPECT_EQ(Mapping(0).selected, 0);
}

TEST_F(ControlsCCTest, WithTheChosenPadPulledOutTheKeyboardDrivesAgain)
{
	{
		ChosenPad chosen;
		ASSERT_TRUE(chosen.Ready());
		Click(Controls()->Back);
		EXPECT_EQ(Mapping(0).selected, 0);
	}
	// The driver's file still names the pad; the keyboard stands in while it is away.
	game()->input->LoadSettings(0);
	EXPECT_EQ(game()->input->applied[0].primary_device, 0);
	EXPECT_EQ(Mapping(0).selected, 1);
	EXPECT_EQ(Mapping(0).elements[INPUT_ACTION_LEFT], ENG_KEY_LEFT);
}

// Clicks a mapping button of the chosen pad, the player working the pad while the capture waits.
void CaptureFromPad(MWinButton* button, std::function<void(SDL_Joystick*)> act, ChosenPad& chosen)
{
	SDL_Joystick* pad = chosen.pad;
	Later player(0.3, [pad, act] { act(pad); });
	GameWindowDriving::Click(button);
}

TEST_F(ControlsCCTest, ASmallNudgeOfAPadAxisDoesNotEndTheCaptureButAFullMoveDoes)
{
	ChosenPad chosen;
	ASSERT_TRUE(chosen.Ready());
	int dev = chosen.dev;
	ControlsCC* c = Controls();
	CaptureFromPad(c->LeftRightAxis, [](SDL_Joystick* pad) {
		SDL_JoystickSetVirtualAxis(pad, 2, 12000);   // about 1100 of 3000: not taken
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
		SDL_JoystickSetVirtualAxis(pad, 1, 32767);
	}, chosen);
	EXPECT_EQ(Mapping(dev).elements[INPUT_ACTION_STEER_AXIS], EngInputGetJoystickAxisElementNum(dev, 1));
	EXPECT_EQ(Text(c->LeftRightAxis), EngInputGetJoystickAxisElementName(dev, 1));
	// The axis that worked the menus is free now.
	EXPECT_EQ(Mapping(dev).elements[INPUT_ACTION_UP_DOWN_AXIS], -1);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
}

// A pad button: where an axis is expected it is the wrong type; where a button is, it is taken.
TEST_F(ControlsCCTest, APadButtonIsTakenOnlyWhereAButtonIsExpected)
{
	ChosenPad chosen;
	ASSERT_TRUE(chosen.Ready());
	int dev = chosen.dev;
	ControlsCC* c = Controls();
	CaptureFromPad(c->AccelAxis, [](SDL_Joystick* pad) { SDL_JoystickSetVirtualButton(pad, 3, 1); }, chosen);
	EXPECT_EQ(PopupTitle(), "WRONG CONTROL TYPE");
	EXPECT_STREQ(PopupText(), "EXPECTING AN AXIS CONTROL, BUT GOT A BUTTON OR KEY.");
	EXPECT_EQ(Mapping(dev).elements[INPUT_ACTION_ACCELERATE_AXIS], -1);
	EXPECT_EQ(Text(c->AccelAxis), "");
	Key(ENG_KEY_RETURN);   // the popup closes

	CaptureFromPad(c->Accel, [](SDL_Joystick* pad) { SDL_JoystickSetVirtualButton(pad, 5, 1); }, chosen);
	const char* button5 = EngInputGetJoystickButtonElementName(dev, 5);
	EXPECT_EQ(Text(c->Accel), button5);
	EXPECT_EQ(Mapping(dev).elements[INPUT_ACTION_ACCELERATE], EngInputGetElementNumFromName(dev, button5));
	EXPECT_FALSE(game()->mwin->PopupIsOn());
}

// The race reminds a player who has not accelerated yet how to, unless the player has been on
// this screen in this run of the game.
TEST_F(ControlsCCTest, AfterTheScreenTheRaceGivesNoAccelerateHint)
{
	Game* g = game();
	auto race_for = [g](double seconds) {
		g->message = 0;
		g->levels->SetupRaceOpponents(CAR_MAX_CARS - 1, 0, 1, 2, 3, 4, 5, 6);
		ASSERT_TRUE(g->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
		g->StartRace(1);
		g->state->StartRace();
		for (double t = 0; t < seconds; t += 1.0 / 60.0)
		{
			eng_main_current_time += 1.0 / 60.0;
			g->Tick();
		}
		eng_key_down[ENG_KEY_ESCAPE] = 2;   // paused: the menus come back
		g->Tick();
		g->sound->StopCarEngines();
	};
	Controls()->visited = 0;
	race_for(6.0);
	EXPECT_EQ(g->message, GAME_MESSAGE_ACCELERATE);
	Controls()->visited = 1;
	race_for(6.0);
	EXPECT_EQ(g->message, 0);
	EXPECT_TRUE(g->mwin->IsOn());
}

// Quitting with a popup open (here the wrong-type one, the pointer on a control): the toolkit
// closes it after the sound part is gone, and must not play its sound through it.
TEST_F(ControlsCCTest, TheGameEndsCleanlyWithAPopupOpen)
{
	{
		ChosenPad chosen;
		ASSERT_TRUE(chosen.Ready());
		CaptureFromPad(Controls()->AccelAxis, [](SDL_Joystick* pad) { SDL_JoystickSetVirtualButton(pad, 3, 1); },
		               chosen);
	}
	ASSERT_TRUE(game()->mwin->PopupIsOn());
	std::string base = std::filesystem::path(data_folder).parent_path().string();
	StopGame();   // under the address checker a sound played through the freed part would end here
	setenv("XDG_DATA_HOME", base.c_str(), 1);
	StartGame("controls");
	ASSERT_TRUE(GamePassSplash(program));
	ASSERT_TRUE(game()->LoadLastDriver());
}
}  // namespace
