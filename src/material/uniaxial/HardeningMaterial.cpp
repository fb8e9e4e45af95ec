/*
 * Computes a one-dimensional plastic response by closed-form return mapping, along with its
 * derivatives with respect to a chosen parameter. Members prefixed C hold the last committed state
 * and those prefixed T the trial state; each trial update starts from the C values, and commit or
 * revert copies one set onto the other. The sensitivity methods work out the same predictor and
 * yield function again from the C values and the trial strain. For this reason commitSensitivity
 * has to run before commitState, while the C values still describe the start of the step.
 */
#include "material/uniaxial/HardeningMaterial.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
// Double precision epsilon, used as an absolute tolerance on strain and, scaled by E, on the yield
// function.
const double machineEps = 2.220446049250313e-16;
}

HardeningMaterial::HardeningMaterial(int tag, double e, double sy, double hi, double hk, double n)
    : UniaxialMaterial(tag, 6), E(e), sigmaY(sy), Hiso(hi), Hkin(hk), eta(n), CplasticStrain(0.0),
      CbackStress(0.0), Chardening(0.0), TplasticStrain(0.0), TbackStress(0.0), Thardening(0.0), Tstrain(0.0),
      Tstress(0.0), Ttangent(e), Cstrain(0.0), Cstress(0.0), Ctangent(e), parameterID(0), SHVs(nullptr) {}

HardeningMaterial::HardeningMaterial() : HardeningMaterial(0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

HardeningMaterial::~HardeningMaterial() { delete SHVs; }

int HardeningMaterial::setTrialStrain(double strain, double strainRate) {
    // A repeated strain keeps the response already held. This is why revertToLastCommit has to
    // restore stress and tangent together with the strain.
    if (std::fabs(Tstrain - strain) < machineEps)
        return 0;
    Tstrain = strain;
    // The predictor uses the committed plastic strain, not the trial one, so repeated trials
    // within a step do not add up plastic flow.
    Tstress = E * (Tstrain - CplasticStrain);
    const double xsi = Tstress - CbackStress;
    const double f = std::fabs(xsi) - (sigmaY + Hiso * Chardening);

    if (f <= -machineEps * E) {
        Ttangent = E;
        // An earlier trial in the same step may have been plastic; without this reset commitState
        // would store its leftover plastic variables.
        TplasticStrain = CplasticStrain;
        TbackStress = CbackStress;
        Thardening = Chardening;
        return 0;
    }
    if (eta != 0.0 && ops_Dt == 0.0) {
        // eta/dt grows without bound as dt -> 0: in the limit the dashpot admits no plastic flow
        // within the step, and the response is the elastic predictor
        Ttangent = E;
        TplasticStrain = CplasticStrain;
        TbackStress = CbackStress;
        Thardening = Chardening;
        return 0;
    }
    // A law without viscosity skips the division, so it also works with a time step of zero.
    const double etadt = eta != 0.0 ? eta / ops_Dt : 0.0;
    // Example with E = 100, sigmaY = 1, Hkin = 25, Hiso = eta = 0 and strain 0.035 from the start:
    // predictor 3.5, f = 2.5, dGamma = 2.5 / 125 = 0.02. The stress becomes 1.5 and the back
    // stress 0.5, so their difference is back at sigmaY, and the tangent is 100 * 25 / 125 = 20.
    const double dGamma = f / (E + Hiso + Hkin + etadt);
    const double sign = xsi < 0.0 ? -1.0 : 1.0;
    Tstress -= E * dGamma * sign;
    TplasticStrain = CplasticStrain + dGamma * sign;
    TbackStress = CbackStress + Hkin * dGamma * sign;
    Thardening = Chardening + dGamma;
    Ttangent = E * (Hkin + Hiso + etadt) / (E + Hkin + Hiso + etadt);
    return 0;
}

int HardeningMaterial::commitState() {
    CplasticStrain = TplasticStrain;
    CbackStress = TbackStress;
    Chardening = Thardening;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

int HardeningMaterial::revertToLastCommit() {
    TplasticStrain = CplasticStrain;
    TbackStress = CbackStress;
    Thardening = Chardening;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

int HardeningMaterial::revertToStart() {
    CplasticStrain = CbackStress = Chardening = 0.0;
    TplasticStrain = TbackStress = Thardening = 0.0;
    Tstrain = Tstress = Cstrain = Cstress = 0.0;
    Ttangent = Ctangent = E;
    // The history derivatives are zeroed but the matrix is kept, so its number of gradient columns
    // stays as first allocated.
    if (SHVs != nullptr)
        SHVs->Zero();
    return 0;
}

// Both the committed and the trial state are carried over. The sensitivity matrix and the active
// parameter are not: each object deletes its own matrix, and the copy allocates one at its first
// commitSensitivity.
UniaxialMaterial *HardeningMaterial::getCopy() {
    auto *theCopy = new HardeningMaterial(getTag(), E, sigmaY, Hiso, Hkin, eta);
    theCopy->CplasticStrain = CplasticStrain;
    theCopy->CbackStress = CbackStress;
    theCopy->Chardening = Chardening;
    theCopy->TplasticStrain = TplasticStrain;
    theCopy->TbackStress = TbackStress;
    theCopy->Thardening = Thardening;
    theCopy->Tstrain = Tstrain;
    theCopy->Tstress = Tstress;
    theCopy->Ttangent = Ttangent;
    theCopy->Cstrain = Cstrain;
    theCopy->Cstress = Cstress;
    theCopy->Ctangent = Ctangent;
    return theCopy;
}

void HardeningMaterial::Print(TVL_Stream &s, int flag) {
    s << "HardeningMaterial, tag: " << getTag() << "\n";
    s << "  E: " << E << "\n";
    s << "  sigmaY: " << sigmaY << "\n";
    s << "  Hiso: " << Hiso << "\n";
    s << "  Hkin: " << Hkin << "\n";
    s << "  eta: " << eta << "\n";
}

// The ids registered here are the ones updateParameter switches on and the sensitivity methods
// compare with parameterID, so the three must change together. eta has no id, and an unknown name
// returns -1.
int HardeningMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "sigmaY") == 0 || std::strcmp(argv[0], "fy") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "E") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "H_kin") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "H_iso") == 0)
        return param.addTarget(4, this);
    return -1;
}

