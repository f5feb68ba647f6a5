/*
 * Runs the options screen. StartingCB fills each choice and binds it to a field of the driver
 * record or of the global resolution settings, so a change is written at once. ButtonsCallback
 * adds side effects: a volume change is applied to the music, the music switch starts or stops the
 * music, Controls opens its own screen, and Back applies the car set-up before returning.
 */
#include "ALL/MWin/Control/OptionsCC.h"

#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Music.h"
#include "ALL/Source/Main/TarvoScreens.h"

namespace
{
const char* options_numbers[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
const char* options_switch[] = { "OFF", "ON" };
}  // namespace

void OptionsCC::StartingCB(void*)
{
	UserRecord* driver = m_game->current_driver;
	for (MWinButton* choice : { Steering, Accel, Brake, Vol }) choice->ChoiceSetStrings(10, options_numbers);
	for (MWinButton* choice : { Music, StartupWindow, Leaders, LapTime, NumLaps, Pos })
		choice->ChoiceSetStrings(2, options_switch);
	// Every choice here pages with arrows.
	for (MWinButton* choice : { Steering, Accel, Brake, Vol, Music, StartupWindow, Leaders, LapTime, NumLaps, Pos })
		choice->ChoiceUseArrows(1, 0);
	Steering->ChoiceRegisterIntVariable(&driver->steering, 0);
	Accel->ChoiceRegisterIntVariable(&driver->acceleration, 0);
	Brake->ChoiceRegisterIntVariable(&driver->brakes, 0);
	Music->ChoiceRegisterCharVariable(&resolution.music_on, 0);
	Vol->ChoiceRegisterIntVariable(&driver->music_volume_step, 0);
	// The volume cannot change while the music is off.
	if (!resolution.music_on) Vol->Disable();
	StartupWindow->ChoiceRegisterCharVariable(&resolution.ask_for_dialog, 0);
	MWinButton* texts[] = { Leaders, LapTime, NumLaps, Pos };
	// Leaders, LapTime, NumLaps and Pos write race_texts[0] to [3], in that order.
	for (int i = 0; i < 4; i++) texts[i]->ChoiceRegisterCharVariable((char*)&driver->race_texts[i], 0);
	Back->SetEscapeButtonForParentWindow();
}

char OptionsCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Controls) ControlsCB();
	else if (button == Vol) VolCB();
	else if (button == Music) MusicCB();
	else if (button == Back) BackCB();
	else return 0;
	return 1;
}

void OptionsCC::ControlsCB()
{
	m_screens->GotoScreen(CONTROLS_SCREEN_ID, nullptr);
}

void OptionsCC::VolCB()
{
	// Step 0 gives volume 30, and each step adds 10: step 9 gives 120.
	m_game->music->SetVolume(10 * m_game->current_driver->music_volume_step + 30);
}

void OptionsCC::MusicCB()
{
	::Music* music = m_game->music;
	// Reads the value the Music choice has just written through its binding.
	if (resolution.music_on)
	{
		// Switching on runs Pre3dInit, Init and TurnOn in that order; switching off runs TurnOff
		// before Exit.
		music->Pre3dInit();
		music->Init(1);
		music->TurnOn();
		Vol->Enable();
	}
	else
	{
		music->TurnOff();
		music->Exit();
		Vol->Disable();
	}
}

void OptionsCC::BackCB()
{
	// The car is rebuilt from the changed steering, acceleration and brake values before the
	// previous screen returns.
	m_game->levels->SetupUserCar();
	m_screens->GoBack();
}
