#include "Engine/ALL/EngString.h"
