/*
 * Spreads the sections evenly over the unit length and weights them by the trapezoidal rule.
 * Locations and weights depend on the section count alone, so the object holds no data of its own.
 */
#include "element/beamintegration/TrapezoidalBeamIntegration.h"

#include "core/StandardStream.h"

TrapezoidalBeamIntegration::TrapezoidalBeamIntegration() : BeamIntegration(5) {}

TrapezoidalBeamIntegration::~TrapezoidalBeamIntegration() = default;

void TrapezoidalBeamIntegration::getLocations(int numSections, double, double *xi) {
    // Also keeps the division by numSections - 1 below away from zero.
    if (numSections < 2) {
        // one section has no trapezoid: it stands at midspan for the whole member
        if (numSections == 1) {
            errorStream << "TrapezoidalBeamIntegration::getLocations -- needs at least 2 sections, "
                           "using the midpoint\n";
            xi[0] = 0.5;
        }
        return;
    }
    for (int i = 0; i < numSections; i++)
        xi[i] = static_cast<double>(i) / (numSections - 1);
}

void TrapezoidalBeamIntegration::getWeights(int numSections, double, double *wt) {
    if (numSections < 2) {
        if (numSections == 1)
            wt[0] = 1.0;
        return;
    }
    const double interior = 1.0 / (numSections - 1);
    // With 5 sections the three inner weights are 0.25 and the ends 0.125, which sum to 1. With 2
    // sections this loop does not run and each end gets 0.5.
    for (int i = 1; i < numSections - 1; i++)
        wt[i] = interior;
    wt[0] = wt[numSections - 1] = 0.5 * interior;
}

BeamIntegration *TrapezoidalBeamIntegration::getCopy() { return new TrapezoidalBeamIntegration(); }

// There are no values to store, so success is reported without using the channel.
int TrapezoidalBeamIntegration::sendSelf(int, Channel &) { return 0; }

int TrapezoidalBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void TrapezoidalBeamIntegration::Print(TVL_Stream &s, int) { s << "Trapezoidal" << "\n"; }
