/*
 * Evaluates a smooth cyclic steel law and its derivatives with respect to fy, E0 and b. One
 * template, trialUpdate, serves both: with double it gives stress and tangent, and with DualNumber
 * it carries a derivative through the same arithmetic. Trial state T is computed from committed
 * state C until commitState accepts it. For sensitivities, getStressSensitivity gives the
 * derivative at fixed strain, and commitSensitivity then stores the full history derivatives in
 * SHVs, before commitState overwrites C.
 */
#include "material/uniaxial/SteelMP.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/DualNumber.h"
#include "channel/Channel.h"
#include "core/Vector.h"

namespace {

const double machineEps = 2.220446049250313e-16;

template <class S> inline double val(S x) { return valueOf(x); }
// These overloads must be declared before the template: a call with plain doubles gets no
// argument-dependent lookup, so the unqualified pow and fabs in trialUpdate have to be visible at
// that point.
inline double pow(double t, double r) { return std::pow(t, r); }
inline double fabs(double a) { return std::fabs(a); }

// The trial update from the committed state C at the strain x (|x - C.strain| above eps).
template <class S>
void trialUpdate(S fy, S E0, S b, double R0, double cR1, double cR2, double a1, double a2,
                 const SteelMP::State<S> &C, S x, SteelMP::State<S> &T) {
    T = C;
    T.strain = x;
    const S dEps = x - C.strain;
    // Branches are chosen on plain values, so the double and DualNumber runs take the same path.
    const double dv = valueOf(dEps);
    const S epsY = fy / E0;
    const S Esh = b * E0;
    const S zero(0.0);

    // Leaving the virgin state aims the curve at the yield point. epsR and sigR are still zero,
    // which makes the initial slope fy / epsY = E0, and epsRef equals epsS0, so xi is 0 and R is
    // R0.
    if (T.branch == 0 && dv != 0.0) {
        if (dv > 0.0) {
            T.branch = 1;
            T.epsS0 = T.epsMax;
            T.sigS0 = fy;
            T.epsRef = T.epsMax;
        } else {
            T.branch = -1;
            T.epsS0 = T.epsMin;
            T.sigS0 = -fy;
            T.epsRef = T.epsMin;
        }
    }
    if (T.branch == 1 && dv < 0.0) {
        T.branch = -1;
        T.epsR = C.strain;
        T.sigR = C.stress;
        if (valueOf(C.strain) > valueOf(C.epsMax))
            T.epsMax = C.strain;
        // The larger absolute extreme drives the hardening, including the strain just reversed
        // from. With fy = 400, epsY = 0.002, a1 = 0.05, a2 = 2 and emax = 0.01 the shift is 400 *
        // 0.05 * (5 - 2) = 60; at emax = 0.003 the bracket is negative and the shift is cut to 0.
        const S emax = valueOf(fabs(C.epsMin)) > valueOf(fabs(T.epsMax)) ? fabs(C.epsMin) : fabs(T.epsMax);
        S shift = fy * a1 * (emax / epsY - a2);
        if (valueOf(shift) < 0.0)
            shift = zero;
        // The reference is the earlier extreme on the side the strain now heads for; its distance
        // from epsS0 sets the roundness of the new curve.
        T.epsRef = C.epsMin;
        // Crossing of the elastic line through the reversal point with the lower asymptote, which
        // has slope Esh and passes through (-epsY, -fy - shift). The divisor is E0 * (b - 1), so b
        // must not be 1.
        T.epsS0 = (T.sigR + fy + shift - E0 * T.epsR - epsY * Esh) / (Esh - E0);
        T.sigS0 = Esh * (T.epsS0 + epsY) - fy - shift;
    } else if (T.branch == -1 && dv > 0.0) {
        T.branch = 1;
        T.epsR = C.strain;
        T.sigR = C.stress;
        if (valueOf(C.strain) < valueOf(C.epsMin))
            T.epsMin = C.strain;
        const S emax = valueOf(fabs(T.epsMin)) > valueOf(fabs(C.epsMax)) ? fabs(T.epsMin) : fabs(C.epsMax);
        S shift = fy * a1 * (emax / epsY - a2);
        if (valueOf(shift) < 0.0)
            shift = zero;
        T.epsRef = C.epsMax;
        // Same crossing for the upper asymptote, through (epsY, fy + shift).
        T.epsS0 = (epsY * Esh + T.sigR - E0 * T.epsR - fy - shift) / (Esh - E0);
        T.sigS0 = Esh * (T.epsS0 - epsY) + fy + shift;
    }
    if (T.branch != 0) {
        const S xi = fabs((T.epsRef - T.epsS0) / epsY);
        // R falls from R0 towards R0 - cR1 as the excursion grows. With 20, 18.5 and 0.15, xi = 4
        // gives 20 - 18.5 * 4 / 4.15 = 2.17. cR2 must be positive, or xi = 0 would divide zero by
        // zero.
        const S R = R0 - cR1 * xi / (xi + cR2);
        const S xs = (x - T.epsR) / (T.epsS0 - T.epsR);
        const S g = pow(fabs(xs), R);
        const S t = g + 1.0;
        const S u = pow(t, 1.0 / R);
        T.stress = ((1.0 - b) * xs / u + b * xs) * (T.sigS0 - T.sigR) + T.sigR;
        // Since 1 - g / t equals 1 / t, this is the exact strain derivative of the stress line
        // above.
        T.tangent = ((1.0 - g / t) * (1.0 - b) / u + b) * (T.sigS0 - T.sigR) / (T.epsS0 - T.epsR);
    }
}

}  // namespace

