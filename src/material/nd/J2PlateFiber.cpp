/*
 * Solves the five-component plate-fiber form of the J2 law, in which the strain normal to the
 * plate is not given but found from sigma33 = 0. setTrialStrain builds the strain tensor, and
 * condenseOutOfPlane in the base class leaves the stress and tangent tensors from which the
 * getters pick their components. Commit and revert carry eps33 alongside the base state, because
 * each solve takes over the value the previous one left. sendSelf and recvSelf must keep the same
 * entry order and the same sequence of two vectors.
 */
#include "material/nd/J2PlateFiber.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "channel/Channel.h"

// Tensor index pairs of the layout's components, in order.
static const int layoutPairs[5][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 2}, {2, 0}};

J2PlateFiber::J2PlateFiber(int tag, double K, double G, double s0, double sInf, double d, double h, double viscosity, double r)
    : J2Plasticity(tag, 3010, K, G, s0, sInf, d, h, viscosity, r), committedStrain33(0.0) {}

J2PlateFiber::J2PlateFiber() : J2Plasticity(0, 3010, 0, 0, 0, 0, 0, 0, 0, 0), committedStrain33(0.0) {}

// The first five pairs repeat layoutPairs, and the condensed direction (2, 2) comes last, so a
// condensation onto the first five components leaves out exactly sigma33.
void J2PlateFiber::indexMap(int c, int &i, int &j) const {
    static const int map[6][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 2}, {2, 0}, {2, 2}};
    if (c < 0 || c > 5)
        c = 0;
    i = map[c][0];
    j = map[c][1];
}

int J2PlateFiber::setTrialStrain(const Vector &e) {
    // The argument has no eps33, so the value held is saved before the memset clears it and put
    // back as the one the out-of-plane solve takes over.
    double e33 = strain[2][2];
    std::memset(strain, 0, sizeof(strain));
    strain[0][0] = e(0);
    strain[1][1] = e(1);
    strain[0][1] = strain[1][0] = 0.5 * e(2);
    strain[1][2] = strain[2][1] = 0.5 * e(3);
    strain[2][0] = strain[0][2] = 0.5 * e(4);
    strain[2][2] = e33;
    // This has to come before the condensation, which would overwrite the stress and tangent taken
    // from the record.
    if (keepsReceivedTrial())
        return 0;
    return condenseOutOfPlane(5, 1.0e-8, "J2PlateFiber");
}

// Increments are refused: the state stays as it was and the caller gets -1.
int J2PlateFiber::setTrialStrainIncr(const Vector &) { return -1; }

const Matrix &J2PlateFiber::getTangent() {
    static Matrix D(5, 5);
    // The tensor is already condensed, so entries are only picked out: a = 2, b = 3 reads
    // tangent[0][1][1][2]. No factor 2 is needed for shear, since gamma already counts both
    // symmetric strain entries.
    for (int a = 0; a < 5; a++)
        for (int b = 0; b < 5; b++)
            D(a, b) = tangent[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

// Condensed initial tangent: the elastic tensor with sigma33 = 0 imposed.
const Matrix &J2PlateFiber::getInitialTangent() {
    static Matrix D(5, 5);
    condensedInitialTangent(D, 5);
    return D;
}

const Vector &J2PlateFiber::getStress() {
    static Vector s(5);
    s(0) = stress[0][0];
    s(1) = stress[1][1];
    s(2) = stress[0][1];
    s(3) = stress[1][2];
    s(4) = stress[2][0];
    return s;
}

const Vector &J2PlateFiber::getStrain() {
    static Vector e(5);
    e(0) = strain[0][0];
    e(1) = strain[1][1];
    // Undoes the halving in setTrialStrain, so the caller gets back the engineering shear it set.
    e(2) = 2.0 * strain[0][1];
    e(3) = 2.0 * strain[1][2];
    e(4) = 2.0 * strain[2][0];
    return e;
}

int J2PlateFiber::commitState() {
    int r = J2Plasticity::commitState();
    committedStrain33 = strain[2][2];
    return r;
}

int J2PlateFiber::revertToLastCommit() {
    // Puts back the eps33 of the last commit, so that the next trial does not take over one from
    // an abandoned step.
    strain[2][2] = committedStrain33;
    return 0;
}

int J2PlateFiber::revertToStart() {
    committedStrain33 = 0.0;
    zeroState();
    return 0;
}

NDMaterial *J2PlateFiber::getCopy() {
    J2PlateFiber *c = new J2PlateFiber();
    c->copyStateFrom(*this);
    // copyStateFrom belongs to the base class, which does not know this field.
    c->committedStrain33 = committedStrain33;
    return c;
}

// Record: one Vector of 20 (tag, the seven constants, rho, the committed equivalent plastic strain,
// the committed out-of-plane strain, the committed plastic strain tensor row by row), then the
// strain, stress and tangent of the last trial (J2Plasticity::sendTrialState), which the material
// answers with until its next trial at another strain.
int J2PlateFiber::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(20);
    const double v[11] = {double(getTag()), K, G, sigma0, sigmaInf, delta, H, eta, rho, eqPlasticStrain,
                          committedStrain33};
    for (int i = 0; i < 11; i++)
        data(i) = v[i];
    // The tensor fills entries 11 to 19: i = 2, j = 2 goes to 11 + 6 + 2 = 19, the last of the 20.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            data(11 + 3 * i + j) = plasticStrain[i][j];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "J2Plasticity::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return sendTrialState(commitTag, theChannel);
}

int J2PlateFiber::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(20);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "J2Plasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "J2Plasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // The values are checked before the first member is assigned, so a refused record leaves this
    // material unchanged.
    if (!storedValuesAccepted(data, stored0, "J2Plasticity"))
        return -1;
    setTag(stored0);
    K = data(1), G = data(2), sigma0 = data(3), sigmaInf = data(4), delta = data(5), H = data(6), eta = data(7);
    rho = data(8);
    eqPlasticStrain = trialEqPlasticStrain = data(9);
    committedStrain33 = data(10);
    strain[2][2] = committedStrain33;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            plasticStrain[i][j] = trialPlasticStrain[i][j] = data(11 + 3 * i + j);
    // Read last, as sendSelf sends it last.
    return recvTrialState(commitTag, theChannel);
}
