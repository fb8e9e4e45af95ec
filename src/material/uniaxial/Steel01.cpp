#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel01Lanes.h"

#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/WideVectors.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

namespace {
const double machineEps = Steel01::roundOff;
}

Steel01::Steel01(int tag, double FY, double E, double B, double A1, double A2, double A3, double A4)
    : UniaxialMaterial(tag, 5), parameterID(0), shvGrads(0), SHVs(nullptr), st{own, 1} {
    st[F::Cstrain] = st[F::Cstress] = 0.0;
    st[F::Ctangent] = E;
    st[F::CshiftP] = st[F::CshiftN] = 1.0;
    st[F::E0] = E;
    st[F::Tstrain] = st[F::Tstress] = 0.0;
    st[F::Ttangent] = E;
    st[F::Cloading] = 0;
    st[F::fy] = FY;
    st[F::b] = B;
    st[F::a1] = A1;
    st[F::a2] = A2;
    st[F::a3] = A3;
    st[F::a4] = A4;
    st[F::CminStrain] = st[F::CmaxStrain] = 0.0;
    deriveConstants(st);
}

Steel01::Steel01() : Steel01(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

Steel01::~Steel01() { delete[] SHVs; }

void Steel01::deriveConstants(const Fields &s) {
    s[F::Esh] = s[F::b] * s[F::E0];
    s[F::fyOneMinusB] = s[F::fy] * (1.0 - s[F::b]);
}

// A reversal from the committed direction: the strain extreme reached so far and the isotropic
// shift of the bound now approached (the yield strain fy/E0 scales the shifts only).
void Steel01::reversedHistory(const Fields &s, double &minStrain, double &maxStrain, double &shiftP,
                              double &shiftN) {
    minStrain = s[F::CminStrain], maxStrain = s[F::CmaxStrain], shiftP = s[F::CshiftP], shiftN = s[F::CshiftN];
    if (s[F::Cloading] == 1) {
        if (s[F::Cstrain] > maxStrain)
            maxStrain = s[F::Cstrain];
        shiftN = s[F::a1] == 0.0 ? 1.0
                             : 1.0 + s[F::a1] * std::pow((maxStrain - minStrain) / (2.0 * s[F::a2] * (s[F::fy] / s[F::E0])), 0.8);
    } else if (s[F::Cloading] == -1) {
        if (s[F::Cstrain] < minStrain)
            minStrain = s[F::Cstrain];
        shiftP = s[F::a3] == 0.0 ? 1.0
                             : 1.0 + s[F::a3] * std::pow((maxStrain - minStrain) / (2.0 * s[F::a4] * (s[F::fy] / s[F::E0])), 0.8);
    }
}

// The loading direction of a trial strain beyond round-off from the committed one is +1 or -1;
// the history moves only when that direction differs from the committed one.
namespace {
inline int trialDirection(const Steel01::Fields &s, bool &moved) {
    using F = Steel01::F;
    const double dStrain = s[F::Tstrain] - s[F::Cstrain];
    moved = std::fabs(dStrain) > machineEps;
    return 1 - 2 * static_cast<int>(dStrain < 0.0);
}
}  // namespace

void Steel01::trialShifts(double &shiftP, double &shiftN) const {
    bool moved;
    const int direction = trialDirection(st, moved);
    shiftP = st[F::CshiftP];
    shiftN = st[F::CshiftN];
    if (moved && direction != st[F::Cloading]) {
        double minStrain, maxStrain;
        reversedHistory(st, minStrain, maxStrain, shiftP, shiftN);
    }
}

// Trial to committed; after a reversal the history of the reversal with the new direction.
void Steel01::commitReversal(const Fields &s, int direction) {
    double minStrain, maxStrain, shiftP, shiftN;
    reversedHistory(s, minStrain, maxStrain, shiftP, shiftN);
    s[F::CminStrain] = minStrain;
    s[F::CmaxStrain] = maxStrain;
    s[F::CshiftP] = shiftP;
    s[F::CshiftN] = shiftN;
    s[F::Cloading] = direction;
}

inline void Steel01::commitTrial(const Fields &s) {
    bool moved;
    const int direction = trialDirection(s, moved);
    if (moved && direction != s[F::Cloading])
        commitReversal(s, direction);
    s[F::Cstrain] = s[F::Tstrain];
    s[F::Cstress] = s[F::Tstress];
    s[F::Ctangent] = s[F::Ttangent];
}

int Steel01::setTrialStrain(double strain, double strainRate) {
    double sig, Et;
    trial(st, strain, sig, Et);
    return 0;
}

int Steel01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    trial(st, strain, stress, tangent);
    return 0;
}

