#include "sound/SoundControl.h"
