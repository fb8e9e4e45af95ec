/*
 * Splits the member into an end stretch lpI, an interior and an end stretch lpJ, and samples each
 * end stretch at its middle. Locations and weights are recomputed from lpI, lpJ and L on each
 * call. The two derivative methods hold their slopes in closed form, so a changed formula needs a
 * matching change there.
 */
#include "element/beamintegration/HingeMidpointBeamIntegration.h"

HingeMidpointBeamIntegration::HingeMidpointBeamIntegration(double lI, double lJ) : HingeBeamIntegration(10, lI, lJ) {}

HingeMidpointBeamIntegration::HingeMidpointBeamIntegration() : HingeBeamIntegration(10, 0.0, 0.0) {}

HingeMidpointBeamIntegration::~HingeMidpointBeamIntegration() = default;

void HingeMidpointBeamIntegration::getLocations(int numSections, double L, double *xi) {
    const double G = g();
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    const double b = 0.5 + (lpI - lpJ) / (2.0 * L);
    xi[0] = lpI / (2.0 * L);
    xi[1] = b - G * a;
    xi[2] = b + G * a;
    xi[3] = 1.0 - lpJ / (2.0 * L);
    padLocations(numSections, xi);
}

// The weights sum to 1: L = 10, lpI = 1, lpJ = 2 gives a = 0.35 and 0.1, 0.35, 0.35, 0.2.
void HingeMidpointBeamIntegration::getWeights(int numSections, double L, double *wt) {
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    wt[0] = lpI / L;
    wt[1] = a;
    wt[2] = a;
    wt[3] = lpJ / L;
    padWeights(numSections, wt);
}

BeamIntegration *HingeMidpointBeamIntegration::getCopy() { return new HingeMidpointBeamIntegration(lpI, lpJ); }

// id 1 moves lpI, 2 moves lpJ, 3 moves both, so case 3 is the sum of the others. Entries that stay
// constant are not written, so d must arrive zeroed.
void HingeMidpointBeamIntegration::locationsDerivFor(int id, double L, double *d) const {
    const double G = g();
    switch (id) {
    case 1:
        d[0] = 1.0/(2*L);
        d[1] = (1+G)/(2*L);
        d[2] = (1-G)/(2*L);
        break;
    case 2:
        d[1] = -(1-G)/(2*L);
        d[2] = -(1+G)/(2*L);
        d[3] = -1.0/(2*L);
        break;
    case 3:
        d[0] = 1.0/(2*L);
        d[1] = G/L;
        d[2] = -G/L;
        d[3] = -1.0/(2*L);
        break;
    default:
        break;
    }
}

void HingeMidpointBeamIntegration::weightsDerivFor(int id, double L, double *d) const {
    switch (id) {
    case 1:
        d[0] = 1.0/L;
        d[1] = -1.0/(2*L);
        d[2] = -1.0/(2*L);
        break;
    case 2:
        d[1] = -1.0/(2*L);
        d[2] = -1.0/(2*L);
        d[3] = 1.0/L;
        break;
    case 3:
        d[0] = 1.0/L;
        d[1] = -1.0/L;
        d[2] = -1.0/L;
        d[3] = 1.0/L;
        break;
    default:
        break;
    }
}
