/*
 * Computes elastic stress, tangent and stress derivatives for plane stress, where the formulas
 * take the out-of-plane stress as zero. D is formed from E and v at each request instead of being
 * stored, so a changed constant takes effect on the next call. The trial strain drives the
 * results; commitState saves it, revertToLastCommit restores it, and only the committed strain is
 * sent over a channel.
 */
#include "material/nd/ElasticIsotropicPlaneStress2D.h"

#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// One matrix for all objects of the class: getStress refills it as well, so a tangent reference
// does not survive a getStress call on another material with other constants.
static Matrix &resultTangent() {
    static Matrix D(3, 3);
    return D;
}
static Vector &resultStress() {
    static Vector s(3);
    return s;
}

ElasticIsotropicPlaneStress2D::ElasticIsotropicPlaneStress2D(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 12, E, v, rho), strain(3), committedStrain(3) {}

ElasticIsotropicPlaneStress2D::ElasticIsotropicPlaneStress2D() : ElasticIsotropicMaterial(0, 12, 0.0, 0.0, 0.0), strain(3), committedStrain(3) {}

void ElasticIsotropicPlaneStress2D::fill(Matrix &D) const {
    double d = E / (1.0 - v * v);
    D(0, 0) = D(1, 1) = d;
    D(0, 1) = D(1, 0) = v * d;
    D(2, 2) = 0.5 * (d - v * d);
}

int ElasticIsotropicPlaneStress2D::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 3; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicPlaneStress2D::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 3; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicPlaneStress2D::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

// s = D eps, each entry summed over the columns in order from 0 (the sums of Vector::addMatrixVector).
const Vector &ElasticIsotropicPlaneStress2D::getStress() {
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    const double e0 = strain(0), e1 = strain(1), e2 = strain(2);
    for (int i = 0; i < 3; i++)
        s(i) = ((0.0 + e0 * D(i, 0)) + e1 * D(i, 1)) + e2 * D(i, 2);
    return s;
}

int ElasticIsotropicPlaneStress2D::commitState() {
    committedStrain = strain;
    return 0;
}

int ElasticIsotropicPlaneStress2D::revertToLastCommit() {
    strain = committedStrain;
    return 0;
}

int ElasticIsotropicPlaneStress2D::revertToStart() {
    strain.Zero();
    committedStrain.Zero();
    return 0;
}

// Takes over both strains, so the copy can revert to the same committed point; the active
// parameter is not carried over.
NDMaterial *ElasticIsotropicPlaneStress2D::getCopy() {
    ElasticIsotropicPlaneStress2D *c = new ElasticIsotropicPlaneStress2D(getTag(), E, v, rho);
    c->strain = strain;
    c->committedStrain = committedStrain;
    return c;
}

// Plane stress: D = E/(1-v^2) [1, v, 0; v, 1, 0; 0, 0, (1-v)/2] is linear in E, so dD/dE = D/E; by v
//   d(D11) = 2 E v/(1-v^2)^2,  d(D12) = E (1+v^2)/(1-v^2)^2,  d(D33) = -E/(2 (1+v)^2).
const Vector &ElasticIsotropicPlaneStress2D::getStressSensitivity(int, bool) {
    // Its own buffer, so a stress returned by getStress stays intact.
    static Vector ds(3);
    ds.Zero();
    double d11 = 0.0, d12 = 0.0, d33 = 0.0;
    if (activeParameter == 1) {
        d11 = 1.0 / (1.0 - v * v);
        d12 = v * d11;
        d33 = 0.5 / (1.0 + v);
    } else if (activeParameter == 2) {
        // For E = 15 and v = 0.25 the three derivatives are about 8.53, 18.13 and -4.8: a larger v
        // stiffens the normal terms and softens the shear.
        const double q = 1.0 - v * v;
        d11 = 2.0 * E * v / (q * q);
        d12 = E * (1.0 + v * v) / (q * q);
        d33 = -0.5 * E / ((1.0 + v) * (1.0 + v));
    } else {
        // With rho or no constant active, the stress does not depend on it, so the result is zero.
        return ds;
    }
    ds(0) = d11 * strain(0) + d12 * strain(1);
    ds(1) = d12 * strain(0) + d11 * strain(1);
    ds(2) = d33 * strain(2);
    return ds;
}

// Record: one Vector of 7 (tag, E, v, rho, the committed strain); the received strain is both
// the trial and the committed one.
int ElasticIsotropicPlaneStress2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = getTag();
    data(1) = E;
    data(2) = v;
    data(3) = rho;
    for (int i = 0; i < 3; i++)
        data(4 + i) = committedStrain(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticIsotropicPlaneStress2D::sendSelf -- could not send Vector\n";
    return res;
}

int ElasticIsotropicPlaneStress2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticIsotropicPlaneStress2D::recvSelf -- could not recv Vector\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticIsotropicPlaneStress2D::recvSelf -- could not recv Vector\n";
        return -1;
    }
    // Runs before the first member is assigned, so a refused record leaves the object unchanged.
    if (!storedValuesAccepted(data, stored0, "ElasticIsotropicPlaneStress2D"))
        return -1;
    setTag(stored0);
    E = data(1);
    v = data(2);
    constantsChanged();
    rho = data(3);
    for (int i = 0; i < 3; i++)
        strain(i) = data(4 + i);
    committedStrain = strain;
    return res;
}
