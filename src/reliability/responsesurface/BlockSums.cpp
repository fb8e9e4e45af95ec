/*
 * Forms squared norms and axis coordinates for a block of points, taken four, two or one at a time
 * depending on the processor and on how many points are left. setDirections stores the directions
 * in repeated form, so that one load gives the same entry to each lane, and sizes the scratch
 * tables for the centre; it has to run before compute, which fills those tables and walks through
 * the block. The wider kernels are templates over the number of directions in a pass, picked from
 * small tables of function pointers. Because compute writes members, one object must not serve two
 * threads at once.
 */
#include "reliability/responsesurface/BlockSums.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
// Tells only that the compiler can build AVX functions through the target attribute, even when the
// rest of the build does not use AVX. Whether they may run is settled at run time by hasAvx.
#define BLOCK_SUMS_AVX 1
#endif

bool BlockSums::hasAvx() {
#if defined(BLOCK_SUMS_AVX)
    // The static is set on the first call, so later calls only read it.
    static const bool available = __builtin_cpu_supports("avx");
    return available;
#else
    return false;
#endif
}

void BlockSums::setDirections(const double *directions, int M, int n) {
    dimension = n;
    numDirections = M;
    // The cast comes first so that the product is formed in size_t and cannot overflow an int.
    pairedDirections.assign(2 * static_cast<size_t>(M) * n, 0.0);
    for (size_t k = 0; k < static_cast<size_t>(M) * n; k++)
        pairedDirections[2 * k] = pairedDirections[2 * k + 1] = directions[k];
    // Sized here and filled in compute, because the centre may differ from one call to the next.
    pairedCentre.assign(2 * static_cast<size_t>(n), 0.0);
    useAvx = hasAvx();
    // The fourfold tables stay empty without AVX, and compute tests the same flag before it reads
    // them. For n = 3 and M = 2 there are 24 entries; entry 13 copies directions[3], the first
    // entry of the second direction.
    quadDirections.assign(useAvx ? 4 * static_cast<size_t>(M) * n : 0, 0.0);
    for (size_t k = 0; k < quadDirections.size(); k++)
        quadDirections[k] = directions[k / 4];
    quadCentre.assign(useAvx ? 4 * static_cast<size_t>(n) : 0, 0.0);
}

namespace {

// One point by plain loops: the norms, then the coordinates one direction after another.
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
    // The paired table serves the single point too: direction i starts at 2 i n, and the step of
    // two skips the copies. With M = 0 nothing is written, so t may be null.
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
    // C++ has no arrays of length zero, hence one unused element when A is 0.
    __m128d s[A > 0 ? A : 1];
    for (int i = 0; i < A; i++)
        s[i] = _mm_setzero_pd();
    const size_t stride = 2 * static_cast<size_t>(n);
    for (int k = 0; k < n; k++) {
        // Lane 0 gets z0[k] and lane 1 gets z1[k]; the two scalar loads put no alignment demand on
        // the points.
        const __m128d zk = _mm_loadh_pd(_mm_load_sd(z0 + k), z1 + k);
        if (NORMS) {
            const __m128d uk = _mm_add_pd(_mm_load_pd(c + 2 * k), zk);
            a = _mm_add_pd(a, _mm_mul_pd(uk, uk));
            b = _mm_add_pd(b, _mm_mul_pd(zk, zk));
        }
        // _mm_load_pd needs a 16-byte boundary. The offset i * stride + 2 * k is even, so each
        // load is aligned as long as the start of the table is.
        for (int i = 0; i < A; i++)
            s[i] = _mm_add_pd(s[i], _mm_mul_pd(zk, _mm_load_pd(e + i * stride + 2 * k)));
    }
    // The passes without norms are called with null uu and zz, so nothing may be stored there.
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
    // With M = 10, first[4] takes the norms and directions 0 to 3, more[4] takes 4 to 7 and
    // more[2] takes 8 and 9. The null more[0] is not reached, since i < M makes count at least 1.
    const int firstCount = M < 4 ? M : 4;
    first[firstCount](c, z0, z1, n, paired, uu, zz, t0, t1);
    for (int i = firstCount; i < M; i += 4) {
        const int count = M - i < 4 ? M - i : 4;
        more[count](c, z0, z1, n, paired + 2 * static_cast<size_t>(i) * n, nullptr, nullptr, t0 + i, t1 + i);
    }
}

