/*
 * Holds a fixed table of points and weights and hands it out through copyRuleValues, whatever the
 * member length. The table is filled by the constructor and not changed afterwards. The rule
 * cannot travel through a channel: sendSelf refuses and recvSelf fails.
 */
#include "element/beamintegration/UserDefinedBeamIntegration.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"

UserDefinedBeamIntegration::UserDefinedBeamIntegration(int nIP, const Vector &pt, const Vector &wt)
    : BeamIntegration(7), pts(nIP), wts(nIP) {
    // Both pt and wt need at least nIP entries. A point outside [0,1] is reported but still
    // stored, and the weights are not checked.
    for (int i = 0; i < nIP; i++) {
        if (pt(i) < 0.0 || pt(i) > 1.0)
            errorStream << "UserDefinedBeamIntegration::UserDefinedBeamIntegration -- point lies outside [0,1]"
                        << "\n";
        pts(i) = pt(i);
        wts(i) = wt(i);
    }
}

UserDefinedBeamIntegration::UserDefinedBeamIntegration() : BeamIntegration(7) {}

UserDefinedBeamIntegration::~UserDefinedBeamIntegration() = default;

void UserDefinedBeamIntegration::getLocations(int numSections, double, double *xi) {
    copyRuleValues(pts, numSections, xi, "UserDefinedBeamIntegration::getLocations", 0.0);
}

void UserDefinedBeamIntegration::getWeights(int numSections, double, double *wt) {
    copyRuleValues(wts, numSections, wt, "UserDefinedBeamIntegration::getWeights", 1.0);
}

BeamIntegration *UserDefinedBeamIntegration::getCopy() {
    // Goes through the checking constructor, so a point outside [0,1] is reported again for each
    // copy.
    return new UserDefinedBeamIntegration(pts.Size(), pts, wts);
}

int UserDefinedBeamIntegration::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("beamIntegration", "UserDefinedBeamIntegration", "a rule of given points and weights has no record");
}

int UserDefinedBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void UserDefinedBeamIntegration::Print(TVL_Stream &s, int) {
    s << "UserDefined" << "\n";
    s << " Points: " << pts;
    s << " Weights: " << wts;
}
