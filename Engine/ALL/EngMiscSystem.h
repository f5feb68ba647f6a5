// Popups, leaving the program, sleeping, memory use and the user's folders: the engine-side face
// of the platform's system services.
#ifndef ENG_MISC_SYSTEM_H
#define ENG_MISC_SYSTEM_H

#include "Engine/ALL/EngTypes.h"

#define ENG_MISC_POPUP_TITLE_MAX 99
#define ENG_MISC_POPUP_MESSAGE_MAX 399

// Popups and leaving the program.
void EngMiscSetPopupMessageTexts(_EngMiscPopupType type, const char *title, const char *message);
char EngMiscArePopupMessageTextsSet();
// The stored popup (type 0 when none), for the frame's popup after exit.
void EngMiscGetPopupMessageTexts(_EngMiscPopupType *type, const char **title, const char **message);
char EngMiscShowPopupMessage(_EngMiscPopupType type, const char *title, const char *message);
char EngMiscExitProgramNow(char return_after);
void EngMiscCloseProgram();
void EngMiscRenderAndSwapBuffers(char render, char calc_frame_rate);
char EngMiscMoveMainWindow(int x, int y);

// Sleeping and timing.
void EngMiscCallPlatformSleepFunc(double seconds);
// Sleeps to the microsecond (the call above sleeps whole milliseconds).
void EngMiscSleepPrecisely(double seconds);
char EngMiscSleep(double seconds);
void EngMiscSleepWithHang(double seconds);
void EngMiscOutputFrameRatePeriodically();
char EngMiscGetProgramsMemoryUsageMB(float *megabytes);
// Hands memory freed inside the heap back to the system. Large freed blocks between live ones
// otherwise stay with the program until it ends.
void EngMiscGiveBackFreedMemory();

// Folders: buffer and its size in characters; 1 on success.
char EngMiscGetDesktopDirectory(char *buffer, int size);
char EngMiscGetDocumentsDirectory(char *buffer, int size);
char EngMiscGetDownloadsDirectory(char *buffer, int size);
char EngMiscGetApplicationsDirectory(char *buffer, int size);
char EngMiscGetTrashDirectory(char *buffer, int size);
char EngMiscGetUserPhotosFolder(char *buffer, int size);
char EngMiscGetCurrentDirectory(char *buffer, int size);
char EngMiscGetUserApplicationDataDirectory(char *buffer, int size);
void EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory(char use);
char EngMiscIsApplicationsSupportDirectoryBeingUsed();
char EngMiscGetDefaultUsersName(char *buffer, int size);
char EngMiscGetDesktopDimensions(int *x, int *y, int *width, int *height, char usable, char window_screen);
char EngMiscGetCursorSpeed(EngMiscCursorSpeed *speed);
char EngMiscChangeCursorSpeed(EngMiscCursorSpeed *speed, int steps);
char EngMiscSetCursorSpeed(EngMiscCursorSpeed speed);
void EngMiscOutputCurrentDirectory();

// Sub-folders of the per-user data folder.
char EngMiscGetUserApplicationDataSubDirectory(const char *name, char *buffer, int size);
char EngMiscCreateUserApplicationDataSubDirectoryIfNeeded(const char *name, char *buffer, int size);
char EngMiscGetUserApplicationDataSubSubDirectory(const char *name, const char *inner_name, char *buffer, int size);
char EngMiscCreateUserApplicationDataSubSubDirectoryIfNeeded(const char *name, const char *inner_name, char *buffer,
                                                              int size);

#endif
