/*
 * Computes the stress of concrete that carries compression, taken as negative, and no tension. A
 * trial starts from the committed C values and follows either the envelope, a straight unloading
 * and reloading line, or zero stress; commitState then moves the T values into C. The sensitivity
 * methods differentiate the same branches for one active parameter and keep their history in SHVs.
 * They compare the trial with the committed strain, so commitSensitivity has to run before
 * commitState.
 */
#include "material/uniaxial/Concrete01.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

Concrete01::Concrete01(int tag, double FPC, double EPSC0, double FPCU, double EPSCU)
    : UniaxialMaterial(tag, 4), fpc(FPC), epsc0(EPSC0), fpcu(FPCU), epscu(EPSCU), parameterID(0),
      SHVs(nullptr) {
    makeNegative();
    // Ec0 is the initial slope of the envelope parabola: fpc = -4 and epsc0 = -0.002 give 4000.
    // The test for zero serves the default constructor, which passes zeros.
    const double Ec0 = epsc0 != 0.0 ? 2.0 * fpc / epsc0 : 0.0;
    CminStrain = CendStrain = Cstrain = Cstress = 0.0;
    CunloadSlope = Ctangent = Ec0;
    revertToLastCommit();
}

Concrete01::Concrete01() : Concrete01(0, 0.0, 0.0, 0.0, 0.0) {}

Concrete01::~Concrete01() { delete SHVs; }

// Lets the parameters be given with either sign. The branch tests in this class compare strains
// assuming negative values, so this has to run whenever a parameter is set from outside.
void Concrete01::makeNegative() {
    if (fpc > 0.0)
        fpc = -fpc;
    if (epsc0 > 0.0)
        epsc0 = -epsc0;
    if (fpcu > 0.0)
        fpcu = -fpcu;
    if (epscu > 0.0)
        epscu = -epscu;
}

int Concrete01::setTrialStrain(double strain, double strainRate) {
    // reload and unload overwrite the trial minimum strain, end strain and slope, so each trial
    // has to begin from the committed ones or an abandoned trial would leave its mark.
    revertToLastCommit();
    if (std::fabs(strain - Cstrain) < machineEps)
        return 0;
    Tstrain = strain;
    // In tension the history stays at its committed values, so a later return to compression finds
    // the same reloading line.
    if (strain > 0.0) {
        Tstress = 0.0;
        Ttangent = 0.0;
        return 0;
    }
    // Stress on the line through the last committed point with the committed unloading slope.
    const double sU = CunloadSlope * Tstrain + Cstress - Cstrain * CunloadSlope;
    if (Tstrain < Cstrain) {
        reload();
        // Of the reloading or envelope stress and the line through the committed point, the
        // larger, that is the less compressive, one governs.
        if (sU > Tstress) {
            Tstress = sU;
            Ttangent = TunloadSlope;
        }
    } else if (sU <= 0.0) {
        // Moving back from compression follows the line until it reaches zero stress; past that
        // point stress and tangent are both zero.
        Tstress = sU;
        Ttangent = CunloadSlope;
    } else {
        Tstress = 0.0;
        Ttangent = 0.0;
    }
    return 0;
}

int Concrete01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = Tstress;
    tangent = Ttangent;
    return 0;
}

void Concrete01::reload() {
    // A new minimum strain puts the point on the envelope. envelope must come before unload, which
    // uses the fresh Tstress to place the new unloading line. Above the old minimum the stored
    // line applies up to TendStrain, where its stress is zero, and from there on no stress is
    // carried.
    if (Tstrain <= TminStrain) {
        TminStrain = Tstrain;
        envelope();
        unload();
    } else if (Tstrain <= TendStrain) {
        Ttangent = TunloadSlope;
        Tstress = Ttangent * (Tstrain - TendStrain);
    } else {
        Tstress = 0.0;
        Ttangent = 0.0;
    }
}

