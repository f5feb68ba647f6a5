// The screen registry: every switch stops the old controller, changes the current screen, runs
// the pre-change callback, creates and starts the new controller, then the post-change callback.
#include "Engine/MWin/EngScreens.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"

// Keeps the registered screens, each a four-character id with its controller and two history ids,
// as owned copies in an EngIndexedList, and tracks the current one by both id and list index. A
// switch runs the old controller's RemoveVars, sets the new current screen, calls the pre-change
// callback, builds and starts the new controller in StartCurrent, then calls the post-change
// callback. If the build fails, SwitchAndStart restores the target's history and restarts the
// screen just left. TurnOn and TurnOff also start and stop MWin and remember whether they started
// it; Tick and Render pass frames to the current controller while on.
EngScreens::EngScreens(MWin* mwin, void* user_data)
	: m_mwin(mwin), m_user_data(user_data), m_screens(0), m_on(0), m_current_id(0), m_current_index(-1),
	  m_main_tick_cb(nullptr), m_pre_change_cb(nullptr), m_post_change_cb(nullptr), m_toolkit_state(-1)
{
	if (!mwin) DebugErrorAlt(ENG_FUNC, "No mwinp");
}

EngScreens::~EngScreens()
{
	Exit();
}

void EngScreens::Exit()
{
	RemoveAll();
	ResetCurrent();
	m_on = 0;
}

void EngScreens::RemoveScreen(int index)
{
	_EngScreen* screen = (_EngScreen*)m_screens.GetEntryData(index, nullptr);
	if (!screen) return;
	if (screen->controller)
	{
		// RemoveVars is called only for a controller that reports its screens; the record is then
		// zeroed but stays in the list until RemoveAll clears it.
		if (screen->controller->GetScreens()) screen->controller->RemoveVars();
		else DebugErrorAlt(ENG_FUNC, "Bad controller_p");
	}
	*screen = _EngScreen{ 0, nullptr, 0, 0 };
}

void EngScreens::RemoveAll()
{
	int count = m_screens.GetNumEntries();
	for (int i = 0; i < count; i++) RemoveScreen(i);
	m_screens.RemoveAllEntries();
}

char EngScreens::Add(unsigned int id, MWinCollectionController* controller)
{
	// Ids must be unique; the record is copied into the list, keeping the controller pointer
	// without owning it.
	for (int i = 0; i < m_screens.GetNumEntries(); i++)
		if (((_EngScreen*)m_screens.GetEntryDataQuick(i))->id == id)
		{
			DebugErrorAlt(ENG_FUNC, "Screen [%s] already exists.", EngGetFourCharIDAsString(id));
			return 0;
		}
	_EngScreen screen = { id, controller, 0, 0 };
	if (m_screens.AddEntry(&screen, sizeof(screen)) < 0)
	{
		DebugErrorAlt(ENG_FUNC, "Could not add screen.");
		return 0;
	}
	return 1;
}

_EngScreen* EngScreens::GetScreenFromID(unsigned int id, int* index)
{
	// Id 0 is never looked up and is reported as not found, like any unknown id.
	if (id)
		for (int i = 0; i < m_screens.GetNumEntries(); i++)
		{
			_EngScreen* screen = (_EngScreen*)m_screens.GetEntryDataQuick(i);
			if (screen->id != id) continue;
			if (index) *index = i;
			return screen;
		}
	DebugErrorAlt(ENG_FUNC, "Screen [%s] not found.", EngGetFourCharIDAsString(id));
	return nullptr;
}

_EngScreen* EngScreens::Current()
{
	// A screen is returned only while the id is set and the stored index is within the list.
	if (!m_current_id || m_current_index < 0 || m_current_index >= m_screens.GetNumEntries()) return nullptr;
	return (_EngScreen*)m_screens.GetEntryDataQuick(m_current_index);
}

void EngScreens::ResetCurrent()
{
	m_current_id = 0;
	m_current_index = -1;
}

char EngScreens::SetCurrentScreenID(unsigned int id)
{
	// Cleared first, so an unknown id leaves no current screen rather than the old one.
	ResetCurrent();
	int index = -1;
	if (!GetScreenFromID(id, &index)) return 0;
	m_current_id = id;
	m_current_index = index;
	return 1;
}

char EngScreens::SetPreviousScreenID(unsigned int id)
{
	_EngScreen* current = Current();
	if (!current) return 0;
	// An unknown id is stored as 0 after GetScreenFromID reports it.
	current->previous_id = GetScreenFromID(id, nullptr) ? id : 0;
	return 1;
}

char EngScreens::SetFromScreenID(unsigned int id)
{
	_EngScreen* current = Current();
	if (!current) return 0;
	current->from_id = GetScreenFromID(id, nullptr) ? id : 0;
	return 1;
}

unsigned int EngScreens::GetPreviousScreenID()
{
	_EngScreen* current = Current();
	return current ? current->previous_id : 0;
}

unsigned int EngScreens::GetFromScreenID()
{
	_EngScreen* current = Current();
	return current ? current->from_id : 0;
}

void EngScreens::CallChange(ENG_SCREENS_CB cb)
{
	if (cb) cb(m_mwin, m_user_data);
}

