// The game object's life cycle, the race link it gives its parts, and the per-frame tick,
// render and input.
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/GameSaveAlert.h"

#include <math.h>

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Platform/Platform.h"
#include "Multi_Engine/Modules/Country.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Splash/Splash.h"
#include "Engine/MWin/MWin.h"
#include "ALL/MWin/Main/TarvoMWinMain.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/MWin/Control/ControlsCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/Graphics.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/Music.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/TimesWorld.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Main/UsersClass.h"
#include "ALL/Source/Traverse/Traverse.h"

Game::Game(Program* program_in, const char* name_in, int)
	: program(program_in), loaded_track(-1), message(0), message_time(0.0f), mwin(nullptr), screens(nullptr),
	  users(nullptr), car(nullptr),
	  drive(nullptr), championship(nullptr), state(nullptr), levels(nullptr), traverse(nullptr), controls(nullptr),
	  input(nullptr), graphics(nullptr), menus(nullptr), sound(nullptr), music(nullptr), settings(nullptr),
	  times_world(nullptr), current_driver(nullptr),
	  game_type(GAME_TYPE_NONE), number_of_cars(1), track(0),
	  ghost(0), sound_on(1), speed_factor(1.0f), race_step(1.0f / 60.0f), accelerate_hint_start(0.0)
{
	DebugAssert(program != nullptr, ENG_FUNC, "no program");
	EngSafeStrcpy(name, name_in && name_in[0] ? name_in : "Game", sizeof(name));
	TrackInfoInitVars(0);

	mwin = new MWin(this);
	screens = new TarvoScreens(this, mwin);
	sound = new Sound(this);
	car = new Car(this);
	controls = new Controls(this);
	input = new Input(this);
	users = new UsersClass(this);
	current_driver = &users->users[0];
	drive = new Drive(this);
	championship = new ChampClass(this);
	state = new StateClass(this);
	levels = new Levels(this);
	traverse = new Traverse(this);
	graphics = new Graphics(this);
	menus = new Menus(this);
	music = new Music(this);
	settings = new SettingsClass(this);
	times_world = new TimesWorld(this);
	// The time-trial screen chooses the world list and shows its messages.
	times_world->SetTrialLink(screens->ttrial_cc);
	GameSaveAlertInstall(this);
}

Game::~Game()
{
	// The toolkit goes last and closes an open popup on its way, which plays a sound: not
	// through the sound part, gone by then.
	if (mwin) mwin->SetSoundPlayCallback(nullptr, nullptr);
	GameSaveAlertInstall(nullptr);
	delete times_world;
	times_world = nullptr;
	delete settings;
	settings = nullptr;
	delete music;
	music = nullptr;
	delete sound;
	sound = nullptr;
	delete graphics;
	graphics = nullptr;
	delete menus;
	menus = nullptr;
	delete input;
	input = nullptr;
	delete controls;
	controls = nullptr;
	delete traverse;
	traverse = nullptr;
	delete levels;
	levels = nullptr;
	delete state;
	state = nullptr;
	delete championship;
	championship = nullptr;
	delete drive;
	drive = nullptr;
	delete car;
	car = nullptr;
	current_driver = nullptr;
	delete users;
	users = nullptr;
	delete screens;
	screens = nullptr;
	delete mwin;
	mwin = nullptr;
}

TarvoScreens* Game::GetScreens()
{
	DebugAssert(screens != nullptr, ENG_FUNC, "No screens");
	return screens;
}

// ---- Device and program callbacks ----

char Game::Pre3dInitCB()
{
	SetupToolkitSkin();
	music->Pre3dInit();
	sound->Init();
	input->Init();
	settings->Pre3dInit();
	return 1;
}

char Game::CreateGraphicsCB()
{
	SplashCreateGraphics();
	CountryCreateGraphics();
	CountryCreateGraphicsIfNeeded(mwin);
	PlatformCreateGraphics();
	if (!graphics->Create()) return 0;
	if (eng_main_window) eng_main_window->TurnOffCursor();
	EngFontShowCharWarnings(0);
	if (!TarvoMWinCreateFontApart(0, TARVO_MWIN_FONT_FILE, &font)) return 0;
	mwin->CreateGraphicsObjects();
	// The cross-promotion screen's pictures, when it shows.
	screens->CreateGraphics();
	menus->ReloadTrackPicsAfterDeviceRebuild();
	if (eng_main_window)
	{
		if (mwin->IsOn()) eng_main_window->TurnOnCursor();
		else eng_main_window->TurnOffCursor();
	}
	return mwin->IsOn() ? CreateMenuGraphics() : 1;
}

