/*
 * Computes an elastic-perfectly-plastic response in two stages. A trial strain gives an elastic
 * predictor that is cut off at the yield stresses while the plastic strain stays untouched, so a
 * solver may try many strains within one step from the same starting state. Committing repeats the
 * predictor and moves the plastic strain by the excess. Reverting therefore only has to bring back
 * strain, stress and tangent.
 */
#include "material/uniaxial/ElasticPPMaterial.h"

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

ElasticPPMaterial::ElasticPPMaterial(int tag, double e, double eyp)
    : UniaxialMaterial(tag, 2), fyp(e * eyp), fyn(-e * eyp), ezero(0.0), E(e), ep(0.0), trialStrain(0.0),
      trialStress(0.0), trialTangent(e), commitStrain(0.0), commitStress(0.0), commitTangent(e) {}

ElasticPPMaterial::ElasticPPMaterial(int tag, double e, double eyp, double eyn, double ez)
    : UniaxialMaterial(tag, 2), ezero(ez), E(e), ep(0.0), trialStrain(0.0), trialStress(0.0), trialTangent(e),
      commitStrain(0.0), commitStress(0.0), commitTangent(e) {
    // The signs are settled before the yield stresses are formed below. With E positive this gives
    // fyn <= 0 <= fyp, which the choice of yield side by the sign of the predictor relies on; an
    // eyn of 0.002 becomes -0.002.
    if (eyp < 0) {
        errorStream << "ElasticPPMaterial::ElasticPPMaterial() - eyp < 0, setting > 0\n";
        eyp = -eyp;
    }
    if (eyn > 0) {
        errorStream << "ElasticPPMaterial::ElasticPPMaterial() - eyn > 0, setting < 0\n";
        eyn = -eyn;
    }
    fyp = E * eyp;
    fyn = E * eyn;
}

ElasticPPMaterial::ElasticPPMaterial()
    : UniaxialMaterial(0, 2), fyp(0.0), fyn(0.0), ezero(0.0), E(0.0), ep(0.0), trialStrain(0.0),
      trialStress(0.0), trialTangent(0.0), commitStrain(0.0), commitStress(0.0), commitTangent(0.0) {}

int ElasticPPMaterial::setTrialStrain(double strain, double strainRate) {
    // The tolerance is E times the double precision epsilon, so a predictor that reaches the yield
    // stress up to rounding counts as yielding.
    const double tol = E * 2.220446049250313e-16;
    trialStrain = strain;
    double sigtrial = E * (trialStrain - ezero - ep);
    // f is the excess over the yield stress on the side of the predictor, negative inside the
    // elastic range. With E = 100, fyp = 1 and strain 0.03 the predictor is 3 and f is 2, so the
    // stress becomes 1 and the tangent 0.
    double f = sigtrial >= 0.0 ? sigtrial - fyp : fyn - sigtrial;
    if (f <= -tol) {
        trialStress = sigtrial;
        trialTangent = E;
    } else {
        trialStress = sigtrial > 0.0 ? fyp : fyn;
        trialTangent = 0.0;
    }
    return 0;
}

int ElasticPPMaterial::commitState() {
    const double tol = E * 2.220446049250313e-16;
    // The predictor is formed again because setTrialStrain keeps only the cut-off stress, not the
    // excess.
    double sigtrial = E * (trialStrain - ezero - ep);
    double f = sigtrial >= 0.0 ? sigtrial - fyp : fyn - sigtrial;
    // Continuing with E = 100 and f = 2, ep grows by 0.02, and the same strain then gives 100 *
    // (0.03 - 0.02) = 1, exactly fyp. With E = 0 the predictor and tol are 0 and f is -fyp, so for
    // a nonnegative fyp the strict test keeps the division by E from being reached.
    if (f > -tol) {
        if (sigtrial > 0.0)
            ep += f / E;
        else
            ep -= f / E;
    }
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitTangent = trialTangent;
    return 0;
}

// ep needs no restoring, since setTrialStrain leaves it alone.
int ElasticPPMaterial::revertToLastCommit() {
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialTangent = commitTangent;
    return 0;
}

int ElasticPPMaterial::revertToStart() {
    trialStrain = commitStrain = 0.0;
    trialStress = commitStress = 0.0;
    trialTangent = commitTangent = E;
    ep = 0.0;
    return 0;
}

UniaxialMaterial *ElasticPPMaterial::getCopy() {
    // the yield stresses as they are, not recovered through the yield strains fy / E: a law of E = 0
    // (a bearing's branch under no weight) has none
    auto *theCopy = new ElasticPPMaterial(getTag(), E, 0.0, 0.0, ezero);
    // Replaces the zeros that the constructor derived from the zero yield strains passed above.
    theCopy->fyp = fyp;
    theCopy->fyn = fyn;
    theCopy->ep = ep;
    return theCopy;
}

void ElasticPPMaterial::Print(TVL_Stream &s, int flag) {
    s << "ElasticPP tag: " << getTag() << "\n";
    s << "  E: " << E << "\n";
    s << "  ep: " << ep << "\n";
    s << "  Otress: " << trialStress << " tangent: " << trialTangent << "\n";
}

// Record: one Vector of 9 (tag, plastic strain, parameters, the committed response).
int ElasticPPMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // The positions here are the ones recvSelf reads: the plastic strain comes second, ahead of E.
    static Vector data(9);
    const double v[9] = {double(getTag()), ep, E, ezero, fyp, fyn, commitStrain, commitStress, commitTangent};
    for (int i = 0; i < 9; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticPPMaterial::sendSelf() - failed to send data\n";
    return res;
}

int ElasticPPMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(9);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticPPMaterial::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticPPMaterial::recvSelf() - failed to recv data\n";
        return -1;
    }
    // A positive E keeps the division in commitState defined, and the signs of the two yield
    // stresses keep zero stress within the elastic range.
    if (!MaterialRecordChecks::stored(data, "ElasticPPMaterial", stored0,
                                      {{1, "ep"}, {2, "E", RecordChecks::positive}, {3, "ezero"},
                                       {4, "fyp", RecordChecks::nonNegative}, {5, "fyn", RecordChecks::nonPositive},
                                       {6, "commitStrain"}, {7, "commitStress"}, {8, "commitTangent"}}))
        return -1;
    // Reached only when the whole record has passed, so a refused one leaves the members
    // unchanged.
    setTag(stored0);
    ep = data(1), E = data(2), ezero = data(3), fyp = data(4), fyn = data(5);
    commitStrain = data(6), commitStress = data(7), commitTangent = data(8);
    // The trial response starts equal to the committed one, as after revertToLastCommit.
    trialStrain = commitStrain, trialStress = commitStress, trialTangent = commitTangent;
    return res;
}