int HardeningMaterial::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: sigmaY = info.theDouble; return 0;
    case 2: E = info.theDouble; return 0;
    case 3: Hkin = info.theDouble; return 0;
    case 4: Hiso = info.theDouble; return 0;
    default: return -1;
    }
}

// The active id decides which of the derivatives dsY, dE, dHk and dHi is 1. With an id outside 1
// to 4 all are 0, and only strain and history terms remain.
int HardeningMaterial::activateParameter(int id) {
    parameterID = id;
    return 0;
}

double HardeningMaterial::getInitialTangentSensitivity(int gradIndex) { return parameterID == 2 ? 1.0 : 0.0; }

// Gives the stress derivative with the current strain held fixed; the part caused by a changing
// strain enters only in commitSensitivity.
double HardeningMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    const double dsY = parameterID == 1 ? 1.0 : 0.0;
    const double dE = parameterID == 2 ? 1.0 : 0.0;
    const double dHk = parameterID == 3 ? 1.0 : 0.0;
    const double dHi = parameterID == 4 ? 1.0 : 0.0;
    double Sp = 0.0, Sq = 0.0, Sa = 0.0;
    // Before the first commitSensitivity, or for an index outside the matrix, the history
    // derivatives count as zero.
    if (SHVs != nullptr && gradIndex >= 0 && gradIndex < SHVs->noCols()) {
        Sp = (*SHVs)(0, gradIndex);
        Sq = (*SHVs)(1, gradIndex);
        Sa = (*SHVs)(2, gradIndex);
    }
    const double sigTrial = E * (Tstrain - CplasticStrain);
    const double xsi = sigTrial - CbackStress;
    const double f = std::fabs(xsi) - (sigmaY + Hiso * Chardening);
    // Derivative of the predictor E * (strain - plastic strain) at fixed strain.
    const double g = dE * (Tstrain - CplasticStrain) - E * Sp;
    if (f <= -machineEps * E)
        return g;
    const double w = E + Hiso + Hkin;
    const double s = xsi < 0.0 ? -1.0 : 1.0;
    // Quotient rule on dGamma = f / w: the derivative of f times w, less f times the derivative of
    // w, over w squared.
    const double dGammaS = (((g - Sq) * s - dsY - Chardening * dHi - Hiso * Sa) * w - (dE + dHi + dHk) * f) / (w * w);
    // Derivative of predictor - E * dGamma * s. In the example above with sigmaY active, dGammaS =
    // -1 / 125 = -0.008 and the result is 0.8.
    return g - E * s * dGammaS - (f / w) * dE * s;
}

int HardeningMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    // The first call fixes the number of columns from numGrads; later calls reuse the matrix, and
    // an index beyond it returns -1.
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        SHVs = new Matrix(3, numGrads);
        SHVs->Zero();
    }
    if (gradIndex < 0 || gradIndex >= SHVs->noCols())
        return -1;
    const double dsY = parameterID == 1 ? 1.0 : 0.0;
    const double dE = parameterID == 2 ? 1.0 : 0.0;
    const double dHk = parameterID == 3 ? 1.0 : 0.0;
    const double dHi = parameterID == 4 ? 1.0 : 0.0;
    // These are references into the matrix, so the updates at the end overwrite the history.
    // dGammaS must be complete before them, as it needs the old values.
    double &Sp = (*SHVs)(0, gradIndex);
    double &Sq = (*SHVs)(1, gradIndex);
    double &Sa = (*SHVs)(2, gradIndex);
    const double sigTrial = E * (Tstrain - CplasticStrain);
    const double xsi = sigTrial - CbackStress;
    const double f = std::fabs(xsi) - (sigmaY + Hiso * Chardening);
    // An elastic step leaves the plastic variables as they were, and so their derivatives too.
    if (f <= -machineEps * E)
        return 0;
    const double w = E + Hiso + Hkin;
    const double s = xsi < 0.0 ? -1.0 : 1.0;
    // Same quotient rule as in getStressSensitivity, but the predictor's derivative now includes
    // strainGradient, since the plastic variables follow the actual strain path.
    const double dGammaS =
        ((((strainGradient - Sp) * E + (Tstrain - CplasticStrain) * dE - Sq) * s - dsY - Chardening * dHi - Hiso * Sa) *
             w -
         (dHk + dE + dHi) * f) /
        (w * w);
    // These lines differentiate the three updates of setTrialStrain; the back stress needs the
    // product rule because Hkin may itself be the parameter. With dGammaS = -0.008, Hkin = 25,
    // sigmaY active and no strain gradient, Sp and Sa change by -0.008 and Sq by -0.2.
    Sp += s * dGammaS;
    Sq += (f / w) * dHk * s + Hkin * dGammaS * s;
    Sa += dGammaS;
    return 0;
}

// Record: one Vector of 12 (tag, the five parameters, the committed plastic variables and the
// trial response). The trial plastic variables follow from the next trial update.
int HardeningMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(12);
    const double v[12] = {double(getTag()), E, sigmaY, Hiso, Hkin, eta, CplasticStrain, CbackStress,
                          Chardening, Tstrain, Tstress, Ttangent};
    for (int i = 0; i < 12; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "HardeningMaterial::sendSelf() - failed to send data\n";
    return res;
}

int HardeningMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(12);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "HardeningMaterial::recvSelf() - failed to receive data\n";
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "HardeningMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // Entry numbers follow the order in which sendSelf fills the record, as do the assignments
    // below; a new entry has to be added in all three places.
    if (!MaterialRecordChecks::stored(data, "HardeningMaterial", stored0,
                                      {{1, "E", RecordChecks::positive}, {2, "sigmaY", RecordChecks::nonNegative},
                                       {3, "H_iso"}, {4, "H_kin"}, {5, "eta", RecordChecks::nonNegative},
                                       {6, "CplasticStrain"}, {7, "CbackStress"}, {8, "Chardening"}, {9, "Tstrain"},
                                       {10, "Tstress"}, {11, "Ttangent"}}))
        return -1;
    setTag(stored0);
    E = data(1), sigmaY = data(2), Hiso = data(3), Hkin = data(4), eta = data(5);
    CplasticStrain = data(6), CbackStress = data(7), Chardening = data(8);
    Tstrain = data(9), Tstress = data(10), Ttangent = data(11);
    // a record is taken of a committed state: the response it carries is the committed one
    Cstrain = Tstrain, Cstress = Tstress, Ctangent = Ttangent;
    return res;
}
