#pragma once
// Hot integer loops built three times - for the baseline x86-64, x86-64-v2 (hardware
// bit count) and x86-64-v3 (AVX2, BMI2) - with the version chosen when the library is
// loaded, so no processor newer than the baseline is required. Integer code only: the
// result is the same in every version. Left out under the sanitizers, whose run-time
// start-up does not suit the load-time choice.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define PYM_CPU_CLONES __attribute__((target_clones("default", "arch=x86-64-v2", "arch=x86-64-v3")))
#else
#define PYM_CPU_CLONES
#endif
