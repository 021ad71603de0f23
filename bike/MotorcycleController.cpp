#include "bike/MotorcycleController.h"
