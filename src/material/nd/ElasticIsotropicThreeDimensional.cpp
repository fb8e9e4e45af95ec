/*
 * Computes linear elastic stress and stiffness for six strain components, three normal then three
 * engineering shears. Trial strain enters through the setters, and stress and tangent are derived
 * from it and from E and v on request; commitState and revertToLastCommit copy the strain between
 * its trial and committed forms. Results come back in statics shared by all objects of the class,
 * so they hold only until the next request.
 */
#include "material/nd/ElasticIsotropicThreeDimensional.h"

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
    static Matrix D(6, 6);
    return D;
}
static Vector &resultStress() {
    static Vector s(6);
    return s;
}

ElasticIsotropicThreeDimensional::ElasticIsotropicThreeDimensional(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 16, E, v, rho), strain(6), committedStrain(6) {}

ElasticIsotropicThreeDimensional::ElasticIsotropicThreeDimensional() : ElasticIsotropicMaterial(0, 16, 0.0, 0.0, 0.0), strain(6), committedStrain(6) {}

void ElasticIsotropicThreeDimensional::fill(Matrix &D) const {
    // E = 200 and v = 0.25 give m = 160, lam = 80 and G = 80, so the normal diagonal is 240. The
    // divisors vanish at v = -1 and v = 0.5, so v must stay off both.
    double m = E / (1.0 + v), lam = v * m / (1.0 - 2.0 * v), G = 0.5 * m;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            D(i, j) = (i == j) ? m + lam : lam;
    D(3, 3) = D(4, 4) = D(5, 5) = G;
}

int ElasticIsotropicThreeDimensional::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 6; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicThreeDimensional::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 6; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicThreeDimensional::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

// s = D eps, each entry summed over the columns in order from 0, the first four at once (the sums of
// Vector::addMatrixVector).
const Vector &ElasticIsotropicThreeDimensional::getStress() {
    // This refills the matrix that getTangent returns, so a tangent reference obtained from
    // another object changes here too.
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    double e[6];
    for (int j = 0; j < 6; j++)
        e[j] = strain(j);
    for (int i = 0; i < 6; i++) {
        // The grouping fixes the rounding: floating-point sums depend on their order, so
        // regrouping the terms can change the last digits.
        double x = (((0.0 + e[0] * D(i, 0)) + e[1] * D(i, 1)) + e[2] * D(i, 2)) + e[3] * D(i, 3);
        x += e[4] * D(i, 4);
        x += e[5] * D(i, 5);
        s(i) = x;
    }
    return s;
}

int ElasticIsotropicThreeDimensional::commitState() {
    committedStrain = strain;
    return 0;
}

int ElasticIsotropicThreeDimensional::revertToLastCommit() {
    strain = committedStrain;
    return 0;
}

int ElasticIsotropicThreeDimensional::revertToStart() {
    strain.Zero();
    committedStrain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicThreeDimensional::getCopy() {
    ElasticIsotropicThreeDimensional *c = new ElasticIsotropicThreeDimensional(getTag(), E, v, rho);
    // The constructor takes only the tag and constants, so both strains are carried over here. The
    // caller receives a newly allocated object.
    c->strain = strain;
    c->committedStrain = committedStrain;
    return c;
}

// sigma = lambda tr(e) I + 2 mu e (engineering shears: tau = mu g), differentiated through the Lame
// constants.
const Vector &ElasticIsotropicThreeDimensional::getStressSensitivity(int, bool) {
    static Vector ds(6);
    double dl, dm;
    lameSensitivity(dl, dm);
    const double tr = strain(0) + strain(1) + strain(2);
    for (int i = 0; i < 3; i++) {
        ds(i) = dl * tr + 2.0 * dm * strain(i);
        // The shear rows carry no factor 2 because strain(3) to strain(5) already hold twice the
        // tensor shear.
        ds(i + 3) = dm * strain(i + 3);
    }
    return ds;
}

// Record: one Vector of 10 (tag, E, v, rho, the committed strain); the received strain is both
// the trial and the committed one.
int ElasticIsotropicThreeDimensional::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    data(0) = getTag();
    data(1) = E;
    data(2) = v;
    data(3) = rho;
    // The committed strain goes out, so a trial that was never committed does not reach the
    // receiver.
    for (int i = 0; i < 6; i++)
        data(4 + i) = committedStrain(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticIsotropicThreeDimensional::sendSelf -- could not send Vector\n";
    return res;
}

int ElasticIsotropicThreeDimensional::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticIsotropicThreeDimensional::recvSelf -- could not recv Vector\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    // The tag and the stored values are checked before any member is assigned, so a refused record
    // leaves the material as it was.
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticIsotropicThreeDimensional::recvSelf -- could not recv Vector\n";
        return -1;
    }
    if (!storedValuesAccepted(data, stored0, "ElasticIsotropicThreeDimensional"))
        return -1;
    setTag(stored0);
    E = data(1);
    v = data(2);
    constantsChanged();
    rho = data(3);
    for (int i = 0; i < 6; i++)
        strain(i) = data(4 + i);
    committedStrain = strain;
    return res;
}
