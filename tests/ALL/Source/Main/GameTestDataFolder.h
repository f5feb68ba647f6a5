// Game tests that run the real Program keep a data folder of their own, holding display
// settings that need no start-up dialog, and play their sounds on OpenAL's null output.
#ifndef GAME_TEST_DATA_FOLDER_H
#define GAME_TEST_DATA_FOLDER_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "Engine/LNX/EngAlert_LNX.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Program.h"

// Makes the folder (named from prefix under the test's own data home), points the game at it
// and saves windowed display settings there. Returns the folder, or "" after a failure.
inline std::string GameTestPrepareDataFolder(const char* prefix)
{
	EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
	setenv("ALSOFT_DRIVERS", "null", 1);
	std::string base = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "/tmp";
	std::string folder = base + "/" + prefix + "XXXXXX";
	if (!mkdtemp(&folder[0]))
	{
		ADD_FAILURE() << "no data folder under " << base;
		return "";
	}
	setenv("XDG_DATA_HOME", folder.c_str(), 1);
	MainSetupMainSettings();
	ResolutionSetDefaultResolution();
	resolution.windowed = 1;
	resolution.ask_for_dialog = 0;
	ResolutionSaveSettings();
	return folder;
}

#endif
