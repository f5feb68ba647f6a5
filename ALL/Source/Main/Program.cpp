// The program object and the start-up hooks: per-user folders, display settings, languages,
// then every callback of the frame handed on to the Game.
#include "ALL/Source/Main/Program.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/LNX/EngMiscPlatform_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Misc/Various.h"
#include "Multi_Engine/Modules/Country.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "Multi_Engine/Scores/ScoresSubmit.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/GameSaveLeftovers.h"

#define PROGRAM_GAME_VERSION 1.5f
#define PROGRAM_FILE_VERSION 1.4f

Program* main_program = nullptr;
_EngCreateWindowParms main_parms;
uint64_t program_time_in_ms = 0;

// The game's pages on the maker's web server, whose address is the one the main menu's links use.
static char program_link[VARIOUS_LINK_BUFFER_SIZE];

static const char* const program_dashes =
	"---------------------------------------------------------------------------";

const char* MainGetResolutionLinkCB(_ResolutionLinkType type)
{
	const char* path = type == RESOLUTION_LINK_HOME_PAGE ? MAIN_HOME_PAGE_PATH
	                   : type == RESOLUTION_LINK_FORUMS  ? MAIN_FORUM_PAGE_PATH
	                                                     : nullptr;
	if (!path || !VariousMakeMakerWebSiteLink(program_link, sizeof(program_link), path)) return nullptr;
	return program_link;
}

char MainSetupMainSettings()
{
	static char done = 0;
	if (done) return 1;
	done = 1;
	PrefFolderSetup("Tarvo Tarvo", 1, "LogFile.txt", 1);
	const char* folder = PrefFolderGetMainFolder();
	if (EngMiscGetOsxVersion_LNX_Limited() >= 0x1070 && folder && strstr(folder, "Container"))
		DebugErrorAlt(ENG_FUNC, "Sandbox should not be enabled.");
	ResolutionSetupModule(UPDATER_PROGRAM_TARVO, UPDATER_PROGRAM_TYPE_FULL, PROGRAM_GAME_VERSION,
	                      PROGRAM_GAME_VERSION, MainGetResolutionLinkCB, 0, 1, 1, 0, 0, "Resolution", "License",
	                      "License.txt", "Resolution", "Title.jpg");
	ResolutionLoadSettings();
	return 1;
}

char MainCreateAndInitMainProgram(void* platform, int argc, char** argv, int* exit_code)
{
	MainSetupMainSettings();
	main_program = new Program();
	char result = main_program->Init(platform, argc, argv);
	if (result < 0)
	{
		if (exit_code) *exit_code = 0;
		return 0;
	}
	if (result == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Init Failed");
		if (exit_code) *exit_code = -1;
		return 0;
	}
	return 1;
}

void MainExitAndDeleteMainProgram(char)
{
	if (!main_program) return;
	main_program->Exit(1);
	delete main_program;
	main_program = nullptr;
}

char const* MainGetGameName()
{
	return "Tarvo Tarvo !!!";
}

_EngCreateWindowParms* MainGetCreateWindowParms()
{
	static char set = 0;
	if (!set)
	{
		set = 1;
		EngWindowSetDefaultCreateWindowParms(&main_parms);
	}
	return &main_parms;
}

Program::Program() : game(nullptr)
{
}

Program::~Program()
{
	// Exit normally deletes the game first; this covers a program that never ran.
	delete game;
	game = nullptr;
}

char Program::SetupModules()
{
	const char* language = resolution.language_name[0] ? resolution.language_name : "English";
	// The game runs in English: only "English.txt" is listed.
	if (!EngLanguagesInit("Languages", language, 1)) return 0;
	if (!EngLanguagesInitAddCommonTextsPath()) return 0;
	EngLanguagesInitFinished();
	CountrySetupModule(1, 0, nullptr, nullptr, 0.0f, 0.0f);
	// World-times lines are checked against the country table.
	ScoresMainSetCountryCodeCheck(CountryIsCodeKnown);
	return 1;
}

