// The screen manager: the registry's change callbacks run the program's hooks and clear the
// desktop between screens; switches can fade the display out and in.
#include "Engine/MWin/MWinScreens.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngDim.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinDesktop.h"

// Owns an EngScreens registry that it creates here, and registers itself with the MWin.
// SetupAllScreens installs PreChangeCB and PostChangeCB: these run the program's hooks and, when
// leaving a current screen, remove all desktop collections. Start, StartScreen, End, GotoScreen
// and GoBack are wrapped in Fade(-1) and Fade(1), which only draw when fading is on. Most other
// methods forward to the registry and return 0 when it is missing.
MWinScreens::MWinScreens(MWin* mwin, char fade) : m_screens(nullptr), m_fade(fade), m_mwin(mwin)
{
	DebugAssertAlt(mwin != nullptr, ENG_FUNC, "No m_mwinp");
	m_screens = new EngScreens(mwin, this);
	if (mwin) mwin->SetScreens(this);
}

MWinScreens::~MWinScreens()
{
	// The screens are removed before the registry is deleted.
	if (m_screens) m_screens->RemoveAll();
	delete m_screens;
	m_screens = nullptr;
}

EngScreens* MWinScreens::Registry(const char* function)
{
	// The not-set-up error is reported under the caller's function name.
	if (!m_screens) DebugStandardError(function, DEBUG_STD_ERR_NOT_SETUP);
	return m_screens;
}

void MWinScreens::PreChangeCB(MWin* mwin, void* user_data)
{
	DebugAssertAlt(user_data != nullptr, ENG_FUNC, "No user data");
	MWinScreens* self = (MWinScreens*)user_data;
	// When there is no current screen (id 0), the hook is skipped and nothing is cleared.
	if (!self || !self->m_screens || !self->m_screens->GetCurrentScreenID()) return;
	self->PreScreenChangeCB();
	// Collections are removed only after the program's pre-change hook has run.
	if (mwin && mwin->GetDesktop()) mwin->GetDesktop()->RemoveAllCollections();
}

void MWinScreens::PostChangeCB(MWin*, void* user_data)
{
	DebugAssertAlt(user_data != nullptr, ENG_FUNC, "No user data");
	MWinScreens* self = (MWinScreens*)user_data;
	if (!self || !self->m_screens) return;
	self->PostScreenChangeCB(self->m_screens->GetCurrentScreenID());
}

char MWinScreens::SetupAllScreens()
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return 0;
	// Any existing screens are removed before the callbacks are registered and the program adds
	// its own.
	screens->RemoveAll();
	screens->RegisterPreChangeCallback(PreChangeCB);
	screens->RegisterPostChangeCallback(PostChangeCB);
	if (!SetupProgramScreens())
	{
		DebugErrorAlt(ENG_FUNC, "Could not setup program's screens");
		return 0;
	}
	return 1;
}

char MWinScreens::AddScreen(unsigned int id, MWinCollectionController* controller)
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->Add(id, controller) : 0;
}

void MWinScreens::RemoveAllScreens()
{
	if (EngScreens* screens = Registry(ENG_FUNC)) screens->RemoveAll();
}

void MWinScreens::Start(char toolkit_mode)
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return;
	Fade(-1);
	PreScreensStartCB();
	screens->TurnOn(toolkit_mode);
	PostScreensStartCB(screens->GetCurrentScreenID());
	Fade(1);
}

void MWinScreens::StartScreen(unsigned int id, char toolkit_mode)
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return;
	screens->SetCurrentScreenID(id);
	// When the screens are already on, only the current id changes, with no start and no fade.
	if (screens->AreOn()) return;
	Fade(-1);
	PreScreensStartCB();
	screens->TurnOn(toolkit_mode);
	Fade(1);
}

void MWinScreens::StartOrGotoScreen(unsigned int id)
{
	if (AreScreensOn()) GotoScreen(id, nullptr);
	else StartScreen(id, -1);
}

void MWinScreens::End(char toolkit_mode)
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return;
	Fade(-1);
	screens->TurnOff(toolkit_mode);
	// Collections are removed only when the toolkit is on and has a desktop.
	if (m_mwin && m_mwin->IsOn() && m_mwin->GetDesktop()) m_mwin->GetDesktop()->RemoveAllCollections();
	PostScreensFinishCB();
	Fade(1);
}

