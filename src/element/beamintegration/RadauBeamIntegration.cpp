#include "element/beamintegration/RadauBeamIntegration.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/beamintegration/GaussQuadratureTables.h"

RadauBeamIntegration::RadauBeamIntegration() : BeamIntegration(3) {}

RadauBeamIntegration::~RadauBeamIntegration() = default;

void RadauBeamIntegration::getLocations(int numSections, double, double *xi) {
    if (numSections < 1 || numSections > 10) {
        // an unsupported count is refused by the parser; the rule writes zeros
        for (int i = 0; i < numSections; i++)
            xi[i] = 0.0;
        return;
    }
    // The fixed reference point -1 maps to 0; with two points the other one, 1/3, maps to 2/3.
    for (int i = 0; i < numSections; i++)
        xi[i] = 0.5 * (gaussTables::radauPoints[numSections][i] + 1.0);
}

void RadauBeamIntegration::getWeights(int numSections, double, double *wt) {
    if (numSections < 1 || numSections > 10) {
        // an unsupported count is refused by the parser; the rule writes zeros
        for (int i = 0; i < numSections; i++)
            wt[i] = 0.0;
        return;
    }
    // Two points have reference weights 1/2 and 3/2, which become 1/4 and 3/4.
    for (int i = 0; i < numSections; i++)
        wt[i] = 0.5 * gaussTables::radauWeights[numSections][i];
}

// A fresh object is a full copy, since the class adds no data.
BeamIntegration *RadauBeamIntegration::getCopy() { return new RadauBeamIntegration(); }

int RadauBeamIntegration::sendSelf(int, Channel &) { return 0; }

int RadauBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void RadauBeamIntegration::Print(TVL_Stream &s, int) { s << "Radau\n"; }
