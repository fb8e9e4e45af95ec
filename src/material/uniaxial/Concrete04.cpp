/*
 * Computes concrete stress and tangent from a power-type compression curve and, when fct is above
 * zero, a linear tension rise followed by exponential softening. Members starting with C hold the
 * committed state and those with T the trial state; setTrialStrain first copies C to T, then
 * chooses by the sign of the strain and its direction of change. Compressive steps go through
 * compReload, which calls compEnvelope and compUnload at a new minimum strain; new tensile maxima
 * go through tensEnvelope. Both sides leave a line for later steps: slope and end strain in
 * compression, a secant through the origin in tension.
 */
#include "material/uniaxial/Concrete04.h"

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

// CcompStrain / TcompStrain hold the tension unloading slope (the secant to the largest tensile
// strain reached).

Concrete04::Concrete04(int tag, double FPC, double EPSC0, double EPSCU, double EC0, double FCT, double ETU,
                       double BETA)
    : UniaxialMaterial(tag, 30), fpc(FPC), epsc0(EPSC0), epscu(EPSCU), Ec0(EC0), fct(FCT), etu(ETU),
      beta(BETA) {
    checkSigns();
    // With fct = 0 setTrialStrain answers positive strains with zero stress before it reaches the
    // tension branches, so etu and beta play no part.
    if (fct < 0.0) {
        fct = 0.0;
        errorStream << "warning: fct less than 0.0 so the tensile response part is being set to 0" << "\n";
    }
    CminStrain = CmaxStrain = CendStrain = Cstrain = Cstress = 0.0;
    // The tension secant starts at Ec0, the slope of the uncracked line.
    CUnloadSlope = CcompStrain = Ctangent = Ec0;
    revertToLastCommit();
}

Concrete04::Concrete04(int tag, double FPC, double EPSC0, double EPSCU, double EC0)
    : UniaxialMaterial(tag, 30), fpc(FPC), epsc0(EPSC0), epscu(EPSCU), Ec0(EC0), fct(0.0), etu(0.0), beta(0.0) {
    checkSigns();
    CminStrain = CmaxStrain = CendStrain = Cstrain = Cstress = 0.0;
    CUnloadSlope = Ctangent = Ec0;
    CcompStrain = 0.0;
    revertToLastCommit();
}

Concrete04::Concrete04()
    : UniaxialMaterial(0, 30), fpc(0.0), epsc0(0.0), epscu(0.0), Ec0(0.0), fct(0.0), etu(0.0), beta(0.0) {
    CminStrain = CmaxStrain = CendStrain = Cstrain = Cstress = 0.0;
    CUnloadSlope = CcompStrain = Ctangent = 0.0;
    revertToLastCommit();
}

// Reports wrong signs but changes nothing; the constructors carry on with the values as given.
void Concrete04::checkSigns() const {
    if (fpc > 0.0 || epsc0 > 0.0 || epscu > 0.0)
        errorStream << "error: negative values required for concrete stress-strain model" << "\n";
}

int Concrete04::setTrialStrain(double strain, double strainRate) {
    // Starting again from the commit keeps earlier trials of the same step from leaving a minimum
    // or maximum strain behind.
    revertToLastCommit();
    // Without tensile strength, positive strain leaves the compression history untouched, so its
    // reloading line is still there on the way back.
    if (fct == 0.0 && strain > 0.0) {
        Tstrain = strain;
        Tstress = 0.0;
        Ttangent = 0.0;
        TcompStrain = 0.0;
        return 0;
    }
    const double dStrain = strain - Cstrain;
    if (std::fabs(dStrain) < machineEps)
        return 0;
    Tstrain = strain;
    if (dStrain <= 0.0) {
        // Still in tension while the strain falls: the stress heads for the origin along the
        // committed secant. For a secant of 1581 and strain 0.0003 it is 0.47.
        if (Tstrain > 0.0) {
            Ttangent = CcompStrain;
            Tstress = Tstrain * CcompStrain;
        } else {
            compReload();
        }
    } else {
        if (Tstrain >= 0.0) {
            // Below the committed maximum the secant is retraced; only from that maximum on does
            // the envelope apply and the secant get a new value.
            if (Tstrain < CmaxStrain) {
                Ttangent = CcompStrain;
                Tstress = Tstrain * CcompStrain;
            } else {
                TmaxStrain = Tstrain;
                tensEnvelope();
                // a new maximum exactly at zero strain keeps the initial secant
                TcompStrain = Tstrain != 0.0 ? Tstress / Tstrain : Ec0;
            }
        } else if (Tstrain <= CendStrain) {
            // Unloading from compression follows the stored line, which reaches zero at
            // CendStrain. With slope 20690 and end strain -0.00055, strain -0.001 gives -9.3.
            Ttangent = CUnloadSlope;
            Tstress = Ttangent * (Tstrain - CendStrain);
        } else {
            // From the end strain up to zero strain there is a gap without stress.
            Tstress = 0.0;
            Ttangent = 0.0;
        }
    }
    return 0;
}