// With fpc = -4, epsc0 = -0.002, fpcu = -1 and epscu = -0.006, a strain of -0.001 gives q = 0.5,
// stress -3 and tangent 2000. At -0.004 the falling line has slope -3 / 0.004 = -750 and the
// stress is -2.5. From epscu onwards the stress stays at fpcu.
void Concrete01::envelope() {
    if (Tstrain > epsc0) {
        const double q = Tstrain / epsc0;
        Tstress = fpc * (2.0 * q - q * q);
        Ttangent = (2.0 * fpc / epsc0) * (1.0 - q);
    } else if (Tstrain > epscu) {
        Ttangent = (fpc - fpcu) / (epsc0 - epscu);
        Tstress = fpc + Ttangent * (Tstrain - epsc0);
    } else {
        Tstress = fpcu;
        Ttangent = 0.0;
    }
}

// Finds the strain at which unloading from the envelope reaches zero stress, and the slope leading
// there. For fpc = -4 and epsc0 = -0.002, unloading from -0.002 gives q = 1, k = 0.275, TendStrain
// = -0.00055, A = -0.00145 and B = -0.001, hence a slope of about 2759.
void Concrete01::unload() {
    double tempStrain = TminStrain;
    // Beyond epscu the ratio q no longer grows, so the end strain stays fixed while the minimum
    // strain goes on.
    if (tempStrain < epscu)
        tempStrain = epscu;
    const double q = tempStrain / epsc0;
    const double k = q < 2.0 ? 0.145 * q * q + 0.13 * q : 0.707 * (q - 2.0) + 0.834;
    TendStrain = k * epsc0;
    const double A = TminStrain - TendStrain;
    const double Ec0 = 2.0 * fpc / epsc0;
    const double B = Tstress / Ec0;
    // A is close to zero or positive here, so dividing by it would give a meaningless slope; the
    // initial slope is used instead.
    if (A > -machineEps) {
        TunloadSlope = Ec0;
    } else if (A <= B) {
        TunloadSlope = Tstress / A;
    } else {
        // The computed end strain lies so close that the line would be steeper than Ec0. The slope
        // is held at Ec0 and the end strain moved to where that line meets zero.
        TendStrain = TminStrain - B;
        TunloadSlope = Ec0;
    }
}

int Concrete01::commitState() {
    CminStrain = TminStrain;
    CunloadSlope = TunloadSlope;
    CendStrain = TendStrain;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

int Concrete01::revertToLastCommit() {
    TminStrain = CminStrain;
    TunloadSlope = CunloadSlope;
    TendStrain = CendStrain;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

int Concrete01::revertToStart() {
    const double Ec0 = 2.0 * fpc / epsc0;
    CminStrain = CendStrain = Cstrain = Cstress = 0.0;
    CunloadSlope = Ctangent = Ec0;
    revertToLastCommit();
    // The sensitivity matrix keeps its storage and size; only its contents are cleared.
    if (SHVs != nullptr)
        SHVs->Zero();
    parameterID = 0;
    return 0;
}

// Carries over the committed history but not SHVs: the destructor deletes that matrix, so two
// objects sharing it would free it twice.
UniaxialMaterial *Concrete01::getCopy() {
    auto *theCopy = new Concrete01(getTag(), fpc, epsc0, fpcu, epscu);
    theCopy->CminStrain = CminStrain;
    theCopy->CunloadSlope = CunloadSlope;
    theCopy->CendStrain = CendStrain;
    theCopy->Cstrain = Cstrain;
    theCopy->Cstress = Cstress;
    theCopy->Ctangent = Ctangent;
    return theCopy;
}

void Concrete01::Print(TVL_Stream &s, int flag) {
    s << "Concrete01, tag: " << getTag() << "\n";
    s << "  fpc: " << fpc << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  fpcu: " << fpcu << "\n";
    s << "  epscu: " << epscu << "\n";
}

// The numbers 1 to 4 given here are the ones updateParameter switches on and the sensitivity
// methods compare with parameterID.
int Concrete01::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "fc") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "epsco") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "fcu") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "epscu") == 0)
        return param.addTarget(4, this);
    return -1;
}

int Concrete01::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: fpc = info.theDouble; break;
    case 2: epsc0 = info.theDouble; break;
    case 3: fpcu = info.theDouble; break;
    case 4: epscu = info.theDouble; break;
    default: break;
    }
    makeNegative();
    const double Ec0 = 2.0 * fpc / epsc0;
    // The committed slopes must change along with the trial ones, because setTrialStrain begins by
    // copying the committed values back and would restore the old stiffness.
    CunloadSlope = TunloadSlope = Ec0;
    Ctangent = Ttangent = Ec0;
    return 0;
}

