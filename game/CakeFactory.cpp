#include "game/CakeFactory.h"