namespace {
// The materials of a group are separate objects: the state of one a few fibers ahead is asked for
// while the current one is worked on.
const int lookAhead = 8;
inline void prefetchMaterial(const UniaxialMaterial *m) {
    const char *p = reinterpret_cast<const char *>(m);
    __builtin_prefetch(p + 64, 1);
    __builtin_prefetch(p + 128, 1);
    __builtin_prefetch(p + 192, 1);
}
}  // namespace

int Steel01::setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                           double *tangent) {
    for (int i = 0; i < n; i++)
        trial(static_cast<Steel01 *>(group[i])->st, strain[i], stress[i], tangent[i]);
    return 0;
}

int Steel01::commitGroup(UniaxialMaterial *const *group, int n) {
    for (int i = 0; i < n; i++)
        commitTrial(static_cast<Steel01 *>(group[i])->st);
    return 0;
}

namespace {
// The rows one trial update reads and writes.
struct TrialRows {
    const double *Cs, *Csig, *CEt, *shiftP, *shiftN, *E, *Eh, *K;
    double *Ts, *Tsig, *TEt;
};

// The rows a commit reads and writes.
struct CommitRows {
    CommitRows(double *fields, std::ptrdiff_t stride)
        : Cs(fields + Steel01::F::Cstrain * stride), Csig(fields + Steel01::F::Cstress * stride),
          CEt(fields + Steel01::F::Ctangent * stride), Ts(fields + Steel01::F::Tstrain * stride),
          Tsig(fields + Steel01::F::Tstress * stride), TEt(fields + Steel01::F::Ttangent * stride),
          Cl(fields + Steel01::F::Cloading * stride) {}
    double *Cs, *Csig, *CEt;
    const double *Ts, *Tsig, *TEt, *Cl;
};

#if defined(__x86_64__)
// Four fibers at a time where the processor has 256-bit registers. Returns the fibers done.
__attribute__((target("avx2"))) int trialRowsFourWide(double *fields, std::ptrdiff_t stride, int n,
                                                      const double *strain) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m256d sig, Et;
        steel01TrialFour(fields, stride, i, _mm256_loadu_pd(strain + i), sig, Et);
    }
    return i;
}
#endif
}  // namespace

