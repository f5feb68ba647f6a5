#include "Engine/ALL/EngThread.h"
