#pragma once
// Marks a function of the shared library's C interface; everything else stays hidden.
#define PYM_EXPORT __attribute__((visibility("default")))
#ifdef __cplusplus
#define PYM_EXTERN_C extern "C"
#else
#define PYM_EXTERN_C
#endif
#define PYM_API PYM_EXTERN_C PYM_EXPORT
