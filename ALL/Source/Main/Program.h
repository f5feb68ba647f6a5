// The game's program object: the start-up hooks the frame calls, and the callbacks that run the
// start-up steps and hand every device, tick, render and input callback on to the Game.
#ifndef PROGRAM_H
#define PROGRAM_H

#include <cstdint>

#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"
#include "Multi_Engine/Modules/Resolution.h"

class Game;

class Program : public EngProgram
{
public:
	Game* game;

	Program();
	~Program() override;

	char InitCB(int argc, char** argv) override;
	char PreCreateWindowCB(_EngCreateWindowParms* parms) override;
	char PreDeviceInitCB() override;
	char PostDeviceInitCB() override;
	char CreateGraphicsObjectsCB() override;
	void DestroyGraphicsObjectsCB() override;
	char TickCB() override;
	void RenderCB() override;
	char InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2) override;
	void WindowActivatedCB(char active) override;
	char WindowResizedCB() override;
	void PreDeviceExitCB() override;
	void ExitCB() override;

	char SetupDevice();

private:
	char SetupModules();
	char SetupResolution();
};

extern Program* main_program;
extern _EngCreateWindowParms main_parms;
extern uint64_t program_time_in_ms;

char MainSetupMainSettings();
// The game's pages on the maker's web server (the main menu's and the settings dialog's links).
#define MAIN_HOME_PAGE_PATH "/tarvo/index.html"
#define MAIN_FORUM_PAGE_PATH "/tarvo/forum/index.html"
const char* MainGetResolutionLinkCB(_ResolutionLinkType type);

#endif
