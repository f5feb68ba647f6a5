#include "Engine/ALL/EngDebug.h"
