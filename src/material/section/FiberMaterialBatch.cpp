#include "material/section/FiberMaterialBatch.h"

#include <cstddef>
#include <typeinfo>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/WideVectors.h"
#include "material/uniaxial/GradientBatchMaterial.h"
#include "material/uniaxial/Steel01Lanes.h"
#include "material/uniaxial/UniaxialMaterial.h"

void FiberMaterialBatch::assign(const std::vector<UniaxialMaterial *> &materials) {
    mats = materials;
    const int n = static_cast<int>(mats.size());
    runStart.clear();
    for (int i = 0; i < n; i++)
        if (i == 0 || typeid(*mats[i]) != typeid(*mats[i - 1]))
            runStart.push_back(i);
    runStart.push_back(n);
    runBatch.clear();
    runSteel01.clear();
    allRunsBatch = n > 0;
    int columns = 0;
    for (int r = 0; r + 1 < static_cast<int>(runStart.size()); r++) {
        GradientBatchMaterial *b = dynamic_cast<GradientBatchMaterial *>(mats[runStart[r]]);
        runBatch.push_back(b);
        if (b == nullptr)
            allRunsBatch = false;
        const bool steel01 = typeid(*mats[runStart[r]]) == typeid(Steel01);
        runSteel01.push_back(steel01 ? columns : -1);
        if (steel01)
            columns += runStart[r + 1] - runStart[r];
    }
    // The materials may be bound to the arrays being replaced: their fields move to the new arrays
    // before the old ones are freed.
    std::vector<double> fields(static_cast<std::size_t>(Steel01::F::count) * columns);
    for (int r = 0; r + 1 < static_cast<int>(runStart.size()); r++)
        if (runSteel01[r] >= 0)
            Steel01::bindGroup(mats.data() + runStart[r], runStart[r + 1] - runStart[r], fields.data() + runSteel01[r],
                               columns);
    steel01Fields.swap(fields);
    steel01Count = columns;
    strains.assign(n, 0.0);
    stresses.assign(n, 0.0);
    tangents.assign(n, 0.0);
    sensitivities.assign(n, 0.0);
}

// The commit and sensitivity passes ask for the first materials of the section before their group
// starts; the groups' own loops look further ahead (the materials are separate heap objects of a
// few cache lines each, not touched since the last iteration).
static inline void prefetchFirst(UniaxialMaterial *const *mats, int n) {
    for (int i = 0; i < n && i < 8; i++) {
        const char *m = reinterpret_cast<const char *>(mats[i]);
        __builtin_prefetch(m + 64, 1);
        __builtin_prefetch(m + 128, 1);
        __builtin_prefetch(m + 192, 1);
    }
}

// The trial update runs on materials the element iteration reached a moment ago (no prefetch).
int FiberMaterialBatch::setTrial() {
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r], count = runStart[r + 1] - first;
        if (runSteel01[r] >= 0) {
            const int c = runSteel01[r];
            Steel01::setTrialStates(steel01Row(0, c), steel01Count, count, strains.data() + first);
            const double *sig = steel01Row(Steel01::F::Tstress, c), *Et = steel01Row(Steel01::F::Ttangent, c);
            for (int i = 0; i < count; i++) {
                stresses[first + i] = sig[i];
                tangents[first + i] = Et[i];
            }
            continue;
        }
        res += mats[first]->setTrialGroup(mats.data() + first, count, strains.data() + first, stresses.data() + first,
                                          tangents.data() + first);
    }
    return res;
}

