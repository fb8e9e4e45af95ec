#include "material/uniaxial/Concrete06.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/ModelReceive.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

// State indices: 0 minimum strain, 1 zero-stress strain, 2 tensile offset, 3 stress at the
// minimum strain, 4 compressive plastic strain, 5 tensile plastic strain, 6 tensile peak stress,
// 7 tensile peak strain, 8 tensile unloading slope, 9 compressive unloading slope,
// 10 compressive reloading slope, 11 strain, 12 stress, 13 tangent.

Concrete06::Concrete06(int tag, double FC, double EO, double R, double K, double AC, double FCR, double ECR,
                       double B, double AT)
    : UniaxialMaterial(tag, 34), fc(FC), eo(EO), r(R), k(K), alphaC(AC), fcr(FCR), ecr(ECR), b(B), alphaT(AT) {
    if (fc > 0.0)
        fc = -fc;
    if (eo > 0.0)
        eo = -eo;
    revertToStart();
}

Concrete06::Concrete06()
    : UniaxialMaterial(0, 34), fc(0.0), eo(0.0), r(0.0), k(0.0), alphaC(0.0), fcr(0.0), ecr(0.0), b(0.0),
      alphaT(0.0), Ec(0.0) {
    for (int i = 0; i < 14; i++)
        C[i] = T[i] = 0.0;
}

void Concrete06::compEnvelope(double x) {
    const double y = x / eo;
    const double c = x > eo ? r : r * k;
    const double yc = std::pow(y, c);
    const double D = r - 1.0 + yc;
    T[12] = fc * r * y / D;
    T[13] = (fc / eo) * (r / D - c * r * yc / (D * D));
}

// On the scale of the tensile state (see tensileScale in the header).
void Concrete06::tensEnvelope(double x) {
    const double ft = tensileUnit(), Eu = ft / ecr;
    if (x + machineEps < ecr) {
        T[13] = Eu;
        T[12] = Eu * x;
    } else {
        T[12] = ft * std::pow(ecr / x, b);
        T[13] = -T[12] * b / x;
    }
}

void Concrete06::compPartial(double s) {
    const double x = T[11];
    const double sE = C[12] + Ec * (x - C[11]);
    const double sL = T[3] + s * (x - T[0]);
    const double s2 = 0.071 * Ec > s ? s : 0.071 * Ec;
    const double sU = s2 * (x - T[1]);
    if (sE >= sL - machineEps && sE <= sU + machineEps) {
        T[12] = sE;
        T[13] = Ec;
    } else if (sE >= sU - machineEps) {
        T[12] = sU;
        T[13] = s2;
    } else {
        T[12] = sL;
        T[13] = s;
    }
}

int Concrete06::setTrialStrain(double x, double strainRate) {
    revertToLastCommit();
    // while its model is received, the law stands at its record's state: a trial at the committed
    // strain integrated again from the committed values lands on another branch (another tangent)
    // than the one the saved model stood on
    if (heldFromRecord && ModelReceive::active() && x == C[11])
        return 0;
    T[11] = x;
    if (T[0] >= x - machineEps) {
        T[0] = x;
        compEnvelope(x);
        const double sigma = T[12];
        T[3] = sigma;
        const double p = std::max((1.0 - std::exp(-alphaC * x / eo)) * x, x - sigma / Ec);
        T[4] = p;
        T[1] = p;
        T[9] = std::min(sigma / (x - p), Ec);
        return 0;
    }
    const bool afterTension = std::fabs(T[1] - T[5]) <= machineEps;
    const double z = afterTension ? T[5] : T[4];
    const double s = afterTension ? T[10] : T[9];
    if (T[1] >= x + machineEps) {
        compPartial(s);
        return 0;
    }
    // Without tensile strength the law has a kink at its zero-stress strain: no stiffness above it,
    // the partial cycle's slope s below. There the tangent is the compressive one, so that a bar at
    // rest (the virgin concrete at zero strain: s = Ec) starts on a stiffness it can be loaded on.
    if (fcr == 0.0 && x - T[1] <= machineEps) {
        T[12] = 0.0;
        T[13] = s;
        return 0;
    }
    if (T[6] / T[8] >= x - T[1] + machineEps) {
        T[13] = tensile(T[8]);
        T[12] = tensile((x - T[1]) * T[8]);
        return 0;
    }
    T[7] = x;
    const double ft = tensileUnit(), Eu = ft / ecr;
    tensEnvelope(x - z + T[2]);
    const double sigma = T[12];
    T[6] = sigma;
    const double q = std::min((1.0 - std::exp(-alphaT * x / ecr)) * x, x - sigma / Eu);
    T[5] = q;
    const double g = std::min(sigma / (x - q), Eu);
    const double w = afterTension ? T[1] : T[4];
    T[2] = T[2] + (q - w);
    T[1] = q;
    T[8] = g;
    T[10] = T[3] / (T[0] - q);
    T[12] = tensile(T[12]);
    T[13] = tensile(T[13]);
    return 0;
}

