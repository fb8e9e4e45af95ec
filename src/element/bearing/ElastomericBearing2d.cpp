/*
 * Finds the forces and tangent of a plane bearing in three basic components: axial and rotation
 * from one uniaxial material each, shear from a bilinear plastic law. update forms the basic
 * deformations, then either resumes a received state or runs deform. deform works from the
 * committed slip, and commitState moves the trial slip into it. Records carry the parameters,
 * while the state holds the slips and the tangent.
 */
#include "element/bearing/ElastomericBearing2d.h"

#include <cmath>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/uniaxial/UniaxialMaterial.h"

ElastomericBearing2d::ElastomericBearing2d(int tag, int Nd1, int Nd2, double ke, double fy, double alpha,
                                           UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                           double m)
    : SimpleBearing2d(tag, 9905, Nd1, Nd2, mats, x, y, sDI, m), k0((1.0 - alpha) * ke), qYield((1.0 - alpha) * fy),
      k2(alpha * ke), shearPlastic(0.0), shearPlasticCommitted(0.0) {
    // Material 0 serves the axial component and material 1 the rotation. The shear entry is ke
    // because k0 + k2 = ke. With ke = 10, fy = 2 and alpha = 0.1: k0 = 9, qYield = 1.8, k2 = 1,
    // and yield comes at 0.2 with a force of 1.8 + 0.2 = 2.
    kbInit[0] = theMaterials[0]->getInitialTangent();
    kbInit[1] = ke;
    kbInit[2] = theMaterials[1]->getInitialTangent();
    for (int i = 0; i < 3; i++)
        kb[i] = kbInit[i];
}

ElastomericBearing2d::ElastomericBearing2d()
    : SimpleBearing2d(9905), k0(0.0), qYield(0.0), k2(0.0), shearPlastic(0.0), shearPlasticCommitted(0.0) {}

// Record entries: tag, k0, qYield, k2, shearDistI, mass and the two orientation sizes.
void ElastomericBearing2d::fillRecord(Vector &data) const {
    data(1) = k0;
    data(2) = qYield;
    data(3) = k2;
    data(4) = shearDistI;
    data(5) = mass;
}

bool ElastomericBearing2d::recordAcceptable(const Vector &data, int tag) const {
    static const char *const names[5] = {"k0", "qYield", "k2", "shearDistI", "mass"};
    // Entry 0 is the tag, so the names lie one behind the entries.
    for (int i = 1; i <= 5; i++)
        if (!RecordChecks::checkedDouble(data(i), "ElastomericBearing2d", tag, names[i - 1]))
            return false;
    if (data(1) == 0.0) {  // the return map divides by k0
        errorStream << "WARNING ElastomericBearing2d::recvSelf() - " << tag
                    << ": stored k0 0 is not in (-inf, 0) or (0, inf); record refused\n";
        return false;
    }
    return true;
}

// The indices have to stay the same as in fillRecord and in the names of recordAcceptable.
void ElastomericBearing2d::takeRecord(const Vector &data) {
    k0 = data(1);
    qYield = data(2);
    k2 = data(3);
    shearDistI = data(4);
    mass = data(5);
}

// The committed and trial slip of the shear spring and the basic tangent of the last update.
void ElastomericBearing2d::fillState(Vector &state) const {
    state(0) = shearPlasticCommitted;
    state(1) = shearPlastic;
    for (int i = 0; i < 3; i++)
        state(2 + i) = kb[i];
}

void ElastomericBearing2d::takeState(const Vector &state) {
    shearPlasticCommitted = state(0);
    shearPlastic = state(1);
    for (int i = 0; i < 3; i++)
        kb[i] = state(2 + i);
    // Remembers the deformations the state belongs to, so ub has to hold them before this call.
    std::memcpy(heldUb, ub, sizeof(heldUb));
    heldState = true;
}

void ElastomericBearing2d::rebuildInitialStiffness() {
    kbInit[0] = theMaterials[0]->getInitialTangent();
    // ke itself is not stored, but the sum gives it back. The materials and the record values have
    // to be in place first.
    kbInit[1] = k0 + k2;
    kbInit[2] = theMaterials[1]->getInitialTangent();
}

