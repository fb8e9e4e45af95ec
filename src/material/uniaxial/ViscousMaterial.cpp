/*
 * A dashpot whose stress depends on the strain rate alone, so the trial rate is its only state.
 * setTrialStrain stores that rate, and stress and damping tangent are worked out from it on each
 * request. Commit and revertToLastCommit do nothing, so only revertToStart clears the rate. The
 * constructor and recvSelf both guard the exponent and the smallest rate, on which the power in
 * the damping tangent depends.
 */
#include "material/uniaxial/ViscousMaterial.h"

#include <algorithm>
#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

ViscousMaterial::ViscousMaterial(int tag, double c, double a, double mv)
    : UniaxialMaterial(tag, 9), trialStrainRate(0.0), C(c), Alpha(a), minVel(std::fabs(mv)) {
    if (Alpha < 0.0) {
        errorStream << "ViscousMaterial::ViscousMaterial -- Alpha < 0.0, setting to 1.0\n";
        Alpha = 1.0;
    }
    // The sign was already dropped by fabs, so zero is the case left to replace; a zero floor
    // would let the damping tangent divide by zero at rest.
    if (minVel == 0.0) {
        errorStream << "ViscousMaterial::ViscousMaterial -- minVel == 0.0, setting to 1.0e-21\n";
        minVel = 1.0e-21;
    }
}

ViscousMaterial::ViscousMaterial() : UniaxialMaterial(0, 9), trialStrainRate(0.0), C(0.0), Alpha(0.0), minVel(1.0e-11) {}

int ViscousMaterial::setTrialStrain(double strain, double strainRate) {
    // The strain is ignored, and a caller that leaves out the rate sets it to 0, which gives zero
    // stress.
    trialStrainRate = strainRate;
    return 0;
}

double ViscousMaterial::getStress() {
    // Needed for Alpha = 0, where pow(0, 0) is 1 and the stress at rest would come out as C.
    if (trialStrainRate == 0.0)
        return 0.0;
    // The power is taken of the magnitude, as a negative base with a fractional exponent gives
    // NaN. With C = 2, Alpha = 0.5 and rate -4 it gives 4, returned as -4.
    double stress = C * std::pow(std::fabs(trialStrainRate), Alpha);
    return trialStrainRate < 0.0 ? -stress : stress;
}

double ViscousMaterial::getDampingTangent() {
    // For Alpha < 1 the exponent below is negative and a zero rate would give infinity. With C =
    // 2, Alpha = 0.5 and rate -4 the result is 0.5 * 2 * 4^-0.5 = 0.5.
    double rate = std::max(minVel, std::fabs(trialStrainRate));
    return Alpha * C * std::pow(rate, Alpha - 1.0);
}

int ViscousMaterial::revertToStart() {
    trialStrainRate = 0.0;
    return 0;
}

UniaxialMaterial *ViscousMaterial::getCopy() {
    auto *theCopy = new ViscousMaterial(getTag(), C, Alpha, minVel);
    // The constructor starts the rate at 0, so it is carried over separately.
    theCopy->trialStrainRate = trialStrainRate;
    return theCopy;
}

void ViscousMaterial::Print(TVL_Stream &s, int flag) {
    s << "Viscous tag: " << getTag() << "\n";
    s << "  C: " << C << "\n";
    s << "  Alpha: " << Alpha << "\n";
    s << "  minVel: " << minVel << "\n";
}

// Record: one Vector of 5 (tag, parameters, the strain rate).
int ViscousMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    // This order is the record layout; recvSelf reads the same positions.
    const double v[5] = {double(getTag()), C, Alpha, trialStrainRate, minVel};
    for (int i = 0; i < 5; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ViscousMaterial::sendSelf() - failed to send data\n";
    return res;
}

int ViscousMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ViscousMaterial::recvSelf() - failed to receive data\n";
        C = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ViscousMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // Runs before any member is assigned, so a refused record leaves the object's values as they
    // were.
    if (!MaterialRecordChecks::stored(data, "ViscousMaterial", stored0,
                                      {{1, "C"}, {2, "alpha", RecordChecks::nonNegative}, {3, "trialStrainRate"},
                                       {4, "minVel", RecordChecks::positive}}))
        return -1;
    setTag(stored0);
    C = data(1), Alpha = data(2), trialStrainRate = data(3), minVel = data(4);
    return res;
}