// The id selects which parameter has derivative 1 in the sensitivity methods; 0 makes all four
// parameter derivatives zero.
int Concrete01::activateParameter(int id) {
    parameterID = id;
    return 0;
}

int Concrete01::getNamedVariable(const char *name, Information &info) {
    if (std::strcmp(name, "ec") == 0) {
        info.theDouble = epsc0;
        return 0;
    }
    return -1;
}

// Derivative of the trial stress on the branch the trial lies on (envelope, reloading line,
// unloading line). dS is the strain sensitivity; dU0 replaces the committed unloading-slope
// sensitivity when the history matrix was just created.
double Concrete01::stressSensitivity(double dS, int g, double dU0) const {
    const double dfpc = parameterID == 1 ? 1.0 : 0.0;
    const double depsc0 = parameterID == 2 ? 1.0 : 0.0;
    const double dfpcu = parameterID == 3 ? 1.0 : 0.0;
    const double depscu = parameterID == 4 ? 1.0 : 0.0;

    double dE = 0.0, dSig = 0.0, dU = dU0, dEnd = 0.0;
    // Without a matrix, or with a column outside it, the history derivatives keep their starting
    // values: zero, or dU0 for the slope.
    if (SHVs != nullptr && g >= 0 && g < SHVs->noCols()) {
        dU = (*SHVs)(1, g) + dU0;
        dEnd = (*SHVs)(2, g);
        dSig = (*SHVs)(3, g);
        dE = (*SHVs)(4, g);
    }
    const double e = Tstrain;
    const double d = e - Cstrain;
    if (d < 0.0) {
        // Tests CminStrain and not TminStrain, because reload has already moved TminStrain to the
        // trial strain when a new minimum is reached.
        if (Tstrain < CminStrain) {
            if (e > epsc0) {
                const double c2 = epsc0 * epsc0;
                // Quotient rule on q = e / epsc0 inside fpc (2q - q^2), plus the parabola's shape
                // times the derivative of fpc.
                return fpc * ((2.0 * dS * epsc0 - 2.0 * e * depsc0) / c2 -
                              2.0 * (e / epsc0) * (epsc0 * dS - e * depsc0) / c2) +
                       dfpc * (2.0 * e / epsc0 - (e / epsc0) * (e / epsc0));
            }
            if (e > epscu) {
                const double den = epsc0 - epscu;
                // Derivative of the falling line: the change of its start stress, the change of
                // its slope times the distance from epsc0, and the slope times the relative shift
                // of strain and epsc0.
                return dfpc +
                       (((dfpc - dfpcu) * den - (depsc0 - depscu) * (fpc - fpcu)) / (den * den)) * (e - epsc0) +
                       ((fpc - fpcu) / den) * (dS - depsc0);
            }
            return dfpcu;
        }
        if (Tstrain < CendStrain)
            return CunloadSlope * (dS - dEnd) + (Tstrain - CendStrain) * dU;
        return 0.0;
    }
    if (Cstress + CunloadSlope * d < 0.0)
        return dSig + dU * d + CunloadSlope * (dS - dE);
    return 0.0;
}

double Concrete01::getStressSensitivity(int gradIndex, bool conditional) {
    // The zero strain derivative makes this the sensitivity at fixed strain; commitSensitivity
    // passes the actual one.
    return stressSensitivity(0.0, gradIndex, 0.0);
}

