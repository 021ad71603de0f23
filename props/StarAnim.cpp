#include "props/StarAnim.h"
