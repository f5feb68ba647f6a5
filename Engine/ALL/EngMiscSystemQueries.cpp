// The desktop size, the login name and the pointer speed, answered by the platform layer.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscSystem.h"

#if __has_include("Engine/LNX/EngMiscPlatform_LNX.h")
#define ENG_MISC_HAS_PLATFORM 1
#include "Engine/LNX/EngMiscPlatform_LNX.h"
#else
#define ENG_MISC_HAS_PLATFORM 0
#endif

char EngMiscGetDefaultUsersName(char *buffer, int size)
{
#if ENG_MISC_HAS_PLATFORM
	return EngMiscGetDefaultUsersName_LNX(buffer, size);
#else
	(void)buffer;
	(void)size;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
	return 0;
#endif
}

char EngMiscGetDesktopDimensions(int *x, int *y, int *width, int *height, char usable, char window_screen)
{
#if ENG_MISC_HAS_PLATFORM
	return EngMiscGetDesktopDimensions_LNX(x, y, width, height, usable, window_screen);
#else
	(void)x, (void)y, (void)width, (void)height, (void)usable, (void)window_screen;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
	return 0;
#endif
}

char EngMiscGetCursorSpeed(EngMiscCursorSpeed *speed)
{
	if (!speed)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error.");
		return 0;
	}
#if ENG_MISC_HAS_PLATFORM
	return EngMiscGetCursorSpeed_LNX(speed);
#else
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
	return 0;
#endif
}

char EngMiscChangeCursorSpeed(EngMiscCursorSpeed *speed, int steps)
{
	if (!speed)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error.");
		return 0;
	}
#if ENG_MISC_HAS_PLATFORM
	return EngMiscChangeCursorSpeed_LNX(speed, steps);
#else
	(void)steps;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
	return 0;
#endif
}

char EngMiscSetCursorSpeed(EngMiscCursorSpeed speed)
{
#if ENG_MISC_HAS_PLATFORM
	return EngMiscSetCursorSpeed_LNX(speed);
#else
	(void)speed;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
	return 0;
#endif
}
