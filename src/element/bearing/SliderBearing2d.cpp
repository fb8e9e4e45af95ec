/*
 * Solves the shear force of a plane friction slider by repeated substitution. After update() has
 * formed the basic deformations, slide() takes the axial force first, then iterates friction and
 * pendulum force together, and sets the rotation material last. Slip is measured from
 * shearPlasticCommitted, so repeated trials within a step do not pile it up; commitState() makes
 * the trial slip the new base. The state methods carry what the next iteration starts from.
 */
#include "element/bearing/SliderBearing2d.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/bearing/FrictionModel.h"
#include "element/bearing/SliderRecord.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

// The element owns the copy it takes of frn. A radius of zero or less gives invReff = 0, which
// drops the pendulum terms without a division.
SliderBearing2d::SliderBearing2d(int tag, int classTag, int Nd1, int Nd2, FrictionModel &frn, double reff,
                                 double u, UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                 int addRay, double m, int maxI, double tl)
    : SimpleBearing2d(tag, classTag, Nd1, Nd2, mats, x, y, sDI, m), theFrnModel(frn.getCopy()),
      invReff(reff > 0.0 ? 1.0 / reff : 0.0), uy(u), addRayleigh(addRay), maxIter(maxI), tol(tl),
      heldState(false), heldUb{0.0, 0.0, 0.0}, shearPlastic(0.0), shearPlasticCommitted(0.0) {
    // the initial shear stiffness is practically zero: eps times the axial one
    kbInit[0] = theMaterials[0]->getInitialTangent();
    kbInit[1] = machineEps * kbInit[0];
    kbInit[2] = theMaterials[1]->getInitialTangent();
    for (int i = 0; i < 3; i++)
        kb[i] = kbInit[i];
}

// Leaves the friction model null, so replaceFrictionModel() must supply one before update(),
// commitState() or printOwn() uses it.
SliderBearing2d::SliderBearing2d(int classTag)
    : SimpleBearing2d(classTag), theFrnModel(nullptr), invReff(0.0), uy(0.0), addRayleigh(0), maxIter(0), tol(0.0),
      heldState(false), heldUb{0.0, 0.0, 0.0}, shearPlastic(0.0), shearPlasticCommitted(0.0) {}

SliderBearing2d::~SliderBearing2d() { delete theFrnModel; }

int SliderBearing2d::update() {
    formBasic();
    return determineOrResume(heldState, heldUb, shearPlastic, [this] { return slide(); });
}

int SliderBearing2d::slide() {

    // sliding speed along the surface
    const double slope = ubdot[1] * ub[1] * invReff;
    // The rise along the curved surface adds to the speed: ubdot[1] = 1, ub[1] = 0.2 and invReff =
    // 0.5 give slope = 0.1 and vel = 1.005.
    const double vel = invReff == 0.0 ? ubdot[1] : std::sqrt(ubdot[1] * ubdot[1] + slope * slope);

    UniaxialMaterial *axial = theMaterials[0];
    const double e0 = axial->getStrain();
    axial->setTrialStrain(ub[0], ubdot[0]);
    qb[0] = axial->getStress();
    kb[0] = axial->getTangent();

    if (qb[0] >= 0.0) {
        // no compression: the bearing carries nothing
        for (int i = 0; i < 3; i++)
            kb[i] = kbInit[i];
        // At exactly zero force the initial stiffness stays in place. In tension the axial
        // material goes back to its earlier strain, and the slip follows ub[1] so that no elastic
        // friction force is left over when contact returns.
        if (qb[0] > 0.0) {
            axial->setTrialStrain(e0, 0.0);
            kb[0] *= machineEps;
            kb[2] *= machineEps;
            shearPlastic = ub[1];
        }
        qb[0] = qb[1] = qb[2] = 0.0;
        return 0;
    }

    // compression: iterate on the shear force, the normal force depending on it
    int iter = 0;
    double change;
    do {
        // The first pass starts from the shear force the previous update left in qb[1], which is
        // why fillState() stores the forces.
        const double qOld = qb[1];
        const double N = -qb[0] + qb[1] * ub[1] * invReff - qb[1] * uLocal[2];
        theFrnModel->setTrial(N, vel);
        const double Fy = theFrnModel->getFrictionForce();
        const double k0 = Fy / uy;
        const double qT = k0 * (ub[1] - shearPlasticCommitted);
        const double n = std::fabs(qT);
        const double Y = n - Fy;
        // Fy = 0 also ends here: k0, qT and n are then zero, so the divisions by k0 and n below
        // are not reached.
        if (Y <= 0.0) {
            // stick: the slip of a rejected sliding pass is not kept
            shearPlastic = shearPlasticCommitted;
            qb[1] = N * ub[1] * invReff + qT - N * uLocal[2];
            kb[1] = k0 + N * invReff;
        } else {
            // Fy = 5 and uy = 0.001 give k0 = 5000; a stretch of 0.003 gives qT = 15 and Y = 10,
            // so the slip grows by 0.002 and the elastic part left is uy.
            shearPlastic = shearPlasticCommitted + (Y / k0) * qT / n;
            qb[1] = Fy * qT / n + N * ub[1] * invReff - N * uLocal[2];
            kb[1] = N * invReff;
        }
        iter++;
        change = std::fabs(qb[1] - qOld);
    } while (!(change < tol) && iter < maxIter);
    // The negated test also counts a NaN change as not settled. On this return the rotation
    // material has not been advanced.
    if (!(change < tol)) {
        errorStream << "WARNING: " << classTypeName() << "::update() - did not find the shear force after " << iter
                    << " iterations and norm: " << change << "\n";
        return -1;
    }
    theMaterials[1]->setTrialStrain(ub[2], ubdot[2]);
    qb[2] = theMaterials[1]->getStress();
    kb[2] = theMaterials[1]->getTangent();
    return 0;
}

