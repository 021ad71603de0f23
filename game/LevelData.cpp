#include "game/LevelData.h"
