#include "bike/CollisionSound.h"
