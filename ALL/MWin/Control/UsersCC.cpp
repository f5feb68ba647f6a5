#include "ALL/MWin/Control/UsersCC.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/UsersClass.h"

#define USERS_CC_MAX_NAME 11

UsersCC::UsersCC(MWinScreens* screens, MWin* mwin, Game* game) : UsersCollectionController(screens, mwin, game)
{
	name[0] = 0;
}

void UsersCC::StartingCB(void*)
{
	UsersClass* users = m_game->users;
	int n = users->GetNumUserFiles(1);
	const char* last = m_game->settings->file.last_driver;
	if (n > 0 && last[0] && users->CheckIfUserFileOk(last)) Continue->SetText2(last);
	else Continue->Hide();
	if (n >= USERS_MAX_FILES) New->Disable();
	else New->Enable();
	if (n == 0) Other->Disable();
	else Other->Enable();
}

char UsersCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == New) NewCB();
	else if (button == Other) OtherCB();
	else if (button == Continue) ContinueCB();
	else if (button == Exit) ExitCB();
	else return 0;
	return 1;
}

void UsersCC::NewCB()
{
	name[0] = 0;
	m_mwin->PopupGetText(nullptr, "ENTER DRIVER NAME", name, USERS_CC_MAX_NAME, NewAfterPopupCB_Static, this);
}

void UsersCC::OtherCB()
{
	m_screens->GotoScreen(USERS_LOAD_SCREEN_ID, nullptr);
}

void UsersCC::ExitCB()
{
	EngMiscCloseProgram();
}

void UsersCC::NewAfterPopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((UsersCC*)user)->NewAfterPopupCB(result);
}

// A name the driver screens can show and the folder can hold as a plain (UTF-8) file name: the
// printable ASCII characters, which the game's font draws, and not blanks alone.
static char UsersCCNameIsUsable(const char* name, size_t length)
{
	char any_letter = 0;
	for (size_t i = 0; i < length; i++)
	{
		unsigned char c = (unsigned char)name[i];
		if (c < 32 || c > 126) return 0;
		if (c != ' ') any_letter = 1;
	}
	return any_letter;
}

// Blanks before and after a name are dropped, so that "ANN " is ANN (and meets the driver ANN
// already there) rather than a second driver shown alike; blanks inside it stay.
static size_t UsersCCTrimName(char* name, size_t length)
{
	size_t start = 0;
	while (start < length && name[start] == ' ') start++;
	while (length > start && name[length - 1] == ' ') length--;
	length -= start;
	memmove(name, name + start, length);
	name[length] = 0;
	return length;
}

void UsersCC::NewAfterPopupCB(char result)
{
	if (result != 1) return;
	size_t length = strnlen(name, sizeof(name));
	if (length >= sizeof(name)) return;
	length = UsersCCTrimName(name, length);
	// Names that could not be a file of the drivers folder are dropped without a word.
	if (length == 0 || length > USERS_CC_MAX_NAME || strchr(name, '/') || name[0] == '.') return;
	if (!UsersCCNameIsUsable(name, length)) return;
	for (size_t i = 0; i < length; i++)
		if (name[i] >= 'a' && name[i] <= 'z') name[i] = (char)(name[i] - 'a' + 'A');
	UsersClass* users = m_game->users;
	const char* file = users->GetFilename(name, nullptr, 0);
	if (!file) return;
	if (EngFileExists(file, 0))
	{
		m_mwin->PopupMessage("DRIVER ALREADY EXISTS",
		                     "CHOOSE ANOTHER DRIVER NAME\n\nOR DELETE THE DRIVER IN THE OTHER DRIVERS MENU.");
		return;
	}
	// The driver being replaced comes back when the new one cannot be saved.
	std::string new_file = file;
	UserRecord* driver = m_game->current_driver;
	UserRecord previous = *driver;
	_InputSavedSettings previous_mapping = m_game->input->saved[0];
	EngSafeStrcpy(driver->name, name, USER_NAME_SIZE);
	users->SetDefaults(0);
	driver->id = UsersClass::NewId();
	if (!users->SaveMainUser(0))
	{
		// A driver that is not on the disk is not created: no file of it is left behind.
		EngFileDeleteIfExists(new_file.c_str(), 0);
		EngFileDeleteIfExists(m_game->input->GetConfigFilename(0, 0), 0);
		*driver = previous;
		m_game->input->saved[0] = previous_mapping;
		m_mwin->PopupMessage("ERROR", "THE DRIVER COULD NOT BE SAVED");
		return;
	}
	EngSafeStrcpy(m_game->settings->file.last_driver, name, USER_NAME_SIZE);
	ContinueCB();
}

void UsersCC::ContinueCB()
{
	if (!m_game->users->LoadMainUserNamed(m_game->settings->file.last_driver))
	{
		m_mwin->PopupMessage("ERROR", "COULD NOT LOAD DRIVER");
		return;
	}
	m_game->AfterUserLoaded();
}
