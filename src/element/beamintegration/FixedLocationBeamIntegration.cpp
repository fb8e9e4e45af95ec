/*
 * Holds a rule whose points are given and whose weights are solved for once, in the constructor.
 * getLocations and getWeights then copy the stored values out and pad the sections past them. The
 * caller's array must hold all the given points, since they are written whatever numSections is.
 */
#include "element/beamintegration/FixedLocationBeamIntegration.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/beamintegration/MomentFit.h"

FixedLocationBeamIntegration::FixedLocationBeamIntegration(int nIP, const Vector &pt)
    : BeamIntegration(8), pts(nIP), wts(nIP), parameterID(0), solvable(true) {
    // the solve reads the first nIP entries (and none when nIP exceeds 100)
    double x[100] = {}, R[100] = {}, s[100] = {};
    for (int i = 0; i < nIP; i++) {
        if (pt(i) < 0.0 || pt(i) > 1.0)
            errorStream << "FixedLocationBeamIntegration::FixedLocationBeamIntegration -- point lies outside [0,1]\n";
        pts(i) = pt(i);
        if (i < 100) {
            x[i] = pt(i);
            // The integral of x^i over [0, 1]. Points 0, 0.5 and 1 give right sides 1, 1/2 and
            // 1/3, and so the weights 1/6, 2/3 and 1/6.
            R[i] = 1.0 / (i + 1);
        }
    }
    solvable = momentFit::solve(nIP, x, R, s);
    if (solvable)
        for (int i = 0; i < nIP; i++)
            wts(i) = s[i];
}

FixedLocationBeamIntegration::~FixedLocationBeamIntegration() = default;

void FixedLocationBeamIntegration::getLocations(int numSections, double, double *xi) {
    const int n = pts.Size();
    for (int i = 0; i < n; i++)
        xi[i] = pts(i);
    for (int i = n; i < numSections; i++)
        xi[i] = 0.0;
}

void FixedLocationBeamIntegration::getWeights(int numSections, double, double *wt) {
    const int n = wts.Size();
    for (int i = 0; i < n; i++)
        wt[i] = wts(i);
    for (int i = n; i < numSections; i++)
        wt[i] = 1.0;
}

BeamIntegration *FixedLocationBeamIntegration::getCopy() { return new FixedLocationBeamIntegration(pts.Size(), pts); }

int FixedLocationBeamIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void FixedLocationBeamIntegration::Print(TVL_Stream &s, int) {
    s << "FixedLocation\n";
    s << " Points: " << pts;
    s << " Weights: " << wts;
    // Solved weights sum to 1, so the sum of their sizes is 1 while none is negative; weights 1.5
    // and -0.5 would print 2.
    double sum = 0.0;
    for (int i = 0; i < wts.Size(); i++)
        sum += std::fabs(wts(i));
    s << " Condition Number: " << sum << "\n";
}
