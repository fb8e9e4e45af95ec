/*
 * Integrates one-dimensional plasticity with linear kinematic and isotropic hardening, and
 * differentiates the result with respect to its four parameters. setTrialStrain makes an elastic
 * prediction from the committed C values and, if that passes the yield limit, corrects it in one
 * closed-form step; commitState then accepts the T values. The sensitivity methods repeat this
 * step from the same C values, so commitSensitivity must run before commitState. SHVs keeps one
 * column per gradient, with the plastic strain, back stress, hardening variable, stress and strain
 * derivatives in rows 0 to 4.
 */
#include "material/uniaxial/UniaxialJ2Plasticity.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
// Multiplied by E below, this gives the yield test a tolerance in units of stress.
const double machineEps = 2.220446049250313e-16;
}

UniaxialJ2Plasticity::UniaxialJ2Plasticity(int tag, double e, double sy, double hk, double hi)
    : UniaxialMaterial(tag, 102), E(e), sigmaY(sy), Hkin(hk), Hiso(hi), CplasticStrain(0.0), CbackStress(0.0),
      Calpha(0.0), Cstrain(0.0), Cstress(0.0), Ctangent(e), TplasticStrain(0.0), TbackStress(0.0), Talpha(0.0),
      Tstrain(0.0), Tstress(0.0), Ttangent(e), parameterID(0), SHVs(nullptr) {}

UniaxialJ2Plasticity::~UniaxialJ2Plasticity() { delete SHVs; }

// Starts from the C values alone, so repeating a call with the same strain gives the same result
// and iterations do not accumulate plastic strain.
int UniaxialJ2Plasticity::setTrialStrain(double strain, double strainRate) {
    Tstrain = strain;
    TplasticStrain = CplasticStrain;
    TbackStress = CbackStress;
    Talpha = Calpha;
    Tstress = E * (Tstrain - CplasticStrain);
    const double xsi = Tstress - CbackStress;
    const double f = std::fabs(xsi) - (Hiso * Calpha + sigmaY);
    // A stress on the yield surface, within the tolerance, takes the plastic path and so gets the
    // hardening tangent.
    if (f <= -machineEps * E) {
        Ttangent = E;
        return 0;
    }
    const double w = Hkin + E + Hiso;
    // Linear hardening makes the plastic increment exact without iteration. From a virgin state
    // with E = 100, sigmaY = 1, Hkin = 10, Hiso = 15 and strain 0.035, f is 2.5 and dGamma is 2.5
    // / 125 = 0.02. The stress becomes 1.5, the back stress 0.2, and |1.5 - 0.2| = 1.3 matches the
    // new limit 1 + 15 * 0.02. The tangent is 100 * 25 / 125 = 20.
    const double dGamma = f / w;
    const double sign = xsi < 0.0 ? -1.0 : 1.0;
    TbackStress = CbackStress + Hkin * dGamma * sign;
    Talpha = Calpha + dGamma;
    TplasticStrain = CplasticStrain + dGamma * sign;
    Tstress = E * (Tstrain - TplasticStrain);
    Ttangent = E * (Hkin + Hiso) / w;
    return 0;
}

// Overwrites the start-of-step values that both the trial step and the sensitivities rely on.
int UniaxialJ2Plasticity::commitState() {
    CplasticStrain = TplasticStrain;
    CbackStress = TbackStress;
    Calpha = Talpha;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

int UniaxialJ2Plasticity::revertToLastCommit() {
    TplasticStrain = CplasticStrain;
    TbackStress = CbackStress;
    Talpha = Calpha;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

// Parameters and the active parameter id are kept; the sensitivity matrix is zeroed but keeps its
// size.
int UniaxialJ2Plasticity::revertToStart() {
    CplasticStrain = CbackStress = Calpha = Cstrain = Cstress = 0.0;
    TplasticStrain = TbackStress = Talpha = Tstrain = Tstress = 0.0;
    Ctangent = Ttangent = E;
    if (SHVs != nullptr)
        SHVs->Zero();
    return 0;
}

// SHVs is not copied: each object deletes its own matrix, so a shared pointer would be deleted
// twice. The copy also starts with no active parameter, and the caller must delete it.
UniaxialMaterial *UniaxialJ2Plasticity::getCopy() {
    auto *theCopy = new UniaxialJ2Plasticity(getTag(), E, sigmaY, Hkin, Hiso);
    theCopy->CplasticStrain = CplasticStrain;
    theCopy->CbackStress = CbackStress;
    theCopy->Calpha = Calpha;
    theCopy->Cstrain = Cstrain;
    theCopy->Cstress = Cstress;
    theCopy->Ctangent = Ctangent;
    theCopy->TplasticStrain = TplasticStrain;
    theCopy->TbackStress = TbackStress;
    theCopy->Talpha = Talpha;
    theCopy->Tstrain = Tstrain;
    theCopy->Tstress = Tstress;
    theCopy->Ttangent = Ttangent;
    return theCopy;
}

void UniaxialJ2Plasticity::Print(TVL_Stream &s, int flag) {
    s << "UniaxialJ2Plasticity, tag: " << getTag() << "\n";
    s << "  E: " << E << "\n";
    s << "  sigmaY: " << sigmaY << "\n";
    s << "  Hiso: " << Hiso << "\n";
    s << "  Hkin: " << Hkin << "\n";
}

// The ids 1 to 4 stand for sigmaY, E, Hkin and Hiso, and must agree with updateParameter and with
// the derivative seeds in the sensitivity methods.
int UniaxialJ2Plasticity::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "sigmaY") == 0 || std::strcmp(argv[0], "fy") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "E") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "H_kin") == 0 || std::strcmp(argv[0], "Hkin") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "H_iso") == 0 || std::strcmp(argv[0], "Hiso") == 0)
        return param.addTarget(4, this);
    return -1;
}