int Concrete06::commitState() {
    heldFromRecord = false;
    for (int i = 0; i < 14; i++)
        C[i] = T[i];
    return 0;
}

int Concrete06::revertToLastCommit() {
    for (int i = 0; i < 14; i++)
        T[i] = C[i];
    return 0;
}

int Concrete06::revertToStart() {
    heldFromRecord = false;
    Ec = (fc / eo) * r / (r - 1.0);
    C[0] = -1.0e-8;
    C[1] = C[2] = 0.0;
    compEnvelope(-1.0e-8);
    C[3] = T[12];
    C[4] = C[5] = 0.0;
    C[6] = tensileUnit();
    C[7] = ecr;
    C[8] = tensileUnit() / ecr;
    C[9] = C[10] = Ec;
    C[11] = C[12] = 0.0;
    C[13] = Ec;
    revertToLastCommit();
    return 0;
}

UniaxialMaterial *Concrete06::getCopy() {
    auto *theCopy = new Concrete06(getTag(), fc, eo, r, k, alphaC, fcr, ecr, b, alphaT);
    for (int i = 0; i < 14; i++)
        theCopy->C[i] = C[i];
    return theCopy;
}

void Concrete06::Print(TVL_Stream &s, int flag) {
    s << "Concrete06, tag: " << getTag() << "\n";
    s << "  fc: " << fc << "\n";
    s << "  eo: " << eo << "\n";
    s << "  r: " << r << "\n";
    s << "  k: " << k << "\n";
    s << "  ecr : " << ecr << "\n";
    s << "  fcr : " << fcr << "\n";
    s << "  b: " << b << "\n";
    s << "  alphaC: " << alphaC << "\n";
    s << "  alphaT: " << alphaT << "\n";
}

int Concrete06::getNamedVariable(const char *name, Information &info) {
    if (std::strcmp(name, "ec") == 0) {
        info.theDouble = eo;
        return 0;
    }
    return -1;
}

// Record: one Vector of 24 (tag, nine parameters, the fourteen committed state values).
int Concrete06::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(24);
    const double v[10] = {double(getTag()), fc, eo, r, k, ecr, fcr, b, alphaC, alphaT};
    for (int i = 0; i < 10; i++)
        data(i) = v[i];
    for (int i = 0; i < 14; i++)
        data(10 + i) = C[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Concrete06::sendSelf() - failed to send data\n";
    return res;
}

int Concrete06::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(24);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Concrete06::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "Concrete06::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "Concrete06", stored0,
                                      {{1, "fc", RecordChecks::negative}, {2, "eo", RecordChecks::negative},
                                       {3, "r", RecordChecks::above(1.0)}, {4, "k"},
                                       {5, "ecr", RecordChecks::positive}, {6, "fcr", RecordChecks::nonNegative},
                                       {7, "b"}, {8, "alphaC"}, {9, "alphaT"}}) ||
        !RecordChecks::finiteEntries(data, "Concrete06", stored0, "committed state", 10, 24))
        return -1;
    setTag(stored0);
    fc = data(1), eo = data(2), r = data(3), k = data(4), ecr = data(5), fcr = data(6), b = data(7);
    alphaC = data(8), alphaT = data(9);
    for (int i = 0; i < 14; i++)
        C[i] = data(10 + i);
    Ec = (fc / eo) * r / (r - 1.0);
    // a concrete of fcr = 0 recorded with its tensile peak and slope at 0 (they never are on the
    // unit scale, where the slope is positive) stands at its virgin tensile state
    if (fcr == 0.0 && C[8] == 0.0) {
        C[6] = tensileUnit();
        C[8] = tensileUnit() / ecr;
    }
    for (int i = 11; i < 14; i++)
        T[i] = C[i];
    heldFromRecord = true;
    return res;
}