// SHVs must be null before revertToStart runs, since that method zeroes any matrix it points to.
SteelMP::SteelMP(int tag, double FY, double E, double B, double r0, double cr1, double cr2, double A1, double A2)
    : UniaxialMaterial(tag, 1989), fy(FY), E0(E), b(B), R0(r0), cR1(cr1), cR2(cr2), a1(A1), a2(A2), parameterID(0),
      SHVs(nullptr) {
    revertToStart();
}

SteelMP::~SteelMP() { delete SHVs; }

// For a step within machineEps the committed stress and tangent stay in place, though the new
// strain is still recorded.
int SteelMP::setTrialStrain(double strain, double strainRate) {
    T = C;
    T.strain = strain;
    if (std::fabs(strain - C.strain) > machineEps)
        trialUpdate<double>(fy, E0, b, R0, cR1, cR2, a1, a2, C, strain, T);
    return 0;
}

int SteelMP::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int SteelMP::commitState() {
    C = T;
    return 0;
}

int SteelMP::revertToLastCommit() {
    T = C;
    return 0;
}

// The virgin state: elastic between the yield strains -+fy / E0 (0 for the empty material the
// broker fills from a record, whose E0 is still 0).
int SteelMP::revertToStart() {
    const double epsY = E0 > 0.0 ? fy / E0 : 0.0;
    C.epsMin = -epsY;
    C.epsMax = epsY;
    C.branch = 0;
    C.epsS0 = C.sigS0 = C.epsR = C.sigR = C.epsRef = 0.0;
    C.strain = C.stress = 0.0;
    C.tangent = E0;
    T = C;
    // The active parameter is cleared too, while the matrix keeps its size and is only zeroed.
    parameterID = 0;
    if (SHVs != nullptr)
        SHVs->Zero();
    return 0;
}

// The copy takes parameters and both states, but starts with no active parameter and no
// sensitivity matrix, so each object deletes its own SHVs. The caller must delete the copy.
UniaxialMaterial *SteelMP::getCopy() {
    auto *theCopy = new SteelMP(getTag(), fy, E0, b, R0, cR1, cR2, a1, a2);
    theCopy->C = C;
    theCopy->T = T;
    return theCopy;
}

void SteelMP::Print(TVL_Stream &s, int flag) {
    s << "SteelMP tag: " << getTag() << "\n";
    s << " fy: " << fy << " ";
    s << "  E0: " << E0 << " ";
    s << "  b: " << b << " ";
    s << "  r0:  " << R0 << "\n";
    s << "  CR1: " << cR1 << " ";
    s << "  CR2: " << cR2 << " ";
    s << "  a1: " << a1 << " ";
    s << "  a2: " << a2 << " ";
}