// Several fibers at a time in the vector registers, free of branches: the values of a moved trial
// are formed for every fiber and kept where the strain moved, the committed ones elsewhere. The
// operations are trial()'s, lane by lane (the clip to the bounds is min(upper, c) then
// max(lower, .), which picks as its two comparisons do; no fused multiply-add), so the results are
// its to the last bit; the last odd fiber goes through trial() itself.
void Steel01::setTrialStates(double *fields, std::ptrdiff_t stride, int n, const double *__restrict strain) {
    const TrialRows r{fields + F::Cstrain * stride,  fields + F::Cstress * stride, fields + F::Ctangent * stride,
                      fields + F::CshiftP * stride,  fields + F::CshiftN * stride, fields + F::E0 * stride,
                      fields + F::Esh * stride,      fields + F::fyOneMinusB * stride,
                      fields + F::Tstrain * stride,  fields + F::Tstress * stride, fields + F::Ttangent * stride};
    int i = 0;
#if defined(__x86_64__)
    if (n >= 4 && hasWideVectors())
        i = trialRowsFourWide(fields, stride, n, strain);
#endif
#if defined(__SSE2__)
    const __m128d absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d roundOff = _mm_set1_pd(machineEps);
    auto select = [](__m128d mask, __m128d a, __m128d b) {
        return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
    };
    for (; i + 2 <= n; i += 2) {
        const __m128d eps = _mm_loadu_pd(strain + i), cs = _mm_loadu_pd(r.Cs + i), csig = _mm_loadu_pd(r.Csig + i);
        const __m128d e = _mm_loadu_pd(r.E + i), eh = _mm_loadu_pd(r.Eh + i), k = _mm_loadu_pd(r.K + i);
        const __m128d dStrain = _mm_sub_pd(eps, cs);
        const __m128d moved = _mm_cmpgt_pd(_mm_and_pd(dStrain, absMask), roundOff);
        const __m128d c1 = _mm_mul_pd(eh, eps);
        const __m128d c = _mm_add_pd(csig, _mm_mul_pd(e, dStrain));
        const __m128d upper = _mm_add_pd(c1, _mm_mul_pd(_mm_loadu_pd(r.shiftP + i), k));
        const __m128d lower = _mm_sub_pd(c1, _mm_mul_pd(_mm_loadu_pd(r.shiftN + i), k));
        const __m128d sig = _mm_max_pd(lower, _mm_min_pd(upper, c));
        const __m128d onLine = _mm_cmplt_pd(_mm_and_pd(_mm_sub_pd(sig, c), absMask), roundOff);
        const __m128d Et = select(onLine, e, eh);
        _mm_storeu_pd(r.Ts + i, select(moved, eps, cs));
        _mm_storeu_pd(r.Tsig + i, select(moved, sig, csig));
        _mm_storeu_pd(r.TEt + i, select(moved, Et, _mm_loadu_pd(r.CEt + i)));
    }
#endif
    for (; i < n; i++) {
        double sig, Et;
        trial(Fields{fields + i, stride}, strain[i], sig, Et);
    }
}

namespace {
#if defined(__x86_64__)
// Four fibers at a time where the processor has 256-bit registers: four fibers without a reversal
// copy their trial rows to the committed ones in one move each; four with one go through the
// scalar commit. Returns the fibers done.
__attribute__((target("avx2"))) int commitRowsFourWide(double *fields, std::ptrdiff_t stride, int n) {
    const CommitRows r(fields, stride);
    double *__restrict Cs = r.Cs, *__restrict Csig = r.Csig, *__restrict CEt = r.CEt;
    const double *__restrict Ts = r.Ts, *__restrict Tsig = r.Tsig, *__restrict TEt = r.TEt, *__restrict Cl = r.Cl;
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d roundOff = _mm256_set1_pd(machineEps);
    const __m256d zero = _mm256_setzero_pd(), one = _mm256_set1_pd(1.0), minusOne = _mm256_set1_pd(-1.0);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d ts = _mm256_loadu_pd(Ts + i);
        const __m256d dStrain = _mm256_sub_pd(ts, _mm256_loadu_pd(Cs + i));
        const __m256d moved = _mm256_cmp_pd(_mm256_and_pd(dStrain, absMask), roundOff, _CMP_GT_OQ);
        const __m256d direction = _mm256_blendv_pd(one, minusOne, _mm256_cmp_pd(dStrain, zero, _CMP_LT_OQ));
        const __m256d reversed =
            _mm256_and_pd(moved, _mm256_cmp_pd(direction, _mm256_loadu_pd(Cl + i), _CMP_NEQ_UQ));
        if (_mm256_movemask_pd(reversed) != 0) {
            for (int j = i; j < i + 4; j++)
                Steel01::commitTrial(Steel01::Fields{fields + j, stride});
            continue;
        }
        _mm256_storeu_pd(Cs + i, ts);
        _mm256_storeu_pd(Csig + i, _mm256_loadu_pd(Tsig + i));
        _mm256_storeu_pd(CEt + i, _mm256_loadu_pd(TEt + i));
    }
    return i;
}
#endif
}  // namespace

