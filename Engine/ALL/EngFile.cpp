#include "Engine/ALL/EngFile.h"
