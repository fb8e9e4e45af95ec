#ifndef WideVectors_h
#define WideVectors_h

// Whether the processor running the program has 256-bit vector registers with their integer and
// blend operations (AVX2), asked once. Loops compiled for them (a function with
// __attribute__((target("avx2")))) are called only when this says so; without them, and on other
// processors, the loops' baseline forms run.
inline bool hasWideVectors() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
#else
    return false;
#endif
}

#endif
