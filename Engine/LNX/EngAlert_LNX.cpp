#include "Engine/LNX/EngAlert_LNX.h"