char Game::CreateMenuGraphics()
{
	if (!menu_background.IsOk())
	{
		if (!menu_background.LoadFromJpegFile("MenuBg.jpg", 0, ENG_TGA_ALPHA_OPAQUE))
		{
			DebugErrorAlt(ENG_FUNC, "Could not load background texture");
			return 0;
		}
		menu_background.PositionRatioed(0.0f, 0.0f, 640.0f, 480.0f);
		menu_background_cache.Invalidate();
	}
	if (eng_main_window_windowed && !window_corner.IsOk() && window_corner.LoadFromTgaFile("WinCorner.tga", 1, ENG_TGA_ALPHA_FROM_FILE))
	{
		float w = 14.0f / eng_main_window_x_ratio, h = 14.0f / eng_main_window_y_ratio;
		window_corner.PositionRatioed(640.0f - w, 480.0f - h, w, h);
	}
	return 1;
}

// A race has no use for the menus' pictures: they go when the menus end, and the next start of
// the menus (or of a screen with flags) loads them again.
void Game::DestroyMenuGraphics()
{
	menu_frame.Destroy();
	menu_background_cache.Destroy();
	menu_background.Destroy();
	CountryDestroyGraphics();
	EngMiscGiveBackFreedMemory();
}

void Game::DeleteGraphicsCB()
{
	menus->FreeTrackPicsForDeviceRebuild();
	graphics->Destroy();
	menu_frame.Destroy();
	menu_background_cache.Destroy();
	menu_background.Destroy();
	mwin->DestroyGraphicsObjects();
	window_corner.Destroy();
	PlatformDestroyGraphics();
	CountryDestroyGraphics();
	SplashDestroyGraphics();
	screens->DestroyGraphics();
	font.Destroy();
}

char Game::Post3dInitCB()
{
	AddResolutionToLogfile(1);
	if (!settings->Load()) settings->SetDefaults();
	if (!CreateMenuGraphics()) return 0;
	screens->SetupAllScreens();
	music->Init(1);
	SetupSplash();
	PostResolutionChangeCB();
	StartSplash();
	start_finished = 1;
	return 1;
}

void Game::AfterUserLoaded()
{
	current_driver->times_loaded++;
	screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
	AskForCountryIfNeeded();
}

char Game::PostResolutionChangeCB()
{
	if (mwin->IsOn())
	{
		CreateMenuGraphics();
		// The screen on show takes the window's new shape at once, not at the next screen.
		mwin->FollowWindowSize();
	}
	if (eng_main_device)
	{
		eng_main_device->TurnOffDepthBufferIfNeeded();
		eng_main_device->UseDepthBuffer(0);
		if (!eng_main_device->Is2dPrepared()) eng_main_device->PrepareFor2D(1);
	}
	if (loaded_track >= 0) LoadTrack();
	// A full-screen switch uses up the window's toggle values: give it both saved modes again, so
	// the next Ctrl+Shift+F goes back to the saved window size and place.
	ResolutionSetupFullscreenToggleVars();
	return LoadCars();
}

void Game::AddResolutionToLogfile(char n)
{
	static const char* const dashes = "--------------------------------------------------------------------";
	DebugPlainText("%s", dashes);
	DebugPlainText("RESOLUTION%d: [Windowed: %d  W:%d  H:%d  B:%d  F:%d  AA:%d]", n + 1, (int)eng_main_window_windowed,
	               (int)eng_main_window_width, (int)eng_main_window_height, (int)eng_main_window_bitdepth,
	               (int)eng_main_window_frequency, (int)eng_main_window_aa);
	DebugPlainText("%s", dashes);
}

void Game::Pre3dExitCB()
{
	input->ReleaseDevices();
	input->Exit();
	if (current_driver->id != 0) users->SaveMainUser();
	// A start that failed (no display context, say) never read "Settings.dat": saving would
	// put the defaults over the player's times.
	if (start_finished) settings->Save();
	sound->StopCarEngines();
	sound->Exit();
	music->Exit();
	SplashExit();
	// A normal exit stores the player's display choice, including whether to ask again. After
	// a failed start the file keeps asking for the settings window, so the player can change
	// what failed.
	if (!start_finished)
	{
		DebugInfo("The start did not finish: the settings window shows at the next start");
		return;
	}
	ResolutionUpdateSettingsFromCurrent();
	ResolutionSaveSettings();
}

