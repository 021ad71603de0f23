#include "bike/BreakBike.h"
