/*
 * Covers 4 lpI at one end and 4 lpJ at the other with two points each, and the interior between
 * them with two more. Locations, weights and their closed-form slopes all rest on the same a and
 * b, so they have to be changed together.
 */
#include "element/beamintegration/HingeRadauBeamIntegration.h"

HingeRadauBeamIntegration::HingeRadauBeamIntegration(double lI, double lJ) : HingeBeamIntegration(12, lI, lJ) {}

HingeRadauBeamIntegration::HingeRadauBeamIntegration() : HingeBeamIntegration(12, 0.0, 0.0) {}

HingeRadauBeamIntegration::~HingeRadauBeamIntegration() = default;

void HingeRadauBeamIntegration::getLocations(int numSections, double L, double *xi) {
    const double G = g();
    // The end stretches meet when 4 (lpI + lpJ) = L, where a reaches 0; beyond that the interior
    // weights turn negative.
    const double a = 0.5 - 2.0 * (lpI + lpJ) / L;
    const double b = 0.5 + 2.0 * (lpI - lpJ) / L;
    xi[0] = 0.0;
    xi[1] = 8.0 * lpI / (3.0 * L);
    xi[2] = b - G * a;
    xi[3] = b + G * a;
    xi[4] = 1.0 - 8.0 * lpJ / (3.0 * L);
    xi[5] = 1.0;
    padLocations(numSections, xi);
}

// With L = 10, lpI = 0.5 and lpJ = 1, a = 0.2 and the weights are 0.05, 0.15, 0.2, 0.2, 0.3, 0.1,
// which sum to 1.
void HingeRadauBeamIntegration::getWeights(int numSections, double L, double *wt) {
    const double a = 0.5 - 2.0 * (lpI + lpJ) / L;
    wt[0] = lpI / L;
    wt[1] = 3.0 * lpI / L;
    wt[2] = a;
    wt[3] = a;
    wt[4] = 3.0 * lpJ / L;
    wt[5] = lpJ / L;
    padWeights(numSections, wt);
}

BeamIntegration *HingeRadauBeamIntegration::getCopy() { return new HingeRadauBeamIntegration(lpI, lpJ); }

void HingeRadauBeamIntegration::locationsDerivFor(int id, double L, double *d) const {
    const double G = g();
    switch (id) {
    case 1:
        d[1] = 8.0/(3*L);
        d[2] = 2*(1+G)/L;
        d[3] = 2*(1-G)/L;
        break;
    case 2:
        d[2] = -2*(1-G)/L;
        d[3] = -2*(1+G)/L;
        d[4] = -8.0/(3*L);
        break;
    case 3:
        d[1] = 8.0/(3*L);
        d[2] = 4*G/L;
        d[3] = -4*G/L;
        d[4] = -8.0/(3*L);
        break;
    default:
        break;
    }
}

// Each case sums to zero because the weights sum to 1 for any lengths; case 1 gives 1 + 3 - 2 - 2
// = 0 over L.
void HingeRadauBeamIntegration::weightsDerivFor(int id, double L, double *d) const {
    switch (id) {
    case 1:
        d[0] = 1.0/L;
        d[1] = 3.0/L;
        d[2] = -2.0/L;
        d[3] = -2.0/L;
        break;
    case 2:
        d[2] = -2.0/L;
        d[3] = -2.0/L;
        d[4] = 3.0/L;
        d[5] = 1.0/L;
        break;
    case 3:
        d[0] = 1.0/L;
        d[1] = 3.0/L;
        d[2] = -4.0/L;
        d[3] = -4.0/L;
        d[4] = 3.0/L;
        d[5] = 1.0/L;
        break;
    default:
        break;
    }
}
