// Countries: the table of countries a driver can race for (name, two-letter code, flag), the
// player's country from the locale, the flags drawn from one picture atlas, and the module state
// that the country picker screen 'mCTY' shares with the game.
#ifndef COUNTRY_H
#define COUNTRY_H

#include "Engine/ALL/EngTypes.h"

class MWin;
class MWinButton;

#define COUNTRY_NUM_COUNTRIES 222
// The United Kingdom as a whole: no row of the table, but a flag of its own.
#define COUNTRY_UNITED_KINGDOM 223
#define COUNTRY_UNKNOWN_NAME "(Unknown Country)"
#define COUNTRY_UNKNOWN_CODE "??"
#define COUNTRY_FLAGS_TEXTURE_NAME "Country Flags"
#ifndef COUNTRY_SCREEN_ID
#define COUNTRY_SCREEN_ID ENG_FOUR_CHAR_ID('m', 'C', 'T', 'Y')
#endif

typedef void (*COUNTRY_CONTINUE_CB)(void* context);

// ---- Module set-up and state ----
void CountrySetupModule(char high_resolution, char destroy_when_done, COUNTRY_CONTINUE_CB continue_cb,
                        void* context, float top_border, float bottom_border);
void CountrySetOnContinueCB(COUNTRY_CONTINUE_CB continue_cb, void* context);
// -1 until the module is set up.
char CountryIsHighResolution();
void CountryUseLowResolution();
char CountryDestroyWhenDone();
COUNTRY_CONTINUE_CB CountryGetContinueCB();
void* CountryGetContinueContext();
void CountryGetBorders(float* top, float* bottom);

// The code the picker confirmed last: two letters and a zero.
extern char country_code_selected[3];

// ---- The table ----
int CountryGetNumCountries();
const char* CountryGetCountryName(int country, MWinButton* button = nullptr, void* user = nullptr);
const char* CountryGetCountryCode(int country);
// The picker's strings callback: "" beyond the table.
const char* CountryFillCountryPanel(int country, MWinButton* button, void* user);
// The flag cell of a country number, -1 for none.
int CountryGetFlagCell(int country);
int CountryGetCountryNumFromCode(const char* code, char uk_is_england);
const char* CountryGetCountryNameFromCode(const char* code);
const char* CountryGetCountryCodeFromName(const char* name);
int CountryGetCountryNumFromName(const char* name);
// 1 when the code is a row of the table or "UK"; logs nothing, for checking outside data.
char CountryIsCodeKnown(const char* code);

// ---- The player's country ----
// The country code of the locale environment: LC_ALL, then LC_MESSAGES, then LANG, the first that
// is set and not empty ("en_GB.UTF-8" gives "GB"); "" when it tells no country ("C", "POSIX",
// no "_" part, nothing set). The code is cut at its first character that is not A to Z.
void CountryCodeFromLocale(const char* lc_all, const char* lc_messages, const char* lang, char* code, int size);
int CountryGetLocalCountryPos();
const char* CountryGetLocalCountryName();
const char* CountryGetLocalCountryCode();

// ---- The flag atlas ----
const char* CountryGetFlagsFilename();
char CountryCreateGraphics();
// Loads the atlas only while the screens run and the picker is the current screen; else 1.
char CountryCreateGraphicsIfNeeded(MWin* mwin);
void CountryDestroyGraphics();
class EngTexture* CountryGetFlagsTexture();

// ---- Drawing flags (nothing happens without the atlas) ----
char CountryGetFlagTextureCoordinates(int country, _TexCoords* coords);
void CountryDrawFlag(int country, const _Dimension* area);
void CountryDrawFlag(int country, float x, float y, float w, float h);
void CountryDrawFlagWithTransparency(int country, const _Dimension* area, float alpha);
void CountryRestoreFlagTexTransparency();
void CountryDrawFlagOnLeftSideOfButton(int country, const _Dimension* area);
void CountryDrawFlagOnOutsideLeftOfButton(int country, const _Dimension* area);
void CountryDrawFlagOnRightSideOfButton(int country, const _Dimension* area);
void CountryDrawFlagOnOutsideRightOfButton(int country, const _Dimension* area);
void CountryDrawFlagInTheCenterOfButton(int country, const _Dimension* area);
// The flag width beside a button, the change of a button's height and the margin.
void CountryGetFlagSizesForDrawingOnButtons(float* width, float* height_change, float* margin);

#endif
