/* Only the floating-point exception flags depend on these; the results do not. */
#define math_opt_barrier(x) (x)
#define math_force_eval(x) ((void)(x))