// Takes steps toward compression at zero or negative strain. compEnvelope must come before
// compUnload, which builds the line from the new Tstress. TminStrain starts at 0, so the first
// compression falls in the first branch.
void Concrete04::compReload() {
    if (Tstrain <= TminStrain) {
        TminStrain = Tstrain;
        compEnvelope();
        compUnload();
    } else if (Tstrain < TendStrain) {
        Ttangent = TUnloadSlope;
        Tstress = Ttangent * (Tstrain - TendStrain);
    } else {
        Tstress = 0.0;
        Ttangent = 0.0;
    }
}

// With fpc = -30, epsc0 = -0.002 and Ec0 = 30000, Esec is 15000 and n is 2. At strain -0.001, r =
// 0.5, rn = 0.25 and D = 1.25, so the stress is -24 and the tangent 14400. At r = 1, D equals n,
// which gives fpc with zero tangent.
void Concrete04::compEnvelope() {
    if (Tstrain >= epscu) {
        const double Esec = fpc / epsc0;
        // The formula needs Esec below Ec0; otherwise the divisor would be zero or negative, and a
        // fixed large exponent is used.
        const double n = Esec < Ec0 ? Ec0 / (Ec0 - Esec) : 400.0;
        const double r = Tstrain / epsc0;
        const double rn = std::pow(r, n);
        const double D = n - 1.0 + rn;
        Tstress = fpc * n * r / D;
        Ttangent = fpc * n * (n - 1.0) * (1.0 - rn) / (epsc0 * D * D);
    } else {
        // Past epscu no residual strength is kept. compUnload then divides a zero stress by A, so
        // the unloading line carries no stress either.
        Tstress = 0.0;
        Ttangent = 0.0;
    }
}

// Finds the line followed after leaving the envelope. For a minimum of -0.002 in the same example,
// q = 1 and k = 0.275, so TendStrain = -0.00055, A = -0.00145 and B = -0.001; B >= A gives the
// slope 30 / 0.00145 = 20690.
void Concrete04::compUnload() {
    double tempStrain = TminStrain;
    if (tempStrain < epscu)
        tempStrain = epscu;
    const double q = tempStrain / epsc0;
    const double k = q < 2.0 ? 0.145 * q * q + 0.13 * q : 0.707 * (q - 2.0) + 0.834;
    TendStrain = k * epsc0;
    const double A = TminStrain - TendStrain;
    const double B = Tstress / Ec0;
    if (A > -machineEps) {
        TUnloadSlope = Ec0;
    } else if (B >= A) {
        TUnloadSlope = Tstress / A;
    } else {
        // The secant would exceed Ec0, so the slope is held at Ec0 and the end strain is shifted
        // to keep the line through the minimum point.
        TendStrain = TminStrain - B;
        TUnloadSlope = Ec0;
    }
}

// Softening runs from fct at x0 down to fct * beta at etu, then drops to zero. With fct = 3, Ec0 =
// 30000, etu = 0.0011 and beta = 0.1, x0 is 0.0001; strain 0.0006 gives the exponent 0.5 and the
// stress 0.949. etu must differ from x0, the divisor being their difference.
void Concrete04::tensEnvelope() {
    const double x0 = fct / Ec0;
    if (Tstrain <= x0) {
        Tstress = Tstrain * Ec0;
        Ttangent = Ec0;
    } else if (Tstrain > etu) {
        Tstress = 0.0;
        Ttangent = 0.0;
    } else {
        Tstress = fct * std::pow(beta, (Tstrain - x0) / (etu - x0));
        Ttangent = std::log(beta) * Tstress / (etu - x0);
    }
}

