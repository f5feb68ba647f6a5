#include "Multi_Engine/Misc/DirList.h"
