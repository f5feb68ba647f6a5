// The display-settings module: the record, its file, and applying it to the window globals and
// the game's window-creation parameters.
#include "Multi_Engine/Modules/Resolution.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Misc/PrefFolder.h"

#define RESOLUTION_PATH_SIZE 512

// The one record that is loaded, applied and saved; its bytes are the file's bytes.
_ResolutionSettings resolution;

// program stays 0 until ResolutionSetupModule runs; loading, the dialog and the version check
// refuse to run while it is 0.
static _ResolutionModule resolution_module;
// Rebuilt on every ResolutionGetSettingsPath call, so an earlier returned pointer sees the newest
// path.
static char resolution_path[RESOLUTION_PATH_SIZE];
static char resolution_error_text[RESOLUTION_PATH_SIZE];

static void ResolutionCopyName(char* dst, const char* src)
{
  // A null name becomes an empty string; the copy is bounded by RESOLUTION_NAME_SIZE.
  EngSafeStrcpy(dst, src ? src : "", RESOLUTION_NAME_SIZE);
}

char ResolutionSetupModule(_UpdaterProgramName program, _UpdaterProgramType edition, float program_version,
                           float settings_version, ResolutionLinkCB link_cb, char flag_unused, char music_flag,
                           char sounds_flag, char board_texture_flag, char card_texture_flag, const char* name_1,
                           const char* name_2, const char* license_file, const char* window_resource,
                           const char* title_picture)
{
  // Copies every argument into the module record with no checks; always returns 1.
  resolution_module.program = program;
  resolution_module.edition = edition;
  resolution_module.program_version = program_version;
  resolution_module.settings_version = settings_version;
  resolution_module.link_cb = link_cb;
  resolution_module.flag_unused = flag_unused;
  resolution_module.music_flag = music_flag;
  resolution_module.sounds_flag = sounds_flag;
  resolution_module.board_texture_flag = board_texture_flag;
  resolution_module.card_texture_flag = card_texture_flag;
  ResolutionCopyName(resolution_module.name_1, name_1);
  ResolutionCopyName(resolution_module.name_2, name_2);
  ResolutionCopyName(resolution_module.license_file, license_file);
  ResolutionCopyName(resolution_module.window_resource, window_resource);
  ResolutionCopyName(resolution_module.title_picture, title_picture);
  return 1;
}

const _ResolutionModule* ResolutionGetModule()
{
  return &resolution_module;
}

const char* ResolutionGetSettingsPath()
{
  // Joins the data folder and the file name with '/', e.g. folder "data" gives
  // "data/Resolution.dat".
  snprintf(resolution_path, sizeof(resolution_path), "%s%sResolution.dat", PrefFolderGetMainFolder(), "/");
  return resolution_path;
}

char ResolutionLoadSettings()
{
  if (resolution_module.program == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Module not setup");
    return 0;
  }
  const char* path = ResolutionGetSettingsPath();
  EngFile file;
  // A file already marked unreadable is not opened. A missing file falls through to the defaults
  // without a log line.
  if (!EngFileLeaveAloneIfUnreadable(path) && file.OpenForReadingIfExists(path, 0))
  {
    // Read into a zeroed temporary so that a rejected file never touches the current record.
    _ResolutionSettings temp;
    EngZeroMemory(&temp, sizeof(temp));
    // Accepted only when the file is exactly 412 bytes, the read succeeds, and its
    // settings_version equals the module's. A file from another settings version counts as
    // damaged.
    char ok = file.GetSize() == RESOLUTION_FILE_SIZE && file.Read(&temp, RESOLUTION_FILE_SIZE, 1) &&
              temp.settings_version == resolution_module.settings_version;
    file.Close();
    if (ok)
    {
      // The file comes from outside: its language name must end inside its field.
      temp.language_name[RESOLUTION_LANGUAGE_NAME_SIZE - 1] = 0;
      // Copied first because ResolutionSetSettings validates the global record. If that function
      // refuses the values, the defaults below overwrite them.
      resolution = temp;
      if (ResolutionSetSettings())
        return 1;
    }
    // A missing file is a first start; one that is there and refused is worth a line in the log,
    // and what it held is kept aside when the defaults are saved over it.
    DebugErrorAlt(ENG_FUNC, "Damaged display settings file <%s>: using the defaults", path);
    EngFileNoteRefused(path);
  }
  // Reached for a missing, unreadable or refused file; the 0 tells the caller that the defaults
  // are in use.
  ResolutionSetDefaultResolution();
  return 0;
}

