/*
 * Computes a penalty contact between a beam surface and a slave node. An update measures gap and
 * slip, decides the contact and hands the result to the material; the tangent and the resisting
 * force then read the material, so they reflect the displacements of the last update. The flags
 * link the steps: start and commit set all three, while update changes only inContact and relies
 * on the inBounds it finds.
 */
#include "element/contact/BeamContact3Dp.h"

#include <cmath>

#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "domain/Node.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/ContactMaterial3D.h"

namespace {
const double penaltyProjectionTol = 1.0e-10;
}

BeamContact3Dp::BeamContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, CrdTransf &crdTransf,
                               NDMaterial &material, double penalty, int cSwitch)
    : BeamContact3DBase(tag, 25, "BeamContact3Dp", 3, radius, crdTransf, material, penaltyProjectionTol, cSwitch),
      penalty(penalty), inContact(cSwitch == 0), wasInContact(cSwitch == 0), inBounds(true) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
}

BeamContact3Dp::BeamContact3Dp()
    : BeamContact3DBase(25, 3, penaltyProjectionTol), penalty(0.0), inContact(true), wasInContact(true),
      inBounds(true) {}

void BeamContact3Dp::fillData(Vector &data) const {
    data(1) = surface.R;
    data(2) = penalty;
    data(3) = cSwitch;
}

bool BeamContact3Dp::dataAcceptable(const Vector &data, int tag) const {
    int c;
    return RecordChecks::checkedDouble(data(1), "BeamContact3Dp", tag, "radius") &&
           RecordChecks::checkedDouble(data(2), "BeamContact3Dp", tag, "penalty") &&
           IntegerConversion::stored(data(3), c);
}

void BeamContact3Dp::takeData(const Vector &data) {
    surface.R = data(1);
    penalty = data(2);
    IntegerConversion::stored(data(3), cSwitch);
}

// One list serves writing, checking and taking, so the order of the flags cannot differ between
// them; classStateSize must agree with their number.
template <class Cursor> void BeamContact3Dp::ownState(Cursor &c) {
    c.flag(inContact);
    c.flag(wasInContact);
    c.flag(inBounds);
}

void BeamContact3Dp::startFlags() {
    wasInContact = cSwitch == 0;
    // The beam ends count as outside: xi = 0 or xi = 1 gives no contact even when cSwitch is 0.
    inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    inContact = wasInContact && inBounds;
}

void BeamContact3Dp::resetFlags() {
    inContact = wasInContact = cSwitch == 0;
    inBounds = true;
}

void BeamContact3Dp::commitFlags() {
    // The tolerance scales with the radius: with R = 0.5, a gap below 5e-7 counts as closed.
    wasInContact = gap < 1.0e-6 * surface.R;
    inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    inContact = wasInContact && inBounds;
}

int BeamContact3Dp::update() {
    if (theNodes[0] == nullptr)
        return -1;
    if (atLastMeasure())
        return 0;
    measured = true;
    double s[2] = {0.0, 0.0};
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(), s);
    // contact is decided here: a penetration within the beam carries penalty * gap at once
    if (gap < 1.0e-6 * surface.R && inBounds) {
        inContact = true;
        lambda = penalty * gap;
        if (slip.Size() != 2)
            slip.resize(2);
        slip(0) = s[0];
        slip(1) = s[1];
    } else {
        inContact = false;
        gap = lambda = 0.0;
        s[0] = s[1] = 0.0;
        slip.Zero();
    }
    strainWork(0) = gap;
    strainWork(1) = s[0];
    strainWork(2) = s[1];
    // With penalty 1000 and gap -0.002, lambda is -2 and the material is given +2.
    strainWork(3) = -lambda;
    contactMaterial->setTrialStrain(strainWork);
    // Has to follow setTrialStrain and the choice of inContact, because the resisting force
    // depends on the material's stress and on that flag.
    keepStepForce();
    return 0;
}

const Matrix &BeamContact3Dp::getTangentStiff() {
    stiff.Zero();
    if (!inContact)
        return stiff;
    const Matrix &C = contactMaterial->getTangent();
    const double (*Bs)[2] = surface.Bs;
    const double *Bn = surface.Bn;
    const double c11 = C(1, 1), c21 = C(2, 1), c22 = C(2, 2), c13 = C(1, 3), c23 = C(2, 3), p = penalty;
    // the tangential block is used as symmetric (C(2,1) in both off-diagonal places)
    for (int i = 0; i < 15; i++) {
        const double a = Bs[i][0] * c11 + Bs[i][1] * c21, b = Bs[i][0] * c21 + Bs[i][1] * c22;
        // The first part is the penalty stiffness along Bn, the second the change of friction with
        // the normal force. The second has no transposed partner, so the matrix is in general
        // unsymmetric.
        const double n = p * Bn[i] + p * (c13 * Bs[i][0] + c23 * Bs[i][1]);
        for (int j = 0; j < 15; j++)
            stiff(i, j) = a * Bs[j][0] + b * Bs[j][1] + n * Bn[j];
    }
    return stiff;
}

const Vector &BeamContact3Dp::getResistingForce() {
    resid.Zero();
    if (inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 15; i++)
            resid(i) = s(1) * surface.Bs[i][0] + s(2) * surface.Bs[i][1] - lambda * surface.Bn[i];
    }
    return resid;
}
