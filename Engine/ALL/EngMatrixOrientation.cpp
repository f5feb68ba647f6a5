// The screen-orientation rotation follows the platform layer's alternative orientation.
// Kept apart from the other builders so that only its users need the platform's global.
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMatrix.h"

EngMatrix *EngMatrix::SetOrientationMatrix() { return SetOrientationMatrix((int)eng_main_orientation_alt); }
