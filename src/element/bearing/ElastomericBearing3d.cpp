/*
 * Finds the forces and tangent of a bearing in six basic components, with the two shear directions
 * coupled through one circular yield limit. update forms the basic deformations and then resumes a
 * received state or runs deform, which starts from the committed slip and ends with updateRocking.
 * commitState makes the trial slip the committed one. The geometric methods add the moments that
 * the axial force causes through the sideways displacement.
 */
#include "element/bearing/ElastomericBearing3d.h"

#include <cmath>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/uniaxial/UniaxialMaterial.h"

ElastomericBearing3d::ElastomericBearing3d(int tag, int Nd1, int Nd2, double ke, double fy, double alpha,
                                           UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                           double m)
    : SimpleBearing3d(tag, 9904, Nd1, Nd2, mats, x, y, sDI, m), k0((1.0 - alpha) * ke), qYield((1.0 - alpha) * fy),
      k2(alpha * ke), shearPlastic{0.0, 0.0}, shearPlasticCommitted{0.0, 0.0} {
    kbInit[0][0] = theMaterials[0]->getInitialTangent();
    kbInit[1][1] = kbInit[2][2] = ke;
    // Component 0 uses material 0 and components 3 to 5 use materials 1 to 3; components 1 and 2
    // are the shear law and have no material.
    for (int k = 3; k < 6; k++)
        kbInit[k][k] = theMaterials[k - 2]->getInitialTangent();
    // Fills kb from kbInit, so it has to follow the lines above.
    revertToStart();
}

ElastomericBearing3d::ElastomericBearing3d()
    : SimpleBearing3d(9904), k0(0.0), qYield(0.0), k2(0.0), shearPlastic{0.0, 0.0}, shearPlasticCommitted{0.0, 0.0} {}

// Record entries: tag, k0, qYield, k2, shearDistI, mass and the two orientation sizes.
void ElastomericBearing3d::fillRecord(Vector &data) const {
    data(1) = k0;
    data(2) = qYield;
    data(3) = k2;
    data(4) = shearDistI;
    data(5) = mass;
}

bool ElastomericBearing3d::recordAcceptable(const Vector &data, int tag) const {
    static const char *const names[5] = {"k0", "qYield", "k2", "shearDistI", "mass"};
    for (int i = 1; i <= 5; i++)
        if (!RecordChecks::checkedDouble(data(i), "ElastomericBearing3d", tag, names[i - 1]))
            return false;
    if (data(1) == 0.0) {  // the return map divides by k0
        errorStream << "WARNING ElastomericBearing3d::recvSelf() - " << tag
                    << ": stored k0 0 is not in (-inf, 0) or (0, inf); record refused\n";
        return false;
    }
    return true;
}

void ElastomericBearing3d::takeRecord(const Vector &data) {
    k0 = data(1);
    qYield = data(2);
    k2 = data(3);
    shearDistI = data(4);
    mass = data(5);
}

