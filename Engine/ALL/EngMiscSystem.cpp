#include "Engine/ALL/EngMiscSystem.h"
