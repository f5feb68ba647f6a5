// The game's entry: the frame runs the program that the game's start-up hooks create.
#include "Engine/LNX/EngWindow_LNX.h"
#include "ALL/Source/Main/Program.h"
#include "Multi_Engine/Updater/Updater.h"

int main(int argc, char** argv)
{
	// The per-user folders, the log and the display settings come first, once per process.
	MainSetupMainSettings();
	// The version check, weekly at start-up and from the settings dialog's button. Only the real
	// game installs it: test programs that start the game never reach the web server.
	UpdaterLinkInstall(UpdaterDoWeeklyVersionCheck, Updater);
	return EngMain_LNX(argc, argv);
}
