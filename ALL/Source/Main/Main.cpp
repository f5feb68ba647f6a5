// The game's entry: the frame runs the program that the game's start-up hooks create.
#include "Engine/LNX/EngWindow_LNX.h"
#include "ALL/Source/Main/Program.h"

int main(int argc, char** argv)
{
	// The per-user folders, the log and the display settings come first, once per process.
	MainSetupMainSettings();
	return EngMain_LNX(argc, argv);
}
