#include "bike/RiderTrigger.h"
