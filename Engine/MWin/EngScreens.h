// The screen registry: every screen by its four-character id, the current one, and where each
// was entered from (a one-step history per screen). Owned and driven by MWinScreens.
#ifndef ENG_SCREENS_H
#define ENG_SCREENS_H

#include "Engine/MWin/EngIndexedList.h"
#include "Engine/MWin/MWinCollectionController.h"

struct _EngScreen
{
	unsigned int id;   // four-character code; 0 is never a screen
	MWinCollectionController* controller;   // not owned
	unsigned int previous_id;   // where its back leads, 0 none
	unsigned int from_id;       // the screen it was last entered from, 0 none
};

typedef void (*ENG_SCREENS_CB)(MWin* mwin, void* user_data);

class EngScreens
{
public:
	EngScreens(MWin* mwin, void* user_data);
	~EngScreens();
	EngScreens(const EngScreens&) = delete;
	EngScreens& operator=(const EngScreens&) = delete;

	void Init() { RemoveAll(); }
	void Exit();
	void RemoveScreen(int index);
	void RemoveAll();

	void RegisterMainTickCallback(ENG_SCREENS_CB cb) { m_main_tick_cb = cb; }
	void RegisterPreChangeCallback(ENG_SCREENS_CB cb) { m_pre_change_cb = cb; }
	void RegisterPostChangeCallback(ENG_SCREENS_CB cb) { m_post_change_cb = cb; }

	char Add(unsigned int id, MWinCollectionController* controller);
	_EngScreen* GetScreenFromID(unsigned int id, int* index);
	char SetCurrentScreenID(unsigned int id);
	char SetPreviousScreenID(unsigned int id);
	char SetFromScreenID(unsigned int id);
	unsigned int GetCurrentScreenID() const { return m_current_id; }
	unsigned int GetPreviousScreenID();
	unsigned int GetFromScreenID();
	void ResetCurrent();
	char AreOn() const { return m_on; }
	int GetNumScreens() const { return m_screens.GetNumEntries(); }

	// Switching; each returns once the new screen has started. StartCurrent gives 1 when
	// started, 0 when refused, -1 when the screen's collection could not be built.
	char StartCurrent(void* data);
	void StopCurrent();
	void TurnOn(char toolkit_mode);
	void TurnOff(char toolkit_mode);
	void GotoScreen(unsigned int id, void* data);
	void GoBack();
	void ReloadCurrentScreen();

	// Per frame.
	char Tick();
	void Render(_MWinRenderStage stage);

private:
	_EngScreen* Current();
	void CallChange(ENG_SCREENS_CB cb);
	void SwitchAndStart(void* data, unsigned int old_id, const _EngScreen& before);

	MWin* m_mwin;
	void* m_user_data;
	EngIndexedList m_screens;
	char m_on;
	unsigned int m_current_id;
	int m_current_index;
	ENG_SCREENS_CB m_main_tick_cb;
	ENG_SCREENS_CB m_pre_change_cb;
	ENG_SCREENS_CB m_post_change_cb;
	// -1 while off, 0 when turned on without starting the toolkit, 1 when turning on started it.
	char m_toolkit_state;
};

#endif
