/*
 * Adds the effect of the axial force acting through sidesway to the linear plane frame
 * transformation. update() reduces the trial displacements of both nodes to one number, the
 * transverse drift between the element ends, and getGlobalResistingForce() turns it into end
 * shears, so update() has to follow a change of trial displacements before forces are asked for.
 * The tangent depends on the axial force and the fixed geometry, not on the drift. Projection to
 * global axes is left to the inherited helpers.
 */
#include "element/crdtransf/PDeltaCrdTransf2d.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ)
    : PDeltaCrdTransf2d(tag) {
    setOffsets(&rigJntOffsetI, &rigJntOffsetJ);
}

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ)
    : PDeltaCrdTransf2d(tag) {
    setOffsets(rigJntOffsetI, rigJntOffsetJ);
}

// Zero drift means that forces asked for before the first update() carry no P-Delta shear.
PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag)
    : LinearCrdTransf2d(tag, 2, "PDeltaCrdTransf2d"), transverseDrift(0.0) {}

PDeltaCrdTransf2d::~PDeltaCrdTransf2d() = default;

// The drift is carried over too, so the copy yields the same end shears as this object even before
// its own first update().
CrdTransf *PDeltaCrdTransf2d::getCopy2d() {
    PDeltaCrdTransf2d *copy = new PDeltaCrdTransf2d(getTag());
    copyGeometryTo(*copy);
    copy->transverseDrift = transverseDrift;
    return copy;
}

int PDeltaCrdTransf2d::update() {
    const Vector &dI = endNodeI->getTrialDisp();
    const Vector &dJ = endNodeJ->getTrialDisp();
    double uI[3] = {dI(0), dI(1), dI(2)}, uJ[3] = {dJ(0), dJ(1), dJ(2)};
    if (initialDispI != nullptr)
        for (int j = 0; j < 3; j++)
            uI[j] -= initialDispI[j];
    if (initialDispJ != nullptr)
        for (int j = 0; j < 3; j++)
            uJ[j] -= initialDispJ[j];
    const double c = cosAlpha, s = sinAlpha;
    double ul1 = c * uI[1] - s * uI[0];
    double ul4 = c * uJ[1] - s * uJ[0];
    // A rotation r moves the offset end by (-r oy, r ox), whose transverse part is (c ox + s oy)
    // r: with c = 1, s = 0, ox = 0.5 and r = 0.01 it adds 0.005.
    if (jointOffsetI != nullptr)
        ul1 += (c * jointOffsetI[0] + s * jointOffsetI[1]) * uI[2];
    if (jointOffsetJ != nullptr)
        ul4 += (c * jointOffsetJ[0] + s * jointOffsetJ[1]) * uJ[2];
    transverseDrift = ul1 - ul4;
    return 0;
}

// The sensitivity operations stay those every transformation has by default.
const Vector &PDeltaCrdTransf2d::getBasicDisplSensitivity(int gradNumber, int flag) {
    // The qualified call turns off virtual dispatch and passes over LinearCrdTransf2d, whose
    // kinematics know nothing of the drift.
    return CrdTransf::getBasicDisplSensitivity(gradNumber, flag);
}

const Vector &PDeltaCrdTransf2d::getBasicDisplGradient(int gradNumber) {
    return CrdTransf::getBasicDisplGradient(gradNumber);
}

const Vector &PDeltaCrdTransf2d::getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0) {
    return CrdTransf::getGlobalResistingForceSensitivity(pb, p0);
}

const Vector &PDeltaCrdTransf2d::getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0,
                                                                      int gradNumber) {
    return CrdTransf::getGlobalResistingForceShapeGradient(pb, p0, gradNumber);
}

const Vector &PDeltaCrdTransf2d::getBasicTrialDispShapeSensitivity() {
    return CrdTransf::getBasicTrialDispShapeSensitivity();
}

bool PDeltaCrdTransf2d::hasShapeSensitivity() { return CrdTransf::hasShapeSensitivity(); }

double PDeltaCrdTransf2d::getLengthGradient() { return CrdTransf::getLengthGradient(); }

double PDeltaCrdTransf2d::getInverseLengthGradient() { return CrdTransf::getInverseLengthGradient(); }

// For pb(0) = 100, a drift of 0.02 and length 4 the shear D is 0.5.
const Vector &PDeltaCrdTransf2d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    // P-Delta end shears of the axial force through the drift of the last update
    const double D = pb(0) * transverseDrift / length;
    return globalForce(pb, p0, &D);
}

const Matrix &PDeltaCrdTransf2d::getGlobalStiffMatrix(const Matrix &kb, const Vector &pb) {
    // the local transverse translations of the two ends in global components: N/L g g^T
    const double c = cosAlpha, s = sinAlpha;
    const double tI1 = jointOffsetI != nullptr ? c * jointOffsetI[0] + s * jointOffsetI[1] : 0.0;
    const double tJ1 = jointOffsetJ != nullptr ? c * jointOffsetJ[0] + s * jointOffsetJ[1] : 0.0;
    // g holds the derivatives of transverseDrift by the six global displacements, so its signs
    // must stay in step with update().
    const double g[6] = {-s, c, tI1, s, -c, -tJ1};
    return globalStiff(kb, pb(0) / length, g);
}
