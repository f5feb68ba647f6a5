// Driver records in memory and as driver files: defaults, listing, loading (older shorter files
// included), the integrity check and saving.
#include "ALL/Source/Main/UsersClass.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Input.h"

// Every slot starts zeroed and then defaulted, so each has an empty name and default settings
// before any load; path starts empty.
UsersClass::UsersClass(Game* game_in) : game(game_in), num_user_files(0)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
	path[0] = 0;
	memset(users, 0, sizeof(users));
	memset(user_files, 0, sizeof(user_files));
	for (int slot = 0; slot < USERS_NUM_SLOTS; slot++) SetDefaults(slot);
}

static char UsersValidSlot(int slot)
{
	return slot >= 0 && slot < USERS_NUM_SLOTS;
}

int UsersClass::NewId()
{
	// rand() % 30000 + 1 gives an id from 1 to 30000, never 0, which SaveUser treats as not set.
	return rand() % USER_MAX_ID + 1;
}

void UsersClass::SetDefaults(int slot)
{
	if (!UsersValidSlot(slot))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid User Num %d", slot);
		return;
	}
	UserRecord& u = users[slot];
	char name[USER_NAME_SIZE];
	// The name is kept across the reset: it is copied out, the record zeroed, then the name copied
	// back.
	memcpy(name, u.name, sizeof(name));
	memset(&u, 0, sizeof(u));
	memcpy(u.name, name, sizeof(name));
	u.formulas[0].have_license[0] = 1;
	u.time_trials_ghost = 1;
	for (int i = 0; i < USER_NUM_OPPONENTS; i++) u.quick_race_opponents[i] = 1;
	u.quick_race_laps = 5;
	u.steering = u.acceleration = u.brakes = 9;
	for (int i = 0; i < USER_NUM_RACE_TEXTS; i++) u.race_texts[i] = 1;
	u.music_volume_step = 7;
	u.time_trials_laps = 1;
	// The input settings of the same slot are reset too when the input object exists.
	if (game && game->input) game->input->SetDefaultConfig((char)slot);
}

int UsersClass::GetNumUserFiles(char rescan)
{
	// Without rescan, the last counted number is returned and the folder is not read.
	if (!rescan) return num_user_files;
	num_user_files = 0;
	const char* folder = PrefFolderGetSubFolder("Drivers", 0);
	DIR* dir = folder ? opendir(folder) : nullptr;
	// The count was reset first, so a missing folder reports no files.
	if (!dir) return 0;
	while (struct dirent* entry = readdir(dir))
	{
		if (num_user_files >= USERS_MAX_FILES) break;
		size_t len = strlen(entry->d_name);
		// Names of 5 to 15 characters ending in .drv leave a stem of 1 to 11 characters, which
		// fits the 12-byte name with its zero; Ann.drv gives Ann.
		if (len < 5 || len > 15 || strcmp(entry->d_name + len - 4, ".drv") != 0) continue;
		char name[USER_NAME_SIZE];
		memcpy(name, entry->d_name, len - 4);
		name[len - 4] = 0;
		// A name that could not be loaded again ("..", hidden files) is not offered.
		if (!PrefFolderIsSafeName(name)) continue;
		memcpy(user_files[num_user_files], name, sizeof(name));
		num_user_files++;
	}
	closedir(dir);
	return num_user_files;
}

char UsersClass::CheckIfUserOk(int slot)
{
	if (!UsersValidSlot(slot))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid user num %d", slot);
		return 0;
	}
	return CheckIfUserFileOk(users[slot].name);
}

