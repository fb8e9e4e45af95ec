/*
 * Solves the two shear forces of a spatial friction slider together, since both share one friction
 * limit and both alter the normal force. After update() has formed the basic deformations, slide()
 * checks that the displacement lies inside the surface, takes the axial force, iterates on the
 * shear pair and leaves the rotations to updateRocking(). The trial slip pair is worked out from
 * the committed pair while in compression, and commitState() moves it on. The geometric methods
 * then add the moments that these forces cause on the displaced bearing.
 */
#include "element/bearing/SliderBearing3d.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/bearing/FrictionModel.h"
#include "element/bearing/SliderRecord.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

SliderBearing3d::SliderBearing3d(int tag, int classTag, int Nd1, int Nd2, FrictionModel &frn, double reff,
                                 double u, UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                 int addRay, double m, int maxI, double tl)
    : SimpleBearing3d(tag, classTag, Nd1, Nd2, mats, x, y, sDI, m), theFrnModel(frn.getCopy()), Reff(reff), uy(u),
      addRayleigh(addRay), maxIter(maxI), tol(tl), heldState(false), heldUb{0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      shearPlastic{0.0, 0.0}, shearPlasticCommitted{0.0, 0.0}, dampWork(12, 12) {
    // the initial shear stiffness is practically zero: eps times the axial one
    kbInit[0][0] = theMaterials[0]->getInitialTangent();
    kbInit[1][1] = kbInit[2][2] = machineEps * kbInit[0][0];
    // Materials 1 to 3 serve the basic directions 3 to 5, hence k - 2.
    for (int k = 3; k < 6; k++)
        kbInit[k][k] = theMaterials[k - 2]->getInitialTangent();
    // Must come after kbInit is filled, because it copies kbInit into kb.
    revertToStart();
}

// The friction model stays null until replaceFrictionModel() hands one over; revertToStart() is
// not called here because it would use that model.
SliderBearing3d::SliderBearing3d(int classTag)
    : SimpleBearing3d(classTag), theFrnModel(nullptr), Reff(0.0), uy(0.0), addRayleigh(0), maxIter(0), tol(0.0),
      heldState(false), heldUb{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, shearPlastic{0.0, 0.0},
      shearPlasticCommitted{0.0, 0.0}, dampWork(12, 12) {}

SliderBearing3d::~SliderBearing3d() { delete theFrnModel; }

int SliderBearing3d::update() {
    formBasic();
    return determineOrResume(heldState, heldUb, shearPlastic, [this] { return slide(); });
}

int SliderBearing3d::slide() {

    // the pendulum's arm lengths s = sqrt(Reff^2 - u^2) in the two shear directions (flat: 1/s = 0);
    // a shear displacement at or beyond the radius leaves no arm
    double invS1 = 0.0, invS2 = 0.0;
    if (Reff > 0.0) {
        const double s1sq = Reff * Reff - ub[2] * ub[2];
        const double s2sq = Reff * Reff - ub[1] * ub[1];
        // Written as a negation so that a NaN displacement is refused as well. The return comes
        // before the axial material gets a new trial strain.
        if (!(s1sq > 0.0 && s2sq > 0.0)) {
            errorStream << "WARNING: " << classTypeName() << "::update() - did not find the shear force: the shear "
                        << "displacement (" << ub[1] << ", " << ub[2] << ") reaches the effective radius " << Reff
                        << "\n";
            return -1;
        }
        // Each arm depends on the displacement in the other direction: Reff = 1 and ub[2] = 0.6
        // give s1 = 0.8 and invS1 = 1.25.
        invS1 = 1.0 / std::sqrt(s1sq);
        invS2 = 1.0 / std::sqrt(s2sq);
    }
    // sliding speed along the surface
    const double vz = ubdot[1] * ub[1] * invS1 + ubdot[2] * ub[2] * invS2;
    const double vel = std::sqrt(ubdot[1] * ubdot[1] + ubdot[2] * ubdot[2] + vz * vz);

    UniaxialMaterial *axial = theMaterials[0];
    const double e0 = axial->getStrain();
    axial->setTrialStrain(ub[0], ubdot[0]);
    qb[0] = axial->getStress();
    kb[0][0] = axial->getTangent();

    if (qb[0] >= 0.0) {
        // no compression: the bearing carries nothing
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                kb[i][j] = kbInit[i][j];
        // Zero force keeps the initial stiffness, tension scales it down. Directions 1 and 2 are
        // not in the list because their initial stiffness already carries the factor machineEps.
        if (qb[0] > 0.0) {
            axial->setTrialStrain(e0, 0.0);
            for (int k : {0, 3, 4, 5})
                kb[k][k] *= machineEps;
            // Slip set to the present displacement means that, once committed, friction builds up
            // from zero at the point where the slider lands.
            shearPlastic[0] = ub[1];
            shearPlastic[1] = ub[2];
        }
        for (double &q : qb)
            q = 0.0;
        return 0;
    }

    // compression: iterate on the shear forces, the normal force depending on them
    int iter = 0;
    double change;
    do {
        const double qOld0 = qb[1], qOld1 = qb[2];
        const double N =
            -qb[0] + qb[1] * ub[1] * invS1 + qb[2] * ub[2] * invS2 - qb[1] * uLocal[5] + qb[2] * uLocal[4];
        theFrnModel->setTrial(N, vel);
        const double Fy = theFrnModel->getFrictionForce();
        const double k0 = Fy / uy;
        const double qT0 = k0 * (ub[1] - shearPlasticCommitted[0]);
        const double qT1 = k0 * (ub[2] - shearPlasticCommitted[1]);
        const double n = std::sqrt(qT0 * qT0 + qT1 * qT1);
        const double Y = n - Fy;
        const double geo1 = N * ub[1] * invS1 - N * uLocal[5];
        const double geo2 = N * ub[2] * invS2 + N * uLocal[4];
        // The limit is a circle, tested on the length of the pair and not on each component. With
        // Fy = 0 the pair is zero too, so this branch is taken and nothing is divided by n or k0.
        if (Y <= 0.0) {
            // stick: the slip of a rejected sliding pass is not kept
            shearPlastic[0] = shearPlasticCommitted[0];
            shearPlastic[1] = shearPlasticCommitted[1];
            qb[1] = qT0 + geo1;
            qb[2] = qT1 + geo2;
            kb[1][1] = k0 + N * invS1;
            kb[2][2] = k0 + N * invS2;
            kb[1][2] = kb[2][1] = 0.0;
        } else {
            // The excess is taken off along the trial direction: qT = (30, 40) has n = 50, and Fy
            // = 10 with k0 = 1000 gives dg = 0.04, a slip step of (0.024, 0.032) and a friction
            // force of (6, 8).
            const double dg = Y / k0;
            shearPlastic[0] = shearPlasticCommitted[0] + dg * qT0 / n;
            shearPlastic[1] = shearPlasticCommitted[1] + dg * qT1 / n;
            qb[1] = Fy * qT0 / n + geo1;
            qb[2] = Fy * qT1 / n + geo2;
            // Derivative of Fy * qT / n at fixed Fy: only a change of direction meets friction
            // stiffness. For qT = (30, 40), k0 = 1000 and Fy = 10, c is 0.08 and the friction
            // terms are 128, 72 and -96. Sliding purely along direction 1 has qT1 = 0, which
            // leaves kb[1][1] with the pendulum part alone.
            const double c = k0 * Fy / (n * n * n);
            kb[1][1] = c * qT1 * qT1 + N * invS1;
            kb[2][2] = c * qT0 * qT0 + N * invS2;
            kb[1][2] = kb[2][1] = -c * qT0 * qT1;
        }
        iter++;
        const double d0 = qb[1] - qOld0, d1 = qb[2] - qOld1;
        change = std::sqrt(d0 * d0 + d1 * d1);
    } while (!(change < tol) && iter < maxIter);
    // A NaN change fails this test too and is reported instead of being accepted.
    if (!(change < tol)) {
        errorStream << "WARNING: " << classTypeName() << "::update() - did not find the shear force after " << iter
                    << " iterations and norm: " << change << "\n";
        return -1;
    }
    updateRocking();
    return 0;
}

void SliderBearing3d::fillRecord(Vector &data) const {
    fillGeometry(data);
    SliderRecord::fill(data, 1 + geometryLength(), {uy, shearDistI, addRayleigh, mass, maxIter, tol});
}

bool SliderBearing3d::recordAcceptable(const Vector &data, int tag) const {
    return SliderRecord::acceptable(data, 1 + geometryLength(), classTypeName(), tag) && geometryAcceptable(data, tag);
}

void SliderBearing3d::takeRecord(const Vector &data) {
    const SliderRecord::Entries e = SliderRecord::take(data, 1 + geometryLength());
    uy = e.uy;
    // Stored as given, since slide() treats a radius that is not positive as the flat case.
    Reff = takeGeometry(data, uy);
    shearDistI = e.shearDistI;
    addRayleigh = e.addRayleigh;
    mass = e.mass;
    maxIter = e.maxIter;
    tol = e.tol;
}

void SliderBearing3d::fillState(Vector &state) const {
    state(0) = shearPlasticCommitted[0];
    state(1) = shearPlasticCommitted[1];
    for (int i = 0; i < 6; i++) {
        state(2 + i) = ub[i];
        state(8 + i) = qb[i];
        // The tangent is stored row by row from entry 14, so kb[1][2] lands in entry 22 and the
        // last term in 49, just before the trial slip.
        for (int j = 0; j < 6; j++)
            state(14 + 6 * i + j) = kb[i][j];
    }
    state(50) = shearPlastic[0];
    state(51) = shearPlastic[1];
}

void SliderBearing3d::takeState(const Vector &state) {
    shearPlasticCommitted[0] = state(0);
    shearPlasticCommitted[1] = state(1);
    for (int i = 0; i < 6; i++) {
        // Held apart from ub, which the next update() overwrites when it forms the deformations.
        heldUb[i] = state(2 + i);
        qb[i] = state(8 + i);
        for (int j = 0; j < 6; j++)
            kb[i][j] = state(14 + 6 * i + j);
    }
    shearPlastic[0] = state(50);
    shearPlastic[1] = state(51);
    heldState = true;
}

// The bearing owns theModel from here on and deletes it in the destructor.
void SliderBearing3d::replaceFrictionModel(FrictionModel *theModel) {
    delete theFrnModel;
    theFrnModel = theModel;
}

void SliderBearing3d::rebuildInitialStiffness() {
    // Only diagonal terms are written below, so the rest must be cleared first; sizeof covers the
    // whole table only while kbInit is an array and not a pointer.
    std::memset(kbInit, 0, sizeof(kbInit));
    kbInit[0][0] = theMaterials[0]->getInitialTangent();
    kbInit[1][1] = kbInit[2][2] = machineEps * kbInit[0][0];
    for (int k = 3; k < 6; k++)
        kbInit[k][k] = theMaterials[k - 2]->getInitialTangent();
}

int SliderBearing3d::commitState() {
    shearPlasticCommitted[0] = shearPlastic[0];
    shearPlasticCommitted[1] = shearPlastic[1];
    int err = theFrnModel->commitState();
    // The loop goes on after an error, so one failing material does not keep the others from
    // committing; the codes are summed.
    for (UniaxialMaterial *m : theMaterials)
        err += m->commitState();
    return err;
}

int SliderBearing3d::revertToLastCommit() {
    int err = theFrnModel->revertToLastCommit();
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToLastCommit();
    return err;
}

int SliderBearing3d::revertToStart() {
    for (int i = 0; i < 6; i++) {
        ub[i] = ubdot[i] = qb[i] = 0.0;
        for (int j = 0; j < 6; j++)
            kb[i][j] = kbInit[i][j];
    }
    shearPlastic[0] = shearPlastic[1] = shearPlasticCommitted[0] = shearPlasticCommitted[1] = 0.0;
    int err = theFrnModel->revertToStart();
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToStart();
    return err;
}

const Matrix &SliderBearing3d::getDampMatrix() {
    double factor = 0.0;
    theMatrix.Zero();
    if (addRayleigh == 1) {
        theMatrix = Element::getDampMatrix();
        factor = 1.0;
    }
    // The two zeros are the shear directions, which have no material; materials 1 to 3 follow in
    // the order of directions 3 to 5.
    const double cb[6] = {theMaterials[0]->getDampingTangent(), 0.0, 0.0, theMaterials[1]->getDampingTangent(),
                          theMaterials[2]->getDampingTangent(), theMaterials[3]->getDampingTangent()};
    basicDamping(cb, dampWork);
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            theMatrix(i, j) = factor * theMatrix(i, j) + dampWork(i, j);
    return theMatrix;
}

// P = q0 (negative in compression), c = (1 - s) L: P-Delta moments about local y and z and the
// torsion of the shear forces on the relative lateral displacement.
void SliderBearing3d::addGeometricTangent(double kl[12][12]) {
    const double P = qb[0], c = (1.0 - shearDistI) * length;
    kl[5][1] -= P;
    kl[5][7] += P;
    kl[5][11] -= c * P;
    kl[11][11] += c * P;
    // Signs are opposite to the block above because a rotation about y tilts the axis the other
    // way than one about z.
    kl[4][2] += P;
    kl[4][8] -= P;
    kl[4][10] -= c * P;
    kl[10][10] += c * P;
    // Derivatives of the torsion in addGeometricForce() with the shear forces held fixed; a sign
    // changed there must change here as well.
    kl[3][1] += qb[2];
    kl[3][2] -= qb[1];
    kl[3][7] -= qb[2];
    kl[3][8] += qb[1];
    kl[3][10] += c * qb[1];
    kl[3][11] += c * qb[2];
    kl[9][10] -= c * qb[1];
    kl[9][11] -= c * qb[2];
}

void SliderBearing3d::addGeometricForce(double ql[12]) {
    const double P = qb[0], c = (1.0 - shearDistI) * length;
    ql[5] += P * (uLocal[7] - uLocal[1]);
    double m = c * P * uLocal[11];
    ql[5] -= m;
    ql[11] += m;
    ql[4] -= P * (uLocal[8] - uLocal[2]);
    m = c * P * uLocal[10];
    ql[4] -= m;
    ql[10] += m;
    ql[3] += qb[1] * (uLocal[8] - uLocal[2]) - qb[2] * (uLocal[7] - uLocal[1]);
    // This part of the torsion acts at the two ends with opposite signs, so it adds nothing to
    // their sum.
    const double t = c * (qb[2] * uLocal[11] + qb[1] * uLocal[10]);
    ql[3] += t;
    ql[9] -= t;
}

void SliderBearing3d::printOwn(TVL_Stream &s) {
    s << "  FrictionModel: " << theFrnModel->getTag() << "\n";
    printGeometry(s);
    printMaterials(s);
    s << "  shearDistI: " << shearDistI << "  addRayleigh: " << addRayleigh << "  mass: " << mass << "\n";
    s << "  maxIter: " << maxIter << "  tol: " << tol << "\n";
}
