// The game's screens walked on its real window as a new player would find them, with keys and
// clicks typed on the X server where the event pump's own handling matters: a driver file the
// game refuses, greyed controls under the pointer, the program's shortcuts while a name is being
// typed, names outside ASCII, results of a race the player never started, and double clicks on
// the buttons that change screens. Judged by the files written, the screen ids and read-back
// pixels.
#include <gtest/gtest.h>
// After gtest: the X headers behind SDL_syswm.h define macros such as None.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Engine/MWin/MWinWindow.h"
#include "ALL/MWin/Control/AboutCC.h"
#include "ALL/MWin/Control/CLoadCC.h"
#include "ALL/MWin/Control/CNewCC.h"
#include "ALL/MWin/Control/CRaceCC.h"
#include "ALL/MWin/Control/CResCC.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/LicenseCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/OptionsCC.h"
#include "ALL/MWin/Control/QRaceCC.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/MWin/Control/UsersLoadCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/StateClass.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowRacer.h"

namespace
{
std::vector<unsigned char> Bytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const void* data, size_t size)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write((const char*)data, (std::streamsize)size);
}

bool IsValidUtf8(const std::string& s)
{
	for (size_t i = 0; i < s.size();)
	{
		unsigned char c = (unsigned char)s[i];
		size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
		if (extra == 9 || i + extra >= s.size() + (extra ? 0 : 1)) return false;
		for (size_t k = 1; k <= extra; k++)
			if (((unsigned char)s[i + k] & 0xC0) != 0x80) return false;
		i += extra + 1;
	}
	return true;
}

class GameNewPlayerWalkTest : public ::testing::Test, protected GameWindowRacer
{
protected:
	void SetUp() override
	{
		setenv("LANG", "en_GB.UTF-8", 1);
		unsetenv("LC_ALL");
		unsetenv("LC_MESSAGES");
		StartGame("newplayer");
		FindWindow();
		drivers = PrefFolderGetSubFolder("Drivers", 1);
	}

	void TearDown() override { StopGame(); }

	// The game's X window (a new one after a switch to or from full screen).
	void FindWindow()
	{
		SDL_SysWMinfo info;
		SDL_VERSION(&info.version);
		ASSERT_TRUE(SDL_GetWindowWMInfo(EngWindow_GetSdlWindow(), &info));
		window_id = (unsigned long)info.info.x11.window;
	}

