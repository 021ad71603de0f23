#include "camera/CameraLust.h"
