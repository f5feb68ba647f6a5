/*
 * Walks a fixed table that pairs each save folder with the shell patterns of the game's own files
 * there. For each row it resolves the folder's path and passes that path and the patterns to the
 * engine's leftover remover.
 */
#include "ALL/Source/Main/GameSaveLeftovers.h"

#include "Engine/ALL/EngFileSave.h"
#include "Multi_Engine/Misc/PrefFolder.h"

namespace
{
struct LeftoverFolder
{
	const char* sub_folder;   // nullptr: the data folder itself
	const char* const* names; // the game's own files there, as shell patterns
	int count;
};

const char* const main_files[] = {"Settings.dat", "Resolution.dat"};
const char* const driver_files[] = {"*.drv", "*_Controllers.csc", "*_Champ[0-7].tch"};
const char* const ghost_files[] = {"*.gho"};
const char* const score_files[] = {"*.sco"};

// Each count must match the length of its pattern array, since the remover is given only the
// pointer and the count.
const LeftoverFolder leftover_folders[] = {
	{nullptr, main_files, 2},
	{"Drivers", driver_files, 3},
	{"Ghosts", ghost_files, 1},
	{"Scores", score_files, 1},
};
} // namespace

void GameRemoveSaveLeftovers()
{
	for (const LeftoverFolder& folder : leftover_folders)
	{
		const char* path = folder.sub_folder ? PrefFolderGetSubFolder(folder.sub_folder, 0) : PrefFolderGetMainFolder();
		EngFileSaveRemoveLeftovers(path, folder.names, folder.count);
	}
}