int Concrete01::commitSensitivity(double dS, int g, int numGrads) {
    const double dfpc = parameterID == 1 ? 1.0 : 0.0;
    const double depsc0 = parameterID == 2 ? 1.0 : 0.0;
    const double depscu = parameterID == 4 ? 1.0 : 0.0;
    // Derivative of Ec0 = 2 fpc / epsc0, used wherever unload sets the slope to Ec0.
    const double dEc0 = (2.0 * dfpc * epsc0 - 2.0 * fpc * depsc0) / (epsc0 * epsc0);

    double dU0 = 0.0;
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        SHVs = new Matrix(5, numGrads);
        SHVs->Zero();
        dU0 = dEc0;
    }
    if (g < 0 || g >= SHVs->noCols())
        return -1;

    // Each column belongs to one gradient. Rows 0 to 4 hold the derivatives of the minimum strain,
    // unloading slope, end strain, stress and strain at the last committed step.
    double dMin = (*SHVs)(0, g);
    double dU = (*SHVs)(1, g) + dU0;
    double dEnd = (*SHVs)(2, g);
    // Must be computed before the rows are overwritten below, since stressSensitivity reads the
    // previous step's values from them.
    const double dT = stressSensitivity(dS, g, dU0);

    const double e = Tstrain;
    const double d = e - Cstrain;
    if (d < 0.0 && Tstrain < CminStrain) {
        // Only a new minimum strain redraws the unloading line. The steps below repeat unload with
        // derivatives alongside; in the other cases the stored minimum, slope and end strain
        // derivatives carry over.
        dMin = dS;
        double q, dq;
        if (Tstrain < epscu) {
            // Here q is held at epscu / epsc0, so it depends on the parameters alone and dS drops
            // out.
            q = epscu / epsc0;
            dq = (depscu * epsc0 - epscu * depsc0) / (epsc0 * epsc0);
        } else {
            q = e / epsc0;
            dq = (dS * epsc0 - e * depsc0) / (epsc0 * epsc0);
        }
        double k, dk;
        if (q < 2.0) {
            k = 0.145 * q * q + 0.13 * q;
            dk = 0.29 * q * dq + 0.13 * dq;
        } else {
            k = 0.707 * (q - 2.0) + 0.834;
            dk = 0.707 * dq;
        }
        const double A = e - k * epsc0;
        const double dA = dS - dk * epsc0 - k * depsc0;
        const double B = Tstress * epsc0 / (2.0 * fpc);
        if (A == 0.0) {
            dU = dEc0;
        } else if (A < B) {
            // The end strain is e - A, hence dS - dA, and the slope Tstress / A follows the
            // quotient rule.
            dEnd = dS - dA;
            dU = (A * dT - Tstress * dA) / (A * A);
        } else {
            const double dB =
                (2.0 * fpc * (dT * epsc0 + Tstress * depsc0) - 2.0 * Tstress * epsc0 * dfpc) / (4.0 * fpc * fpc);
            // With the slope held at Ec0 the end strain is e - B, so both derivatives follow from
            // B and Ec0.
            dEnd = dS - dB;
            dU = dEc0;
        }
    }
    (*SHVs)(0, g) = dMin;
    (*SHVs)(1, g) = dU;
    (*SHVs)(2, g) = dEnd;
    (*SHVs)(3, g) = dT;
    (*SHVs)(4, g) = dS;
    return 0;
}

// Record: a Vector of 11, the tag, the four parameters and the committed minimum strain,
// unloading slope, end strain, strain, stress and tangent.
int Concrete01::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(11);
    const double values[11] = {static_cast<double>(getTag()), fpc, epsc0, fpcu, epscu, CminStrain, CunloadSlope,
                               CendStrain, Cstrain, Cstress, Ctangent};
    for (int i = 0; i < 11; i++) data(i) = values[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) errorStream << "Concrete01::sendSelf() - failed to send data\n";
    return res;
}

int Concrete01::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(11);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Concrete01::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "Concrete01::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    using RecordChecks::negative;
    using RecordChecks::nonPositive;
    // The signs match what makeNegative leaves behind. fpc and epsc0 must not be zero either,
    // because the slope and sensitivity formulas divide by them.
    if (!MaterialRecordChecks::stored(data, "Concrete01", stored0,
                                      {{1, "fpc", negative}, {2, "epsc0", negative}, {3, "fpcu", nonPositive},
                                       {4, "epscu", nonPositive}, {5, "CminStrain"}, {6, "CunloadSlope"},
                                       {7, "CendStrain"}, {8, "Cstrain"}, {9, "Cstress"}, {10, "Ctangent"}}))
        return -1;
    setTag(stored0);
    // The pointers must stay in the order sendSelf packs the values; slot 0 is the tag, hence
    // data(i + 1).
    double *fields[10] = {&fpc, &epsc0, &fpcu, &epscu, &CminStrain, &CunloadSlope, &CendStrain, &Cstrain, &Cstress,
                          &Ctangent};
    for (int i = 0; i < 10; i++) *fields[i] = data(i + 1);
    // Lets stress, strain and tangent be asked for before the next trial. The remaining trial
    // values are restored by revertToLastCommit when setTrialStrain starts.
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return res;
}
