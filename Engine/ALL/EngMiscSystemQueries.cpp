// The desktop size, the login name and the pointer speed, answered by the platform layer.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngMiscPlatform_LNX.h"

// Each query forwards its arguments to the Linux platform layer and passes that layer's result
// straight back.
char EngMiscGetDefaultUsersName(char *buffer, int size)
{
	return EngMiscGetDefaultUsersName_LNX(buffer, size);
}

char EngMiscGetDesktopDimensions(int *x, int *y, int *width, int *height, char usable, char window_screen)
{
	return EngMiscGetDesktopDimensions_LNX(x, y, width, height, usable, window_screen);
}

char EngMiscGetCursorSpeed(EngMiscCursorSpeed *speed)
{
	// A null output pointer is logged and gives 0 without reaching the platform layer.
	if (!speed)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error.");
		return 0;
	}
	return EngMiscGetCursorSpeed_LNX(speed);
}

char EngMiscChangeCursorSpeed(EngMiscCursorSpeed *speed, int steps)
{
	// As in EngMiscGetCursorSpeed, a null speed is logged and returns 0 before the platform call.
	if (!speed)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error.");
		return 0;
	}
	return EngMiscChangeCursorSpeed_LNX(speed, steps);
}

// The speed is passed by value, so there is no pointer to check here.
char EngMiscSetCursorSpeed(EngMiscCursorSpeed speed)
{
	return EngMiscSetCursorSpeed_LNX(speed);
}