// The committed and trial slip of the shear spring in local y and z and the basic tangent of the
// last update.
void ElastomericBearing3d::fillState(Vector &state) const {
    // The layout is committed slip in 0 and 1, trial slip in 2 and 3, then kb row by row, 40
    // values in all. kb[2][1], for example, lies at 4 + 12 + 1 = 17. takeState reads the same
    // positions.
    for (int i = 0; i < 2; i++) {
        state(i) = shearPlasticCommitted[i];
        state(2 + i) = shearPlastic[i];
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            state(4 + 6 * i + j) = kb[i][j];
}

void ElastomericBearing3d::takeState(const Vector &state) {
    for (int i = 0; i < 2; i++) {
        shearPlasticCommitted[i] = state(i);
        shearPlastic[i] = state(2 + i);
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            kb[i][j] = state(4 + 6 * i + j);
    // ub has to hold the deformations of this state already, as they are what a later update is
    // compared with.
    std::memcpy(heldUb, ub, sizeof(heldUb));
    heldState = true;
}

void ElastomericBearing3d::rebuildInitialStiffness() {
    // Clears the entries off the diagonal, which the lines below do not set.
    std::memset(kbInit, 0, sizeof(kbInit));
    kbInit[0][0] = theMaterials[0]->getInitialTangent();
    kbInit[1][1] = kbInit[2][2] = k0 + k2;
    for (int k = 3; k < 6; k++)
        kbInit[k][k] = theMaterials[k - 2]->getInitialTangent();
}

int ElastomericBearing3d::update() {
    formBasic();
    return determineOrResume(heldState, heldUb, shearPlastic, [this] { return deform(); });
}

int ElastomericBearing3d::deform() {
    theMaterials[0]->setTrialStrain(ub[0], ubdot[0]);
    qb[0] = theMaterials[0]->getStress();
    kb[0][0] = theMaterials[0]->getTangent();

    // radial return of the plastic component from the committed slip
    const double q0 = k0 * (ub[1] - shearPlasticCommitted[0]);
    const double q1 = k0 * (ub[2] - shearPlasticCommitted[1]);
    const double qn = std::sqrt(q0 * q0 + q1 * q1);
    const double f = qn - qYield;
    if (f > 0.0) {
        // The trial force is pulled back to the yield circle along its own direction. With k0 =
        // 10, qYield = 3, no slip and deformations 0.3 and 0.4: the trial force is (3, 4), qn = 5,
        // dg = 0.2, the slip becomes (0.12, 0.16) and the plastic force (1.8, 2.4). For a qYield
        // of zero or more, f > 0 means qn > 0, so the division is defined.
        const double dg = f / k0, n0 = q0 / qn, n1 = q1 / qn;
        shearPlastic[0] = shearPlasticCommitted[0] + dg * n0;
        shearPlastic[1] = shearPlasticCommitted[1] + dg * n1;
        qb[1] = qYield * n0 + k2 * ub[1];
        qb[2] = qYield * n1 + k2 * ub[2];
        // Derivative of the returned force. For the trial force (3, 4) above, c = 30 / 125 = 0.24,
        // which gives 3.84 and 2.16 on the diagonal before k2 and -2.88 beside it. Along the slip
        // direction only k2 resists; across it the plastic part still adds stiffness.
        const double c = qYield * k0 / (qn * qn * qn);
        kb[1][1] = c * q1 * q1 + k2;
        kb[2][2] = c * q0 * q0 + k2;
        kb[1][2] = kb[2][1] = -c * q0 * q1;
    } else {
        // elastic: the slip of a rejected plastic trial is not kept
        shearPlastic[0] = shearPlasticCommitted[0];
        shearPlastic[1] = shearPlasticCommitted[1];
        qb[1] = q0 + k2 * ub[1];
        qb[2] = q1 + k2 * ub[2];
        kb[1][1] = kb[2][2] = k0 + k2;
        kb[1][2] = kb[2][1] = 0.0;
    }
    // Runs after both branches, as yielding concerns the two shear components only.
    updateRocking();
    return 0;
}

int ElastomericBearing3d::commitState() {
    shearPlasticCommitted[0] = shearPlastic[0];
    shearPlasticCommitted[1] = shearPlastic[1];
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->commitState();
    return err;
}

// The trial slip stays as it is until the next run of deform, which sets it from the committed
// slip in either branch.
int ElastomericBearing3d::revertToLastCommit() {
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToLastCommit();
    return err;
}

int ElastomericBearing3d::revertToStart() {
    for (int i = 0; i < 6; i++) {
        ub[i] = ubdot[i] = qb[i] = 0.0;
        for (int j = 0; j < 6; j++)
            kb[i][j] = kbInit[i][j];
    }
    shearPlastic[0] = shearPlastic[1] = shearPlasticCommitted[0] = shearPlasticCommitted[1] = 0.0;
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToStart();
    return err;
}

// h = N/2 at each end: moments about local z from the relative y displacement, about local y from
// the relative z displacement, corrected by the end rotations about the shear point.
void ElastomericBearing3d::addGeometricTangent(double kl[12][12]) {
    // Unlike in the plane bearing, sL and tL already contain the factor h, so the rotation entries
    // below must not be multiplied by it again.
    const double h = 0.5 * qb[0], sL = h * shearDistI * length, tL = h * (1.0 - shearDistI) * length;
    kl[5][1] -= h;
    kl[5][7] += h;
    kl[11][1] -= h;
    kl[11][7] += h;
    // The displacement terms have the opposite sign to those about z, because a positive rotation
    // about y turns x towards negative z. The rotation terms keep the same signs in both planes.
    kl[4][2] += h;
    kl[4][8] -= h;
    kl[10][2] += h;
    kl[10][8] -= h;
    kl[5][5] += sL;
    kl[11][5] -= sL;
    kl[4][4] += sL;
    kl[10][4] -= sL;
    kl[5][11] -= tL;
    kl[11][11] += tL;
    kl[4][10] -= tL;
    kl[10][10] += tL;
}

void ElastomericBearing3d::addGeometricForce(double ql[12]) {
    const double h = 0.5 * qb[0], sL = h * shearDistI * length, tL = h * (1.0 - shearDistI) * length;
    // The tangent above is the derivative of these moments at a fixed axial force. With h = 50 and
    // a relative displacement of 0.02 in both directions, dy = dz = 1, which adds 1 to ql[5] and
    // ql[11] and -1 to ql[4] and ql[10].
    const double dy = h * (uLocal[7] - uLocal[1]), dz = h * (uLocal[8] - uLocal[2]);
    ql[5] += dy + sL * uLocal[5] - tL * uLocal[11];
    ql[11] += dy - sL * uLocal[5] + tL * uLocal[11];
    ql[4] += -dz + sL * uLocal[4] - tL * uLocal[10];
    ql[10] += -dz - sL * uLocal[4] + tL * uLocal[10];
}

void ElastomericBearing3d::printOwn(TVL_Stream &s) {
    s << "  k0: " << k0 << "  qYield: " << qYield << "  k2: " << k2 << "\n";
    printMaterials(s);
    s << "  shearDistI: " << shearDistI << "  mass: " << mass << "\n";
}
