#include "menus/TouchZone.h"
