// The product table's rows: which take part in paging, the current row and the variables that
// mirror it, and what kind of product a row is.
#include "Multi_Engine/GameAds/GameAds.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/GameAds/GameAdsState.h"

// Zero-initialised: row 0 is current, no variables are bound, and no row is included until
// GameAdsSetupAdsToBeIncluded.
_GameAdsState game_ads = {};
char game_ads_buffer[GAME_ADS_BUFFER_SIZE];

namespace
{
// The maker's flagship desktop product.
#define GAME_ADS_FLAGSHIP_ROW 1

void UpdateVariables()
{
	// Each bound variable is written whenever the current row changes, so the caller's copy
	// follows paging. The short copy is a plain cast.
	if (game_ads.int_variable) *game_ads.int_variable = game_ads.current;
	if (game_ads.short_variable) *game_ads.short_variable = (short)game_ads.current;
}

// Steps from row by step (1 or -1), wrapping, until an included row or 32 steps.
int StepToIncluded(int row, int step)
{
	for (int i = 0; i < GAME_ADS_NUM_ADS; i++)
	{
		// Adding GAME_ADS_NUM_ADS keeps the left side non-negative for a step of -1. For example,
		// row 0 with step -1 gives (0 - 1 + 32) % 32 = 31, and row -1 with step 1 gives 0.
		row = (row + step + GAME_ADS_NUM_ADS) % GAME_ADS_NUM_ADS;
		if (game_ads.vars[row].included) break;
	}
	// With no row included, 32 steps of the same size bring the row back to where it started, and
	// that row is returned.
	return row;
}

}  // namespace

static int ValidCurrent()
{
	if (!GameAdsIsRowValid(game_ads.current))
	{
		DebugErrorAlt(ENG_FUNC, "Bad current ad num: %d.", game_ads.current);
		// A bad current row is reported and reset to 0, so every accessor below indexes the tables
		// in range.
		game_ads.current = 0;
	}
	return game_ads.current;
}

namespace
{

_GameAdsKind CurrentKind()
{
	return game_ads.info[ValidCurrent()].kind;
}
}  // namespace

void GameAdsSetupAdsToBeIncluded()
{
	GameAdsLoadList();
	for (int row = 0; row < GAME_ADS_NUM_ADS; row++)
	{
		// The id checks only report; an out-of-place row is still used as it stands.
		if (game_ads.texts[row].id != row) DebugErrorAlt(ENG_FUNC, "Texts ID for %d is %d", row, game_ads.texts[row].id);
		if (game_ads.filenames[row].id != row)
			DebugErrorAlt(ENG_FUNC, "Filenames ID for %d is %d", row, game_ads.filenames[row].id);
		if (game_ads.vars[row].id != row) DebugErrorAlt(ENG_FUNC, "Vars ID for %d is %d", row, game_ads.vars[row].id);
		game_ads.vars[row].included = 0;
	}
	// On a mobile layout the function returns here, with every row excluded.
	if (EngLayoutsIsMobile(ENG_LAYOUT_UNSET)) return;
	// The desktop set: the desktop products that have a page to open.
	for (int row = 0; row < GAME_ADS_NUM_ADS; row++)
		if (game_ads.info[row].kind == GAME_ADS_KIND_DESKTOP && game_ads.info[row].page[0])
			game_ads.vars[row].included = 1;
	// Row 0 is this game and row 30 a spare.
	game_ads.vars[0].included = 0;
	game_ads.vars[30].included = 0;
}

char GameAdsIncludeAd(int row, char included)
{
	if (!GameAdsIsRowValid(row))
	{
		DebugErrorAlt(ENG_FUNC, "Bad ad id: %d", row);
		return 0;
	}
	// Only the flag changes; the current row is not moved off a row that has just been excluded.
	game_ads.vars[row].included = included;
	return 1;
}

int GameAdsGetNumAdsIncluded()
{
	int count = 0;
	for (int row = 0; row < GAME_ADS_NUM_ADS; row++) count += game_ads.vars[row].included ? 1 : 0;
	return count;
}

char GameAdsIsAdIncluded(int row)
{
	return GameAdsIsRowValid(row) && game_ads.vars[row].included;
}

void GameAdsExitGoingOnlineIfWindowed(char exit_flag)
{
	game_ads.exit_going_online_if_windowed = exit_flag;
}

char GameAdsSetInternetLinksPath(const char* path, const char* from_prog, const char* user_name)
{
	size_t length = path ? strlen(path) : 0;
	// The path must be 5 to 400 characters, fit links_path and end in '/'. For example, "/a/b/" (5
	// characters) passes, while "/a/b" fails.
	if (length < 5 || length > 400 || length >= sizeof(game_ads.links_path) || path[length - 1] != '/')
	{
		DebugErrorAlt(ENG_FUNC, "Invalid path");
		return 0;
	}
	size_t prog = from_prog ? strlen(from_prog) : 0;
	if (prog < 5 || prog > 63)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid from prog");
		return 0;
	}
	EngSafeStrcpy(game_ads.links_path, path, sizeof(game_ads.links_path));
	EngSafeStrcpy(game_ads.from_prog, from_prog, sizeof(game_ads.from_prog));
	// A missing user name, or one too long for the buffer, leaves an empty user name rather than a
	// cut one.
	if (user_name && strlen(user_name) < sizeof(game_ads.user_name))
		EngSafeStrcpy(game_ads.user_name, user_name, sizeof(game_ads.user_name));
	else
		game_ads.user_name[0] = 0;
	return 1;
}

