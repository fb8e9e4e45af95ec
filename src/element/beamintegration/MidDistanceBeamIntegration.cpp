/*
 * Derives weights for given points by cutting the member halfway between neighbours and giving
 * each point the length of its piece. Points and weights are both fixed in the constructor, and
 * the getters only copy them out. The points are expected in ascending order, since each is paired
 * with the next one in the vector.
 */
#include "element/beamintegration/MidDistanceBeamIntegration.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"

MidDistanceBeamIntegration::MidDistanceBeamIntegration(int nIP, const Vector &pt)
    : BeamIntegration(40), pts(nIP), wts(nIP), parameterID(0) {
    for (int i = 0; i < nIP; i++) {
        if (pt(i) < 0.0 || pt(i) > 1.0)
            errorStream << "MidDistanceBeamIntegration::MidDistanceBeamIntegration -- point lies outside [0,1]"
                        << "\n";
        pts(i) = pt(i);
    }
    // This scan only reports; nothing is reordered. Equal points pass without a message.
    for (int i = 0; i < nIP; i++) {
        int k = i;
        for (int j = i + 1; j < nIP; j++)
            if (pts(k) > pts(j)) {
                errorStream << "MidDistanceBeamIntegration::MidDistanceBeamIntegration -- point are not sorted; "
                               "sort before calling constructor"
                            << "\n";
                k = j;
            }
    }
    if (nIP == 1) {
        wts(0) = 1.0;  // a single point owns the whole member
        return;
    }
    // Stops before mid would be given a negative size.
    if (nIP < 1)
        return;
    Vector mid(nIP - 1);
    for (int i = 0; i < nIP - 1; i++)
        mid(i) = 0.5 * (pts(i) + pts(i + 1));
    // Points 0.1, 0.4, 0.8 have midpoints 0.25 and 0.6, so the weights are 0.25, 0.35 and 0.4. The
    // midpoints cancel in the sum, which is therefore 1.
    wts(0) = mid(0);
    wts(nIP - 1) = 1.0 - mid(nIP - 2);
    for (int i = 1; i < nIP - 1; i++)
        wts(i) = mid(i) - mid(i - 1);
}

MidDistanceBeamIntegration::MidDistanceBeamIntegration() : BeamIntegration(40), parameterID(0) {}

MidDistanceBeamIntegration::~MidDistanceBeamIntegration() = default;

void MidDistanceBeamIntegration::getLocations(int numSections, double, double *xi) {
    copyRuleValues(pts, numSections, xi, "MidDistanceBeamIntegration::getLocations", 0.0);
}

void MidDistanceBeamIntegration::getWeights(int numSections, double, double *wt) {
    copyRuleValues(wts, numSections, wt, "MidDistanceBeamIntegration::getWeights", 1.0);
}

// The weights are derived again from the points, and the copy starts with parameterID 0.
BeamIntegration *MidDistanceBeamIntegration::getCopy() { return new MidDistanceBeamIntegration(pts.Size(), pts); }

int MidDistanceBeamIntegration::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("beamIntegration", "MidDistanceBeamIntegration", "a rule of given points and weights has no record");
}

// Fails to match sendSelf, which refuses to write a record.
int MidDistanceBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

int MidDistanceBeamIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void MidDistanceBeamIntegration::Print(TVL_Stream &s, int) {
    s << "MidDistance" << "\n";
    s << " Points: " << pts;
    s << " Weights: " << wts;
}
