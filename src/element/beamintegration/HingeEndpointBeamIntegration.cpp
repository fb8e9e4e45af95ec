/*
 * Puts one point at each member end, weighted by its hinge length over L, and a two-point Gauss
 * pair over the stretch between the hinges. The base class zeroes the arrays before it calls the
 * derivative tables, so these set only the entries that change.
 */
#include "element/beamintegration/HingeEndpointBeamIntegration.h"

HingeEndpointBeamIntegration::HingeEndpointBeamIntegration(double lI, double lJ) : HingeBeamIntegration(11, lI, lJ) {}

HingeEndpointBeamIntegration::HingeEndpointBeamIntegration() : HingeBeamIntegration(11, 0.0, 0.0) {}

HingeEndpointBeamIntegration::~HingeEndpointBeamIntegration() = default;

void HingeEndpointBeamIntegration::getLocations(int numSections, double L, double *xi) {
    const double G = g();
    // Half the interior and its middle, in fractions of L: L = 10, lpI = 1 and lpJ = 2 give a =
    // 0.35, b = 0.45 and points near 0.248 and 0.652.
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    const double b = 0.5 + (lpI - lpJ) / (2.0 * L);
    xi[0] = 0.0;
    xi[1] = b - G * a;
    xi[2] = b + G * a;
    xi[3] = 1.0;
    padLocations(numSections, xi);
}

void HingeEndpointBeamIntegration::getWeights(int numSections, double L, double *wt) {
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    wt[0] = lpI / L;
    wt[1] = a;
    wt[2] = a;
    wt[3] = lpJ / L;
    padWeights(numSections, wt);
}

BeamIntegration *HingeEndpointBeamIntegration::getCopy() { return new HingeEndpointBeamIntegration(lpI, lpJ); }

void HingeEndpointBeamIntegration::locationsDerivFor(int id, double L, double *d) const {
    const double G = g();
    switch (id) {
    // A longer lpI lowers a and raises b, both at the rate 1 / (2L), which gives these factors in
    // b - G a and b + G a.
    case 1:
        d[1] = (1+G)/(2*L);
        d[2] = (1-G)/(2*L);
        break;
    case 2:
        d[1] = -(1-G)/(2*L);
        d[2] = -(1+G)/(2*L);
        break;
    case 3:
        d[1] = G/L;
        d[2] = -G/L;
        break;
    default:
        break;
    }
}

void HingeEndpointBeamIntegration::weightsDerivFor(int id, double L, double *d) const {
    // The entries of each case sum to zero, because the four weights sum to 1 for all hinge
    // lengths.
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