char Program::SetupDevice()
{
	SetMainDeviceType(ENG_DEVICE_TYPE_GL);
	// Everything is drawn flat, in order: no depth buffer.
	EngWindowAskForDepthBuffer(0);
	return 1;
}

char Program::SetupResolution()
{
	DebugPlainText("Tarvo Tarvo !!!");
	DebugPlainText("%s", program_dashes);
	DebugPlainText("Game Version %0.2f", (double)PROGRAM_GAME_VERSION);
	DebugPlainText("File Version %0.2f", (double)PROGRAM_FILE_VERSION);
	DebugPlainText("%s", program_dashes);
	DebugPlainText("Architecture: Linux [Kernel: 0x%lx (Lim)]", EngMiscGetOsxVersion_LNX_Limited());
	DebugPlainText("%s", program_dashes);
	if (ResolutionDoWeeklyVersionCheck())
	{
		resolution.ask_for_dialog = 1;
		return -1;
	}
	// The start-up settings dialog: on a first start, when asked for, or for an older file.
	if (!ResolutionLoadSettings() || resolution.ask_for_dialog ||
	    !EngMiscFloatsAreNearlyEqual(resolution.settings_version, PROGRAM_GAME_VERSION))
	{
		resolution.ask_for_dialog = 1;
		char result = ResolutionDoDialog();
		if (result < 1) return result;
	}
	// The file on disk asks for the dialog until a normal exit stores the player's choice.
	EngInt8 ask = resolution.ask_for_dialog;
	resolution.ask_for_dialog = 1;
	ResolutionUpdateSettingsFromCurrent();
	ResolutionSaveSettings();
	resolution.ask_for_dialog = ask;
	return 1;
}

char Program::InitCB(int, char**)
{
	GameRemoveSaveLeftovers();
	if (!SetupModules()) return 0;
	// The world-times server and key may be set from outside (see the README).
	ScoresSubmitApplyEnvironmentSettings();
	SetMainDeviceType(ENG_DEVICE_TYPE_GL);
	// Everything is drawn flat, in order: no depth buffer.
	EngWindowAskForDepthBuffer(0);
	char result = SetupResolution();
	if (result < 1) return result;
	game = new Game(this, "Game", 0);
	game->sound_on = resolution.sounds_on ? 1 : 0;
	game->AddResolutionToLogfile(0);
	return 1;
}

char Program::PreCreateWindowCB(_EngCreateWindowParms* parms)
{
	char result = game->PreCreateWindowCB();
	if (result < 1) return result;
	if (parms) parms->anti_aliasing = resolution.windowed ? resolution.windowed_aa : resolution.fullscreen_aa;
	return 1;
}

char Program::PreDeviceInitCB()
{
	return game->Pre3dInitCB();
}

char Program::CreateGraphicsObjectsCB()
{
	return game->CreateGraphicsCB();
}

void Program::DestroyGraphicsObjectsCB()
{
	game->DeleteGraphicsCB();
}

char Program::PostDeviceInitCB()
{
	return game->Post3dInitCB();
}

char Program::WindowResizedCB()
{
	return game->PostResolutionChangeCB();
}

void Program::WindowActivatedCB(char)
{
}

char Program::TickCB()
{
	program_time_in_ms = (uint64_t)(eng_main_current_time * 1000.0);
	if (!eng_main_device) return 0;
	if (!eng_main_window) return 1;
	game->Tick();
	return 1;
}

void Program::RenderCB()
{
	if (eng_main_device) game->Render();
}

char Program::InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2)
{
	if (!eng_main_window) return 0;
	return game->InputCB(type, parm1, parm2);
}

void Program::PreDeviceExitCB()
{
	game->Pre3dExitCB();
}

void Program::ExitCB()
{
	if (!game)
	{
		// Start-up ended before the game existed (the settings window was left, or the start
		// failed): the language texts were set up all the same.
		EngLanguagesExit();
		return;
	}
	game->Post3dExitCB();
	delete game;
	game = nullptr;
}