void Game::Post3dExitCB()
{
	EngLanguagesExit();
}

// ---- Tick ----

void Game::Tick()
{
	mwin->Tick2();
	if (mwin->IsOn()) TickMWinOnCB();
	else TickMWinOffCB();
}

void Game::TickMWinOnCB()
{
	screens->Tick();
	music->Tick();
	input->Loop();
	GameSaveAlertTick(this);
}

void Game::TickMWinOffCB()
{
	if (SplashTick()) return;
	race_step = eng_main_frames_per_second;
	speed_factor = race_step * levels->race_speed_factor;
	music->Tick();
	state->Tick();
	// The devices are taken over from the start: reading them through the countdown keeps a
	// held key's repeats from filling the key queue, where a key's release could be lost.
	if (state->state == STATE_WAITING || state->state == STATE_COUNTDOWN) input->Loop();
	if (state->state != STATE_RACING) return;
	input->Loop();
	RaceInSteps(eng_main_frames_per_second);
	if (eng_key_down[ENG_KEY_ESCAPE] >= 2)
	{
		eng_key_down[ENG_KEY_ESCAPE] = 0;
		PauseRace();
		return;
	}
	// Whoever has opened the controller mapping screen knows how to accelerate.
	if (!controls->speed_input_used && !screens->controls_cc->visited)
	{
		if (accelerate_hint_start == 0.0) accelerate_hint_start = eng_main_current_time;
		else if (eng_main_current_time - accelerate_hint_start > 5.0) ShowInGameMessage(GAME_MESSAGE_ACCELERATE, 1.0f);
	}
}

// A long frame (a stall, a window being dragged) is raced in steps no longer than a normal frame,
// so the race keeps real time and no car jumps through a wall in one move. Stalls beyond ten
// seconds are not made up, so a very long one cannot hold the game up in turn.
void Game::RaceInSteps(float frame_seconds)
{
	const float normal_step = 1.0f / 60.0f;
	const int max_steps = 600;
	// A frame of a whole number of normal steps (give or take rounding) is raced in that many.
	int steps = frame_seconds > normal_step ? (int)ceilf(frame_seconds / normal_step - 0.001f) : 1;
	if (steps > max_steps) steps = max_steps;
	float step = frame_seconds > normal_step ? frame_seconds / (float)steps : frame_seconds;
	if (step > normal_step) step = normal_step;
	for (int i = 0; i < steps && state->state == STATE_RACING && !mwin->IsOn(); i++)
	{
		race_step = step;
		speed_factor = step * levels->race_speed_factor;
		controls->Tick(0);
		car->Tick();
	}
	race_step = frame_seconds;
	speed_factor = frame_seconds * levels->race_speed_factor;
}

// ---- Render ----

void Game::Render()
{
	if (!eng_main_device || !eng_main_device->BeginRendering()) return;
	if (mwin->IsOn())
		menu_frame.Render(DrawMenuFrame_Static, this);
	else
	{
		eng_main_device->ClearScreenBuffer();
		eng_main_device->PrepareFor2DIfNeeded(1);
		RenderMWinOffCB();
	}
	eng_main_device->EndRendering();
}

// The menus' controls and texts, blended over the background, cost a software renderer more
// than a whole race frame; the menus mostly stand still, so a frame that would come out as the
// one kept is put back whole instead (EngStillFrame).
void Game::DrawMenuFrame_Static(void* game)
{
	static_cast<Game*>(game)->RenderMenuFrame();
}

void Game::RenderMenuFrame()
{
	eng_main_device->ClearScreenBuffer();
	eng_main_device->PrepareFor2DIfNeeded(1);
	RenderMWinOnPreMWinCB();
	mwin->RenderMain();
	screens->Render(MWIN_RENDER_STAGE_POST_WINDOWS);
	mwin->RenderPopups();
	RenderMWinOnPostMWinPopups();
}

void Game::RenderMWinOnPreMWinCB()
{
	if (screens->GetCurrentScreen() == GAME_ADS_SCREEN_ID) return;   // the screen buffer is cleared already
	if (menu_background.IsOk()) DrawMenuBackground();
	screens->Render(MWIN_RENDER_STAGE_PRE_MWIN);
}

// Scaling the whole picture costs a full pass of the renderer's general path: it is drawn once
// and copied after. The menus and the race never draw in the same frame, so only one
// window-size copy is held: the menus let the track's go here, and the menus' own goes with
// their pictures when they end (DestroyMenuGraphics).
void Game::DrawMenuBackground()
{
	graphics->track_cache.Destroy();
	if (menu_background_cache.Draw(0)) return;
	menu_background.Draw();
	menu_background_cache.Capture(0);
}