	// The game's own data folder is the one the test made (XDG_DATA_HOME points into it).
	static std::vector<std::string> FilesUnder(const std::string& folder)
	{
		std::vector<std::string> names;
		std::error_code error;
		for (auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
			if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	void Xdotool(const std::string& args)
	{
		std::string command = "xdotool " + args;
		ASSERT_EQ(system(command.c_str()), 0) << command;
	}

	// Text as the input method hands it over, in UTF-8, one character an event.
	static void TypeUtf8(const std::vector<const char*>& characters)
	{
		for (const char* c : characters)
		{
			SDL_Event e;
			SDL_zero(e);
			e.type = SDL_TEXTINPUT;
			e.text.windowID = SDL_GetWindowID(EngWindow_GetSdlWindow());
			snprintf(e.text.text, sizeof(e.text.text), "%s", c);
			SDL_PushEvent(&e);
		}
	}

	std::string Window() { return std::to_string(window_id); }

	// Keys go to the focused window: take the focus back first, other programs share the server.
	void XKeys(const std::string& keys) { Xdotool("windowfocus --sync " + Window() + " " + keys); }

	// Frames with the window's events, as the main loop runs them, for about that long; stops
	// early when the program quits.
	static void RunFor(double seconds)
	{
		double end = EngMainUpdateCurrentTime() + seconds;
		while (EngMainUpdateCurrentTime() < end && eng_main_program)
		{
			GLTestWindow::PumpEvents(0.0);
			if (!eng_main_program) break;
			Frame();
		}
	}

	// From the driver screen: a new driver typed into the name popup, the country prompt answered.
	static void NewDriver(const char* name)
	{
		ASSERT_EQ(Screen(), "USER");
		Click(game()->screens->users_cc->New);
		Type(name);
		Key(ENG_KEY_RETURN);
		ASSERT_EQ(Screen(), "MAIN");
		Key(ENG_KEY_RETURN);
		ASSERT_EQ(Screen(), "mCTY");
		Click(game()->screens->country_cc->Continue);
		ASSERT_EQ(Screen(), "MAIN");
	}

	static MWinButton* PopupField()
	{
		MWinWindow* popup = game()->mwin->PopupIsOn() ? game()->mwin->PopupGetWindow() : nullptr;
		return popup ? popup->GetButtonFromID("TEXTEDIT", 0) : nullptr;
	}

	static std::string FieldText()
	{
		MWinButton* field = PopupField();
		return field && field->TextEditGetTextP() ? field->TextEditGetTextP() : "<no field>";
	}

	// The results of a race in which the player never leaves the grid: the opponents race to
	// the end, then Escape.
	static void OpponentsFinishWithoutThePlayer()
	{
		Game* g = game();
		ASSERT_EQ(Screen(), "race");
		for (int i = 0; i < 6 * 60 && g->state->state != STATE_RACING; i++) Step();
		ASSERT_EQ(g->state->state, STATE_RACING);
		int steps = 0;
		auto opponents_racing = [g] {
			for (int c = 1; c < g->number_of_cars; c++)
				if (g->car->race[c].finish_state == CAR_RACING) return true;
			return false;
		};
		while (opponents_racing() && steps < 60 * 900)
		{
			eng_main_current_time += 1.0 / 60.0;
			program_time_in_ms = (uint64_t)(eng_main_current_time * 1000.0);
			g->race_step = 1.0f / 60.0f;
			g->speed_factor = g->race_step * g->levels->race_speed_factor;
			g->car->Tick();
			steps++;
		}
		ASSERT_FALSE(opponents_racing());
		EXPECT_EQ(g->car->race[0].lap, -1);   // still behind the line
		EXPECT_EQ(g->car->race[0].position, -1);
		eng_key_down[ENG_KEY_ESCAPE] = 2;
		Step();
		eng_key_down[ENG_KEY_ESCAPE] = 0;
		Step();
	}

	// How many pixels of a control's area, as last drawn, are lit: text drawn there lights some.
	static int LitPixels(MWinButton* button)
	{
		std::vector<unsigned char> rgba = GLTestWindow::ReadWholeBuffer();
		const _Dimension* area = button->GetActualArea();
		int lit = 0;
		for (int y = (int)area->y; y < (int)(area->y + area->h); y++)
			for (int x = (int)area->x; x < (int)(area->x + area->w); x++)
			{
				size_t at = ((size_t)(480 - 1 - y) * 640 + (size_t)x) * 4;
				if (at + 2 < rgba.size() && rgba[at] + rgba[at + 1] + rgba[at + 2] > 300) lit++;
			}
		return lit;
	}

	// The frame as the game draws it, read back before it is presented.
	static int LitPixelsAsDrawn(MWinButton* button)
	{
		if (!eng_main_device->BeginRendering()) return -1;
		eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
		eng_main_device->ClearScreenBuffer();
		eng_main_device->PrepareFor2DIfNeeded(1);
		game()->mwin->RenderMain();
		int lit = LitPixels(button);
		eng_main_device->EndRendering();
		return lit;
	}

	unsigned long window_id = 0;
	std::string drivers;
};

// Loading a driver file the game refuses leaves the loaded driver as it was: the exit saves it
// under its own name, the refused files stay byte for byte, get no controller file, and the
// settings keep the loaded driver as the last one.
TEST_F(GameNewPlayerWalkTest, ADriverFileTheGameRefusesIsNeverWritten)
{
	LoadRacer("ANN", 1);
	Game* g = game();
	UserRecord valid;
	memcpy(&valid, g->current_driver, sizeof(valid));
	valid.id = 99;
	struct Refused
	{
		const char* name;
		size_t size;
		void (*change)(UserRecord*);
	};
	const Refused refused[] = {
		{ "LONGER", USER_RECORD_SIZE + 1, [](UserRecord*) {} },
		{ "NEWER", USER_RECORD_SIZE, [](UserRecord* r) { r->version = 1.5f; } },
		{ "TRACK", USER_RECORD_SIZE, [](UserRecord* r) { r->time_trials_track = 6; } },
	};
	std::vector<std::vector<unsigned char>> written;
	for (const Refused& r : refused)
	{
		UserRecord record = valid;
		record.version = 1.4f;
		snprintf(record.name, sizeof(record.name), "%s", r.name);
		r.change(&record);
		std::vector<unsigned char> image(r.size, 0);
		memcpy(image.data(), &record, sizeof(record));
		WriteBytes(drivers + "/" + r.name + ".drv", image.data(), image.size());
		written.push_back(image);
	}
	UserRecord loaded;
	memcpy(&loaded, g->current_driver, sizeof(loaded));

	Click(g->screens->main_cc->Driver);
	ASSERT_EQ(Screen(), "USER");
	for (const Refused& r : refused)
	{
		Click(g->screens->users_cc->Other);
		ASSERT_EQ(Screen(), "ULOD");
		UsersLoadCC* load = g->screens->users_load_cc;
		int index = -1;
		for (int i = 0; i < g->users->num_user_files; i++)
			if (strcmp(g->users->user_files[i], r.name) == 0) index = i;
		ASSERT_GE(index, 0) << r.name;
		load->User->ChoiceSetSel(index, 1);
		Click(load->Load);
		EXPECT_EQ(PopupText(), "COULD NOT LOAD DRIVER FILE") << r.name;
		Key(ENG_KEY_RETURN);
		EXPECT_FALSE(g->mwin->PopupIsOn());
		EXPECT_EQ(memcmp(g->current_driver, &loaded, sizeof(loaded)), 0) << r.name;
		Click(load->Back);
		ASSERT_EQ(Screen(), "USER");
	}
	EXPECT_STREQ(g->screens->users_cc->Continue->GetTextP2(), "ANN");

	// EXIT GAME, and the exit's saves.
	std::string settings = g->settings->path;
	Click(g->screens->users_cc->Exit);
	EXPECT_TRUE(program->IsExiting());
	GLTestWindow::Close();
	for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++)
		EXPECT_EQ(Bytes(drivers + "/" + refused[i].name + ".drv"), written[i]) << refused[i].name;
	for (const std::string& name : FilesUnder(data_folder))
		for (const Refused& r : refused)
		{
			if (name.find(r.name) != std::string::npos)
			{
				EXPECT_EQ(name, std::string(r.name) + ".drv");
			}
		}
	std::vector<unsigned char> bytes = Bytes(settings);
	ASSERT_EQ(bytes.size(), (size_t)SETTINGS_FILE_SIZE);
	EXPECT_STREQ((const char*)bytes.data() + offsetof(SettingsFile, last_driver), "ANN");
	EXPECT_EQ(Bytes(drivers + "/ANN.drv").size(), (size_t)USER_RECORD_SIZE);
}

// A new driver finds the racing modes greyed: the pointer resting on one and Return open
// nothing. Past the test, Return on the greyed SUBMIT of the local times does nothing either.
TEST_F(GameNewPlayerWalkTest, GreyedControlsTakeNoReturnUnderThePointer)
{
	ASSERT_TRUE(GamePassSplash(program));
	NewDriver("ann");
	MainCC* menu = game()->screens->main_cc;
	for (MWinButton* greyed : { menu->QuickRace, menu->Champ, menu->TimeTrial, menu->ViewLicense })
	{
		ASSERT_FALSE(greyed->IsEnabled());
		const _Dimension* area = greyed->GetActualArea();
		MoveTo(area->x + area->w / 2, area->y + area->h / 2);
		// Stopped at the first screen opened: a race started from it would never end.
		Key(ENG_KEY_RETURN);
		ASSERT_EQ(Screen(), "MAIN") << greyed->GetTextP() << ", Return";
		Key(' ');
		ASSERT_EQ(Screen(), "MAIN") << greyed->GetTextP() << ", Space";
		Click(greyed);
		ASSERT_EQ(Screen(), "MAIN") << greyed->GetTextP() << ", click";
		EXPECT_FALSE(game()->mwin->PopupIsOn());
	}

	game()->current_driver->driving_test = DRIVER_TEST_PASSED;
	game()->screens->ReloadCurrentScreen();
	Click(menu->TimeTrial);
	ASSERT_EQ(Screen(), "TTRL");
	TTrialCC* trial = game()->screens->ttrial_cc;
	ASSERT_FALSE(trial->TimesSubmit->IsEnabled());
	const _Dimension* submit = trial->TimesSubmit->GetActualArea();
	for (int i = 0; i < 2; i++)
	{
		MoveTo(submit->x + submit->w / 2, submit->y + submit->h / 2);
		Key(ENG_KEY_RETURN);
		EXPECT_FALSE(game()->mwin->PopupIsOn()) << PopupText();
		EXPECT_EQ(Screen(), "TTRL");
	}
}

// While the new driver's name is being typed, Ctrl+M and Ctrl+Shift+F do their work without a
// letter reaching the name, and Ctrl+Q quits: the game ends without a driver file.
TEST_F(GameNewPlayerWalkTest, TheProgramShortcutsComeBeforeTheNameBeingTyped)
{
	ASSERT_TRUE(GamePassSplash(program));
	ASSERT_EQ(Screen(), "USER");
	Click(game()->screens->users_cc->New);
	ASSERT_NE(PopupField(), nullptr);
	XKeys("type ab");
	RunFor(0.5);
	ASSERT_EQ(FieldText(), "ab");
	XKeys("key ctrl+m");
	RunFor(0.5);
	EXPECT_EQ(FieldText(), "ab");
	SDL_RestoreWindow(EngWindow_GetSdlWindow());
	RunFor(0.5);
	XKeys("key ctrl+shift+f");
	RunFor(0.5);
	EXPECT_EQ(FieldText(), "ab");
	EXPECT_FALSE(eng_main_window_windowed);
	FindWindow();
	for (int attempt = 0; attempt < 4 && eng_main_program; attempt++)
	{
		XKeys("key ctrl+q");
		RunFor(1.0);
	}
	EXPECT_EQ(eng_main_program, nullptr);
	EXPECT_TRUE(program->IsExiting());
	for (const std::string& name : FilesUnder(drivers)) ADD_FAILURE() << "a driver file was written: " << name;
}

// Typed through the X server, "Zoé Müll" keeps the characters the game's font draws: the name
// seen while typing, the driver's name, its file name and the list all read the same, and the
// file name is valid UTF-8. A name of blanks only makes no driver.
TEST_F(GameNewPlayerWalkTest, ADriverNameKeepsOnlyWhatTheFontDraws)
{
	ASSERT_TRUE(GamePassSplash(program));
	ASSERT_EQ(Screen(), "USER");
	static int key_sounds = 0;
	key_sounds = 0;
	game()->mwin->SetSoundPlayCallback([](_MWinSoundEvent event, void*) { key_sounds += event == MWIN_SOUND_KEY; },
	                                   nullptr);

	Click(game()->screens->users_cc->New);
	XKeys("type --delay 60 '   '");
	RunFor(0.5);
	EXPECT_EQ(FieldText(), "   ");
	Key(ENG_KEY_RETURN);
	EXPECT_EQ(Screen(), "USER");
	EXPECT_TRUE(FilesUnder(drivers).empty());

	Click(game()->screens->users_cc->New);
	key_sounds = 0;
	TypeUtf8({ "Z", "o", "\xc3\xa9", " ", "M", "\xc3\xbc", "l", "l", "\xf0\x9f\x8f\x81" });
	RunFor(0.8);
	EXPECT_EQ(FieldText(), "Zo Mll");
	// Every key sounds: each refused character (é, ü and the emoji) as a letter a full field
	// refuses, although ü (0xFC in Latin-1, among the codes kept for keys) and the emoji have no
	// code of their own in the engine.
	EXPECT_EQ(key_sounds, 9);
	Key(ENG_KEY_RETURN);
	ASSERT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(game()->current_driver->name, "ZO MLL");
	std::vector<std::string> files = FilesUnder(drivers);
	for (const std::string& file : files) EXPECT_TRUE(IsValidUtf8(file)) << file;
	EXPECT_EQ(files, std::vector<std::string>({ "ZO MLL.drv", "ZO MLL_Controllers.csc" }))
	    << "the driver file and its controller file";
	Key(ENG_KEY_RETURN);   // the country prompt
	Click(game()->screens->country_cc->Continue);
	Click(game()->screens->main_cc->Driver);
	Click(game()->screens->users_cc->Other);
	ASSERT_EQ(Screen(), "ULOD");
	MWinButton* list = game()->screens->users_load_cc->User;
	EXPECT_STREQ(list->ChoiceGetItemString(list->ChoiceGetSel()), "ZO MLL");
	EXPECT_GT(LitPixelsAsDrawn(list), 0);
}

// Blanks typed before or after a name are dropped when it is taken, those inside it kept: "ann "
// meets the driver ANN already there, where it made "ANN .drv", listed as a second ANN.
TEST_F(GameNewPlayerWalkTest, BlanksAroundADriverNameAreDropped)
{
	ASSERT_TRUE(GamePassSplash(program));
	NewDriver("ann");
	Click(game()->screens->main_cc->Driver);
	ASSERT_EQ(Screen(), "USER");
	const std::vector<std::string> ann_files = { "ANN.drv", "ANN_Controllers.csc" };
	ASSERT_EQ(FilesUnder(drivers), ann_files);
	Click(game()->screens->users_cc->New);
	XKeys("type --delay 60 'ann '");
	RunFor(0.5);
	ASSERT_EQ(FieldText(), "ann ");
	Key(ENG_KEY_RETURN);
	EXPECT_EQ(Screen(), "USER");
	EXPECT_EQ(PopupTitle(), "DRIVER ALREADY EXISTS");
	EXPECT_EQ(FilesUnder(drivers), ann_files);
	Key(ENG_KEY_RETURN);   // the message closes
	ASSERT_FALSE(game()->mwin->PopupIsOn());

	Click(game()->screens->users_cc->New);
	Type("  Ann");
	Key(ENG_KEY_RETURN);
	EXPECT_EQ(PopupTitle(), "DRIVER ALREADY EXISTS");
	EXPECT_EQ(FilesUnder(drivers), ann_files);
	Key(ENG_KEY_RETURN);

	NewDriver(" pi lot ");
	EXPECT_STREQ(game()->current_driver->name, "PI LOT");
	EXPECT_STREQ(game()->settings->file.last_driver, "PI LOT");
	EXPECT_EQ(FilesUnder(drivers), std::vector<std::string>({ "ANN.drv", "ANN_Controllers.csc", "PI LOT.drv",
	                                                           "PI LOT_Controllers.csc" }));
}

// A quick race and a championship race left with Escape once the opponents are home, the player
// never over the start line: the results list all eight cars, the player last without a time.
TEST_F(GameNewPlayerWalkTest, ThePlayerWhoNeverStartedIsListedInTheResults)
{
	LoadRacer("RACER", 1);
	Game* g = game();
	Click(g->screens->main_cc->QuickRace);
	ASSERT_EQ(Screen(), "QRCE");
	Click(g->screens->qrace_cc->Start);
	OpponentsFinishWithoutThePlayer();
	ASSERT_EQ(Screen(), "QRES");
	QResCC* qres = g->screens->qres_cc;
	for (int row = 0; row < 8; row++) EXPECT_STRNE(qres->Names[row]->GetTextP(), " ") << row;
	EXPECT_STREQ(qres->Names[7]->GetTextP(), "RACER");
	EXPECT_STREQ(qres->Times[7]->GetTextP(), "--:--:--");
	EXPECT_GT(LitPixelsAsDrawn(qres->Names[7]), 0);   // the row is drawn
	Click(qres->Quit);
	ASSERT_EQ(Screen(), "QRCE");
	Key(ENG_KEY_ESCAPE);
	ASSERT_EQ(Screen(), "MAIN");

	Click(g->screens->main_cc->Champ);
	ASSERT_EQ(Screen(), "CLOD");
	Click(g->screens->c_load_cc->NewButtons[0]);
	ASSERT_EQ(Screen(), "CNEW");
	g->screens->c_new_cc->RaceLength->ChoiceSetSel(0, 1);
	Click(g->screens->c_new_cc->Cont);
	ASSERT_EQ(Screen(), "CRCE");
	Click(g->screens->c_race_cc->Start);
	OpponentsFinishWithoutThePlayer();
	ASSERT_EQ(Screen(), "CRES");
	CResCC* cres = g->screens->c_res_cc;
	for (int row = 0; row < 8; row++) EXPECT_STRNE(cres->Names[row]->GetTextP(), " ") << row;
	EXPECT_STREQ(cres->Names[7]->GetTextP(), "RACER");
	EXPECT_STREQ(cres->Times[7]->GetTextP(), "--:--:--");
	EXPECT_STREQ(cres->Points[7]->GetTextP(), "0");
	EXPECT_EQ(cres->race_points[0], 0);
	EXPECT_GT(LitPixelsAsDrawn(cres->Names[7]), 0);
}

// BACK double-clicked on CREDITS, OPTIONS, LICENSE and OTHER DRIVERS: the first click goes
// back, the second presses nothing on the screen behind (its EXIT lies under the pointer).
TEST_F(GameNewPlayerWalkTest, ADoubleClickOnBackPressesNothingOnTheScreenBehind)
{
	LoadRacer("RACER", 1);
	Game* g = game();
	TarvoScreens* screens = g->screens;
	// The screens' controls are made anew each time a screen opens: looked up when needed.
	struct Case
	{
		const char* screen;
		MWinButton* (*open)(TarvoScreens*);
		MWinButton* (*back)(TarvoScreens*);
		const char* behind;
	};
	const Case cases[] = {
		{ "ABOU", [](TarvoScreens* t) { return t->main_cc->About; },
		  [](TarvoScreens* t) { return t->about_cc->Back; }, "MAIN" },
		{ "OPTS", [](TarvoScreens* t) { return t->main_cc->Options; },
		  [](TarvoScreens* t) { return t->options_cc->Back; }, "MAIN" },
		{ "LICN", [](TarvoScreens* t) { return t->main_cc->ViewLicense; },
		  [](TarvoScreens* t) { return t->license_cc->Back; }, "MAIN" },
		{ "ULOD", [](TarvoScreens* t) { return t->users_cc->Other; },
		  [](TarvoScreens* t) { return t->users_load_cc->Back; }, "USER" },
	};
	for (const Case& c : cases)
	{
		if (std::string(c.behind) == "USER" && Screen() != "USER") Click(screens->main_cc->Driver);
		ASSERT_EQ(Screen(), c.behind);
		bool went_back = false;
		for (int attempt = 0; attempt < 3 && !went_back && !program->IsExiting(); attempt++)
		{
			if (Screen() != c.screen) Click(c.open(screens));
			ASSERT_EQ(Screen(), c.screen);
			const _Dimension* back = c.back(screens)->GetActualArea();
			char move[128];
			snprintf(move, sizeof(move), "mousemove --window %lu %d %d", window_id, (int)(back->x + back->w / 2),
			         (int)(back->y + back->h / 2));
			Xdotool("windowraise " + Window() + " " + move);
			RunFor(0.3);
			Xdotool("click --repeat 2 --delay 60 1");
			RunFor(0.8);
			went_back = Screen() == c.behind;   // clicks lost to another program's window try again
		}
		EXPECT_TRUE(went_back) << c.screen;
		EXPECT_FALSE(program->IsExiting()) << c.screen;
		ASSERT_FALSE(program->IsExiting());
	}
}
}  // namespace