// commitTrial on the rows: a reversal, rare in a step, goes to the history routine.
void Steel01::commitStates(double *fields, std::ptrdiff_t stride, int n) {
    int i = 0;
#if defined(__x86_64__)
    if (n >= 4 && hasWideVectors())
        i = commitRowsFourWide(fields, stride, n);
#endif
    const CommitRows r(fields, stride);
    double *__restrict Cs = r.Cs, *__restrict Csig = r.Csig, *__restrict CEt = r.CEt;
    const double *__restrict Ts = r.Ts, *__restrict Tsig = r.Tsig, *__restrict TEt = r.TEt, *__restrict Cl = r.Cl;
    for (; i < n; i++) {
        const double dStrain = Ts[i] - Cs[i];
        const int direction = 1 - 2 * static_cast<int>(dStrain < 0.0);
        if (std::fabs(dStrain) > machineEps && direction != Cl[i])
            commitReversal(Fields{fields + i, stride}, direction);
        Cs[i] = Ts[i];
        Csig[i] = Tsig[i];
        CEt[i] = TEt[i];
    }
}

void Steel01::bindGroup(UniaxialMaterial *const *group, int n, double *fields, std::ptrdiff_t stride) {
    for (int i = 0; i < n; i++) {
        Steel01 *m = static_cast<Steel01 *>(group[i]);
        const Fields to{fields + i, stride};
        for (int f = 0; f < F::count; f++)
            to[f] = m->st[f];
        m->st = to;
    }
}

int Steel01::commitState() {
    commitTrial(st);
    return 0;
}

int Steel01::revertToLastCommit() {
    st[F::Tstrain] = st[F::Cstrain];
    st[F::Tstress] = st[F::Cstress];
    st[F::Ttangent] = st[F::Ctangent];
    return 0;
}

int Steel01::revertToStart() {
    const Fields &s = st;
    s[F::CminStrain] = s[F::CmaxStrain] = 0.0;
    s[F::CshiftP] = s[F::CshiftN] = 1.0;
    s[F::Cloading] = 0;
    s[F::Cstrain] = s[F::Cstress] = 0.0;
    s[F::Ctangent] = s[F::E0];
    revertToLastCommit();
    for (int i = 0; i < 2 * shvGrads; i++)
        SHVs[i] = 0.0;
    return 0;
}

UniaxialMaterial *Steel01::getCopy() {
    auto *theCopy = new Steel01(getTag(), st[F::fy], st[F::E0], st[F::b], st[F::a1], st[F::a2], st[F::a3], st[F::a4]);
    for (int f = 0; f < F::count; f++)
        theCopy->own[f] = st[f];
    return theCopy;
}

void Steel01::Print(TVL_Stream &s, int flag) {
    s << "Steel01 tag: " << getTag() << "\n";
    s << "  fy: " << st[F::fy] << " ";
    s << "  E0: " << st[F::E0] << " ";
    s << "  b:  " << st[F::b] << " ";
    s << "  a1: " << st[F::a1] << " ";
    s << "  a2: " << st[F::a2] << " ";
    s << "  a3: " << st[F::a3] << " ";
    s << "  a4: " << st[F::a4] << " ";
}

int Steel01::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    int id = 0;
    if (std::strcmp(argv[0], "sigmaY") == 0 || std::strcmp(argv[0], "fy") == 0 ||
        std::strcmp(argv[0], "Fy") == 0)
        id = 1;
    else if (std::strcmp(argv[0], "E") == 0)
        id = 2;
    else if (std::strcmp(argv[0], "b") == 0)
        id = 3;
    else if (std::strcmp(argv[0], "a1") == 0)
        id = 4;
    else if (std::strcmp(argv[0], "a2") == 0)
        id = 5;
    else if (std::strcmp(argv[0], "a3") == 0)
        id = 6;
    else if (std::strcmp(argv[0], "a4") == 0)
        id = 7;
    else
        return -1;
    return param.addTarget(id, this);
}

