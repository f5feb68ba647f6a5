#include "Engine/ALL/EngMutex.h"
