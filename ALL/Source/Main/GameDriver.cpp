// The driver the game races with until the driver screens exist: the driver played last, or a
// new one named after the login name.
#include "ALL/Source/Main/Game.h"

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"

// A driver name made from the login name as the new-driver screen makes typed names: letters
// upper-cased, at most 11 characters; only letters and digits are kept, so it is a file name.
static void GameDriverNameFromLogin(char* name, int size)
{
	char login[256];
	int n = 0;
	if (EngMiscGetDefaultUsersName(login, sizeof(login)))
		for (const char* c = login; *c && n < USER_NAME_SIZE - 1 && n < size - 1; c++)
		{
			char ch = *c;
			if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 'a' + 'A');
			if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) name[n++] = ch;
		}
	name[n] = 0;
	if (!n) EngSafeStrcpy(name, "PLAYER", size);
}

char Game::LoadOrCreateDriver()
{
	// The driver played last is the one whose file was written last (each exit saves it).
	int count = users->GetNumUserFiles(1);
	int order[USERS_MAX_FILES];
	time_t written[USERS_MAX_FILES];
	for (int i = 0; i < count; i++)
	{
		struct stat st;
		const char* file = users->GetFilename(users->user_files[i], nullptr, 0);
		written[i] = file && stat(file, &st) == 0 ? st.st_mtime : 0;
		int j = i;
		while (j > 0 && written[order[j - 1]] < written[i])
		{
			order[j] = order[j - 1];
			j--;
		}
		order[j] = i;
	}
	UserRecord* driver = &users->users[0];
	for (int i = 0; i < count; i++)
	{
		EngSafeStrcpy(driver->name, users->user_files[order[i]], USER_NAME_SIZE);
		if (users->LoadMainUser())
		{
			driver->times_loaded++;
			DebugInfoAlt(ENG_FUNC, "Driver %s loaded", driver->name);
			return 1;
		}
	}
	char name[USER_NAME_SIZE];
	GameDriverNameFromLogin(name, sizeof(name));
	EngSafeStrcpy(driver->name, name, USER_NAME_SIZE);
	users->SetDefaults(0);
	input->ApplyConfig(0);
	driver->times_loaded = 1;
	const char* file = users->GetFilename(name, nullptr, 0);
	if (file && EngFileExists(file, 0))
	{
		// A file of that name that did not load is kept: this driver races without being saved.
		DebugErrorAlt(ENG_FUNC, "Driver file of %s could not be loaded: racing without saving", name);
		return 1;
	}
	driver->id = UsersClass::NewId();
	if (!users->SaveMainUser()) DebugErrorAlt(ENG_FUNC, "Could not save the new driver %s", name);
	DebugInfoAlt(ENG_FUNC, "New driver %s", name);
	return 1;
}

char Game::LoadLastDriver()
{
	const char* last = settings ? settings->file.last_driver : "";
	const char* file = last[0] ? users->GetFilename(last, nullptr, 0) : nullptr;
	if (file && EngFileExists(file, 0))
	{
		UserRecord* driver = &users->users[0];
		EngSafeStrcpy(driver->name, last, USER_NAME_SIZE);
		if (users->LoadMainUser())
		{
			driver->times_loaded++;
			DebugInfoAlt(ENG_FUNC, "Driver %s loaded", driver->name);
			return 1;
		}
	}
	return LoadOrCreateDriver();
}
