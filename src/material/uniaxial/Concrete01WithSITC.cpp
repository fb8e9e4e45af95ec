/*
 * Computes the stress and tangent of a concrete that carries no tension but picks up compression
 * early when the strain returns from endStrainSITC or beyond. setTrialStrain copies the committed
 * state C into the trial state T, then picks a branch from the new strain and the branch index of
 * the last commit. A new largest compression runs envelope() and then unload(), which store the
 * slopes and end strain that later steps follow. commitState makes T the next starting point, so
 * the open branch depends on committed steps and not on earlier trials.
 */
#include "material/uniaxial/Concrete01WithSITC.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

// The four strength and strain parameters may come with either sign: 30 and -30 both end as -30.
// Signs are settled before revertToStart, which divides fpc by epsc0.
Concrete01WithSITC::Concrete01WithSITC(int tag, double FPC, double EPSC0, double FPCU, double EPSCU, double end)
    : UniaxialMaterial(tag, 3011), fpc(FPC), epsc0(EPSC0), fpcu(FPCU), epscu(EPSCU), endStrainSITC(end) {
    if (fpc > 0.0)
        fpc = -fpc;
    if (epsc0 > 0.0)
        epsc0 = -epsc0;
    if (fpcu > 0.0)
        fpcu = -fpcu;
    if (epscu > 0.0)
        epscu = -epscu;
    revertToStart();
}

// Leaves the strain and the history (minStrain, endStrain and both slopes) alone, so a later
// reload can still find its line.
void Concrete01WithSITC::zero() {
    T.stress = 0.0;
    T.tangent = 0.0;
    T.index = 5;
}

// With fpc = -30, epsc0 = -0.002 and strain -0.001, q is 0.5, the stress -22.5 and the tangent
// 15000.
void Concrete01WithSITC::envelope() {
    if (T.strain > epsc0) {
        const double q = T.strain / epsc0;
        T.stress = fpc * (2.0 * q - q * q);
        T.tangent = (2.0 * fpc / epsc0) * (1.0 - q);
    } else if (T.strain > epscu) {
        T.tangent = (fpc - fpcu) / (epsc0 - epscu);
        T.stress = fpc + T.tangent * (T.strain - epsc0);
    } else {
        T.stress = fpcu;
        T.tangent = 0.0;
    }
}

// Needs T.stress to be the envelope stress at T.minStrain, so envelope() has to run first.
// Continuing that example with endStrainSITC = 0.03: crackSlope = -22.5 / -0.031 = 726, k =
// 0.10125, endStrain = -0.0002025, A = -0.0007975 and B = -0.00075. A <= B, so the slope is 22.5 /
// 0.0007975 = 28213, below Ec0 = 30000.
void Concrete01WithSITC::unload() {
    T.crackSlope = T.stress / (T.minStrain - endStrainSITC);
    double tempStrain = T.minStrain;
    // Past epscu the end strain stops moving, while A still uses the true minStrain.
    if (tempStrain < epscu)
        tempStrain = epscu;
    const double q = tempStrain / epsc0;
    const double k = q < 2.0 ? 0.145 * q * q + 0.13 * q : 0.707 * (q - 2.0) + 0.834;
    T.endStrain = k * epsc0;
    const double A = T.minStrain - T.endStrain;
    const double Ec0 = 2.0 * fpc / epsc0;
    const double B = T.stress / Ec0;
    if (A > -machineEps) {
        T.unloadSlope = Ec0;
    } else if (A <= B) {
        T.unloadSlope = T.stress / A;
    } else {
        // The secant would be steeper than Ec0, so the end strain moves to where a line of slope
        // Ec0 through the minimum point reaches zero stress.
        T.endStrain = T.minStrain - B;
        T.unloadSlope = Ec0;
    }
}