namespace {
// The running sums of a plane section's pass, fiber by fiber in fiber order:
//   k00 += EA, k01 -= EA y, k11 += EA y y, s0 += F, s1 -= F y  with EA = Et A, F = sig A.
struct PlaneSums {
    double k00 = 0.0, k01 = 0.0, k11 = 0.0, s0 = 0.0, s1 = 0.0;
    void add(int n, const double *sig, const double *Et, const double *yr, const double *A);
};

#if defined(__x86_64__)
// Four fibers' products at once in 256-bit registers, then transposed so that one register holds
// (EA, -EA y, EA y y, F) of one fiber: the four sums k00, k01, k11, s0 take the fibers one after
// the other in one register (adding -EA y is subtracting EA y), s1 in another, so that every sum
// sees the same additions in the same order as the plain loop. Returns the fibers done.
__attribute__((target("avx2"))) inline void addFour(__m256d &acc, __m128d &m, __m256d sig, __m256d Et, __m256d y,
                                                    __m256d a) {
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d EA = _mm256_mul_pd(Et, a), fs = _mm256_mul_pd(sig, a);
    const __m256d EAy = _mm256_mul_pd(EA, y);
    const __m256d EAyy = _mm256_mul_pd(EAy, y), fsy = _mm256_mul_pd(fs, y);
    const __m256d minusEAy = _mm256_xor_pd(EAy, sign);
    const __m256d t0 = _mm256_unpacklo_pd(EA, minusEAy), t1 = _mm256_unpackhi_pd(EA, minusEAy);
    const __m256d t2 = _mm256_unpacklo_pd(EAyy, fs), t3 = _mm256_unpackhi_pd(EAyy, fs);
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(t0, t2, 0x20));
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(t1, t3, 0x20));
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(t0, t2, 0x31));
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(t1, t3, 0x31));
    const __m128d lo = _mm256_castpd256_pd128(fsy), hi = _mm256_extractf128_pd(fsy, 1);
    m = _mm_sub_sd(m, lo);
    m = _mm_sub_sd(m, _mm_unpackhi_pd(lo, lo));
    m = _mm_sub_sd(m, hi);
    m = _mm_sub_sd(m, _mm_unpackhi_pd(hi, hi));
}

__attribute__((target("avx2"))) inline void loadSums(const PlaneSums &sums, __m256d &acc, __m128d &m) {
    acc = _mm256_set_pd(sums.s0, sums.k11, sums.k01, sums.k00);
    m = _mm_set_sd(sums.s1);
}

__attribute__((target("avx2"))) inline void storeSums(PlaneSums &sums, __m256d acc, __m128d m) {
    double out[4];
    _mm256_storeu_pd(out, acc);
    sums.k00 = out[0];
    sums.k01 = out[1];
    sums.k11 = out[2];
    sums.s0 = out[3];
    sums.s1 = _mm_cvtsd_f64(m);
}

__attribute__((target("avx2"))) int addFourWide(PlaneSums &sums, int n, const double *__restrict sig,
                                                const double *__restrict Et, const double *__restrict yr,
                                                const double *__restrict A) {
    __m256d acc;
    __m128d m;
    loadSums(sums, acc, m);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        addFour(acc, m, _mm256_loadu_pd(sig + i), _mm256_loadu_pd(Et + i), _mm256_loadu_pd(yr + i),
                _mm256_loadu_pd(A + i));
    }
    storeSums(sums, acc, m);
    return i;
}

// The whole pass over a Steel01 run, four fibers at a time in one loop: strains, the law and the
// sums, so that the sums' chain of additions overlaps the next fibers' law. Returns the fibers done.
__attribute__((target("avx2"))) int planeSteel01FourWide(PlaneSums &sums, double *fields, std::ptrdiff_t stride,
                                                         int n, double e0, double kz, const double *__restrict yr,
                                                         const double *__restrict A) {
    const __m256d e = _mm256_set1_pd(e0), k = _mm256_set1_pd(kz);
    __m256d acc;
    __m128d m;
    loadSums(sums, acc, m);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d y = _mm256_loadu_pd(yr + i);
        __m256d sig, Et;
        steel01TrialFour(fields, stride, i, _mm256_sub_pd(e, _mm256_mul_pd(y, k)), sig, Et);
        addFour(acc, m, sig, Et, y, _mm256_loadu_pd(A + i));
    }
    storeSums(sums, acc, m);
    return i;
}

// eps_i = e0 - yr_i kz, four fibers at a time (a product then a difference, as the plain loop).
__attribute__((target("avx2"))) int strainsFourWide(int n, double e0, double kz, const double *__restrict yr,
                                                    double *__restrict eps) {
    const __m256d e = _mm256_set1_pd(e0), k = _mm256_set1_pd(kz);
    int i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(eps + i, _mm256_sub_pd(e, _mm256_mul_pd(_mm256_loadu_pd(yr + i), k)));
    return i;
}
#endif

void planeStrains(int n, double e0, double kz, const double *__restrict yr, double *__restrict eps) {
    int i = 0;
#if defined(__x86_64__)
    if (n >= 4 && hasWideVectors())
        i = strainsFourWide(n, e0, kz, yr, eps);
#endif
    for (; i < n; i++)
        eps[i] = e0 - yr[i] * kz;
}

