/*
 * Holds a rule with user-chosen points, part of whose weights are prescribed while the rest are
 * fitted so that low powers of x integrate exactly over [0, 1]. Parameter updates change only the
 * stored points or prescribed weights; getWeights then solves again before it hands out values.
 * The derivative methods differentiate the same moment equations for the one parameter marked
 * active.
 */
#include "element/beamintegration/LowOrderBeamIntegration.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "element/beamintegration/MomentFit.h"

LowOrderBeamIntegration::LowOrderBeamIntegration(int nIP, const Vector &pt, int nc, const Vector &wc)
    : BeamIntegration(9), pts(nIP), wts(nIP), Nc(nc), parameterID(0) {
    for (int i = 0; i < nIP; i++) {
        // A point outside the range is reported but still stored and used.
        if (pt(i) < 0.0 || pt(i) > 1.0)
            errorStream << "LowOrderBeamIntegration::LowOrderBeamIntegration -- point lies outside [0,1]\n";
        pts(i) = pt(i);
    }
    // With no free weights the given ones are taken as they are, and no moment condition is
    // enforced.
    if (nIP - Nc <= 0) {
        wts = wc;
        return;
    }
    for (int j = 0; j < Nc; j++)
        wts(j) = wc(j);
    solveFreeWeights();
}

LowOrderBeamIntegration::~LowOrderBeamIntegration() = default;

void LowOrderBeamIntegration::solveFreeWeights() {
    const int n = pts.Size();
    const int nf = n - Nc;
    if (nf <= 0 || nf > 100)
        return;
    double R[100], x[100], s[100];
    // For points 0, 0.5, 1 with Nc = 1 and wc = 1/6, R is 5/6 and 1/2, and the free weights come
    // out as 2/3 and 1/6.
    for (int i = 0; i < nf; i++) {
        double sum = 0.0;
        for (int j = 0; j < Nc; j++)
            sum += momentFit::power(pts(j), i) * wts(j);
        R[i] = 1.0 / (i + 1) - sum;
        x[i] = pts(Nc + i);
    }
    // If two free points coincide the solve fails and the free weights keep their former values.
    if (momentFit::solve(nf, x, R, s))
        for (int i = 0; i < nf; i++)
            wts(Nc + i) = s[i];
}

void LowOrderBeamIntegration::getLocations(int numSections, double, double *xi) {
    const int n = pts.Size();
    for (int i = 0; i < n; i++)
        xi[i] = pts(i);
    for (int i = n; i < numSections; i++)
        xi[i] = 0.0;
}

void LowOrderBeamIntegration::getWeights(int numSections, double, double *wt) {
    // Needed because updateParameter does not refit the free weights.
    solveFreeWeights();
    const int n = wts.Size();
    for (int i = 0; i < n; i++)
        wt[i] = wts(i);
    for (int i = n; i < numSections; i++)
        wt[i] = 1.0;
}

BeamIntegration *LowOrderBeamIntegration::getCopy() {
    // The constructor reads only the first Nc weights and fits the others again; the active
    // parameter is not carried over.
    return new LowOrderBeamIntegration(pts.Size(), pts, Nc, wts);
}

int LowOrderBeamIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 2)
        return -1;
    const int k = atoi(argv[1]);
    if (k < 1)
        return -1;
    const int n = pts.Size();
    // The limit of 9 keeps each family inside its own block of ten ids: "xc" 3 becomes 13, which
    // updateParameter maps back to pts(2).
    if (strcmp(argv[0], "xf") == 0 && k <= n - Nc && k <= 9)
        return param.addTarget(k, this);
    if (strcmp(argv[0], "xc") == 0 && k <= Nc && k <= 9)
        return param.addTarget(10 + k, this);
    if (strcmp(argv[0], "wc") == 0 && k <= Nc && k <= 9)
        return param.addTarget(20 + k, this);
    return -1;
}

int LowOrderBeamIntegration::updateParameter(int id, Information &info) {
    if (id >= 1 && id < 10) {
        pts(Nc + id - 1) = info.theDouble;
        return 0;
    }
    if (id > 10 && id < 20) {
        pts(id - 11) = info.theDouble;
        return 0;
    }
    if (id > 20 && id < 30) {
        wts(id - 21) = info.theDouble;
        return 0;
    }
    return -1;
}

int LowOrderBeamIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void LowOrderBeamIntegration::getLocationsDeriv(int numSections, double L, double, double *d) {
    for (int i = 0; i < numSections; i++)
        d[i] = 0.0;
    if (parameterID == 0)
        return;
    // points are fractions of L: d(xi)/dh = 1 for the parameter's own point
    if (parameterID < 10)
        d[Nc + parameterID - 1] = 1.0;
    else if (parameterID < 20)
        d[parameterID - 11] = 1.0;
    (void)L;
}

// Uses wts as last solved, so after a parameter update getWeights must run before this.
void LowOrderBeamIntegration::getWeightsDeriv(int numSections, double L, double, double *dwdh) {
    for (int i = 0; i < numSections; i++)
        dwdh[i] = 0.0;
    if (parameterID == 0)
        return;
    (void)L;
    double dxf[10] = {}, dxc[10] = {};
    if (parameterID < 10)
        dxf[parameterID - 1] = 1.0;
    else if (parameterID < 20)
        dxc[parameterID - 11] = 1.0;
    else if (parameterID < 30)
        dwdh[parameterID - 21] = 1.0;
    const int n = pts.Size();
    const int nf = n - Nc;
    // Without free weights, the entry set above is already the whole result.
    if (nf <= 0 || nf > 10)
        return;
    double R[10], x[10], s[10];
    for (int i = 0; i < nf; i++) {
        double sum = 0.0;
        // Row 0 is the plain sum of weights, so moving a point does not affect it.
        if (i == 0) {
            for (int j = 0; j < Nc; j++)
                sum += dwdh[j];
        } else {
            for (int j = 0; j < nf; j++)
                sum += i * momentFit::power(pts(Nc + j), i - 1) * dxf[j] * wts(Nc + j);
            for (int j = 0; j < Nc; j++)
                sum += i * momentFit::power(pts(j), i - 1) * dxc[j] * wts(j) + momentFit::power(pts(j), i) * dwdh[j];
        }
        // The right side is minus the change caused by the parameter. In the three-point example
        // above, raising wc gives R = -1, 0 and free slopes -2 and 1.
        R[i] = -sum;
        x[i] = pts(Nc + i);
    }
    if (momentFit::solve(nf, x, R, s))
        for (int i = 0; i < nf; i++)
            dwdh[Nc + i] += s[i];
}

void LowOrderBeamIntegration::Print(TVL_Stream &s, int) {
    s << "LowOrder\n";
    s << " Points: " << pts;
    s << " Weights: " << wts;
    // Equals 1 when the weights sum to 1 and none is negative; larger values show that weights of
    // opposite sign cancel.
    double sum = 0.0;
    for (int i = 0; i < wts.Size(); i++)
        sum += std::fabs(wts(i));
    s << " Condition Number: " << sum << "\n";
}