void ResolutionSetDefaultResolution()
{
  // Fills every named field; padding and unused bytes are cleared only when saving.
  resolution.settings_version = resolution_module.settings_version;
  resolution.program_version = resolution_module.program_version;
  resolution.ask_for_dialog = 1;
  EngZeroMemory(&resolution.last_version_check, sizeof(resolution.last_version_check));
  // Fullscreen takes the desktop size when it can be read, else 1024 x 768; the windowed size is
  // always 1024 x 768.
  int x = 0, y = 0, width = 1024, height = 768;
  if (!EngMiscGetDesktopDimensions(&x, &y, &width, &height, 0, 1))
  {
    width = 1024;
    height = 768;
  }
  resolution.windowed = 0;
  resolution.fullscreen_width = width;
  resolution.fullscreen_height = height;
  // -1 stays the stored position until ResolutionUpdateSettingsFromCurrent reads one from the
  // window.
  resolution.window_x = -1;
  resolution.window_y = -1;
  resolution.windowed_width = 1024;
  resolution.windowed_height = 768;
  resolution.windowed_bitdepth = 32;
  resolution.fullscreen_bitdepth = 32;
  resolution.fullscreen_frequency = 60;
  resolution.windowed_aa = 0;
  resolution.fullscreen_aa = 0;
  resolution.board_texture_quality = 1;
  resolution.card_texture_quality = 1;
  EngLanguagesSetLangNameStringToEnglish(resolution.language_name, 0, 0);
  resolution.reserved_134 = 1;
  resolution.music_on = 1;
  resolution.sounds_on = 1;
  resolution.reserved_144 = 0;
  resolution.reserved_225 = 0;
  resolution.reserved_141 = 1;
  resolution.reserved_142 = 1;
  resolution.reserved_306 = 0;
  resolution.reserved_340 = 0;
  resolution.reserved_344 = 0;
  resolution.reserved_345 = 1;
  resolution.reserved_346 = 0;
}

char ResolutionSetSettings()
{
  // Any size or bit depth that is not positive is rejected before a global changes, so the window
  // globals keep their old values.
  if (resolution.windowed_width <= 0 || resolution.windowed_height <= 0 || resolution.fullscreen_width <= 0 ||
      resolution.fullscreen_height <= 0 || resolution.windowed_bitdepth <= 0 || resolution.fullscreen_bitdepth <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "Bad resolution values");
    return 0;
  }
  eng_main_window_windowed = resolution.windowed;
  if (eng_main_window_windowed)
  {
    eng_main_window_width = resolution.windowed_width;
    eng_main_window_height = resolution.windowed_height;
    eng_main_window_bitdepth = resolution.windowed_bitdepth;
    // Windowed mode stores no refresh rate: 0.
    eng_main_window_frequency = 0;
    eng_main_window_aa = resolution.windowed_aa;
  }
  else
  {
    eng_main_window_width = resolution.fullscreen_width;
    eng_main_window_height = resolution.fullscreen_height;
    eng_main_window_bitdepth = resolution.fullscreen_bitdepth;
    eng_main_window_frequency = resolution.fullscreen_frequency;
    eng_main_window_aa = resolution.fullscreen_aa;
  }
  // Clamped before the copy into parms, so the window is created no larger than the desktop.
  ResolutionEnsureWindowedModeNotTooBig();
  _EngCreateWindowParms* parms = MainGetCreateWindowParms();
  // Without creation parameters, setting the globals alone still counts as success.
  if (!parms)
    return 1;
  parms->windowed = eng_main_window_windowed;
  // Fullscreen leaves parms->x and parms->y as they were.
  if (eng_main_window_windowed)
  {
    parms->x = resolution.window_x;
    parms->y = resolution.window_y;
  }
  parms->width = eng_main_window_width;
  parms->height = eng_main_window_height;
  parms->bit_depth = eng_main_window_bitdepth;
  parms->refresh_rate = eng_main_window_frequency;
  parms->anti_aliasing = eng_main_window_aa;
  return 1;
}

void ResolutionEnsureWindowedModeNotTooBig()
{
  if (!eng_main_window_windowed)
    return;
  int x, y, width, height;
  // If the desktop size cannot be read, nothing is clamped.
  if (!EngMiscGetDesktopDimensions(&x, &y, &width, &height, 1, 1))
    return;
  // Each side is clamped on its own, e.g. 1920 x 1200 on a 1600 x 900 desktop becomes 1600 x 900;
  // a zero dimension from the query is ignored.
  if (width > 0 && eng_main_window_width > width)
    eng_main_window_width = width;
  if (height > 0 && eng_main_window_height > height)
    eng_main_window_height = height;
}

// The path a message names: the data folder the player knows, even when it could not be made and
// the save fell back to the working folder.
static const char* ResolutionPathForMessages(const char* path)
{
  static char named[RESOLUTION_PATH_SIZE];
  // When the data folder is ".", the message names the intended folder instead. The result may be
  // this static buffer, which the next call overwrites.
  if (strcmp(PrefFolderGetMainFolder(), ".") != 0)
    return path;
  snprintf(named, sizeof(named), "%s%sResolution.dat", PrefFolderGetIntendedMainFolder(), "/");
  return named;
}

// The settings are saved several times per run: a folder that refuses them is shown to the player
// once, and every later failure only logged, until a save works again.
static void ResolutionSaveFailed(const char* title, const char* format, const char* path)
{
  // snprintf returns the length it wanted, so a value at or above the buffer size means the text
  // was cut; the shortened text is still shown.
  int length = snprintf(resolution_error_text, sizeof(resolution_error_text), format, ResolutionPathForMessages(path));
  if (length >= (int)sizeof(resolution_error_text))
    DebugErrorAlt(ENG_FUNC, "Message cut short");
  EngFileSaveTellPlayer(title, resolution_error_text);
}