void SliderBearing2d::fillRecord(Vector &data) const {
    // With two geometry entries uy goes to entry 3 and tol to entry 8; entry 0 belongs to the tag.
    fillGeometry(data);
    SliderRecord::fill(data, 1 + geometryLength(), {uy, shearDistI, addRayleigh, mass, maxIter, tol});
}

bool SliderBearing2d::recordAcceptable(const Vector &data, int tag) const {
    return SliderRecord::acceptable(data, 1 + geometryLength(), classTypeName(), tag) && geometryAcceptable(data, tag);
}

void SliderBearing2d::takeRecord(const Vector &data) {
    const SliderRecord::Entries e = SliderRecord::take(data, 1 + geometryLength());
    uy = e.uy;
    const double reff = takeGeometry(data, uy);
    invReff = reff > 0.0 ? 1.0 / reff : 0.0;
    shearDistI = e.shearDistI;
    addRayleigh = e.addRayleigh;
    mass = e.mass;
    maxIter = e.maxIter;
    tol = e.tol;
}

void SliderBearing2d::fillState(Vector &state) const {
    state(0) = shearPlasticCommitted;
    for (int i = 0; i < 3; i++) {
        state(1 + i) = ub[i];
        state(4 + i) = qb[i];
        state(7 + i) = kb[i];
    }
    state(10) = shearPlastic;
}

void SliderBearing2d::takeState(const Vector &state) {
    shearPlasticCommitted = state(0);
    for (int i = 0; i < 3; i++) {
        // The deformations go to heldUb, not ub, because update() forms ub anew before the held
        // ones are needed.
        heldUb[i] = state(1 + i);
        qb[i] = state(4 + i);
        kb[i] = state(7 + i);
    }
    shearPlastic = state(10);
    heldState = true;
}

// Takes ownership of theModel, which must not be the one already held, since that is deleted
// first.
void SliderBearing2d::replaceFrictionModel(FrictionModel *theModel) {
    delete theFrnModel;
    theFrnModel = theModel;
}

void SliderBearing2d::rebuildInitialStiffness() {
    // kb is left alone, so a tangent restored by takeState() survives.
    kbInit[0] = theMaterials[0]->getInitialTangent();
    kbInit[1] = machineEps * kbInit[0];
    kbInit[2] = theMaterials[1]->getInitialTangent();
}

int SliderBearing2d::commitState() {
    shearPlasticCommitted = shearPlastic;
    int err = theFrnModel->commitState();
    err += theMaterials[0]->commitState();
    err += theMaterials[1]->commitState();
    return err;
}

int SliderBearing2d::revertToLastCommit() {
    int err = theFrnModel->revertToLastCommit();
    err += theMaterials[0]->revertToLastCommit();
    err += theMaterials[1]->revertToLastCommit();
    return err;
}

int SliderBearing2d::revertToStart() {
    for (int i = 0; i < 3; i++) {
        ub[i] = ubdot[i] = qb[i] = 0.0;
        kb[i] = kbInit[i];
    }
    shearPlastic = shearPlasticCommitted = 0.0;
    int err = theFrnModel->revertToStart();
    err += theMaterials[0]->revertToStart();
    err += theMaterials[1]->revertToStart();
    return err;
}

const Matrix &SliderBearing2d::getDampMatrix() {
    double factor = 0.0;
    theMatrix.Zero();
    if (addRayleigh == 1) {
        theMatrix = Element::getDampMatrix();
        factor = 1.0;
    }
    // The shear direction has no material of its own and gets no damping here.
    const double cb[3] = {theMaterials[0]->getDampingTangent(), 0.0, theMaterials[1]->getDampingTangent()};
    static Matrix C(6, 6);
    basicDamping(cb, C);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            theMatrix(i, j) = factor * theMatrix(i, j) + C(i, j);
    return theMatrix;
}

// P = q0 (negative in compression), c = (1 - s) L.
void SliderBearing2d::addGeometricTangent(double kl[6][6]) {
    const double P = qb[0], c = (1.0 - shearDistI) * length;
    // Derivatives of the moments in addGeometricForce() at fixed P. They are unsymmetric: kl[2][1]
    // changes while kl[1][2] does not.
    kl[2][1] -= P;
    kl[2][4] += P;
    kl[2][5] -= c * P;
    kl[5][5] += c * P;
}

void SliderBearing2d::addGeometricForce(double ql[6]) {
    const double P = qb[0], c = (1.0 - shearDistI) * length;
    ql[2] += P * (uLocal[4] - uLocal[1]);
    const double m = c * P * uLocal[5];
    ql[2] -= m;
    ql[5] += m;
}

void SliderBearing2d::printOwn(TVL_Stream &s) {
    s << "  FrictionModel: " << theFrnModel->getTag() << "\n";
    printGeometry(s);
    s << "  Material ux: " << theMaterials[0]->getTag() << "\n";
    s << "  Material rz: " << theMaterials[1]->getTag() << "\n";
    s << "  shearDistI: " << shearDistI << "  addRayleigh: " << addRayleigh << "  mass: " << mass << "\n";
    s << "  maxIter: " << maxIter << "  tol: " << tol << "\n";
}
