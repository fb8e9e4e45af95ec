/*
 * Combines given hinge points at both ends with a two-point Gauss rule over the part of the member
 * between them. The hinge weights double as lengths: their sums fix where the interior starts and
 * ends. getLocations and getWeights each derive the interior half-length from the same sums, so a
 * change to one has to be made in the other.
 */
#include "element/beamintegration/UserDefinedHingeIntegration.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

UserDefinedHingeIntegration::UserDefinedHingeIntegration(int npL, const Vector &ptL, const Vector &wtL, int npR,
                                                         const Vector &ptR, const Vector &wtR)
    : BeamIntegration(14), ptsL(npL), wtsL(npL), ptsR(npR), wtsR(npR) {
    // Values out of range are only reported; the loops below store them all the same.
    auto check = [](double p, double w) {
        if (p < 0.0 || p > 1.0)
            errorStream << "UserDefinedHingeIntegration::UserDefinedHingeIntegration -- point lies outside [0,1]\n";
        if (w < 0.0 || w > 1.0)
            errorStream << "UserDefinedHingeIntegration::UserDefinedHingeIntegration -- weight lies outside [0,1]\n";
    };
    for (int i = 0; i < npL; i++) {
        check(ptL(i), wtL(i));
        ptsL(i) = ptL(i);
        wtsL(i) = wtL(i);
    }
    for (int i = 0; i < npR; i++) {
        check(ptR(i), wtR(i));
        ptsR(i) = ptR(i);
        wtsR(i) = wtR(i);
    }
}

UserDefinedHingeIntegration::~UserDefinedHingeIntegration() = default;

void UserDefinedHingeIntegration::getLocations(int numSections, double, double *xi) {
    const int npL = ptsL.Size(), npR = ptsR.Size();
    double sL = 0.0, sR = 0.0;
    for (int i = 0; i < npL; i++) {
        xi[i] = ptsL(i);
        sL += wtsL(i);
    }
    for (int i = 0; i < npR; i++) {
        xi[npL + i] = ptsR(i);
        sR += wtsR(i);
    }
    const int n = npL + npR;
    // h is half the interior length and m its midpoint. With sL = 0.1 and sR = 0.2 the interior
    // runs from 0.1 to 0.8, so h = 0.35, m = 0.45 and the points lie near 0.248 and 0.652.
    const double h = 0.5 - 0.5 * (sL + sR);
    const double m = 0.5 + 0.5 * (sL - sR);
    const double g = 1.0 / std::sqrt(3.0);
    // Written whatever numSections is, so xi needs room for at least numPoints() entries; wt in
    // getWeights needs the same.
    xi[n] = m - h * g;
    xi[n + 1] = m + h * g;
    for (int i = n + 2; i < numSections; i++)
        xi[i] = 0.0;
}

void UserDefinedHingeIntegration::getWeights(int numSections, double, double *wt) {
    const int npL = ptsL.Size(), npR = ptsR.Size();
    double sL = 0.0, sR = 0.0;
    for (int i = 0; i < npL; i++) {
        wt[i] = wtsL(i);
        sL += wtsL(i);
    }
    for (int i = 0; i < npR; i++) {
        wt[npL + i] = wtsR(i);
        sR += wtsR(i);
    }
    const int n = npL + npR;
    const double h = 0.5 - 0.5 * (sL + sR);
    // Gauss weights of 1 on [-1, 1] scale with the half-length. For sums 0.1 and 0.2 each is 0.35,
    // and the total is 0.1 + 0.2 + 0.7 = 1.
    wt[n] = wt[n + 1] = h;
    for (int i = n + 2; i < numSections; i++)
        wt[i] = 1.0;
}

BeamIntegration *UserDefinedHingeIntegration::getCopy() {
    return new UserDefinedHingeIntegration(ptsL.Size(), ptsL, wtsL, ptsR.Size(), ptsR, wtsR);
}

void UserDefinedHingeIntegration::Print(TVL_Stream &s, int) {
    s << "UserHinge\n";
    s << " Points hinge I: " << ptsL;
    s << " Weights hinge I: " << wtsL;
    s << " Points hinge J: " << ptsR;
    s << " Weights hinge J: " << wtsR;
}