const char* GameAdsGetInternetLinksPath() { return game_ads.links_path; }
const char* GameAdsGetUserName() { return game_ads.user_name; }

_GameAdsTexts* GameAdsGetCurrentGameAdTexts() { return &game_ads.texts[ValidCurrent()]; }
_GameAdsFilenames* GameAdsGetCurrentGameAdFilenames() { return &game_ads.filenames[ValidCurrent()]; }
_GameAdsVars* GameAdsGetCurrentGameAdVars() { return &game_ads.vars[ValidCurrent()]; }

const _GameAdsRowInfo* GameAdsGetRowInfo(int row)
{
	// An invalid row gives null instead of a reported error.
	return GameAdsIsRowValid(row) ? &game_ads.info[row] : nullptr;
}

int GameAdsGetCurGameAd() { return game_ads.current; }

void GameAdsSetCurGameAd(int row)
{
	if (!GameAdsIsRowValid(row))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid ad num %d", row);
		row = 0;
	}
	// Back to the included row before, then on: an excluded row gives way to the next included.
	game_ads.current = StepToIncluded(StepToIncluded(row, -1), 1);
	UpdateVariables();
}

void GameAdsGoToPrevAdNum()
{
	game_ads.current = StepToIncluded(ValidCurrent(), -1);
	UpdateVariables();
}

void GameAdsGoToNextAdNum()
{
	game_ads.current = StepToIncluded(ValidCurrent(), 1);
	UpdateVariables();
}

int GameAdsGoToNextAdNum(int* row)
{
	if (!row) return 0;
	// An out-of-range start becomes -1, so the first step lands on row 0. For example, *row = 40
	// goes to 0 when row 0 is included.
	int start = *row < 0 || *row >= GAME_ADS_NUM_ADS ? -1 : *row;
	*row = StepToIncluded(start, 1);
	return *row;
}

int GameAdsGoToNextAdNum(short* row)
{
	if (!row) return 0;
	int value = *row;
	// Stepping is done on an int copy; the result is then narrowed back into the short.
	GameAdsGoToNextAdNum(&value);
	*row = (short)value;
	return value;
}

void GameAdsSetGameAdIntVariable(int** variable)
{
	// The int variable is bound through a pointer to its pointer. Its current value becomes the
	// current row (0 when invalid), without stepping to an included row.
	game_ads.int_variable = variable ? *variable : nullptr;
	if (game_ads.int_variable)
		game_ads.current = GameAdsIsRowValid(*game_ads.int_variable) ? *game_ads.int_variable : 0;
}

void GameAdsSetGameAdInt16Variable(short** variable)
{
	game_ads.short_variable = variable ? *variable : nullptr;
	if (game_ads.short_variable)
		game_ads.current = GameAdsIsRowValid(*game_ads.short_variable) ? *game_ads.short_variable : 0;
}

char GameAdsIsCurrentAdAnIOSApp()
{
	_GameAdsKind kind = CurrentKind();
	return kind == GAME_ADS_KIND_IOS || kind == GAME_ADS_KIND_IPHONE || kind == GAME_ADS_KIND_IPAD;
}
char GameAdsIsCurrentAdAnIPhoneApp() { return CurrentKind() == GAME_ADS_KIND_IPHONE; }
char GameAdsIsCurrentAdAnIPadApp() { return CurrentKind() == GAME_ADS_KIND_IPAD; }
char GameAdsIsCurrentAdAnAndroidApp() { return CurrentKind() == GAME_ADS_KIND_ANDROID; }
char GameAdsIsCurrentAdABlackBerryApp() { return CurrentKind() == GAME_ADS_KIND_BLACKBERRY; }
char GameAdsIsCurrentAdAnAllInOneAd() { return CurrentKind() == GAME_ADS_KIND_ALL_IN_ONE; }
char GameAdsIsCurrentAdADesktopApp() { return CurrentKind() == GAME_ADS_KIND_DESKTOP; }

const char* GameAdsGetDownloadLinkForCurrentAd() { return nullptr; }
const char* GameAdsGetMacDownloadLinkForCurrentAd() { return nullptr; }
const char* GameAdsGetPcDownloadLinkForCurrentAd() { return nullptr; }

const char* GameAdsGetMacAppStoreIdStrForAd(int row, char report)
{
	if (report) DebugErrorAlt(ENG_FUNC, "No id for ad %d", row);
	return nullptr;
}

const char* GameAdsGetMacAppStoreIdStrForCurrentAd(char report)
{
	return GameAdsGetMacAppStoreIdStrForAd(ValidCurrent(), report);
}

char GameAdsGetUpdaterVarsForCurrentAd(_UpdaterProgramName*)
{
	return 0;
}

int GameAdsGetFlagshipAdNum()
{
	// On a mobile layout this only reports and goes on to the included check below.
	if (EngLayoutsIsMobile(ENG_LAYOUT_UNSET)) DebugErrorAlt(ENG_FUNC, "Not supported");
	if (!game_ads.vars[GAME_ADS_FLAGSHIP_ROW].included)
	{
		DebugErrorAlt(ENG_FUNC, "Ad %d is not included.", GAME_ADS_FLAGSHIP_ROW);
		return -1;
	}
	return GAME_ADS_FLAGSHIP_ROW;
}

void GameAdsSetToolkit(MWin* mwin)
{
	game_ads.mwin = mwin;
}