void MWinScreens::GotoScreen(unsigned int id, void* data)
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return;
	// Any open popup is turned off before the switch.
	if (m_mwin && m_mwin->PopupIsOn())
	{
		DebugErrorAlt(ENG_FUNC, "Called when a popup was on. Turning popup off...");
		m_mwin->PopupTurnOff();
	}
	Fade(-1);
	screens->GotoScreen(id, data);
	Fade(1);
}

void MWinScreens::GoBack()
{
	EngScreens* screens = Registry(ENG_FUNC);
	if (!screens) return;
	Fade(-1);
	screens->GoBack();
	Fade(1);
}

void MWinScreens::ReloadCurrentScreen()
{
	if (EngScreens* screens = Registry(ENG_FUNC)) screens->ReloadCurrentScreen();
}

char MWinScreens::SetCurrentScreen(unsigned int id)
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->SetCurrentScreenID(id) : 0;
}

void MWinScreens::SetPreviousScreen(unsigned int id)
{
	if (EngScreens* screens = Registry(ENG_FUNC)) screens->SetPreviousScreenID(id);
}

void MWinScreens::SetFromScreen(unsigned int id)
{
	if (EngScreens* screens = Registry(ENG_FUNC)) screens->SetFromScreenID(id);
}

unsigned int MWinScreens::GetCurrentScreen()
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->GetCurrentScreenID() : 0;
}

unsigned int MWinScreens::GetPreviousScreen()
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->GetPreviousScreenID() : 0;
}

unsigned int MWinScreens::GetFromScreen()
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->GetFromScreenID() : 0;
}

char MWinScreens::AreScreensOn()
{
	return m_screens ? m_screens->AreOn() : 0;
}

char MWinScreens::AreOn()
{
	return m_mwin && m_mwin->IsOn() && AreScreensOn();
}

char MWinScreens::Tick()
{
	EngScreens* screens = Registry(ENG_FUNC);
	return screens ? screens->Tick() : 0;
}

void MWinScreens::Render(_MWinRenderStage stage)
{
	if (EngScreens* screens = Registry(ENG_FUNC)) screens->Render(stage);
}

void MWinScreens::Fade(char direction)
{
	if (m_fade) DoFade(direction, MWIN_SCREENS_FADE_SECONDS);
}

// One whole frame of the program, darkened by the level, presented at once.
static void MWinScreensDrawFadeFrame(float darkness)
{
	if (eng_main_program) eng_main_program->RenderCB();
	EngDimDarkenScreen(darkness);
	if (eng_main_device) eng_main_device->SwapBuffers();
}

void MWinScreens::DoFade(char direction, double seconds)
{
	// There is no fade when the time is not positive or the frame rate is 1 or less.
	if (seconds <= 0.0 || eng_main_frame_rate <= 1.0f) return;
	char fade_out = direction == -1;
	double start = EngMainUpdateCurrentTime();
	// The first frame is drawn at the starting level and timed to choose the step count; 0.25
	// seconds at 0.01 seconds a frame gives 25 steps of 0.04 each.
	MWinScreensDrawFadeFrame(fade_out ? 0.0f : 1.0f);
	double frame_time = EngMainUpdateCurrentTime() - start;
	if (frame_time <= 0.0) return;
	double wanted = (double)(float)seconds / frame_time;
	// There are no steps when the fade is shorter than one frame or would take over a million
	// frames.
	if (wanted < 1.0 || wanted > 1000000.0) return;
	int steps = (int)wanted;
	double began = EngMainUpdateCurrentTime();
	float level = 0.0f;
	for (int i = 0; i < steps; i++)
	{
		level += 1.0f / (float)steps;
		// Once more than twice the wanted time has passed, the level jumps to full so the fade
		// finishes.
		if (EngMainUpdateCurrentTime() - began > 2.0 * seconds) level = 1.0f;
		if (level > 1.0f) level = 1.0f;
		// Fading out raises the darkness from 0 towards 1; fading in lowers it from 1 towards 0.
		MWinScreensDrawFadeFrame(fade_out ? level : 1.0f - level);
	}
}
