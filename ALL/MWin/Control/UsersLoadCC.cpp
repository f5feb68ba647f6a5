/*
 * A screen that lets the player choose a driver from the saved driver files, then load or delete
 * that driver. A choice button shows the names in users->user_files through FillUserChoiceCB, and
 * the chosen index is written straight into selected. Load hands the loaded driver to the game.
 * Delete asks first, then removes the file and clears the current driver and the last-driver
 * setting when they carry that name. When no files remain the screen goes back; otherwise the
 * choice is rebuilt with the first driver selected.
 */
#include "ALL/MWin/Control/UsersLoadCC.h"

#include <string.h>

#include "Engine/ALL/EngFile.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"

UsersLoadCC::UsersLoadCC(MWinScreens* screens, MWin* mwin, Game* game)
	: UsersLoadCollectionController(screens, mwin, game), selected(0)
{
}

// Run on entry and again after each delete, so the choice's count and the selection, reset to 0,
// follow the files on disk.
void UsersLoadCC::StartingCB(void*)
{
	selected = 0;
	int n = m_game->users->GetNumUserFiles(1);
	User->ChoiceUseArrows(1, 0);
	User->ChoiceSetStringsCallback(n, FillUserChoiceCB_Static, this);
	User->ChoiceRegisterIntVariable(&selected, 0);
	Back->SetEscapeButtonForParentWindow();
}

char UsersLoadCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Load) LoadCB();
	else if (button == Delete) DeleteCB();
	else if (button == Back) BackCB();
	else return 0;
	return 1;
}

// Guards every use of selected: with no driver files, index 0 fails, so Load and Delete do
// nothing.
char UsersLoadCC::SelectedIsValid()
{
	return selected >= 0 && selected < m_game->users->num_user_files;
}

void UsersLoadCC::LoadCB()
{
	if (!SelectedIsValid()) return;
	UsersClass* users = m_game->users;
	if (!users->LoadMainUserNamed(users->user_files[selected]))
	{
		m_mwin->PopupMessage("ERROR LOADING DRIVER", "COULD NOT LOAD DRIVER FILE");
		return;
	}
	m_game->AfterUserLoaded();
}

void UsersLoadCC::DeleteCB()
{
	// Checked as loading checks it: no driver files, no question.
	if (!SelectedIsValid()) return;
	char text[128];
	snprintf(text, sizeof(text), "ARE YOU SURE YOU WISH TO DELETE DRIVER \"%s\" ?",
	         m_game->users->user_files[selected]);
	m_mwin->PopupOkCancel("DELETE DRIVER", text, AfterDeletePopupCB_Static, this);
}

void UsersLoadCC::BackCB()
{
	m_screens->GoBack();
}

void UsersLoadCC::AfterDeletePopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((UsersLoadCC*)user)->AfterDeletePopupCB(result);
}

void UsersLoadCC::AfterDeletePopupCB(char result)
{
	// The selection is checked again, because the list can change while the question is up.
	if (result != 1 || !SelectedIsValid()) return;
	UsersClass* users = m_game->users;
	char deleted[USER_NAME_SIZE];
	// The name is copied before the file goes, since the count taken below may change user_files.
	memcpy(deleted, users->user_files[selected], USER_NAME_SIZE);
	const char* file = users->GetFilename(deleted, nullptr, 0);
	if (file && EngFileExists(file, 0)) EngFileDelete(file, 1);
	// The loaded driver is saved at exit: once deleted it must not be, or its file comes back.
	UserRecord* driver = m_game->current_driver;
	if (strncmp(driver->name, deleted, USER_NAME_SIZE) == 0)
	{
		driver->id = 0;
		driver->name[0] = 0;
	}
	char* last = m_game->settings->file.last_driver;
	if (strncmp(last, deleted, USER_NAME_SIZE) == 0) last[0] = 0;
	// With no drivers left there is nothing to choose, so the screen goes back; otherwise
	// StartingCB rebuilds the choice at the first driver.
	if (users->GetNumUserFiles(1) == 0) m_screens->GoBack();
	else StartingCB(nullptr);
}

const char* UsersLoadCC::FillUserChoiceCB_Static(int index, MWinButton*, void* user)
{
	return user ? ((UsersLoadCC*)user)->FillUserChoiceCB(index) : "";
}

const char* UsersLoadCC::FillUserChoiceCB(int index)
{
	UsersClass* users = m_game->users;
	// Out-of-range indexes give "", so the choice never reads past the file list.
	return index >= 0 && index < users->num_user_files ? users->user_files[index] : "";
}
