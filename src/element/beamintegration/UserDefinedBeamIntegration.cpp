#include "element/beamintegration/UserDefinedBeamIntegration.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"

namespace {
// Writes the rule's points into exactly numSections entries (never past the caller's array). A
// section count other than the rule's point count is reported; the extra sections get location 0
// and weight 0, so that the weights never sum past those of the rule.
void copyPoints(const Vector &values, int numSections, double *out, const char *what) {
    const int n = values.Size();
    if (numSections != n)
        errorStream << what << " -- " << numSections << " sections for a rule of " << n << " points\n";
    for (int i = 0; i < numSections; i++)
        out[i] = i < n ? values(i) : 0.0;
}
}  // namespace

UserDefinedBeamIntegration::UserDefinedBeamIntegration(int nIP, const Vector &pt, const Vector &wt)
    : BeamIntegration(7), pts(nIP), wts(nIP) {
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
    copyPoints(pts, numSections, xi, "UserDefinedBeamIntegration::getLocations");
}

void UserDefinedBeamIntegration::getWeights(int numSections, double, double *wt) {
    copyPoints(wts, numSections, wt, "UserDefinedBeamIntegration::getWeights");
}

BeamIntegration *UserDefinedBeamIntegration::getCopy() {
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
