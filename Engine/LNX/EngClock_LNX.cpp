#include "Engine/LNX/EngClock_LNX.h"