// The numbers 1, 2 and 3 given to addTarget are the same ids that updateParameter,
// activateParameter, givesSensitivity and differentiate use for fy, E0 and b.
int SteelMP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "sigmaY") == 0 || std::strcmp(argv[0], "fy") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "E") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "b") == 0)
        return param.addTarget(3, this);
    errorStream << "WARNING: Could not set parameter in SteelMP. " << "\n";
    return -1;
}

int SteelMP::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: fy = info.theDouble; break;
    case 2: E0 = info.theDouble; break;
    case 3: b = info.theDouble; break;
    default: return -1;
    }
    // The virgin extremes are -+fy / E0 and must follow the new values. This also discards the
    // committed history and clears the active parameter, so activateParameter has to come after an
    // update.
    revertToStart();
    return 0;
}

int SteelMP::activateParameter(int id) {
    parameterID = id;
    return 0;
}

double SteelMP::getInitialTangentSensitivity(int gradIndex) { return parameterID == 2 ? 1.0 : 0.0; }

// Fills h with zeros before testing the column, so a caller that ignores a false result works with
// zero history derivatives, as getStressSensitivity does before the first commitSensitivity.
bool SteelMP::readColumn(int g, double h[9]) const {
    for (int i = 0; i < 9; i++)
        h[i] = 0.0;
    if (SHVs == nullptr || g < 0 || g >= SHVs->noCols())
        return false;
    for (int i = 0; i < 9; i++)
        h[i] = (*SHVs)(i, g);
    return true;
}

double SteelMP::getStrainSensitivity(int gradIndex) {
    if (SHVs == nullptr) {
        errorStream << "warning:SteelMP::getStrainsSensitivity, SHVs =0 " << "\n";
        return 0.0;
    }
    double h[9];
    return readColumn(gradIndex, h) ? h[0] : 0.0;
}

namespace {

// The derivative of the trial state of `m` for one gradient, from the committed history
// derivatives h and the strain derivative dx.
SteelMP::State<DualNumber> differentiate(double fy, double E0, double b, double R0, double cR1, double cR2,
                                         double a1, double a2, int parameterID, const SteelMP::State<double> &C,
                                         double x, const double h[9], double dx) {
    using D = DualNumber;
    // Seeds derivative 1 on the active parameter and 0 on the others; with no active parameter,
    // only history and strain derivatives contribute.
    const D Fy(fy, parameterID == 1 ? 1.0 : 0.0), E(E0, parameterID == 2 ? 1.0 : 0.0),
        B(b, parameterID == 3 ? 1.0 : 0.0);
    SteelMP::State<D> Cd;
    // the virgin extremes +-fy/E0 move with the parameters
    const bool virgin = C.branch == 0;
    // The indices of h follow the row order of SHVs, which commitSensitivity writes.
    Cd.strain = D(C.strain, h[0]);
    Cd.stress = D(C.stress, h[1]);
    Cd.epsMin = virgin ? -(Fy / E) : D(C.epsMin, h[2]);
    Cd.epsMax = virgin ? Fy / E : D(C.epsMax, h[3]);
    Cd.epsRef = D(C.epsRef, h[4]);
    Cd.epsS0 = D(C.epsS0, h[5]);
    Cd.sigS0 = D(C.sigS0, h[6]);
    Cd.epsR = D(C.epsR, h[7]);
    Cd.sigR = D(C.sigR, h[8]);
    // The derivative of the committed tangent can be 0, because trialUpdate computes the new
    // stress and tangent without reading the old tangent.
    Cd.tangent = D(C.tangent, 0.0);
    Cd.branch = C.branch;
    SteelMP::State<D> Td = Cd;
    trialUpdate<D>(Fy, E, B, R0, cR1, cR2, a1, a2, Cd, D(x, dx), Td);
    return Td;
}

}  // namespace

