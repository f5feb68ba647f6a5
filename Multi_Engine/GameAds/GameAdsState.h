// The cross-promotion module's own state, shared by its source files only.
#ifndef GAME_ADS_STATE_H
#define GAME_ADS_STATE_H

#include "Multi_Engine/GameAds/GameAds.h"

// One instance, game_ads, holds the whole table: texts, filenames, vars and info are parallel
// arrays indexed by row number.
struct _GameAdsState
{
	_GameAdsTexts texts[GAME_ADS_NUM_ADS];
	_GameAdsFilenames filenames[GAME_ADS_NUM_ADS];
	_GameAdsVars vars[GAME_ADS_NUM_ADS];
	_GameAdsRowInfo info[GAME_ADS_NUM_ADS];
	char list_loaded;
	int current;
	int* int_variable;
	short* short_variable;
	char links_path[GAME_ADS_PATH_SIZE];
	char from_prog[GAME_ADS_PROG_SIZE];
	char user_name[GAME_ADS_USER_NAME_SIZE];
	char exit_going_online_if_windowed;
	MWin* mwin;
};

extern _GameAdsState game_ads;

// The same range ReadLine enforces on row numbers from the product list.
inline char GameAdsIsRowValid(int row) { return row >= 0 && row < GAME_ADS_NUM_ADS; }

#endif
