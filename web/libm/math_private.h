/* The few internals of the C library's float functions that they need when built on their own
   for the browser build (see scripts/web-deps.sh). */
#ifndef TY_MATH_PRIVATE_H
#define TY_MATH_PRIVATE_H
#include <math.h>
#include <stdint.h>
#include <string.h>

#define attribute_hidden
#define __glibc_likely(x) __builtin_expect((x), 1)
#define __glibc_unlikely(x) __builtin_expect((x), 0)

#define GET_FLOAT_WORD(i, d) \
  do {                       \
    float __f = (d);         \
    uint32_t __u;            \
    memcpy(&__u, &__f, 4);   \
    (i) = __u;               \
  } while (0)
#define SET_FLOAT_WORD(d, i) \
  do {                       \
    uint32_t __u = (i);      \
    float __f;               \
    memcpy(&__f, &__u, 4);   \
    (d) = __f;               \
  } while (0)

float __kernel_tanf(float, float, int);
float __ieee754_sqrtf(float);
#define __ieee754_sqrtf sqrtf
#define __ieee754_expf expf
#define __ieee754_logf logf
#define __ieee754_atan2f atan2f
#define __ieee754_acosf acosf
#define __ieee754_asinf asinf
#define __fabsf fabsf
#define __atanf atanf
#define __expm1f expm1f
#define __tanf tanf
#define __frexpf frexpf
#define __ldexpf ldexpf
#endif
#include <errno.h>
#define __set_errno(e) (errno = (e))