void Game::RenderMWinOnPostMWinPopups()
{
	screens->Render(MWIN_RENDER_STAGE_POST_POPUPS);
	if (eng_main_window_windowed) DrawMacWindowCorner();
}

void Game::DrawMacWindowCorner()
{
	if (!window_corner.IsOk() || !eng_main_device->Is2dPrepared()) return;
	eng_main_device->EnableBlendingType(0);
	window_corner.Draw();
	eng_main_device->DisableBlending();
}

void Game::RenderMWinOffCB()
{
	if (SplashRender(0)) return;
	car->Render();
	state->Render();
	RenderInGameMessage();
}

void Game::RenderInGameMessage()
{
	if (message_time <= 0.0f) return;
	if (font.IsCreated() && message >= GAME_MESSAGE_ACCELERATE && message <= GAME_MESSAGE_TOO_SLOW)
	{
		float alpha = message_time < 1.0f ? message_time : 1.0f;
		EngFontPrepareForDrawing(1);
		if (message == GAME_MESSAGE_ACCELERATE)
		{
			font.SetColour(1.0f, 1.0f, 1.0f, alpha);
			font.SetScale(2.0f, 2.0f);
			font.DrawStringAlign(320.0f, 240.0f, 1, 1, "PRESS 'A' TO ACCELERATE", 0);
		}
		else if (message == GAME_MESSAGE_TEST_PASSED)
		{
			font.SetColour(0.498f, 1.0f, 0.498f, alpha);
			font.SetScale(1.5f, 1.5f);
			font.DrawStringAlign(320.0f, 255.0f, 1, 1, "TEST PASSED!", 0);
			font.SetColour(0.8f, 0.7404f, 0.7122f, alpha);
			font.SetScale(0.9f, 1.2f);
			font.DrawStringAlign(320.0f, 290.0f, 1, 1, "PRESS \"ESCAPE\" TO CONTINUE.", 0);
		}
		else
		{
			font.SetColour(1.0f, 0.2824f, 0.2353f, alpha);
			font.SetScale(1.5f, 1.5f);
			font.DrawStringAlign(320.0f, 270.0f, 1, 1, "TOO SLOW!", 0);
		}
		EngFontRestoreAfterDrawing();
	}
	message_time -= eng_main_frames_per_second;
}

// ---- Input ----

char Game::InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2)
{
	// While a race runs the toolkit is off and the game polls the input devices itself.
	return mwin->ProcessInput(type, parm1, parm2);
}

void Game::ShowInGameMessage(int message_in, float seconds)
{
	message = message_in;
	message_time = seconds;
}

// ---- The race link ----

int Game::GetDriverLevel(int formula)
{
	if (formula < 0 || formula > 3) return 0;
	return current_driver->formulas[formula].level_zzz;
}

void Game::InitCarSize()
{
	car->InitCarSize(0.0f);
}

float Game::GetCarScale()
{
	return car->scale;
}

void Game::SetCarParms(int car_num, const _LevelsCarParms* parms)
{
	car->SetParms(car_num, parms);
}

unsigned long long Game::GetTimeInMs()
{
	return program_time_in_ms;
}

float Game::GetFrameTimeStep()
{
	return race_step;
}

const TrackInfo* Game::GetTrackInfo()
{
	return TrackInfoGetRow(track);
}

const char* Game::GetUserFilename(const char* user, const char* suffix, char create)
{
	return users->GetFilename(user, suffix, create);
}

void Game::SoundPlay(int number) { sound->Play(number); }
void Game::SoundSetVolume(int number, float volume) { sound->SetVolume(number, volume); }
void Game::SoundUpdateCarEngineForSpeed(char car_num, char force) { sound->UpdateCarEngineForSpeed(car_num, force); }
void Game::SoundSetCarEngineVolume(char car_num, float volume) { sound->SetCarEngineVolume(car_num, volume); }
void Game::SoundStopCarEngine(char car_num) { sound->StopCarEngine(car_num); }
void Game::SoundRumble(char car_num, char on) { sound->Rumble(car_num, on); }
void Game::SoundUpdateCarPos(char car_num) { sound->UpdateCarPos(car_num); }
void Game::SoundHitWall(char car_num) { sound->HitWall(car_num); }
void Game::SoundHitCar(char car_num) { sound->HitCar(car_num); }
