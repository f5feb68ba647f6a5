// The game's side of the interface toolkit: its look before the device exists, and the engine's
// links that wait for a toolkit (device-kind switches, web-link questions, controller
// navigation), installed when the game starts.
#include "ALL/Source/Main/Game.h"

#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinWindow.h"
#include "Multi_Engine/Misc/Various.h"
#include "ALL/MWin/Main/TarvoMWinMain.h"
#include "ALL/Source/Main/Sound.h"

namespace
{
// The layout arrives as a plain 32-bit number and is cast back to the toolkit's layout enum;
// without a toolkit the call does nothing.
void GameMWinSetScreenLayout(MWin* mwin, EngInt32 layout)
{
	if (mwin) mwin->SetScreenLayout((_EngLayout)layout);
}

void GameMWinUpdateOrientation(MWin* mwin)
{
	if (mwin) mwin->UpdateOrientation();
}

// 0 when there is no toolkit, otherwise whatever the toolkit's own popup call returns.
char GameMWinPopupOkCancel(MWin* mwin, const char* title, const char* text, void (*cb)(MWin*, char, void*),
                           void* data)
{
	return mwin ? mwin->PopupOkCancel(title, text, cb, data) : 0;
}

char GameMWinIsOn(MWin* mwin)
{
	return mwin ? mwin->IsOn() : 0;
}

char GameMWinPopupIsOn(MWin* mwin)
{
	return mwin ? mwin->PopupIsOn() : 0;
}

// 1 once the notice is handed to the toolkit, 0 when there is none, so the caller can tell whether
// anything was shown.
char GameMWinNotice(MWin* mwin, const char* title, const char* text)
{
	if (!mwin) return 0;
	mwin->PopupNoticeShowItAndRemoveIt(title, text);
	return 1;
}

// Controller navigation walks the first window of the first collection.
void* GameMWinFirstWindow(MWin* mwin)
{
	// Each step yields null when the step before found nothing, so a missing toolkit, desktop or
	// collection ends navigation with a null window.
	MWinDesktop* desktop = mwin ? mwin->GetDesktop() : nullptr;
	MWinCollection* collection = desktop ? desktop->GetFirstCollection() : nullptr;
	return collection ? collection->GetFirstWindow() : nullptr;
}

// Navigation hands windows and buttons around as void pointers; this cast has no null check, so
// the caller must pass a real window.
void* GameMWinFirstButton(void* window)
{
	return ((MWinWindow*)window)->GetFirstButton();
}

void* GameMWinNextButton(void* button)
{
	MWinButton* b = (MWinButton*)button;
	// The next button is asked of the button's own window; a button without a window ends the walk
	// with null.
	return b->GetWindow() ? b->GetWindow()->GetNextButton(b) : nullptr;
}

char GameMWinIsTabStop(void* button)
{
	return ((MWinButton*)button)->IsATabStop();
}

void GameMWinGetRect(void* button, _Dimension* rect)
{
	MWinButton* b = (MWinButton*)button;
	const _Dimension* actual = b->GetActualArea();
	const _Dimension* orig = b->GetOrigArea();
	*rect = { actual->x, actual->y, orig->w, orig->h };
}

char GameMWinIsActive(void* button)
{
	return ((MWinButton*)button)->IsActive();
}

EngInt32 GameMWinGetKind(void* button)
{
	return ((MWinButton*)button)->GetType();
}

// The engine passes input as three 32-bit integers; the two parameters go into the unions' integer
// members before the toolkit sees them.
void GameMWinProcessInput(MWin* mwin, EngInt32 type, EngInt32 parm1, EngInt32 parm2)
{
	if (!mwin) return;
	EngInputParm1 p1;
	EngInputParm2 p2;
	p1.i = parm1;
	p2.i = parm2;
	mwin->ProcessInput((_EngDesktopInputType)type, p1, p2);
}
}  // namespace

void Game::SetupToolkitSkin()
{
	// The link tables are static so they still exist after this method returns, since the setters
	// below are handed only their addresses.
	static const _EngWhichDeviceToolkitLink which_device = { GameMWinSetScreenLayout, GameMWinUpdateOrientation };
	static const _VariousToolkitLink various = { GameMWinPopupOkCancel, GameMWinIsOn, GameMWinPopupIsOn,
	                                             GameMWinNotice };
	static const _EngInputToolkitLink navigation = { GameMWinFirstWindow, GameMWinFirstButton, GameMWinNextButton,
	                                                 GameMWinIsTabStop,   GameMWinGetRect,     GameMWinIsActive,
	                                                 GameMWinGetKind,     GameMWinProcessInput };
	EngWhichDeviceSetToolkitLink(&which_device);
	VariousSetToolkitLink(&various);
	EngInputSetToolkitLink(&navigation);
	// Toolkit sounds go through the Sound part with the game's sound object as their data, so
	// sound must already exist when this runs.
	mwin->SetSoundPlayCallback(Sound::PlayMWinSound_Static, sound);

	// The game's own toolkit settings are applied first, then read back, changed for the desktop
	// layout and written back whole, so the arrow and checkbox sizes override them.
	TarvoMWinSetMWinSettings(mwin);
	_MWinSettings settings;
	mwin->GetSettings(&settings);
	MWinLayoutSettings& desktop = settings.layouts[ENG_LAYOUT_DESKTOP];
	desktop.arrow_width = 18.0f;
	desktop.arrow_height = 14.0f;
	desktop.arrow_margin = 0.0f;
	desktop.checkbox_width = 20.0f;
	desktop.checkbox_height = 20.0f;
	mwin->SetSettings(&settings);

	mwin->PopupSetupTexturesAndFonts("PopupBack", "PopupBack", "Main", "Main", "Main", 1.0f, 1.0f, 1.0f, 0.7f, 0.9f, 1.0f, 1.0f,
	                                 1.0f, 1.0f, 0.7f, 1.0f, 1.0f, MWIN_TEXT_ALIGN_CENTRE);
	mwin->PopupSetupButtonSizesDesktop(300.0f, 480.0f, 120.0f, 30.0f);
	TarvoMWinSetupTexturesAndTexButs(mwin);
	// The game font is registered only when the toolkit has a font set to register it in.
	if (mwin->GetFonts()) TarvoMWinRegisterMainFont(mwin, &font);
}
