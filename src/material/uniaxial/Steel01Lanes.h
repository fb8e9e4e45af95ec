#ifndef Steel01Lanes_h
#define Steel01Lanes_h

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>

#include "material/uniaxial/Steel01.h"

// Steel01's trial update of four consecutive columns i..i+3 of field-major rows (Steel01::F, the
// given stride) in 256-bit registers, for loops compiled for AVX2 that call it only when
// hasWideVectors() says so: eps -> the trial strain, stress and tangent rows, the stress and
// tangent also handed back. Lane by lane the operations of Steel01::trial(), free of branches: the
// values of a moved trial are formed for every lane and kept where the strain moved beyond
// round-off, the committed ones elsewhere; the clip to the bounds is min(upper, c) then
// max(lower, .), which picks as trial()'s two comparisons do; no fused multiply-add. The results
// are trial()'s to the last bit.
__attribute__((target("avx2"))) inline void steel01TrialFour(double *fields, std::ptrdiff_t stride, int i,
                                                             __m256d eps, __m256d &sigOut, __m256d &EtOut) {
    using F = Steel01::F;
    double *col = fields + i;
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d roundOff = _mm256_set1_pd(Steel01::roundOff);
    const __m256d cs = _mm256_loadu_pd(col + F::Cstrain * stride), csig = _mm256_loadu_pd(col + F::Cstress * stride);
    const __m256d e = _mm256_loadu_pd(col + F::E0 * stride), eh = _mm256_loadu_pd(col + F::Esh * stride);
    const __m256d k = _mm256_loadu_pd(col + F::fyOneMinusB * stride);
    const __m256d dStrain = _mm256_sub_pd(eps, cs);
    const __m256d moved = _mm256_cmp_pd(_mm256_and_pd(dStrain, absMask), roundOff, _CMP_GT_OQ);
    const __m256d c1 = _mm256_mul_pd(eh, eps);
    const __m256d c = _mm256_add_pd(csig, _mm256_mul_pd(e, dStrain));
    const __m256d upper = _mm256_add_pd(c1, _mm256_mul_pd(_mm256_loadu_pd(col + F::CshiftP * stride), k));
    const __m256d lower = _mm256_sub_pd(c1, _mm256_mul_pd(_mm256_loadu_pd(col + F::CshiftN * stride), k));
    const __m256d sig = _mm256_max_pd(lower, _mm256_min_pd(upper, c));
    const __m256d onLine = _mm256_cmp_pd(_mm256_and_pd(_mm256_sub_pd(sig, c), absMask), roundOff, _CMP_LT_OQ);
    const __m256d Et = _mm256_blendv_pd(eh, e, onLine);
    sigOut = _mm256_blendv_pd(csig, sig, moved);
    EtOut = _mm256_blendv_pd(_mm256_loadu_pd(col + F::Ctangent * stride), Et, moved);
    _mm256_storeu_pd(col + F::Tstrain * stride, _mm256_blendv_pd(cs, eps, moved));
    _mm256_storeu_pd(col + F::Tstress * stride, sigOut);
    _mm256_storeu_pd(col + F::Ttangent * stride, EtOut);
}
#endif

#endif
