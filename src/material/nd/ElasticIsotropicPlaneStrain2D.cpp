/*
 * Computes elastic stress and tangent for plane strain from moduli worked out ahead of time and
 * stored beside the strains. The state lies either in the object or in a slot given to bindState,
 * and strain and committedStrain are views into whichever is current. Changes of E or v must be
 * followed by formModuli, since getStress and getTangent read only the stored moduli. Setting a
 * trial strain leaves the committed one alone until commitState copies it over.
 */
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"

#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

static Matrix &resultTangent() {
    static Matrix D(3, 3);
    return D;
}
static Vector &resultStress() {
    static Vector s(3);
    return s;
}

// The member order in the class matters: own is set up before the two views that point into it.
// formModuli then writes through state.
ElasticIsotropicPlaneStrain2D::ElasticIsotropicPlaneStrain2D(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 11, E, v, rho), state(&own), own{}, strain(own.strain, 3),
      committedStrain(own.committed, 3) {
    formModuli();
}

ElasticIsotropicPlaneStrain2D::ElasticIsotropicPlaneStrain2D()
    : ElasticIsotropicMaterial(0, 11, 0.0, 0.0, 0.0), state(&own), own{}, strain(own.strain, 3),
      committedStrain(own.committed, 3) {
    formModuli();
}

// The values come from other's current state, which may be a slot, but the copy points at its own
// storage, so the two do not share strains. The moduli are copied too and need no forming.
ElasticIsotropicPlaneStrain2D::ElasticIsotropicPlaneStrain2D(const ElasticIsotropicPlaneStrain2D &other)
    : ElasticIsotropicMaterial(other), state(&own), own(*other.state), strain(own.strain, 3),
      committedStrain(own.committed, 3) {}

void ElasticIsotropicPlaneStrain2D::bindState(PointState *slot) {
    PointState *to = slot != nullptr ? slot : &own;
    // The values are copied before state is switched, and not at all when the target is already in
    // use. The views must be re-pointed afterwards, or strain writes would still land in the old
    // storage.
    if (to != state)
        *to = *state;
    state = to;
    strain.setData(state->strain, 3);
    committedStrain.setData(state->committed, 3);
}

// With E = 200 and v = 0.25: m = 160, lam = 0.25 * 160 / 0.5 = 80 and G = 80, so the moduli are
// 240, 80 and 80.
void ElasticIsotropicPlaneStrain2D::formModuli() {
    double m = E / (1.0 + v), lam = v * m / (1.0 - 2.0 * v), G = 0.5 * m;
    state->moduli[0] = m + lam;
    state->moduli[1] = lam;
    state->moduli[2] = G;
}

void ElasticIsotropicPlaneStrain2D::fill(Matrix &D) const {
    D(0, 0) = D(1, 1) = state->moduli[0];
    D(0, 1) = D(1, 0) = state->moduli[1];
    D(2, 2) = state->moduli[2];
}

int ElasticIsotropicPlaneStrain2D::updateParameter(int parameterID, Information &info) {
    const int result = ElasticIsotropicMaterial::updateParameter(parameterID, info);
    // Formed again even for rho or a refused id, where it gives the same values.
    formModuli();
    return result;
}

int ElasticIsotropicPlaneStrain2D::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 3; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicPlaneStrain2D::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 3; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicPlaneStrain2D::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

const Vector &ElasticIsotropicPlaneStrain2D::getStress() {
    Vector &s = resultStress();
    // stress writes three consecutive doubles starting at s(0).
    stress(*state, &s(0));
    return s;
}

int ElasticIsotropicPlaneStrain2D::commitState() {
    commit(*state);
    return 0;
}

int ElasticIsotropicPlaneStrain2D::revertToLastCommit() {
    strain = committedStrain;
    return 0;
}

int ElasticIsotropicPlaneStrain2D::revertToStart() {
    strain.Zero();
    committedStrain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicPlaneStrain2D::getCopy() {
    ElasticIsotropicPlaneStrain2D *c = new ElasticIsotropicPlaneStrain2D(getTag(), E, v, rho);
    c->strain = strain;
    c->committedStrain = committedStrain;
    return c;
}

// Plane strain: sigma = lambda (e11 + e22) (1, 1, 0) + mu (2 e11, 2 e22, g12), differentiated through
// the Lame constants.
const Vector &ElasticIsotropicPlaneStrain2D::getStressSensitivity(int, bool) {
    // Separate from the getStress buffer, so a stress obtained earlier is kept.
    static Vector ds(3);
    double dl, dm;
    lameSensitivity(dl, dm);
    const double tr = strain(0) + strain(1);
    ds(0) = dl * tr + 2.0 * dm * strain(0);
    ds(1) = dl * tr + 2.0 * dm * strain(1);
    ds(2) = dm * strain(2);
    return ds;
}

// Record: one Vector of 7 (tag, E, v, rho, the committed strain); the received strain is both
// the trial and the committed one.
int ElasticIsotropicPlaneStrain2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = getTag();
    data(1) = E;
    data(2) = v;
    data(3) = rho;
    for (int i = 0; i < 3; i++)
        data(4 + i) = committedStrain(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticIsotropicPlaneStrain2D::sendSelf -- could not send Vector\n";
    return res;
}

int ElasticIsotropicPlaneStrain2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticIsotropicPlaneStrain2D::recvSelf -- could not recv Vector\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticIsotropicPlaneStrain2D::recvSelf -- could not recv Vector\n";
        return -1;
    }
    if (!storedValuesAccepted(data, stored0, "ElasticIsotropicPlaneStrain2D"))
        return -1;
    setTag(stored0);
    E = data(1);
    v = data(2);
    constantsChanged();
    // Needs the new E and v, so it follows both assignments.
    formModuli();
    rho = data(3);
    for (int i = 0; i < 3; i++)
        strain(i) = data(4 + i);
    committedStrain = strain;
    return res;
}
