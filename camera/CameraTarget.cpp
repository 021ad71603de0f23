#include "camera/CameraTarget.h"
