// The maker's other products for the cross-promotion screen: the product table (read from the
// resources' product list), which rows take part in paging, the current row, the two pictures of
// the current row and the web links of a product.
#ifndef GAME_ADS_H
#define GAME_ADS_H

#include "Engine/ALL/EngTypes.h"
#include "Multi_Engine/Modules/UpdaterLink.h"

class EngTexture;
class MWin;

#define GAME_ADS_NUM_ADS 32
#define GAME_ADS_TITLE_SIZE 32
#define GAME_ADS_DESC_SIZE 80
#define GAME_ADS_FILENAME_SIZE 32
#define GAME_ADS_PAGE_SIZE 32
#define GAME_ADS_CODE_SIZE 32
#define GAME_ADS_PATH_SIZE 256
#define GAME_ADS_PROG_SIZE 64
#define GAME_ADS_USER_NAME_SIZE 80
#define GAME_ADS_BUFFER_SIZE 512

// The product list among the resources, and the links of this build.
#define GAME_ADS_LIST_FILE "GameAds/Products.txt"
#define GAME_ADS_LINKS_PATH "/tarvo/iga/"
#define GAME_ADS_PROGRAM_NAME "Tarvo_LNX"
#define GAME_ADS_TELL_A_FRIEND_PATH "/cgi-bin/common/friend/ShowTellAFriend.cgi"

enum _GameAdsKind : EngInt32
{
	GAME_ADS_KIND_NONE = 0,   // a row the list did not fill
	GAME_ADS_KIND_DESKTOP,    // Mac and PC
	GAME_ADS_KIND_IPHONE,
	GAME_ADS_KIND_IPAD,
	GAME_ADS_KIND_IOS,        // iPhone or iPad
	GAME_ADS_KIND_ANDROID,
	GAME_ADS_KIND_BLACKBERRY,
	GAME_ADS_KIND_ALL_IN_ONE,
};

struct _GameAdsTexts
{
	EngInt32 id;
	char title_caps[GAME_ADS_TITLE_SIZE];
	char title[GAME_ADS_TITLE_SIZE];
	char desc[3][GAME_ADS_DESC_SIZE];
};

struct _GameAdsFilenames
{
	EngInt32 id;
	char pic1[GAME_ADS_FILENAME_SIZE];
	char pic2[GAME_ADS_FILENAME_SIZE];  // empty for a product shown with one picture
	char unused_flag;
	char low_res_on_handhelds;
	float scale_w, scale_h;             // 0 or less, or exactly 1: no scaling
};

struct _GameAdsVars
{
	EngInt32 id;
	char included;       // takes part in paging
	char pic_has_alpha;  // the first picture came from a PNG or GIF file
};

// The per-row attributes that are not shown.
struct _GameAdsRowInfo
{
	_GameAdsKind kind;
	char page[GAME_ADS_PAGE_SIZE];             // the product's page name, "" for none
	char tell_a_friend[GAME_ADS_CODE_SIZE];    // "All" for a row without its own code
};

// The shared text buffer (the time-trial screen borrows it too).
extern char game_ads_buffer[GAME_ADS_BUFFER_SIZE];

// ---- The product list ----
// Reads the list text into the tables (rows it does not name stay empty): the number of rows read.
int GameAdsParseList(const char* text);
// Reads the list file of the resources once; 1 when the tables hold a list.
char GameAdsLoadList();
void GameAdsClearList();

// ---- Rows and paging ----
void GameAdsSetupAdsToBeIncluded();
char GameAdsIncludeAd(int row, char included);
int GameAdsGetNumAdsIncluded();
char GameAdsIsAdIncluded(int row);
void GameAdsExitGoingOnlineIfWindowed(char exit_flag);
char GameAdsSetInternetLinksPath(const char* path, const char* from_prog, const char* user_name);
const char* GameAdsGetInternetLinksPath();
const char* GameAdsGetUserName();

_GameAdsTexts* GameAdsGetCurrentGameAdTexts();
_GameAdsFilenames* GameAdsGetCurrentGameAdFilenames();
_GameAdsVars* GameAdsGetCurrentGameAdVars();
const _GameAdsRowInfo* GameAdsGetRowInfo(int row);
int GameAdsGetCurGameAd();
void GameAdsSetCurGameAd(int row);
void GameAdsGoToPrevAdNum();
void GameAdsGoToNextAdNum();
int GameAdsGoToNextAdNum(int* row);
int GameAdsGoToNextAdNum(short* row);
void GameAdsSetGameAdIntVariable(int** variable);
void GameAdsSetGameAdInt16Variable(short** variable);

// ---- Kinds and links ----
char GameAdsIsCurrentAdAnIOSApp();
char GameAdsIsCurrentAdAnIPhoneApp();
char GameAdsIsCurrentAdAnIPadApp();
char GameAdsIsCurrentAdAnAndroidApp();
char GameAdsIsCurrentAdABlackBerryApp();
char GameAdsIsCurrentAdAnAllInOneAd();
char GameAdsIsCurrentAdADesktopApp();
// This platform downloads nothing: there are no download links, store ids or updater codes.
const char* GameAdsGetDownloadLinkForCurrentAd();
const char* GameAdsGetMacDownloadLinkForCurrentAd();
const char* GameAdsGetPcDownloadLinkForCurrentAd();
const char* GameAdsGetMacAppStoreIdStrForCurrentAd(char report);
const char* GameAdsGetMacAppStoreIdStrForAd(int row, char report);
char GameAdsGetUpdaterVarsForCurrentAd(_UpdaterProgramName* program);
// The row of the maker's flagship desktop product when it is included, else -1.
int GameAdsGetFlagshipAdNum();

// ---- Pictures ----
char GameAdsCreateGraphics(char only_if_missing);
void GameAdsDestroyGraphics();
EngTexture* GameAdsGetAdTex1P();
EngTexture* GameAdsGetAdTex2P();
// A new string (EngFree) with the path of picture 0 or 1 of the current row, or null.
char* GameAdsGetCurrentAdsPictureFilename(int which);

// ---- Going online ----
// The product page of the current row into game_ads_buffer: links path, "m_", page, ".html".
char GameAdsSetBufferString();
// The tell-a-friend address of the current row into game_ads_buffer, each value percent-encoded.
char GameAdsSetTellAFriendString();
void GameAdsDownloadCB();
void GameAdsHomePageCB();
void GameAdsTellAFriendCB();
void GameAdsGoOnline();
void GameAdsShowIOSAppStorePopupCB(MWin* mwin);
// The toolkit the links' confirmations and notices use (may be null).
void GameAdsSetToolkit(MWin* mwin);

#endif
