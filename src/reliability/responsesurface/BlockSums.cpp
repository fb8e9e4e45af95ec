#include "reliability/responsesurface/BlockSums.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void BlockSums::setDirections(const double *directions, int M, int n) {
    dimension = n;
    numDirections = M;
    pairedDirections.assign(2 * static_cast<size_t>(M) * n, 0.0);
    for (size_t k = 0; k < static_cast<size_t>(M) * n; k++)
        pairedDirections[2 * k] = pairedDirections[2 * k + 1] = directions[k];
    pairedCentre.assign(2 * static_cast<size_t>(n), 0.0);
}

namespace {

// One point by plain loops: the norms, then the coordinates four directions at a time.
void sumsOfPoint(const double *uStar, const double *z, int n, const double *paired, int M, double &uu, double &zz,
                 double *t) {
    double a = 0.0, b = 0.0;
    for (int k = 0; k < n; k++) {
        const double uk = uStar[k] + z[k];
        a += uk * uk;
        b += z[k] * z[k];
    }
    uu = a;
    zz = b;
    for (int i = 0; i < M; i++) {
        const double *e = paired + 2 * static_cast<size_t>(i) * n;
        double s = 0.0;
        for (int k = 0; k < n; k++)
            s += z[k] * e[2 * k];
        t[i] = s;
    }
}

#if defined(__SSE2__)

// Points z0, z1 in the two lanes: with NORMS their |u|^2, |z|^2, and the coordinates along the
// A directions at e (paired entries, direction after direction), into t0[0..A), t1[0..A).
template <int A, bool NORMS>
void sumsOfPair(const double *c, const double *z0, const double *z1, int n, const double *e, double *uu,
                double *zz, double *t0, double *t1) {
    __m128d a = _mm_setzero_pd(), b = _mm_setzero_pd();
    __m128d s[A > 0 ? A : 1];
    for (int i = 0; i < A; i++)
        s[i] = _mm_setzero_pd();
    const size_t stride = 2 * static_cast<size_t>(n);
    for (int k = 0; k < n; k++) {
        const __m128d zk = _mm_loadh_pd(_mm_load_sd(z0 + k), z1 + k);
        if (NORMS) {
            const __m128d uk = _mm_add_pd(_mm_load_pd(c + 2 * k), zk);
            a = _mm_add_pd(a, _mm_mul_pd(uk, uk));
            b = _mm_add_pd(b, _mm_mul_pd(zk, zk));
        }
        for (int i = 0; i < A; i++)
            s[i] = _mm_add_pd(s[i], _mm_mul_pd(zk, _mm_load_pd(e + i * stride + 2 * k)));
    }
    if (NORMS) {
        _mm_storel_pd(uu, a);
        _mm_storeh_pd(uu + 1, a);
        _mm_storel_pd(zz, b);
        _mm_storeh_pd(zz + 1, b);
    }
    for (int i = 0; i < A; i++) {
        _mm_storel_pd(t0 + i, s[i]);
        _mm_storeh_pd(t1 + i, s[i]);
    }
}

// The norms with the first directions (up to four) in one pass, then four more a pass.
void sumsOfPair(const double *c, const double *z0, const double *z1, int n, const double *paired, int M, double *uu,
                double *zz, double *t0, double *t1) {
    using Pass = void (*)(const double *, const double *, const double *, int, const double *, double *, double *,
                          double *, double *);
    static constexpr Pass first[5] = {sumsOfPair<0, true>, sumsOfPair<1, true>, sumsOfPair<2, true>,
                                      sumsOfPair<3, true>, sumsOfPair<4, true>};
    static constexpr Pass more[5] = {nullptr, sumsOfPair<1, false>, sumsOfPair<2, false>, sumsOfPair<3, false>,
                                     sumsOfPair<4, false>};
    const int firstCount = M < 4 ? M : 4;
    first[firstCount](c, z0, z1, n, paired, uu, zz, t0, t1);
    for (int i = firstCount; i < M; i += 4) {
        const int count = M - i < 4 ? M - i : 4;
        more[count](c, z0, z1, n, paired + 2 * static_cast<size_t>(i) * n, nullptr, nullptr, t0 + i, t1 + i);
    }
}

#endif

}  // namespace

void BlockSums::compute(const double *uStar, const double *z, int count, double *uu, double *zz, double *t) {
    const int n = dimension, M = numDirections;
    int j = 0;
#if defined(__SSE2__)
    if (pairedCentre.size() != 2 * static_cast<size_t>(n))
        pairedCentre.resize(2 * static_cast<size_t>(n));
    for (int k = 0; k < n; k++)
        pairedCentre[2 * k] = pairedCentre[2 * k + 1] = uStar[k];
    for (; j + 2 <= count; j += 2) {
        const double *z0 = z + static_cast<size_t>(j) * n;
        sumsOfPair(pairedCentre.data(), z0, z0 + n, n, pairedDirections.data(), M, uu + j, zz + j,
                   M > 0 ? t + static_cast<size_t>(j) * M : nullptr, M > 0 ? t + static_cast<size_t>(j + 1) * M : nullptr);
    }
#endif
    for (; j < count; j++)
        sumsOfPoint(uStar, z + static_cast<size_t>(j) * n, n, pairedDirections.data(), M, uu[j], zz[j],
                    M > 0 ? t + static_cast<size_t>(j) * M : nullptr);
}