char UsersClass::CheckIfUserFileOk(const char* name)
{
	// Builds the path into the shared buffer without creating the folder; LoadUser reads that
	// buffer after this check.
	const char* file = GetFilename(name, nullptr, 0);
	if (!file || EngFileLeaveAloneIfUnreadable(file)) return 0;
	if (!EngFileExists(file, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File does not exist <%s>", file);
		return 0;
	}
	// Only a larger file is refused here; a shorter one is an older record and passes.
	if (EngFileGetFileSize(file, 0) > USER_RECORD_SIZE) return 0;
	EngFile f;
	if (!f.OpenForReading(file, 0, 1)) return 0;
	float version = 0.0f;
	char ok = f.Read(&version, sizeof(version), 1);
	f.Close();
	// Only versions 1.2 to 1.4 are accepted, read from the first four bytes.
	return ok && version >= 1.2f && version <= 1.4f;
}

char UsersClass::LoadUser(int slot)
{
	if (!CheckIfUserOk(slot)) return 0;
	// The path buffer holds this driver's file after the check.
	char file[USERS_PATH_SIZE];
	EngSafeStrcpy(file, path, sizeof(file));
	EngUInt32 size = EngFileGetFileSize(file, 0);
	// For a shorter, older file, the bytes it lacks stay zero from the memset below.
	if (size < USER_RECORD_SIZE) DebugInfoAlt(ENG_FUNC, "Converting from old user version");
	else if (size > USER_RECORD_SIZE)
	{
		DebugErrorAlt(ENG_FUNC, "Filesize bigger than current");
		return 0;
	}
	// Read into a spare record so that a failed load leaves the slot's name for the caller.
	UserRecord record;
	memset(&record, 0, sizeof(record));
	EngFile f;
	if (!f.OpenForReading(file, 0, 1)) return 0;
	// The file may have changed since the check: never read more than a record.
	EngUInt32 got = f.FRead(&record, USER_RECORD_SIZE);
	f.Close();
	// The read must match the size measured before opening and must cover at least the version.
	if (got != size || got < sizeof(float))
	{
		DebugErrorAlt(ENG_FUNC, "Problem reading from file [ read %u not %u ]", got, size);
		return 0;
	}
	UserRecord previous = users[slot];
	users[slot] = record;
	if (!IntegrityCheck(slot))
	{
		// A refused record never stays in the slot, where it could be saved over a good file.
		users[slot] = previous;
		return 0;
	}
	RepairValues(slot);
	if (game && game->input) game->input->LoadSettings((char)slot);
	// A record without an id gets one here, since SaveUser refuses to write id 0.
	if (users[slot].id == 0)
	{
		DebugInfoAlt(ENG_FUNC, "Setting user id for user.");
		users[slot].id = NewId();
	}
	return 1;
}

char UsersClass::LoadMainUserNamed(const char* name)
{
	if (!name) return 0;
	// The whole slot 0 record is copied, so a failed load also brings back the previous name.
	UserRecord previous = users[0];
	EngSafeStrcpy(users[0].name, name, USER_NAME_SIZE);
	if (LoadMainUser()) return 1;
	users[0] = previous;
	return 0;
}

char UsersClass::IntegrityCheck(int slot)
{
	if (!UsersValidSlot(slot))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid user num %d", slot);
		return 0;
	}
	const UserRecord& u = users[slot];
	// The name must be non-empty and must end within its 12 bytes.
	if (!u.name[0] || !memchr(u.name, 0, sizeof(u.name)))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid name");
		return 0;
	}
	// Values are read as the screens use them, as indexes: negative ones are as bad as large ones.
	if (u.formula_zzz < 0 || u.formula_zzz > 3)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid formula_zzz %d", u.formula_zzz);
		return 0;
	}
	for (int f = 0; f < USER_NUM_FORMULAS; f++)
	{
		if (u.formulas[f].level_zzz < 0 || u.formulas[f].level_zzz > 4)
		{
			DebugErrorAlt(ENG_FUNC, "Invalid level_zzz %d", u.formulas[f].level_zzz);
			return 0;
		}
		for (int l = 0; l < USER_NUM_LEVELS; l++)
			if (u.formulas[f].have_license[l] > 1)
			{
				DebugErrorAlt(ENG_FUNC, "Invalid have_license [%d:%d:%d]", f, l, u.formulas[f].have_license[l]);
				return 0;
			}
	}
	if (u.time_trials_track < 0 || u.time_trials_track > 5)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid time_trials_track [%d]", u.time_trials_track);
		return 0;
	}
	// Only the name, the formula, the levels, the licence flags and the time-trial track are
	// checked here.
	return 1;
}

char UsersClass::SaveUser(int slot, char tell_player)
{
	if (!UsersValidSlot(slot))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid user num %d", slot);
		return 0;
	}
	UserRecord& u = users[slot];
	if (u.id == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Not saving as user %d id not set", slot);
		return 0;
	}
	// The folder is created if needed, since create is 1.
	const char* file = GetFilename(u.name, nullptr, 1);
	if (!file) return 0;
	// The version is stamped into the slot before writing, so it reads 1.4 in memory after a
	// failed save as well.
	u.version = USER_RECORD_VERSION;
	if (!EngFileSaveWhole(file, &u, USER_RECORD_SIZE))
	{
		if (tell_player) EngFileSaveTellPlayerAbout(file);
		return 0;
	}
	// The driver file is already written when the input settings are saved, so a 0 here can follow
	// a successful driver file.
	if (game && game->input && !game->input->SaveConfigFile((char)slot, tell_player)) return 0;
	return 1;
}

char UsersClass::SetFilename(const char* name, const char* suffix, char create)
{
	// The buffer is cleared first, so any refusal leaves path empty.
	path[0] = 0;
	if (!name || !name[0])
	{
		DebugErrorAlt(ENG_FUNC, "No name");
		return 0;
	}
	// Names come from files and typing: one that is not a plain file name is refused.
	if (strlen(name) >= USER_NAME_SIZE || !PrefFolderIsSafeName(name) || (suffix && !PrefFolderIsSafeName(suffix)))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid name");
		return 0;
	}
	// A suffix means a ghost file in Ghosts named name_suffix.gho, and no suffix means a driver
	// file in Drivers named name.drv; Ann with suffix 3 gives <folder>/Ann_3.gho.
	const char* folder = PrefFolderGetSubFolder(suffix ? "Ghosts" : "Drivers", create);
	if (!folder || !folder[0]) return 0;
	int n = suffix ? snprintf(path, sizeof(path), "%s%s%s_%s.gho", folder, "/", name, suffix)
	               : snprintf(path, sizeof(path), "%s%s%s.drv", folder, "/", name);
	// snprintf returns the full length it wanted, so an n equal to or above the buffer size means
	// the path was cut short.
	if (n < 0 || n >= (int)sizeof(path))
	{
		DebugErrorAlt(ENG_FUNC, "Path too long");
		path[0] = 0;
		return 0;
	}
	return 1;
}

const char* UsersClass::GetFilename(const char* name, const char* suffix, char create)
{
	// The result points into the member buffer, which the next SetFilename call overwrites.
	return SetFilename(name, suffix, create) ? path : nullptr;
}
