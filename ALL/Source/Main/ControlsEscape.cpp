// Escape from a controller: kept apart because it reaches into the window's key states.
#include "ALL/Source/Main/Controls.h"

#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"

void Controls::EscapePressed(char, char pressed)
{
	eng_key_down[ENG_KEY_ESCAPE] = (EngUInt8)(2 * (pressed ? 1 : 0));
	EngMiscCloseProgram();
}
