// The drivers: two record slots (slot 0 the current driver, slot 1 a second player's), the
// driver files in the per-user "Drivers" folder, and the list of driver files found there.
#ifndef USERS_CLASS_H
#define USERS_CLASS_H

#include "ALL/Source/Main/UserRecord.h"

class Game;

#define USERS_NUM_SLOTS 2
#define USERS_MAX_FILES 64
#define USERS_PATH_SIZE 1024

class UsersClass
{
public:
	Game* game;
	UserRecord users[USERS_NUM_SLOTS];
	char path[USERS_PATH_SIZE];
	int num_user_files;
	char user_files[USERS_MAX_FILES][USER_NAME_SIZE];

	explicit UsersClass(Game* game);

	void SetDefaults(int slot);
	int GetNumUserFiles(char rescan);
	char LoadMainUser() { return LoadUser(0); }
	char LoadUser(int slot);
	// Loads the driver of that name as the current driver. A driver that does not load leaves
	// the current one exactly as it was, so nothing saves it under the refused name.
	char LoadMainUserNamed(const char* name);
	char CheckIfUserOk(int slot);
	char CheckIfMainUserOk() { return CheckIfUserFileOk(users[0].name); }
	char CheckIfUserFileOk(const char* name);
	char IntegrityCheck(int slot);
	// Puts values that would index past a table or count wrongly back to the new driver's.
	void RepairValues(int slot);
	// Saves the driver file and then the controller file, each whole; 1 when both were saved. A
	// failure keeps the old files and, with tell_player, is shown to the player.
	char SaveMainUser(char tell_player = 1) { return SaveUser(0, tell_player); }
	char SaveUser(int slot, char tell_player = 1);
	// The driver file's path for a name, or with a suffix the ghost file's ("%s%s%s_%s.gho").
	// Names that could lead out of the folder are refused.
	char SetFilename(const char* name, const char* suffix, char create);
	const char* GetFilename(const char* name, const char* suffix, char create);

	// A new driver id, 1 to 30,000.
	static int NewId();
};

#endif