void PlaneSums::add(int n, const double *__restrict sig, const double *__restrict Et, const double *__restrict yr,
                    const double *__restrict A) {
    int i = 0;
#if defined(__x86_64__)
    if (n >= 4 && hasWideVectors())
        i = addFourWide(*this, n, sig, Et, yr, A);
#endif
    for (; i < n; i++) {
        const double y = yr[i];
        const double EA = Et[i] * A[i], fs = sig[i] * A[i];
        k00 += EA;
        k01 -= EA * y;
        k11 += EA * y * y;
        s0 += fs;
        s1 -= fs * y;
    }
}
}  // namespace

int FiberMaterialBatch::setTrialPlane(double e0, double kz, const double *__restrict yr,
                                      const double *__restrict A, double sums[5]) {
    PlaneSums acc;
    int res = 0;
    double *__restrict eps = strains.data();
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r], end = runStart[r + 1];
        if (runSteel01[r] >= 0) {
            const int c = runSteel01[r];
            int done = 0;
#if defined(__x86_64__)
            if (end - first >= 4 && hasWideVectors())
                done = planeSteel01FourWide(acc, steel01Row(0, c), steel01Count, end - first, e0, kz, yr + first,
                                            A + first);
#endif
            const int from = first + done, rest = end - from;
            planeStrains(rest, e0, kz, yr + from, eps + from);
            Steel01::setTrialStates(steel01Row(0, c + done), steel01Count, rest, eps + from);
            acc.add(rest, steel01Row(Steel01::F::Tstress, c + done), steel01Row(Steel01::F::Ttangent, c + done),
                    yr + from, A + from);
            continue;
        }
        planeStrains(end - first, e0, kz, yr + first, eps + first);
        res += mats[first]->setTrialGroup(mats.data() + first, end - first, eps + first, stresses.data() + first,
                                          tangents.data() + first);
        acc.add(end - first, stresses.data() + first, tangents.data() + first, yr + first, A + first);
    }
    sums[0] = acc.k00;
    sums[1] = acc.k01;
    sums[2] = acc.k11;
    sums[3] = acc.s0;
    sums[4] = acc.s1;
    return res;
}

int FiberMaterialBatch::commit() {
    if (steel01Count < static_cast<int>(mats.size()))
        prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        if (runSteel01[r] >= 0) {
            Steel01::commitStates(steel01Row(0, runSteel01[r]), steel01Count, runStart[r + 1] - first);
            continue;
        }
        res += mats[first]->commitGroup(mats.data() + first, runStart[r + 1] - first);
    }
    return res;
}

void FiberMaterialBatch::stressSensitivity(int gradIndex) {
    prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        mats[first]->getStressSensitivityGroup(mats.data() + first, runStart[r + 1] - first, gradIndex,
                                               sensitivities.data() + first);
    }
}

int FiberMaterialBatch::commitSensitivity(int gradIndex, int numGrads) {
    prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        res += mats[first]->commitSensitivityGroup(mats.data() + first, runStart[r + 1] - first,
                                                   sensitivities.data() + first, gradIndex, numGrads);
    }
    return res;
}

double *FiberMaterialBatch::batchWork(int numBatch) {
    const std::size_t need = mats.size() * static_cast<std::size_t>(numBatch > 0 ? numBatch : 0);
    if (batchSensitivities.size() < need)
        batchSensitivities.resize(need, 0.0);
    return batchSensitivities.data();
}

void FiberMaterialBatch::stressSensitivities(const int *grads, int numBatch) {
    double *out = batchWork(numBatch);
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        runBatch[r]->getStressSensitivityBatch(mats.data() + first, runStart[r + 1] - first, grads, numBatch,
                                               out + static_cast<std::size_t>(first) * numBatch);
    }
}

int FiberMaterialBatch::commitSensitivities(const int *grads, int numBatch, int numGrads) {
    const double *de = batchWork(numBatch);
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        res += runBatch[r]->commitSensitivityBatch(mats.data() + first, runStart[r + 1] - first,
                                                   de + static_cast<std::size_t>(first) * numBatch, grads, numBatch,
                                                   numGrads);
    }
    return res;
}
