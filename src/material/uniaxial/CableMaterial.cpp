/*
 * Models a cable whose stress follows from the strain alone: setTrialStrain brackets the stress,
 * bisects on strainOfStress until the bracket closes, then computes the tangent at that stress.
 * There is no loading history, so committing and reverting to the last commit have nothing to do.
 * For the same reason sendSelf and recvSelf carry only the tag and the four parameters, and the
 * next trial strain rebuilds the response.
 */
#include "material/uniaxial/CableMaterial.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

CableMaterial::CableMaterial(int tag, double P, double e, double w, double L)
    : UniaxialMaterial(tag, 13), Prestress(P), E(e), effUnitWeight(w), L_element(L), trialStrain(0.0),
      trialStress(0.0), trialTangent(0.0) {}

CableMaterial::CableMaterial() : CableMaterial(0, 0.0, 0.0, 0.0, 0.0) {}

double CableMaterial::strainOfStress(double s) const {
    // The sag term divides by s, so a stress of zero or less gets a fixed, strongly negative
    // strain instead of going through the formula.
    if (s <= 0.0)
        return -10.0;
    const double wL = effUnitWeight * L_element;
    return (s - Prestress) / E * (1.0 + wL * wL / (24.0 * s));
}

int CableMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    // The upper bound must not lie below the root. For strain >= 0 the sag factor is at least 1,
    // so g(high) >= strain: P = 100, E = 1000 and strain 0.01 give high = 110, where the first
    // factor alone is already 0.01. For a negative strain g(P) = 0 is already above it.
    double high = strain < 0.0 ? Prestress : Prestress + E * strain;
    double low = 0.0;
    double stress = 0.0;

    // g is increasing in s, so the bracket [0, high] holds the root whenever high > 0
    if (high > 0.0) {
        int count = 0;
        // The width is measured relative to high, so small stresses are resolved as finely as
        // large ones. A root near the first high takes about 27 halvings (2^-27 is about 7.5e-9);
        // smaller roots take more.
        do {
            stress = 0.5 * (high + low);
            if (strain >= strainOfStress(stress))
                low = stress;
            else
                high = stress;
            ++count;
        } while (std::fabs(high - low) / high > 1.0e-8 && count < 100);
        // Without a sag term a strain below -P/E has no positive root: low stays 0, the relative
        // width stays 1 and all 100 passes are used. The cable then counts as slack.
        if (count == 100 && std::fabs(high - low) / high > 1.0e-8)
            stress = 0.0;
    }
    trialStress = stress;

    // Zero stress marks the slack cable and must be kept away from the divisions by s below.
    if (trialStress == 0.0) {
        trialTangent = 0.0;
    } else {
        const double wL2 = effUnitWeight * effUnitWeight * L_element * L_element;
        const double s = trialStress;
        double flex = wL2 / (12.0 * s * s * s) + (1.0 / E) * (1.0 - wL2 / (24.0 * s * s) * (1.0 - 2.0 * Prestress / s));
        // The tangent is the reciprocal of the flexibility; with no weight flex is 1/E and the
        // tangent is E. A flexibility of exactly zero gets a tiny stiffness instead of a division
        // by zero.
        trialTangent = flex == 0.0 ? 1.0e-8 : 1.0 / flex;
    }
    return 0;
}

int CableMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = trialStress;
    tangent = trialTangent;
    return 0;
}

int CableMaterial::revertToStart() {
    trialStrain = 0.0;
    return 0;
}

UniaxialMaterial *CableMaterial::getCopy() {
    auto *theCopy = new CableMaterial(getTag(), Prestress, E, effUnitWeight, L_element);
    theCopy->trialStrain = trialStrain;
    return theCopy;
}

void CableMaterial::Print(TVL_Stream &s, int flag) {
    s << "CableMaterial tag: " << getTag() << "\n";
    s << "  E: " << E << " Prestress: " << Prestress << "\n";
}

// Record: one Vector of 5 (tag, the four parameters).
int CableMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    const double v[5] = {double(getTag()), Prestress, E, effUnitWeight, L_element};
    for (int i = 0; i < 5; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "CableMaterial::sendSelf() - failed to send data\n";
    return res;
}

int CableMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "CableMaterial::recvSelf() - failed to receive data\n";
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "CableMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // Nothing is assigned until these checks pass, so a record refused here leaves the tag and
    // parameters as they were. E must be positive because strainOfStress divides by it.
    if (!MaterialRecordChecks::stored(data, "CableMaterial", stored0,
                                      {{1, "Prestress"}, {2, "E", RecordChecks::positive}, {3, "effUnitWeight"},
                                       {4, "L_element"}}))
        return -1;
    setTag(stored0);
    Prestress = data(1), E = data(2), effUnitWeight = data(3), L_element = data(4);
    return res;
}
