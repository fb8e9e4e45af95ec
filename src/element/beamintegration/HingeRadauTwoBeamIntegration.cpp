/*
 * Covers exactly lpI and lpJ at the ends with two points each, and the remaining interior with two
 * more. The values match those of HingeRadauBeamIntegration when the lengths given here are four
 * times as large. Locations, weights and slopes share one set of formulas and must stay in step.
 */
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"

HingeRadauTwoBeamIntegration::HingeRadauTwoBeamIntegration(double lI, double lJ) : HingeBeamIntegration(13, lI, lJ) {}

HingeRadauTwoBeamIntegration::HingeRadauTwoBeamIntegration() : HingeBeamIntegration(13, 0.0, 0.0) {}

HingeRadauTwoBeamIntegration::~HingeRadauTwoBeamIntegration() = default;

// Six values are written whatever numSections is, so xi needs room for at least six. With L = 10,
// lpI = 1 and lpJ = 2 the interior runs from b - a = 0.1 to b + a = 0.8.
void HingeRadauTwoBeamIntegration::getLocations(int numSections, double L, double *xi) {
    const double G = g();
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    const double b = 0.5 + (lpI - lpJ) / (2.0 * L);
    xi[0] = 0.0;
    xi[1] = 2.0 * lpI / (3.0 * L);
    xi[2] = b - G * a;
    xi[3] = b + G * a;
    xi[4] = 1.0 - 2.0 * lpJ / (3.0 * L);
    xi[5] = 1.0;
    padLocations(numSections, xi);
}

void HingeRadauTwoBeamIntegration::getWeights(int numSections, double L, double *wt) {
    const double a = 0.5 - (lpI + lpJ) / (2.0 * L);
    wt[0] = lpI / (4.0 * L);
    wt[1] = 3.0 * lpI / (4.0 * L);
    wt[2] = a;
    wt[3] = a;
    wt[4] = 3.0 * lpJ / (4.0 * L);
    wt[5] = lpJ / (4.0 * L);
    padWeights(numSections, wt);
}

BeamIntegration *HingeRadauTwoBeamIntegration::getCopy() { return new HingeRadauTwoBeamIntegration(lpI, lpJ); }

// The slopes of xi[2] and xi[3] combine those of b and a: for lpI, b grows by 1/(2L) while a
// shrinks by 1/(2L), giving (1+G)/(2L) and (1-G)/(2L). The end points 0 and 1 never move, so d[0]
// and d[5] are not written.
void HingeRadauTwoBeamIntegration::locationsDerivFor(int id, double L, double *d) const {
    const double G = g();
    switch (id) {
    case 1:
        d[1] = 2.0/(3*L);
        d[2] = (1+G)/(2*L);
        d[3] = (1-G)/(2*L);
        break;
    case 2:
        d[2] = -(1-G)/(2*L);
        d[3] = -(1+G)/(2*L);
        d[4] = -2.0/(3*L);
        break;
    case 3:
        d[1] = 2.0/(3*L);
        d[2] = G/L;
        d[3] = -G/L;
        d[4] = -2.0/(3*L);
        break;
    default:
        break;
    }
}

void HingeRadauTwoBeamIntegration::weightsDerivFor(int id, double L, double *d) const {
    switch (id) {
    case 1:
        d[0] = 1.0/(4*L);
        d[1] = 3.0/(4*L);
        d[2] = -1.0/(2*L);
        d[3] = -1.0/(2*L);
        break;
    case 2:
        d[2] = -1.0/(2*L);
        d[3] = -1.0/(2*L);
        d[4] = 3.0/(4*L);
        d[5] = 1.0/(4*L);
        break;
    case 3:
        d[0] = 1.0/(4*L);
        d[1] = 3.0/(4*L);
        d[2] = -1.0/L;
        d[3] = -1.0/L;
        d[4] = 3.0/(4*L);
        d[5] = 1.0/(4*L);
        break;
    default:
        break;
    }
}
