#include "Engine/ALL/EngMemory.h"