double SteelMP::getStressSensitivity(int gradIndex, bool conditional) {
    double h[9];
    readColumn(gradIndex, h);
    // Without a strain step the stored stress derivative is used, less the part tangent * strain
    // derivative that came from the strain itself. This leaves the derivative at fixed strain.
    if (std::fabs(T.strain - C.strain) < machineEps)
        return h[1] - h[0] * C.tangent;
    // A strain derivative of 0 holds the trial strain fixed while parameters and history vary.
    return differentiate(fy, E0, b, R0, cR1, cR2, a1, a2, parameterID, C, T.strain, h, 0.0).stress.d;
}

// Has to run before commitState: once C equals T the step looks empty and the history is left
// unchanged. The first call fixes the number of columns; a later gradIndex outside them returns
// -1.
int SteelMP::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        SHVs = new Matrix(9, numGrads);
        SHVs->Zero();
    }
    double h[9];
    if (!readColumn(gradIndex, h))
        return -1;
    if (std::fabs(T.strain - C.strain) < machineEps)
        return 0;
    // Unlike the stress query, this passes the actual strain gradient, so the stored derivatives
    // are total ones.
    const State<DualNumber> Td =
        differentiate(fy, E0, b, R0, cR1, cR2, a1, a2, parameterID, C, T.strain, h, strainGradient);
    Matrix &m = *SHVs;
    m(0, gradIndex) = strainGradient;
    m(1, gradIndex) = Td.stress.d;
    m(2, gradIndex) = Td.epsMin.d;
    m(3, gradIndex) = Td.epsMax.d;
    m(4, gradIndex) = Td.epsRef.d;
    m(5, gradIndex) = Td.epsS0.d;
    m(6, gradIndex) = Td.sigS0.d;
    m(7, gradIndex) = Td.epsR.d;
    m(8, gradIndex) = Td.sigR.d;
    return 0;
}

SteelMP::SteelMP()
    : UniaxialMaterial(0, 1989), fy(0.0), E0(0.0), b(0.0), R0(0.0), cR1(0.0), cR2(0.0), a1(0.0), a2(0.0),
      parameterID(0), SHVs(nullptr) {
    revertToStart();
}

// Record: one Vector of 20 (tag, the eight parameters, the committed history). The active
// parameter and the sensitivity history stay behind.
int SteelMP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(20);
    // The order here must match the indices read in recvSelf; the branch travels as a double in
    // entry 11.
    const double v[20] = {double(getTag()), fy, E0, b, R0, cR1, cR2, a1, a2, C.epsMin, C.epsMax,
                          double(C.branch), C.epsS0, C.sigS0, C.epsR, C.sigR, C.epsRef, C.strain, C.stress,
                          C.tangent};
    for (int i = 0; i < 20; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "SteelMP::sendSelf() - failed to send data\n";
    return res;
}

int SteelMP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(20);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SteelMP::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored11;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 11, stored11, -1, 1)) {
        errorStream << "SteelMP::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // These limits protect the divisions in trialUpdate: E0 and fy through epsY, 1 - b through the
    // asymptote crossing, and CR2 through the formula for R.
    if (!MaterialRecordChecks::stored(data, "SteelMP", stored0,
                                      {{1, "fy", RecordChecks::positive}, {2, "E0", RecordChecks::positive},
                                       MaterialRecordChecks::except(3, "b", 1.0), {4, "r", RecordChecks::positive}, {5, "CR1"},
                                       {6, "CR2", RecordChecks::positive},
                                       {7, "a1"}, {8, "a2"}, {9, "epsMin"}, {10, "epsMax"}}) ||
        !RecordChecks::finiteEntries(data, "SteelMP", stored0, "committed state", 12, 20))
        return -1;
    // Parameters and state are assigned only after the whole record has passed, so a rejected
    // record leaves them as they were. SHVs and the active parameter are not touched.
    setTag(stored0);
    fy = data(1), E0 = data(2), b = data(3), R0 = data(4), cR1 = data(5), cR2 = data(6), a1 = data(7),
    a2 = data(8);
    C.epsMin = data(9), C.epsMax = data(10), C.branch = stored11;
    C.epsS0 = data(12), C.sigS0 = data(13), C.epsR = data(14), C.sigR = data(15), C.epsRef = data(16);
    C.strain = data(17), C.stress = data(18), C.tangent = data(19);
    T = C;
    return res;
}