#endif

#if defined(BLOCK_SUMS_AVX)

// Entry k of four points, one a lane, into their sums.
template <int A, bool NORMS>
__attribute__((target("avx"), always_inline)) inline void addEntry(__m256d zk, int k, const double *c,
                                                                   const double *e, size_t stride, __m256d &a,
                                                                   __m256d &b, __m256d *s) {
    // The loads are unaligned ones, because a vector of doubles does not promise the 32-byte
    // boundary of the aligned AVX load.
    if (NORMS) {
        const __m256d uk = _mm256_add_pd(_mm256_loadu_pd(c + 4 * k), zk);
        a = _mm256_add_pd(a, _mm256_mul_pd(uk, uk));
        b = _mm256_add_pd(b, _mm256_mul_pd(zk, zk));
    }
    for (int i = 0; i < A; i++)
        s[i] = _mm256_add_pd(s[i], _mm256_mul_pd(zk, _mm256_loadu_pd(e + i * stride + 4 * k)));
}

// Four points z[0..4) in the lanes of an AVX register: as sumsOfPair (entries stored four times).
template <int A, bool NORMS>
__attribute__((target("avx"))) void sumsOfQuad(const double *c, const double *const *z, int n, const double *e,
                                               double *uu, double *zz, double *const *t) {
    __m256d a = _mm256_setzero_pd(), b = _mm256_setzero_pd();
    __m256d s[A > 0 ? A : 1];
    for (int i = 0; i < A; i++)
        s[i] = _mm256_setzero_pd();
    const size_t stride = 4 * static_cast<size_t>(n);
    const double *z0 = z[0], *z1 = z[1], *z2 = z[2], *z3 = z[3];
    int k = 0;
    // four entries of each point at a time, the 4 x 4 block transposed in registers
    for (; k + 4 <= n; k += 4) {
        const __m256d r0 = _mm256_loadu_pd(z0 + k), r1 = _mm256_loadu_pd(z1 + k);
        const __m256d r2 = _mm256_loadu_pd(z2 + k), r3 = _mm256_loadu_pd(z3 + k);
        // The unpacking works within 128-bit halves: even01 holds entries k and k + 2 of points 0
        // and 1, odd01 entries k + 1 and k + 3.
        const __m256d even01 = _mm256_unpacklo_pd(r0, r1), odd01 = _mm256_unpackhi_pd(r0, r1);
        const __m256d even23 = _mm256_unpacklo_pd(r2, r3), odd23 = _mm256_unpackhi_pd(r2, r3);
        // Selector 0x20 joins the two low halves, giving entry k of the four points, and 0x31 the
        // two high halves, giving entry k + 2. The four calls must stay in the order k to k + 3,
        // or the rounding would differ from that of the plain loop.
        addEntry<A, NORMS>(_mm256_permute2f128_pd(even01, even23, 0x20), k, c, e, stride, a, b, s);
        addEntry<A, NORMS>(_mm256_permute2f128_pd(odd01, odd23, 0x20), k + 1, c, e, stride, a, b, s);
        addEntry<A, NORMS>(_mm256_permute2f128_pd(even01, even23, 0x31), k + 2, c, e, stride, a, b, s);
        addEntry<A, NORMS>(_mm256_permute2f128_pd(odd01, odd23, 0x31), k + 3, c, e, stride, a, b, s);
    }
    // The n % 4 entries left over, gathered one by one: for n = 10 these are entries 8 and 9.
    for (; k < n; k++) {
        const __m128d low = _mm_loadh_pd(_mm_load_sd(z0 + k), z1 + k);
        const __m128d high = _mm_loadh_pd(_mm_load_sd(z2 + k), z3 + k);
        addEntry<A, NORMS>(_mm256_insertf128_pd(_mm256_castpd128_pd256(low), high, 1), k, c, e, stride, a, b, s);
    }
    if (NORMS) {
        _mm256_storeu_pd(uu, a);
        _mm256_storeu_pd(zz, b);
    }
    for (int i = 0; i < A; i++) {
        // The aligned store needs the 32-byte boundary that alignas gives.
        alignas(32) double lanes[4];
        _mm256_store_pd(lanes, s[i]);
        t[0][i] = lanes[0], t[1][i] = lanes[1], t[2][i] = lanes[2], t[3][i] = lanes[3];
    }
}