int Steel01::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: st[F::fy] = info.theDouble; break;
    case 2: st[F::E0] = info.theDouble; break;
    case 3: st[F::b] = info.theDouble; break;
    case 4: st[F::a1] = info.theDouble; break;
    case 5: st[F::a2] = info.theDouble; break;
    case 6: st[F::a3] = info.theDouble; break;
    case 7: st[F::a4] = info.theDouble; break;
    default: return -1;
    }
    deriveConstants(st);
    st[F::Ttangent] = st[F::E0];
    return 0;
}

int Steel01::activateParameter(int id) {
    parameterID = id;
    return 0;
}

double Steel01::getInitialTangentSensitivity(int gradIndex) { return parameterID == 2 ? 1.0 : 0.0; }

// d(sigma)/d(theta) on the branch the trial state lies on: the bounds b E0 eps +/- shift fy (1 - b)
// or the elastic line from the committed point; the shift factors are held constant. An elastic
// trial stress beyond a bound by more than the tolerance is on that bound. Within the tolerance the
// elastic line is taken unless the fiber is already yielding on that bound (hardening trial
// tangent, committed point on the bound): a yielded fiber whose strain does not change, as in a
// step without load increment, stays on its hardening branch, the one its tangent is on.
inline void Steel01::sensitivityBranch(SensitivityBranch &br) const {
    const double tol = 1.0e-5;
    const Fields &m = st;
    const double fy = m[F::fy], E0 = m[F::E0], b = m[F::b], Tstrain = m[F::Tstrain], Cstrain = m[F::Cstrain], Cstress = m[F::Cstress];
    const double Ttangent = m[F::Ttangent], CshiftP = m[F::CshiftP], CshiftN = m[F::CshiftN];
    trialShifts(br.TshiftP, br.TshiftN);
    const double TshiftP = br.TshiftP, TshiftN = br.TshiftN;
    br.K = fy * (1.0 - b);
    br.Esh = b * E0;
    br.dStrain = Tstrain - Cstrain;
    const double sigE = Cstress + E0 * br.dStrain;
    const double upper = br.Esh * Tstrain + TshiftP * br.K;
    const double lower = br.Esh * Tstrain - TshiftN * br.K;
    const bool hardening = Ttangent == br.Esh && br.Esh != E0;
    const double Cupper = br.Esh * Cstrain + CshiftP * br.K;
    const double Clower = br.Esh * Cstrain - CshiftN * br.K;
    double s = sigE;
    br.branch = 0;
    if (std::fabs(upper - sigE) > tol ? sigE > upper : hardening && std::fabs(Cstress - Cupper) <= tol) {
        s = upper;
        br.branch = 1;
    }
    if (lower > s ||
        (br.branch == 0 && std::fabs(lower - sigE) <= tol && hardening && std::fabs(Cstress - Clower) <= tol))
        br.branch = 2;
    const double zero = 0.0;
    const double dK0 = (1.0 - b) * zero - fy * zero;
    br.dEshEps0 = (b * zero + E0 * zero) * Tstrain;
    br.dEStrain0 = zero * br.dStrain;
    br.upperShift0 = TshiftP * dK0;
    br.lowerShift0 = TshiftN * dK0;
}

inline double Steel01::stressSensitivityOn(const SensitivityBranch &br, int pid, double dEps, double Se,
                                           double Ss) const {
    const double fy = st[F::fy], E0 = st[F::E0], b = st[F::b], Tstrain = st[F::Tstrain];
    if (pid == 0) {
        if (br.branch == 1)
            return br.dEshEps0 + br.Esh * dEps + br.upperShift0;
        if (br.branch == 2)
            return br.dEshEps0 + br.Esh * dEps - br.lowerShift0;
        return E0 * (dEps - Se) + br.dEStrain0 + Ss;
    }
    const double dfy = pid == 1 ? 1.0 : 0.0;
    const double dE = pid == 2 ? 1.0 : 0.0;
    const double db = pid == 3 ? 1.0 : 0.0;
    const double dK = (1.0 - b) * dfy - fy * db;
    const double dEshEps = (b * dE + E0 * db) * Tstrain;
    if (br.branch == 1)
        return dEshEps + br.Esh * dEps + br.TshiftP * dK;
    if (br.branch == 2)
        return dEshEps + br.Esh * dEps - br.TshiftN * dK;
    return E0 * (dEps - Se) + dE * br.dStrain + Ss;
}