// Changes the parameter alone. The stored stress and tangent keep their old values until the next
// setTrialStrain recomputes the trial ones.
int UniaxialJ2Plasticity::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: sigmaY = info.theDouble; return 0;
    case 2: E = info.theDouble; return 0;
    case 3: Hkin = info.theDouble; return 0;
    case 4: Hiso = info.theDouble; return 0;
    default: return -1;
    }
}

int UniaxialJ2Plasticity::activateParameter(int id) {
    parameterID = id;
    return 0;
}

double UniaxialJ2Plasticity::getInitialTangentSensitivity(int gradIndex) { return parameterID == 2 ? 1.0 : 0.0; }

bool UniaxialJ2Plasticity::hasColumn(int gradIndex) const {
    return SHVs != nullptr && gradIndex >= 0 && gradIndex < SHVs->noCols();
}

// The recorded sensitivities are asked for by the recorders' gradient numbers, which count from 1;
// the history's columns are the gradient indices, which count from 0.
double UniaxialJ2Plasticity::getStrainSensitivity(int gradNumber) {
    return hasColumn(gradNumber - 1) ? (*SHVs)(4, gradNumber - 1) : 0.0;
}

double UniaxialJ2Plasticity::getStressSensitivity(int gradIndex, bool conditional) {
    // The unconditional query returns the total derivative stored by commitSensitivity and counts
    // gradients from 1. The conditional path below counts from 0 and computes the derivative at
    // fixed strain.
    if (!conditional)
        return hasColumn(gradIndex - 1) ? (*SHVs)(3, gradIndex - 1) : 0.0;

    const double dsY = parameterID == 1 ? 1.0 : 0.0;
    const double dE = parameterID == 2 ? 1.0 : 0.0;
    const double dHk = parameterID == 3 ? 1.0 : 0.0;
    const double dHi = parameterID == 4 ? 1.0 : 0.0;
    // With no stored column the history derivatives are zero, as for a material that has not yet
    // been loaded.
    double Sp = 0.0, Sq = 0.0, Sa = 0.0;
    if (hasColumn(gradIndex)) {
        Sp = (*SHVs)(0, gradIndex);
        Sq = (*SHVs)(1, gradIndex);
        Sa = (*SHVs)(2, gradIndex);
    }
    // Refreshes TplasticStrain, used in the last line, so that it agrees with the current
    // parameters and C values.
    setTrialStrain(Tstrain);
    const double xsi = E * (Tstrain - CplasticStrain) - CbackStress;
    const double f = std::fabs(xsi) - (Hiso * Calpha + sigmaY);
    // Derivative of the elastic prediction at fixed strain, which is already the answer when the
    // step is elastic.
    const double g = dE * (Tstrain - CplasticStrain) - E * Sp;
    if (f <= -machineEps * E)
        return g;
    const double w = Hkin + E + Hiso;
    const double s = xsi < 0.0 ? -1.0 : 1.0;
    // Quotient rule on dGamma = f / w; the first part is the change of f and the second the change
    // of w. In the example at setTrialStrain with sigmaY active, this is -1 / 125 = -0.008 and the
    // result is 0.8, which equals E / w.
    const double dGammaS = ((g - Sq) * s - (Calpha * dHi + dsY + Hiso * Sa)) / w - f * (dHk + dE + dHi) / (w * w);
    return -(dGammaS * s + Sp) * E + (Tstrain - TplasticStrain) * dE;
}