int Concrete01WithSITC::setTrialStrain(double x, double strainRate) {
    T = C;
    const double d = x - C.strain;
    if (std::fabs(d) < machineEps)
        return 0;
    T.strain = x;
    const double Eu = C.unloadSlope, Ecc = C.crackSlope;

    if (x >= endStrainSITC) {
        zero();
        return 0;
    }
    // minStrain starts at 0, so the first compression goes straight to the envelope. Testing this
    // before the crack-closing line makes that line end at the old minimum strain.
    if (x < 0.0 && x <= C.minStrain) {
        T.minStrain = x;
        envelope();
        unload();
        T.index = 1;
        return 0;
    }
    // the crack-closing line from (endStrainSITC, 0), entered from a committed strain at or
    // beyond endStrainSITC, or continued
    if (C.index == 3) {
        T.stress = C.stress + Ecc * d;
        T.tangent = Ecc;
        T.index = 3;
        return 0;
    }
    // With crackSlope 726, coming back to strain 0.01 gives 726 * (0.01 - 0.03) = -14.5, a
    // compression at positive strain.
    if (C.index == 5 && d <= 0.0 && C.strain >= endStrainSITC) {
        T.stress = Ecc * (x - endStrainSITC);
        T.tangent = Ecc;
        T.index = 3;
        return 0;
    }
    if (x >= 0.0) {
        zero();
        return 0;
    }
    if (d <= 0.0) {
        if (C.index == 1 || C.index == 2) {
            T.stress = C.stress + Eu * d;
            T.tangent = Eu;
            T.index = 2;
        } else if (x <= T.endStrain) {
            // Coming from zero stress, the reloading line is met again at endStrain; between there
            // and zero strain the stress stays zero.
            T.stress = Eu * (x - T.endStrain);
            T.tangent = Eu;
            T.index = 2;
        } else {
            zero();
        }
        return 0;
    }
    if ((C.index == 1 || C.index == 2) && x < T.endStrain) {
        T.stress = C.stress + Eu * d;
        T.tangent = Eu;
        T.index = 2;
    } else {
        zero();
    }
    return 0;
}

int Concrete01WithSITC::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int Concrete01WithSITC::commitState() {
    C = T;
    return 0;
}

int Concrete01WithSITC::revertToLastCommit() {
    T = C;
    return 0;
}

// Index 0 belongs to no branch; with minStrain and crackSlope at 0 there is no line to return to
// yet.
int Concrete01WithSITC::revertToStart() {
    const double Ec0 = 2.0 * fpc / epsc0;
    C.minStrain = C.endStrain = C.strain = C.stress = C.crackSlope = 0.0;
    C.index = 0;
    C.unloadSlope = C.tangent = Ec0;
    T = C;
    return 0;
}

UniaxialMaterial *Concrete01WithSITC::getCopy() {
    auto *theCopy = new Concrete01WithSITC(getTag(), fpc, epsc0, fpcu, epscu, endStrainSITC);
    theCopy->C = C;
    return theCopy;
}

void Concrete01WithSITC::Print(TVL_Stream &s, int flag) {
    s << "Concrete01WithSITC, tag: " << getTag() << "\n";
    s << "  fpc: " << fpc << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  fpcu: " << fpcu << "\n";
    s << "  epscu: " << epscu << "\n";
}

// Does not call revertToStart, whose initial slope would be 0/0 with these parameters.
Concrete01WithSITC::Concrete01WithSITC()
    : UniaxialMaterial(0, 3011), fpc(0.0), epsc0(0.0), fpcu(0.0), epscu(0.0), endStrainSITC(0.0), C{}, T{} {}

// Record: one Vector of 16 (tag, parameters, the committed history; positions 11 and 15 are
// zeros the receiver does not read).
int Concrete01WithSITC::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(16);
    const double v[16] = {double(getTag()), fpc, epsc0, fpcu, epscu, C.minStrain, C.unloadSlope, C.endStrain,
                          C.strain, C.stress, C.tangent, 0.0, C.crackSlope, endStrainSITC, double(C.index), 0.0};
    for (int i = 0; i < 16; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Concrete01WithSITC::sendSelf() - failed to send data\n";
    return res;
}

int Concrete01WithSITC::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(16);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Concrete01WithSITC::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored14;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 14, stored14)) {
        errorStream << "Concrete01WithSITC::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    using RecordChecks::negative;
    using RecordChecks::nonPositive;
    // Runs before the parameters and history are assigned, so a refused record leaves them as they
    // were. A zero epsc0 could not be used, since the slopes divide by it.
    if (!MaterialRecordChecks::stored(data, "Concrete01WithSITC", stored0,
                                      {{1, "fpc", negative}, {2, "epsc0", negative}, {3, "fpcu", nonPositive},
                                       {4, "epscu", nonPositive}, {5, "minStrain"}, {6, "unloadSlope"},
                                       {7, "endStrain"}, {8, "strain"}, {9, "stress"}, {10, "tangent"},
                                       {12, "crackSlope"}, {13, "endStrainSITC", RecordChecks::positive}}))
        return -1;
    setTag(stored0);
    fpc = data(1), epsc0 = data(2), fpcu = data(3), epscu = data(4);
    C.minStrain = data(5), C.unloadSlope = data(6), C.endStrain = data(7);
    C.strain = data(8), C.stress = data(9), C.tangent = data(10);
    C.crackSlope = data(12);
    endStrainSITC = data(13);
    C.index = stored14;
    T.strain = C.strain, T.stress = C.stress, T.tangent = C.tangent;
    return res;
}
