/*
 * Implements frictional contact of a slave node with a 3-D beam, where a Lagrange multiplier on a
 * fourth node carries the normal force. update measures the gap and slip, reads the multiplier,
 * feeds the material and stores the resulting force; the tangent and resisting force are then
 * formed from that state. The base class drives start, commit and record handling and calls back
 * here for the flags, the tolerances and the class's own record entries.
 */
#include "element/contact/BeamContact3D.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "domain/Node.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/ContactMaterial3D.h"

// tolGap goes to the base class as the projection tolerance too, so one value governs both. The 18
// rows are 6 for each beam end, 3 for the slave node (12 to 14) and 3 for the multiplier node (15
// to 17).
BeamContact3D::BeamContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius,
                             CrdTransf &crdTransf, NDMaterial &material, double tolGap, double tolF, int cSwitch)
    : BeamContact3DBase(tag, 13, "BeamContact3D", 4, radius, crdTransf, material, tolGap, cSwitch), tolGap(tolGap),
      tolF(tolF) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    nodeTags(3) = lambdaNode;
    flags.start(cSwitch == 0);
    flags.inBounds = true;
}

BeamContact3D::BeamContact3D() : BeamContact3DBase(13, 4, 0.0), tolGap(0.0), tolF(0.0) { flags.start(true); }

// Entries 0, 3 and 4 are left for sendSelf in the base class, which writes the tag and the
// material's tags there.
void BeamContact3D::fillData(Vector &data) const {
    data(1) = 18.0;
    data(2) = tolGap;
}

bool BeamContact3D::dataAcceptable(const Vector &data, int tag) const {
    return RecordChecks::checkedDouble(data(2), "BeamContact3D", tag, "tolGap");
}

void BeamContact3D::takeData(const Vector &data) { tolGap = projectionTol = data(2); }

// tolF and the five flags make the 6 entries that classStateSize announces; the two must change
// together.
template <class Cursor> void BeamContact3D::ownState(Cursor &c) {
    c.item(tolF);
    c.item(flags);
}

// The base class calls this after the surface has started, because xi is read here; resetFlags
// serves an element without nodes, which has no xi.
void BeamContact3D::startFlags() {
    flags.start(cSwitch == 0);
    flags.inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
}

void BeamContact3D::resetFlags() { flags.start(cSwitch == 0); }

// Runs after the surface refresh, so xi is the new one while gap is still that of the last update.
// With tolGap = 0.001 a gap of 0.0005 counts as closed and one of 0.001 as open.
void BeamContact3D::commitFlags() { flags.commit(gap < tolGap, surface.xi > 0.0 && surface.xi < 1.0); }

int BeamContact3D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    // The multiplier is compared separately because it can change while the three other nodes stay
    // where they are.
    if (atLastMeasure() && theNodes[3]->getTrialDisp()(0) == lambda)
        return 0;
    measured = true;
    double s[2] = {0.0, 0.0};
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(),
                          flags.inContact ? s : nullptr);
    lambda = theNodes[3]->getTrialDisp()(0);
    // With tolF = 0.1 a multiplier of -0.2 sets the flag and one of -0.05 does not.
    flags.shouldBeReleased = lambda <= -tolF;
    if (flags.inContact) {
        if (slip.Size() != 2)
            slip.resize(2);
        slip(0) = s[0];
        slip(1) = s[1];
    } else if (flags.toBeReleased) {
        slip.Zero();
    }
    // In open contact the material keeps its earlier trial strain. On a release without contact it
    // gets zero slips, since s was not filled.
    if (flags.inContact || flags.toBeReleased) {
        strainWork(0) = gap;
        strainWork(1) = s[0];
        strainWork(2) = s[1];
        strainWork(3) = lambda;
        contactMaterial->setTrialStrain(strainWork);
    }
    // Has to come last: it evaluates getResistingForce, which reads the gap, multiplier and
    // material stress set above.
    keepStepForce();
    return 0;
}

const Matrix &BeamContact3D::getTangentStiff() {
    stiff.Zero();
    if (!flags.inContact) {
        // The unit diagonal pairs with the residual lambda in row 15, so an open contact solves to
        // a zero multiplier and the three multiplier equations stay solvable.
        stiff(15, 15) = stiff(16, 16) = stiff(17, 17) = 1.0;
        return stiff;
    }
    const Matrix &C = contactMaterial->getTangent();
    const double (*Bs)[2] = surface.Bs;
    if (C(0, 3) != 0.0) {
        for (int i = 0; i < 15; i++) {
            stiff(i, 15) = surface.Bn[i];
            stiff(15, i) = surface.Bn[i];
        }
        stiff(16, 16) = stiff(17, 17) = 1.0;
    }
    // While sliding, the friction stress depends on the multiplier. Only the column gets this
    // term, on top of Bn, so the matrix becomes unsymmetric.
    if (contactMaterial->isSlipping())
        for (int i = 0; i < 15; i++)
            stiff(i, 15) += C(1, 3) * Bs[i][0] + C(2, 3) * Bs[i][1];
    const double c11 = C(1, 1), c21 = C(2, 1), c12 = C(1, 2), c22 = C(2, 2);
    for (int i = 0; i < 15; i++) {
        // a and b are row i of Bs times the 2 x 2 tangential block: with Bs[i] = (2, 1), c11 = c22
        // = 10 and no cross terms they are 20 and 10.
        const double a = Bs[i][0] * c11 + Bs[i][1] * c21, b = Bs[i][0] * c12 + Bs[i][1] * c22;
        for (int j = 0; j < 15; j++)
            stiff(i, j) += a * Bs[j][0] + b * Bs[j][1];
    }
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &BeamContact3D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact3D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 15; i++)
            resid(i) = s(1) * surface.Bs[i][0] + s(2) * surface.Bs[i][1] + lambda * surface.Bn[i];
        // Together with Bn in row 15 of the tangent this makes the solution drive the gap to zero.
        // Rows 16 and 17 stay zero.
        resid(15) = -gap;
    } else {
        resid(15) = lambda;
    }
    return resid;
}