inline double Steel01::stressSensitivity(double strainGradient, int gradIndex, bool withStrain) {
    double Se, Ss;
    committedSensitivity(gradIndex, Se, Ss);
    SensitivityBranch br;
    sensitivityBranch(br);
    return stressSensitivityOn(br, parameterID, withStrain ? strainGradient : 0.0, Se, Ss);
}

double Steel01::getStressSensitivity(int gradIndex, bool) { return stressSensitivity(0.0, gradIndex, false); }

inline bool Steel01::hasSensitivityStore(int numGrads) {
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return false;
        SHVs = new double[2 * numGrads]();
        shvGrads = numGrads;
    }
    return true;
}

inline int Steel01::commitOneSensitivity(double strainGradient, int gradIndex, int numGrads) {
    if (!hasSensitivityStore(numGrads) || gradIndex < 0 || gradIndex >= shvGrads)
        return -1;
    double g = stressSensitivity(strainGradient, gradIndex, true);
    SHVs[2 * gradIndex] = strainGradient;
    SHVs[2 * gradIndex + 1] = g;
    return 0;
}

int Steel01::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    return commitOneSensitivity(strainGradient, gradIndex, numGrads);
}

// The group passes reach each fiber's law without a virtual call, asking for the materials a few
// fibers ahead.
void Steel01::getStressSensitivityGroup(UniaxialMaterial *const *group, int n, int gradIndex, double *out) {
    int i = 0;
    for (; i + lookAhead < n; i++) {
        prefetchMaterial(group[i + lookAhead]);
        out[i] = static_cast<Steel01 *>(group[i])->stressSensitivity(0.0, gradIndex, false);
    }
    for (; i < n; i++)
        out[i] = static_cast<Steel01 *>(group[i])->stressSensitivity(0.0, gradIndex, false);
}

int Steel01::commitSensitivityGroup(UniaxialMaterial *const *group, int n, const double *strainGradient,
                                    int gradIndex, int numGrads) {
    int res = 0;
    int i = 0;
    for (; i + lookAhead < n; i++) {
        prefetchMaterial(group[i + lookAhead]);
        res += static_cast<Steel01 *>(group[i])->commitOneSensitivity(strainGradient[i], gradIndex, numGrads);
    }
    for (; i < n; i++)
        res += static_cast<Steel01 *>(group[i])->commitOneSensitivity(strainGradient[i], gradIndex, numGrads);
    return res;
}

int Steel01::activateParameterForGradient(int id, int gradIndex) {
    if (gradIndex < 0)
        return -1;
    int slot = batchGrad[0] == gradIndex ? 0 : (batchGrad[1] == gradIndex ? 1 : -1);
    if (id == 0) {
        if (slot >= 0) {
            batchGrad[slot] = -1;
            batchParam[slot] = 0;
        }
        return 0;
    }
    if (slot < 0)
        slot = batchGrad[0] < 0 ? 0 : (batchGrad[1] < 0 ? 1 : -1);
    if (slot < 0)
        return -1;
    batchGrad[slot] = gradIndex;
    batchParam[slot] = id;
    return 0;
}

// Every gradient of the batch per fiber, with the code the fiber is active with for it: the fiber's
// state and history are read once for all of them.
void Steel01::getStressSensitivityBatch(UniaxialMaterial *const *group, int n, const int *grads, int numBatch,
                                        double *out) {
    for (int i = 0; i < n; i++) {
        if (i + lookAhead < n)
            prefetchMaterial(group[i + lookAhead]);
        const Steel01 *m = static_cast<const Steel01 *>(group[i]);
        SensitivityBranch br;
        m->sensitivityBranch(br);
        double *o = out + static_cast<long>(i) * numBatch;
        for (int k = 0; k < numBatch; k++) {
            const int g = grads[k];
            double Se, Ss;
            m->committedSensitivity(g, Se, Ss);
            o[k] = m->stressSensitivityOn(br, m->batchParameterOf(g), 0.0, Se, Ss);
        }
    }
}

