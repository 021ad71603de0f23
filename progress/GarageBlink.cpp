#include "progress/GarageBlink.h"
