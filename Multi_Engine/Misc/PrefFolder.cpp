#include "Multi_Engine/Misc/PrefFolder.h"