int Concrete04::commitState() {
    CminStrain = TminStrain;
    CmaxStrain = TmaxStrain;
    CUnloadSlope = TUnloadSlope;
    CendStrain = TendStrain;
    CcompStrain = TcompStrain;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

// Also the way the constructors, revertToStart and recvSelf fill the trial state, so they set the
// C members first. A new history variable needs a line both here and in commitState.
int Concrete04::revertToLastCommit() {
    TminStrain = CminStrain;
    TmaxStrain = CmaxStrain;
    TUnloadSlope = CUnloadSlope;
    TendStrain = CendStrain;
    TcompStrain = CcompStrain;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

int Concrete04::revertToStart() {
    CminStrain = CmaxStrain = CendStrain = Cstrain = Cstress = 0.0;
    CUnloadSlope = CcompStrain = Ctangent = Ec0;
    revertToLastCommit();
    return 0;
}

UniaxialMaterial *Concrete04::getCopy() {
    auto *theCopy = new Concrete04(getTag(), fpc, epsc0, epscu, Ec0, fct, etu, beta);
    theCopy->CminStrain = CminStrain;
    theCopy->CmaxStrain = CmaxStrain;
    theCopy->CUnloadSlope = CUnloadSlope;
    theCopy->CendStrain = CendStrain;
    theCopy->CcompStrain = CcompStrain;
    theCopy->Cstrain = Cstrain;
    theCopy->Cstress = Cstress;
    theCopy->Ctangent = Ctangent;
    return theCopy;
}

void Concrete04::Print(TVL_Stream &s, int flag) {
    s << "Concrete04, tag: " << getTag() << "\n";
    s << "  fpc: " << fpc << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  fct: " << fct << "\n";
    s << "  epscu: " << epscu << "\n";
    s << "  Ec0:  " << Ec0 << "\n";
    s << "  etu:  " << etu << "\n";
    s << "  beta: " << beta << "\n";
}

// Record: one Vector of 14 (tag, five parameters, the committed history), then etu and beta
// appended, so that the tension softening survives the transfer.
int Concrete04::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(16);
    // The order is matched by position in recvSelf, so both must change together.
    const double v[16] = {double(getTag()), fpc, epsc0, epscu, Ec0, fct, CminStrain, CUnloadSlope, CendStrain,
                          CcompStrain, CmaxStrain, Cstrain, Cstress, Ctangent, etu, beta};
    for (int i = 0; i < 16; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Concrete04::sendSelf() - failed to send data\n";
    return res;
}

// When Ec0 is very large beside Esec, the subtraction loses Esec: with 1e25 and 15000, Ec0 - Esec
// rounds to Ec0 and n to exactly 1. compEnvelope would then give 0/0 at zero strain, where D = n -
// 1 + rn vanishes.
bool Concrete04::exponentRoundsToOne(double fpc, double epsc0, double Ec0) {
    const double Esec = fpc / epsc0;
    return Esec < Ec0 && !(Ec0 / (Ec0 - Esec) > 1.0);
}

int Concrete04::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(16);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Concrete04::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "Concrete04::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    using RecordChecks::negative;
    if (!MaterialRecordChecks::stored(data, "Concrete04", stored0,
                                      {{1, "fpc", negative}, {2, "epsc0", negative},
                                       {3, "epscu", RecordChecks::nonPositive}, {4, "Ec0", RecordChecks::positive},
                                       {5, "ft", RecordChecks::nonNegative}, {6, "CminStrain"}, {7, "CUnloadSlope"},
                                       {8, "CendStrain"}, {9, "CcompStrain"}, {10, "CmaxStrain"}, {11, "Cstrain"},
                                       {12, "Cstress"}, {13, "Ctangent"}, {14, "etu"},
                                       {15, "beta", RecordChecks::ValueRange{0.0, 1.0, true, false}}}))
        return -1;
    // Popovics' exponent Ec0/(Ec0 - fpc/epsc0) above 1, as the command takes it
    if (exponentRoundsToOne(data(1), data(2), data(4))) {
        errorStream << "WARNING Concrete04::recvSelf() - " << stored0 << ": stored Ec0 " << data(4)
                    << " rounds the exponent n to 1; record refused\n";
        return -1;
    }
    // a tensile branch ends beyond its cracking strain ft/Ec0
    if (data(5) > 0.0 &&
        !RecordChecks::checkedDouble(data(14), "Concrete04", stored0, "etu", RecordChecks::above(data(5) / data(4))))
        return -1;
    // Members are assigned after the last check, so a record refused for its values leaves the
    // object unchanged.
    setTag(stored0);
    fpc = data(1), epsc0 = data(2), epscu = data(3), Ec0 = data(4), fct = data(5);
    CminStrain = data(6), CUnloadSlope = data(7), CendStrain = data(8), CcompStrain = data(9);
    CmaxStrain = data(10), Cstrain = data(11), Cstress = data(12), Ctangent = data(13);
    etu = data(14), beta = data(15);
    revertToLastCommit();
    return res;
}
