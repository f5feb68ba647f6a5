// The player's start-up display settings: one global record written whole, byte for byte, as
// "Resolution.dat" in the per-user data folder; loading, applying, saving, the weekly version
// check and the start-up settings dialog.
#ifndef RESOLUTION_H
#define RESOLUTION_H

#include <stddef.h>

#include "Engine/ALL/EngTypes.h"
#include "Multi_Engine/Modules/UpdaterLink.h"

#define RESOLUTION_FILE_SIZE 412
#define RESOLUTION_NAME_SIZE 32
#define RESOLUTION_LANGUAGE_NAME_SIZE 64

typedef EngInt32 _ResolutionLinkType;
#define RESOLUTION_LINK_HOME_PAGE 1
#define RESOLUTION_LINK_FORUMS 2

typedef const char* (*ResolutionLinkCB)(_ResolutionLinkType type);

// The file layout, little-endian; every gap is spelled out so that nothing is left to the compiler.
struct _ResolutionSettings
{
  float settings_version;          // 0
  float program_version;           // 4
  EngInt8 ask_for_dialog;          // 8
  EngUInt8 pad_9[3];
  _EngMiscDate last_version_check;  // 12
  EngInt8 windowed;                // 20
  EngUInt8 pad_21[3];
  EngInt32 window_x;               // 24
  EngInt32 window_y;
  EngInt32 windowed_width;
  EngInt32 windowed_height;
  EngInt32 windowed_bitdepth;
  EngInt32 fullscreen_width;       // 44
  EngInt32 fullscreen_height;
  EngInt32 fullscreen_bitdepth;
  EngInt32 fullscreen_frequency;
  EngInt32 windowed_aa;            // 60
  EngInt32 fullscreen_aa;
  EngInt8 board_texture_quality;   // 68
  EngInt8 card_texture_quality;
  char language_name[RESOLUTION_LANGUAGE_NAME_SIZE];  // 70
  EngUInt8 reserved_134;
  EngUInt8 unused_135[6];
  EngUInt8 reserved_141;
  EngUInt8 reserved_142;
  EngInt8 sounds_on;               // 143
  EngUInt8 reserved_144;
  EngUInt8 unused_145[80];
  EngUInt8 reserved_225;
  EngUInt8 unused_226[79];
  EngInt8 music_on;                // 305
  EngUInt8 reserved_306;
  EngUInt8 unused_307[33];
  EngInt32 reserved_340;
  EngUInt8 reserved_344;
  EngUInt8 reserved_345;
  EngUInt8 reserved_346;
  EngUInt8 unused_347[65];
};

static_assert(sizeof(_ResolutionSettings) == RESOLUTION_FILE_SIZE, "Resolution.dat is 412 bytes");
static_assert(offsetof(_ResolutionSettings, last_version_check) == 12, "layout");
static_assert(offsetof(_ResolutionSettings, windowed) == 20, "layout");
static_assert(offsetof(_ResolutionSettings, fullscreen_width) == 44, "layout");
static_assert(offsetof(_ResolutionSettings, windowed_aa) == 60, "layout");
static_assert(offsetof(_ResolutionSettings, board_texture_quality) == 68, "layout");
static_assert(offsetof(_ResolutionSettings, language_name) == 70, "layout");
static_assert(offsetof(_ResolutionSettings, reserved_134) == 134, "layout");
static_assert(offsetof(_ResolutionSettings, reserved_141) == 141, "layout");
static_assert(offsetof(_ResolutionSettings, sounds_on) == 143, "layout");
static_assert(offsetof(_ResolutionSettings, reserved_225) == 225, "layout");
static_assert(offsetof(_ResolutionSettings, music_on) == 305, "layout");
static_assert(offsetof(_ResolutionSettings, reserved_340) == 340, "layout");
static_assert(offsetof(_ResolutionSettings, reserved_346) == 346, "layout");

extern _ResolutionSettings resolution;

// The description the game gives of itself, kept for the life of the process.
struct _ResolutionModule
{
  _UpdaterProgramName program;  // 0: not set up
  _UpdaterProgramType edition;
  float program_version;
  float settings_version;
  ResolutionLinkCB link_cb;
  char flag_unused;
  char music_flag;
  char sounds_flag;
  char board_texture_flag;
  char card_texture_flag;
  char name_1[RESOLUTION_NAME_SIZE];
  char name_2[RESOLUTION_NAME_SIZE];
  char license_file[RESOLUTION_NAME_SIZE];
  char window_resource[RESOLUTION_NAME_SIZE];
  char title_picture[RESOLUTION_NAME_SIZE];
};

char ResolutionSetupModule(_UpdaterProgramName program, _UpdaterProgramType edition, float program_version,
                           float settings_version, ResolutionLinkCB link_cb, char flag_unused, char music_flag,
                           char sounds_flag, char board_texture_flag, char card_texture_flag, const char* name_1,
                           const char* name_2, const char* license_file, const char* window_resource,
                           const char* title_picture);
const _ResolutionModule* ResolutionGetModule();

char ResolutionLoadSettings();
void ResolutionSaveSettings();
char ResolutionSetSettings();
void ResolutionSetDefaultResolution();
void ResolutionEnsureWindowedModeNotTooBig();
void ResolutionUpdateSettingsFromCurrent();
void ResolutionSetupFullscreenToggleVars();
char ResolutionDoDialog();
char ResolutionDoWeeklyVersionCheck();

// The path of the settings file ("<data folder>/Resolution.dat"), in the module's buffer.
const char* ResolutionGetSettingsPath();

// The start-up settings dialog (Engine/LNX/ResolutionDialog_LNX.cpp): 1 start, -1 closed otherwise
// or the agreement refused, 0 when it could not be shown.
char ResolutionDoDialog_LNX();
void ResolutionDoLicenseDialog();

#endif