int ElastomericBearing2d::update() {
    // Comes first because deform reads ub and ubdot.
    formBasic();
    return determineOrResume(heldState, heldUb, shearPlastic, [this] { return deform(); });
}

int ElastomericBearing2d::deform() {
    theMaterials[0]->setTrialStrain(ub[0], ubdot[0]);
    qb[0] = theMaterials[0]->getStress();
    kb[0] = theMaterials[0]->getTangent();

    // return map of the plastic component from the committed slip
    const double q = k0 * (ub[1] - shearPlasticCommitted);
    // f is the excess over the yield force. With k0 = 9, qYield = 1.8, k2 = 1, no slip and ub[1] =
    // 0.5: q = 4.5, f = 2.7, the slip becomes 0.3 and the shear force 1.8 + 0.5 = 2.3. Starting
    // from the committed slip keeps repeated trials in one step independent of each other.
    const double f = std::fabs(q) - qYield;
    if (f > 0.0) {
        const double dir = q > 0.0 ? 1.0 : -1.0;
        shearPlastic = shearPlasticCommitted + f / k0 * dir;
        qb[1] = qYield * dir + k2 * ub[1];
        kb[1] = k2;
    } else {
        // elastic: the slip of a rejected plastic trial is not kept
        shearPlastic = shearPlasticCommitted;
        qb[1] = q + k2 * ub[1];
        kb[1] = k0 + k2;
    }

    theMaterials[1]->setTrialStrain(ub[2], ubdot[2]);
    qb[2] = theMaterials[1]->getStress();
    kb[2] = theMaterials[1]->getTangent();
    return 0;
}

int ElastomericBearing2d::commitState() {
    shearPlasticCommitted = shearPlastic;
    return theMaterials[0]->commitState() + theMaterials[1]->commitState();
}

int ElastomericBearing2d::revertToLastCommit() {
    // The trial slip needs no reset here, since both branches of deform set it anew from the
    // committed slip.
    return theMaterials[0]->revertToLastCommit() + theMaterials[1]->revertToLastCommit();
}

int ElastomericBearing2d::revertToStart() {
    for (int i = 0; i < 3; i++) {
        ub[i] = qb[i] = 0.0;
        kb[i] = kbInit[i];
    }
    shearPlastic = shearPlasticCommitted = 0.0;
    return theMaterials[0]->revertToStart() + theMaterials[1]->revertToStart();
}

// h = N/2 at each end: moments h (uJy - uIy) corrected by the end rotations about the shear point.
void ElastomericBearing2d::addGeometricTangent(double kl[6][6]) {
    const double h = 0.5 * qb[0], sL = shearDistI * length, tL = (1.0 - shearDistI) * length;
    // These entries are the derivatives of addGeometricForce with respect to uLocal at a fixed
    // axial force, so the two methods have to change together. They are added to what kl already
    // holds.
    kl[2][1] -= h;
    kl[2][4] += h;
    kl[5][1] -= h;
    kl[5][4] += h;
    kl[2][2] += h * sL;
    kl[5][2] -= h * sL;
    kl[2][5] -= h * tL;
    kl[5][5] += h * tL;
}

void ElastomericBearing2d::addGeometricForce(double ql[6]) {
    const double h = 0.5 * qb[0], sL = shearDistI * length, tL = (1.0 - shearDistI) * length;
    const double d = h * (uLocal[4] - uLocal[1]);
    // The rotation terms have opposite signs at the two ends and cancel in the sum, which leaves N
    // times the relative displacement. With N = 100 and a displacement of 0.02, d is 1 at each end
    // and the sum is 2.
    ql[2] += d + h * sL * uLocal[2] - h * tL * uLocal[5];
    ql[5] += d - h * sL * uLocal[2] + h * tL * uLocal[5];
}

void ElastomericBearing2d::printOwn(TVL_Stream &s) {
    s << "  k0: " << k0 << "  qYield: " << qYield << "  k2: " << k2 << "\n";
    s << "  Material ux: " << theMaterials[0]->getTag() << "\n";
    s << "  Material rz: " << theMaterials[1]->getTag() << "\n";
    s << "  shearDistI: " << shearDistI << "  mass: " << mass << "\n";
}