// The first call allocates the matrix and fixes its column count; a later index outside it returns
// -1.
int UniaxialJ2Plasticity::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        SHVs = new Matrix(5, numGrads);
        SHVs->Zero();
    }
    if (!hasColumn(gradIndex))
        return -1;
    const double dsY = parameterID == 1 ? 1.0 : 0.0;
    const double dE = parameterID == 2 ? 1.0 : 0.0;
    const double dHk = parameterID == 3 ? 1.0 : 0.0;
    const double dHi = parameterID == 4 ? 1.0 : 0.0;
    setTrialStrain(Tstrain);
    // The old history derivatives are read before the writes below replace them, since each new
    // row builds on its old value.
    const double Sp = (*SHVs)(0, gradIndex);
    const double Sq = (*SHVs)(1, gradIndex);
    const double Sa = (*SHVs)(2, gradIndex);
    const double xsi = E * (Tstrain - CplasticStrain) - CbackStress;
    const double f = std::fabs(xsi) - (Hiso * Calpha + sigmaY);
    // An elastic step leaves the plastic variables as they were, so rows 0 to 2 stay and only the
    // stress and strain rows change.
    if (f <= -machineEps * E) {
        (*SHVs)(3, gradIndex) = (strainGradient - Sp) * E + (Tstrain - CplasticStrain) * dE;
        (*SHVs)(4, gradIndex) = strainGradient;
        return 0;
    }
    const double w = Hkin + E + Hiso;
    const double s = xsi < 0.0 ? -1.0 : 1.0;
    const double dGamma = f / w;
    // Same quotient rule as in getStressSensitivity, with the strain gradient now included, so the
    // stored rows are total derivatives.
    const double dGammaS =
        (((strainGradient - Sp) * E + (Tstrain - CplasticStrain) * dE - Sq) * s - (Calpha * dHi + dsY + Hiso * Sa)) / w -
        f * (dHk + dE + dHi) / (w * w);
    // The sign of the flow direction is treated as constant. The stress row needs this updated
    // value, as the stress depends on the plastic strain at the end of the step.
    const double newSp = Sp + s * dGammaS;
    (*SHVs)(0, gradIndex) = newSp;
    (*SHVs)(1, gradIndex) = Sq + dGamma * dHk * s + Hkin * dGammaS * s;
    (*SHVs)(2, gradIndex) = Sa + dGammaS;
    (*SHVs)(3, gradIndex) = (strainGradient - newSp) * E + (Tstrain - TplasticStrain) * dE;
    (*SHVs)(4, gradIndex) = strainGradient;
    return 0;
}

UniaxialJ2Plasticity::UniaxialJ2Plasticity() : UniaxialJ2Plasticity(0, 0.0, 0.0, 0.0, 0.0) {}

// Record: one Vector of 14 (tag, the four parameters, the committed plastic variables, the trial
// and the committed response).
int UniaxialJ2Plasticity::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(14);
    // Hiso comes before Hkin here, the reverse of the constructor's arguments, and recvSelf reads
    // them in this order. The trial plastic variables are not sent; setTrialStrain derives them
    // from the committed ones.
    const double v[14] = {double(getTag()), E, sigmaY, Hiso, Hkin, CplasticStrain, CbackStress, Calpha,
                          Tstrain, Tstress, Ttangent, Cstrain, Cstress, Ctangent};
    for (int i = 0; i < 14; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "UniaxialJ2Plasticity::sendSelf() - failed to send data\n";
    return res;
}

int UniaxialJ2Plasticity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(14);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "UniaxialJ2Plasticity::recvSelf() - failed to receive data\n";
        // A failed receive clears E as well as the tag, while a record rejected by the integer
        // check clears the tag alone.
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "UniaxialJ2Plasticity::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "UniaxialJ2Plasticity", stored0,
                                      {{1, "E", RecordChecks::positive}, {2, "sigmaY", RecordChecks::nonNegative},
                                       {3, "Hiso"}, {4, "Hkin"}}) ||
        !RecordChecks::finiteEntries(data, "UniaxialJ2Plasticity", stored0, "state", 5, 14))
        return -1;
    // Nothing from the record reaches the parameters or the state until every check above has
    // passed.
    setTag(stored0);
    E = data(1), sigmaY = data(2), Hiso = data(3), Hkin = data(4);
    CplasticStrain = data(5), CbackStress = data(6), Calpha = data(7);
    Tstrain = data(8), Tstress = data(9), Ttangent = data(10);
    Cstrain = data(11), Cstress = data(12), Ctangent = data(13);
    return res;
}