char EngScreens::StartCurrent(void* data)
{
	if (!m_mwin)
	{
		DebugErrorAlt(ENG_FUNC, "No mwinp");
		return 0;
	}
	if (!m_mwin->IsOn())
	{
		DebugErrorAlt(ENG_FUNC, "MWin is not on");
		return 0;
	}
	_EngScreen* current = Current();
	if (!current)
	{
		DebugErrorAlt(ENG_FUNC, "No start screen set.");
		return 0;
	}
	DebugAssertAlt(current->controller != nullptr, ENG_FUNC, "No controller");
	if (!current->controller) return 0;
	MWinCollectionController* controller = current->controller;
	// A screen whose layout could not be built whole is not started: its controller would use
	// controls that do not exist.
	if (!controller->CreateCollection(m_mwin))
	{
		DebugErrorAlt(ENG_FUNC, "Screen [%s] could not be created.", EngGetFourCharIDAsString(m_current_id));
		controller->RemoveVars();
		// -1 tells SwitchAndStart to roll back; the controller's variables are removed so nothing
		// half-built stays.
		return -1;
	}
	// m_on is set only after a successful build.
	m_on = 1;
	controller->StartingCB(data);
	m_mwin->ButtonsChanged();
	return 1;
}

void EngScreens::StopCurrent()
{
	_EngScreen* current = Current();
	if (current && current->controller) current->controller->RemoveVars();
}

void EngScreens::TurnOn(char toolkit_mode)
{
	if (m_on) return;
	char started = 0;
	// toolkit_mode above 0 always starts MWin, below 0 only when it is not already on, and 0
	// never.
	if (m_mwin && (toolkit_mode > 0 || (toolkit_mode < 0 && !m_mwin->IsOn())))
	{
		if (!m_mwin->Startup())
		{
			DebugExitPopup(ENG_FUNC, "Could not start the user interface");
			return;
		}
		started = 1;
	}
	// Used by TurnOff: e.g. TurnOn(-1) with MWin already on stores 0, so a later TurnOff(-1)
	// leaves MWin running.
	m_toolkit_state = started;
	CallChange(m_pre_change_cb);
	StartCurrent(nullptr);
	CallChange(m_post_change_cb);
}

void EngScreens::TurnOff(char toolkit_mode)
{
	if (!m_on) return;
	StopCurrent();
	if (m_toolkit_state == -1) DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
	// Mode 1 or 2 always shuts MWin down, 0 never, below 0 only if TurnOn started it; mode 2 also
	// forgets the current screen.
	char shut_down = toolkit_mode >= 1 || (toolkit_mode < 0 && m_toolkit_state != 0);
	if (shut_down && m_mwin) m_mwin->Shutdown();
	if (toolkit_mode == 2) ResetCurrent();
	m_toolkit_state = -1;
	m_on = 0;
}

void EngScreens::GotoScreen(unsigned int id, void* data)
{
	_EngScreen* target = GetScreenFromID(id, nullptr);
	if (!target) return;
	// Copied before its history changes, so a failed start can restore it.
	_EngScreen before = *target;
	unsigned int old_id = m_current_id;
	StopCurrent();
	SetCurrentScreenID(id);
	// Going forward sets both back and from to the screen left, so GoBack returns there.
	target->previous_id = old_id;
	target->from_id = old_id;
	SwitchAndStart(data, old_id, before);
}

void EngScreens::GoBack()
{
	_EngScreen* current = Current();
	if (!current) return;
	unsigned int left_id = m_current_id;
	_EngScreen* target = GetScreenFromID(current->previous_id, nullptr);
	if (!target) return;
	_EngScreen before = *target;
	StopCurrent();
	SetCurrentScreenID(target->id);
	// Only from_id changes; the target keeps its previous_id, so repeated GoBack calls walk
	// further back.
	target->from_id = left_id;
	SwitchAndStart(nullptr, left_id, before);
}

void EngScreens::SwitchAndStart(void* data, unsigned int old_id, const _EngScreen& before)
{
	CallChange(m_pre_change_cb);
	// Only -1 counts as a failed build; a refusal (0) still runs the post-change callback.
	if (StartCurrent(data) >= 0)
	{
		CallChange(m_post_change_cb);
		return;
	}
	// The new screen could not be built: its history is put back and the screen left starts
	// again, so the player stays where they were.
	_EngScreen* failed = Current();
	if (failed) *failed = before;
	// With no screen to return to, the current screen is cleared and only the pre-change callback
	// runs.
	if (!old_id || !SetCurrentScreenID(old_id))
	{
		ResetCurrent();
		CallChange(m_pre_change_cb);
		return;
	}
	CallChange(m_pre_change_cb);
	StartCurrent(nullptr);
	CallChange(m_post_change_cb);
}

void EngScreens::ReloadCurrentScreen()
{
	// Restarts the same controller without touching its history.
	StopCurrent();
	CallChange(m_pre_change_cb);
	StartCurrent(nullptr);
	CallChange(m_post_change_cb);
	if (m_mwin) m_mwin->ButtonsChanged();
}

char EngScreens::Tick()
{
	if (!m_on) return 0;
	_EngScreen* current = Current();
	if (current && current->controller) current->controller->TickCB();
	// The controller may have ended the screens or the program from its tick.
	if (!eng_main_program || eng_main_program->IsExiting() || !m_on) return 0;
	// The main tick callback runs after the controller's tick, only while on and not exiting; 1
	// means the frame ran.
	if (m_main_tick_cb) m_main_tick_cb(m_mwin, m_user_data);
	if (m_on && m_mwin) m_mwin->Tick2();
	return 1;
}

void EngScreens::Render(_MWinRenderStage stage)
{
	if (!m_on) return;
	_EngScreen* current = Current();
	if (current && current->controller) current->controller->RenderCB(stage);
}