__attribute__((target("avx"))) void sumsOfQuad(const double *c, const double *const *z, int n,
                                               const double *quad, int M, double *uu, double *zz,
                                               double *const *t) {
    using Pass = void (*)(const double *, const double *const *, int, const double *, double *, double *,
                          double *const *);
    static constexpr Pass first[5] = {sumsOfQuad<0, true>, sumsOfQuad<1, true>, sumsOfQuad<2, true>,
                                      sumsOfQuad<3, true>, sumsOfQuad<4, true>};
    static constexpr Pass more[5] = {nullptr, sumsOfQuad<1, false>, sumsOfQuad<2, false>, sumsOfQuad<3, false>,
                                     sumsOfQuad<4, false>};
    const int firstCount = M < 4 ? M : 4;
    first[firstCount](c, z, n, quad, uu, zz, t);
    for (int i = firstCount; i < M; i += 4) {
        const int count = M - i < 4 ? M - i : 4;
        // Each later pass writes its coordinates behind those of the passes before. With M = 0 the
        // loop is not entered, so the null pointers in t are left alone.
        double *ti[4] = {t[0] + i, t[1] + i, t[2] + i, t[3] + i};
        more[count](c, z, n, quad + 4 * static_cast<size_t>(i) * n, nullptr, nullptr, ti);
    }
}

#endif

}  // namespace

// The index j runs on through the three loops, each taking what the wider one left. With AVX and
// count = 7, points 0 to 3 go as a group of four, 4 and 5 as a pair, and 6 alone.
void BlockSums::compute(const double *uStar, const double *z, int count, double *uu, double *zz, double *t) {
    const int n = dimension, M = numDirections;
    int j = 0;
#if defined(__SSE2__)
    for (int k = 0; k < n; k++)
        pairedCentre[2 * k] = pairedCentre[2 * k + 1] = uStar[k];
#if defined(BLOCK_SUMS_AVX)
    if (useAvx) {
        for (int k = 0; k < n; k++)
            quadCentre[4 * k] = quadCentre[4 * k + 1] = quadCentre[4 * k + 2] = quadCentre[4 * k + 3] = uStar[k];
        for (; j + 4 <= count; j += 4) {
            const double *zq[4];
            double *tq[4];
            for (int q = 0; q < 4; q++) {
                zq[q] = z + static_cast<size_t>(j + q) * n;
                // Without directions t may be null, and no offset is then added to it.
                tq[q] = M > 0 ? t + static_cast<size_t>(j + q) * M : nullptr;
            }
            sumsOfQuad(quadCentre.data(), zq, n, quadDirections.data(), M, uu + j, zz + j, tq);
        }
    }
#endif
    for (; j + 2 <= count; j += 2) {
        const double *z0 = z + static_cast<size_t>(j) * n;
        sumsOfPair(pairedCentre.data(), z0, z0 + n, n, pairedDirections.data(), M, uu + j, zz + j,
                   M > 0 ? t + static_cast<size_t>(j) * M : nullptr, M > 0 ? t + static_cast<size_t>(j + 1) * M : nullptr);
    }
#endif
    // Takes the odd last point, or the whole block where SSE2 is not available.
    for (; j < count; j++)
        sumsOfPoint(uStar, z + static_cast<size_t>(j) * n, n, pairedDirections.data(), M, uu[j], zz[j],
                    M > 0 ? t + static_cast<size_t>(j) * M : nullptr);
}
