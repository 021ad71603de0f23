/*
 * Makes both underflow checks empty statements; x is dropped unevaluated, so no exception is
 * raised.
 */
#include <math_private.h>
#define math_check_force_underflow(x) ((void)0)
#define math_check_force_underflow_nonneg(x) ((void)0)
