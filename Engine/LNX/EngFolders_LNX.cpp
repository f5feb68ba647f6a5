#include "Engine/LNX/EngFolders_LNX.h"
