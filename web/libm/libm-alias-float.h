/* Expands to nothing, so neither name is evaluated or declared as an alias. */
#define libm_alias_float(from, to)