int Steel01::commitSensitivityBatch(UniaxialMaterial *const *group, int n, const double *strainGradient,
                                    const int *grads, int numBatch, int numGrads) {
    int res = 0;
    for (int i = 0; i < n; i++) {
        if (i + lookAhead < n)
            prefetchMaterial(group[i + lookAhead]);
        Steel01 *m = static_cast<Steel01 *>(group[i]);
        if (!m->hasSensitivityStore(numGrads)) {
            res -= numBatch;
            continue;
        }
        SensitivityBranch br;
        m->sensitivityBranch(br);
        const double *de = strainGradient + static_cast<long>(i) * numBatch;
        for (int k = 0; k < numBatch; k++) {
            const int g = grads[k];
            if (g < 0 || g >= m->shvGrads) {
                res -= 1;
                continue;
            }
            double *shv = m->SHVs + 2 * g;
            const double stress = m->stressSensitivityOn(br, m->batchParameterOf(g), de[k], shv[0], shv[1]);
            shv[0] = de[k];
            shv[1] = stress;
        }
    }
    return res;
}

// Record: a Vector of 16, the tag, the seven parameters and the committed history (min and max
// strain, the two shifts, the loading direction, strain, stress, tangent).
int Steel01::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(16);
    const Fields &m = st;
    const double values[16] = {static_cast<double>(getTag()), m[F::fy], m[F::E0], m[F::b], m[F::a1], m[F::a2], m[F::a3], m[F::a4],
                               m[F::CminStrain], m[F::CmaxStrain], m[F::CshiftP], m[F::CshiftN], static_cast<double>(m[F::Cloading]),
                               m[F::Cstrain], m[F::Cstress], m[F::Ctangent]};
    for (int i = 0; i < 16; i++) data(i) = values[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) errorStream << "Steel01::sendSelf() - failed to send data\n";
    return res;
}

int Steel01::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(16);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Steel01::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored12;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 12, stored12, -1, 1)) {
        errorStream << "Steel01::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "Steel01", stored0,
                                      {{1, "fy", RecordChecks::positive}, {2, "E0", RecordChecks::positive}, {3, "b"},
                                       {4, "a1"}, {5, "a2"}, {6, "a3"}, {7, "a4"}, {8, "CminStrain"}, {9, "CmaxStrain"}, {10, "CshiftP"},
                                       {11, "CshiftN"}, {13, "Cstrain"}, {14, "Cstress"}, {15, "Ctangent"}}) ||
        // the strain range of an isotropic shift where the shift is on
        !(data(4) == 0.0 || MaterialRecordChecks::checked(data(5), "Steel01", stored0, {5, "a2", RecordChecks::positive})) ||
        !(data(6) == 0.0 || MaterialRecordChecks::checked(data(7), "Steel01", stored0, {7, "a4", RecordChecks::positive})))
        return -1;
    const Fields &m = st;
    setTag(stored0);
    m[F::fy] = data(1);
    m[F::E0] = data(2);
    m[F::b] = data(3);
    m[F::a1] = data(4);
    m[F::a2] = data(5);
    m[F::a3] = data(6);
    m[F::a4] = data(7);
    m[F::CminStrain] = data(8);
    m[F::CmaxStrain] = data(9);
    m[F::CshiftP] = data(10);
    m[F::CshiftN] = data(11);
    m[F::Cloading] = stored12;
    m[F::Cstrain] = data(13);
    m[F::Cstress] = data(14);
    m[F::Ctangent] = data(15);
    deriveConstants(m);
    revertToLastCommit();
    return res;
}
