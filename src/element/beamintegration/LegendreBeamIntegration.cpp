/*
 * Serves Gauss-Legendre points and weights on [0, 1] by rescaling tabulated rules for 1 to 10
 * points; L plays no part, since locations are fractions of the member.
 */
#include "element/beamintegration/LegendreBeamIntegration.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/beamintegration/GaussQuadratureTables.h"

LegendreBeamIntegration::LegendreBeamIntegration() : BeamIntegration(2) {}

LegendreBeamIntegration::~LegendreBeamIntegration() = default;

void LegendreBeamIntegration::getLocations(int numSections, double, double *xi) {
    // The table is indexed by the count itself, so this check also guards the lookup below. The
    // same message appears for counts under 1, where the zero loop writes nothing.
    if (numSections < 1 || numSections > 10) {
        errorStream << "LegendreBeamIntegration -- max # integration points is 10\n";
        for (int i = 0; i < numSections; i++)
            xi[i] = 0.0;
        return;
    }
    for (int i = 0; i < numSections; i++)
        xi[i] = 0.5 * (gaussTables::legendrePoints[numSections][i] + 1.0);
}

void LegendreBeamIntegration::getWeights(int numSections, double, double *wt) {
    if (numSections < 1 || numSections > 10) {
        errorStream << "LegendreBeamIntegration -- max # integration points is 10\n";
        for (int i = 0; i < numSections; i++)
            wt[i] = 0.0;
        return;
    }
    // Halving makes the weights sum to 1 instead of 2; two points at -/+0.5774 land at 0.2113 and
    // 0.7887 with weight 0.5 each.
    for (int i = 0; i < numSections; i++)
        wt[i] = 0.5 * gaussTables::legendreWeights[numSections][i];
}

BeamIntegration *LegendreBeamIntegration::getCopy() { return new LegendreBeamIntegration(); }

// The object has no settings of its own, so there is nothing to transmit and success is returned.
int LegendreBeamIntegration::sendSelf(int, Channel &) { return 0; }

int LegendreBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void LegendreBeamIntegration::Print(TVL_Stream &s, int) { s << "Legendre\n"; }
