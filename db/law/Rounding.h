// Tolerant rounding shared by every term valuation of the library: a value a hair below a whole
// number (float noise from interpolated factors and date spans) counts as that whole number.
// Exported with C++ linkage under these exact names; callers outside the library link to them.
#pragma once

#if defined(__GNUC__)
#define KORDAVEL_LAW_EXPORT __attribute__((visibility("default")))
#else
#define KORDAVEL_LAW_EXPORT
#endif

// Largest whole number not above x; x less than 0.00001 below a whole number counts as it.
// A non-finite x yields 0, so no NaN or infinity leaves a valuation.
KORDAVEL_LAW_EXPORT double ERBSNK_my_floor(double x);

// Smallest whole number not below x; x at most 0.000001 above (or less than 0.00001 below) a
// whole number counts as it. A non-finite x yields 0.
KORDAVEL_LAW_EXPORT double ERBSNK_my_ceil(double x);
