// The program's entry to its screens: owns the screen registry, runs the program's hooks around
// every switch, clears the desktop between screens, closes an open popup before a switch and can
// fade the display out and in around it. A program's screen set derives from it.
#ifndef MWIN_SCREENS_H
#define MWIN_SCREENS_H

#include "Engine/MWin/EngScreens.h"

#define MWIN_SCREENS_FADE_SECONDS 0.15

class MWinScreens
{
public:
	MWinScreens(MWin* mwin, char fade);
	MWinScreens(const MWinScreens&) = delete;
	MWinScreens& operator=(const MWinScreens&) = delete;

	// The program's hooks, in slot order.
	virtual char SetupProgramScreens() { return 1; }
	virtual void PreScreensStartCB() {}
	virtual void PostScreensStartCB(unsigned int) {}
	virtual void PreScreenChangeCB() {}
	virtual void PostScreenChangeCB(unsigned int) {}
	virtual void PostScreensFinishCB() {}

	char SetupAllScreens();
	char AddScreen(unsigned int id, MWinCollectionController* controller);
	void RemoveAllScreens();
	void Exit() { RemoveAllScreens(); }

	void Start(char toolkit_mode);
	void StartScreen(unsigned int id, char toolkit_mode);
	void StartOrGotoScreen(unsigned int id);
	void End(char toolkit_mode);
	void GotoScreen(unsigned int id, void* data);
	void GoBack();
	void ReloadCurrentScreen();

	char SetCurrentScreen(unsigned int id);
	void SetPreviousScreen(unsigned int id);
	void SetFromScreen(unsigned int id);
	unsigned int GetCurrentScreen();
	unsigned int GetPreviousScreen();
	unsigned int GetFromScreen();
	char AreScreensOn();
	char AreOn();

	char Tick();
	void Render(_MWinRenderStage stage);

	void Fade(char direction);
	void DoFade(char direction, double seconds);

	MWin* GetMWin() { return m_mwin; }
	EngScreens* GetRegistry() { return m_screens; }

protected:
	// The screen set owns its controllers and deletes itself by its own type.
	~MWinScreens();

private:
	static void PreChangeCB(MWin* mwin, void* user_data);
	static void PostChangeCB(MWin* mwin, void* user_data);
	EngScreens* Registry(const char* function);

	EngScreens* m_screens;
	char m_fade;
	MWin* m_mwin;
};

#endif