// Bytes that no field names are written as 0, whatever an older file or a date left in them.
static void ResolutionClearUnnamedBytes()
{
  memset(resolution.pad_9, 0, sizeof(resolution.pad_9));
  memset(resolution.last_version_check.pad, 0, sizeof(resolution.last_version_check.pad));
  memset(resolution.pad_21, 0, sizeof(resolution.pad_21));
  memset(resolution.unused_135, 0, sizeof(resolution.unused_135));
  memset(resolution.unused_145, 0, sizeof(resolution.unused_145));
  memset(resolution.unused_226, 0, sizeof(resolution.unused_226));
  memset(resolution.unused_307, 0, sizeof(resolution.unused_307));
  memset(resolution.unused_347, 0, sizeof(resolution.unused_347));
}

void ResolutionSaveSettings()
{
  // The saved file always carries the version of the running program.
  resolution.program_version = resolution_module.program_version;
  const char* path = ResolutionGetSettingsPath();
  ResolutionEnsureWindowedModeNotTooBig();
  ResolutionClearUnnamedBytes();
  // Starts as NOT_CREATED, so a failure that never sets the code is reported as a creation
  // problem.
  EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_CREATED;
  // The whole 412-byte record is written as one block, the size ResolutionLoadSettings insists on.
  if (EngFileSaveWhole(path, &resolution, RESOLUTION_FILE_SIZE, &failure))
    return;
  // A file that could not be read was already shown to the player, as left alone.
  if (failure == ENG_FILE_SAVE_LEFT_ALONE)
    return;
  // Any other failure code is reported as a write problem.
  if (failure == ENG_FILE_SAVE_NOT_CREATED)
    ResolutionSaveFailed("Problem Creating to Resolution File",
                         "Could not create file  %s  . \n\n Ensure the disk is not full and has writing permission.", path);
  else
    ResolutionSaveFailed("Problem Writing to Resolution File", "Could not write to file  %s  .", path);
}

void ResolutionUpdateSettingsFromCurrent()
{
  // Clamps first, so an oversized window is stored at desktop size.
  ResolutionEnsureWindowedModeNotTooBig();
  // Only the half of the record for the current mode is updated; the other mode keeps its loaded
  // values.
  resolution.windowed = eng_main_window_windowed;
  if (eng_main_window_windowed)
  {
    int x, y;
    // With no window, or no readable position, the stored position stays as it was.
    if (eng_main_window && eng_main_window->GetWindowPos(&x, &y))
    {
      resolution.window_x = x;
      resolution.window_y = y;
    }
    resolution.windowed_width = eng_main_window_width;
    resolution.windowed_height = eng_main_window_height;
    resolution.windowed_bitdepth = eng_main_window_bitdepth;
    resolution.windowed_aa = eng_main_window_aa;
  }
  else
  {
    resolution.fullscreen_width = eng_main_window_width;
    resolution.fullscreen_height = eng_main_window_height;
    resolution.fullscreen_bitdepth = eng_main_window_bitdepth;
    resolution.fullscreen_frequency = eng_main_window_frequency;
    resolution.fullscreen_aa = eng_main_window_aa;
  }
}

void ResolutionSetupFullscreenToggleVars()
{
  if (!eng_main_window)
    return;
  // Values come from the record, not from the current globals, so both modes are handed over at
  // once.
  eng_main_window->SetVarsForFullscreenModeToggle(resolution.windowed_width, resolution.windowed_height,
                                                  resolution.windowed_bitdepth, -1, resolution.window_x,
                                                  resolution.window_y, resolution.fullscreen_width,
                                                  resolution.fullscreen_height, resolution.fullscreen_bitdepth,
                                                  resolution.fullscreen_frequency);
}

char ResolutionDoWeeklyVersionCheck()
{
  // Program 18 returns 0 before the setup test, without loading or saving.
  if (resolution_module.program == 18)
    return 0;
  if (resolution_module.program == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Module not setup");
    return 0;
  }
  // Reloads from disk before the check and saves after it, so any change the check makes to
  // last_version_check is kept.
  ResolutionLoadSettings();
  char result = UpdaterLinkDoWeeklyVersionCheck(&resolution.last_version_check, resolution_module.program,
                                                resolution_module.program_version, resolution_module.edition);
  ResolutionSaveSettings();
  return result;
}

char ResolutionDoDialog()
{
  if (resolution_module.program == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Module not setup");
    return 0;
  }
  ResolutionGetSettingsPath();
  ResolutionLoadSettings();
  char result = ResolutionDoDialog_LNX();
  // Only a positive result applies and saves the dialog's choices; -1 and 0 leave the file as
  // loaded.
  if (result > 0)
  {
    ResolutionSetSettings();
    ResolutionSaveSettings();
  }
  return result;
}
