/*
 * Wraps another beam integration rule and rewrites its points and weights so that hinge lengths
 * set the weights at the two ends. getLocations asks the inner rule for N - 2 points and makes
 * room for two more; getWeights splits the inner end weights and solves moment equations at those
 * locations for the rest. The derivative methods use the same layout for the parameter id that
 * activateParameter stored. The object owns its inner rule, and getLocations, getWeights and
 * getCopy need one to be present.
 */
#include "element/beamintegration/RegularizedHingeIntegration.h"

#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "element/beamintegration/MomentFit.h"

// The rule keeps its own copy of bi. A failed copy is only reported here; hasInner tells whether a
// rule is held.
RegularizedHingeIntegration::RegularizedHingeIntegration(BeamIntegration &bi, double lI, double lJ, double eI,
                                                         double eJ)
    : BeamIntegration(16), lpI(lI), lpJ(lJ), epsI(eI), epsJ(eJ), inner(bi.getCopy()), parameterID(0) {
    if (inner == nullptr)
        errorStream << "RegularizedHingeIntegration::RegularizedHingeIntegration -- failed to get copy of "
                       "BeamIntegration\n";
}

RegularizedHingeIntegration::RegularizedHingeIntegration() : BeamIntegration(16), lpI(0.0), lpJ(0.0), epsI(0.0), epsJ(0.0), inner(nullptr), parameterID(0) {}

RegularizedHingeIntegration::~RegularizedHingeIntegration() { delete inner; }

void RegularizedHingeIntegration::getLocations(int N, double L, double *xi) {
    inner->getLocations(N - 2, L, xi);
    // Saved before the shift, which can write over its slot: with N = 7 the last inner value sits
    // in xi[4], which then receives inner point 1.
    const double last = xi[N - 3];
    // Runs from the top down because source and target overlap. With N = 8, inner points 1 to 4
    // move to slots 4 to 7; going upward, point 1 would overwrite point 4 before that was moved.
    for (int k = N - 4; k >= 1; k--)
        xi[k + 3] = xi[k];
    xi[1] = epsI / L;
    xi[2] = 1.0 - epsJ / L;
    xi[3] = last;
}

void RegularizedHingeIntegration::getWeights(int N, double L, double *wt) {
    inner->getWeights(N - 2, L, wt);
    const double w0 = wt[0];
    const double wLast = wt[N - 3];
    // Each inner end weight is split in two, so the pair at an end still sums to it. With L = 10,
    // lpI = 1 and w0 = 0.25 the pair is 0.1 and 0.15.
    wt[0] = lpI / L;
    wt[1] = w0 - lpI / L;
    wt[2] = wLast - lpJ / L;
    wt[3] = lpJ / L;
    const int n = N - 4;
    if (n <= 0)
        return;
    double x[100];
    getLocations(N, L, x);
    double R[100], s[100];
    // Row i asks that the weighted sum of x^i over the N points equals 1 / (i + 1), the integral
    // of x^i over [0, 1]. The four fixed weights move to the right side, leaving n equations for n
    // interior weights. If the four sum to 0.5 and n = 1, R[0] = 1 - 0.5 = 0.5.
    for (int i = 0; i < n; i++) {
        double sum = 0.0;
        for (int j = 0; j < 4; j++)
            sum += momentFit::power(x[j], i) * wt[j];
        R[i] = 1.0 / (i + 1) - sum;
    }
    if (momentFit::solve(n, &x[4], R, s))
        for (int i = 0; i < n; i++)
            wt[4 + i] = s[i];
}

BeamIntegration *RegularizedHingeIntegration::getCopy() {
    return new RegularizedHingeIntegration(*inner, lpI, lpJ, epsI, epsJ);
}

int RegularizedHingeIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    const char *names[6] = {"lpI", "lpJ", "lp", "zetaI", "zetaJ", "zeta"};
    // The id is the table position plus one ("zetaJ" at index 4 gives 5), so the order here has to
    // match the cases in updateParameter and the tests in the derivative methods.
    for (int k = 0; k < 6; k++)
        if (strcmp(argv[0], names[k]) == 0)
            return param.addTarget(k + 1, this);
    return -1;
}

int RegularizedHingeIntegration::updateParameter(int id, Information &info) {
    const double v = info.theDouble;
    switch (id) {
    case 1: lpI = v; return 0;
    case 2: lpJ = v; return 0;
    case 3: lpI = lpJ = v; return 0;
    case 4: epsI = v; return 0;
    case 5: epsJ = v; return 0;
    case 6: epsI = epsJ = v; return 0;
    default: return -1;
    }
}

int RegularizedHingeIntegration::activateParameter(int id) {
    // The constructors start with 0, which matches no branch of the derivative methods and so
    // stands for no active parameter.
    parameterID = id;
    return 0;
}

void RegularizedHingeIntegration::getLocationsDeriv(int N, double L, double dLdh, double *d) {
    for (int i = 0; i < N; i++)
        d[i] = 0.0;
    if (parameterID == 4 || parameterID == 6)
        d[1] = 1.0 / L;
    if (parameterID == 5 || parameterID == 6)
        d[2] = -1.0 / L;
    if (dLdh != 0.0)
        errorStream << "getPointsDeriv -- to do\n";
}

void RegularizedHingeIntegration::getWeightsDeriv(int N, double L, double dLdh, double *d) {
    for (int i = 0; i < N; i++)
        d[i] = 0.0;
    double dwc[4] = {0, 0, 0, 0}, dxc[4] = {0, 0, 0, 0};
    if (parameterID == 1 || parameterID == 3) {
        dwc[0] = 1.0 / L;
        dwc[1] = -1.0 / L;
    }
    if (parameterID == 2 || parameterID == 3) {
        dwc[2] = -1.0 / L;
        dwc[3] = 1.0 / L;
    }
    if (parameterID == 4 || parameterID == 6)
        dxc[1] = 1.0 / L;
    if (parameterID == 5 || parameterID == 6)
        dxc[2] = -1.0 / L;
    for (int j = 0; j < 4; j++)
        d[j] = dwc[j];
    const int n = N - 4;
    if (n > 0) {
        double w[100], x[100];
        getWeights(N, L, w);
        getLocations(N, L, x);
        double R[100], s[100];
        // Row 0 stands apart because the general term below would need x to the power -1.
        R[0] = -(dwc[0] + dwc[1] + dwc[2] + dwc[3]);
        // The moment equations of getWeights, differentiated by the product rule. The interior
        // points do not move with these parameters, so the matrix stays the same. With lpI active,
        // L = 10, x[0] = 0 and x[1] = 0.05, row 1 sums to -0.05 * 0.1 = -0.005 and R[1] = 0.005.
        for (int i = 1; i < n; i++) {
            double sum = 0.0;
            for (int j = 0; j < 4; j++)
                sum += i * momentFit::power(x[j], i - 1) * dxc[j] * w[j] + momentFit::power(x[j], i) * dwc[j];
            R[i] = -sum;
        }
        // Without a solution the interior derivatives keep the zeros set at the start.
        if (momentFit::solve(n, &x[4], R, s))
            for (int i = 0; i < n; i++)
                d[4 + i] = s[i];
    }
    if (dLdh != 0.0)
        errorStream << "getWeightsDeriv -- to do\n";
}

void RegularizedHingeIntegration::Print(TVL_Stream &s, int flag) {
    s << "RegularizedHinge\n";
    s << " lpI = " << lpI << " lpJ = " << lpJ << "\n";
    s << " epsI = " << epsI << " epsJ = " << epsJ << "\n";
    if (inner != nullptr)
        inner->Print(s, flag);
}

// Record: a Vector of [lpI, lpJ, epsI, epsJ] under the rule's database tag, then the inner rule (its
// class and database tags in an ID under the same database tag, then its record), which the
// layout of the lengths alone leaves out and the rule cannot do without.
int RegularizedHingeIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = lpI;
    data(1) = lpJ;
    data(2) = epsI;
    data(3) = epsJ;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "RegularizedHingeIntegration::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    if (inner == nullptr) {
        errorStream << "RegularizedHingeIntegration::sendSelf() - no inner rule to send\n";
        return -1;
    }
    return sendInnerRule(*inner, getDbTag(), commitTag, theChannel, "RegularizedHingeIntegration");
}

// The inner rule arrives in a new object, which replaces the held one once it came whole.
int RegularizedHingeIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(4);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "RegularizedHingeIntegration::recvSelf() - failed to receive Vector data\n";
        return -1;
    }
    // The members are set only after the lengths pass the check and the inner rule has arrived, so
    // a refused record leaves the held rule as it was.
    double values[4];
    if (!RecordChecks::storedDoubles(data, "RegularizedHingeIntegration", 0,
                                     {{0, &values[0], "lpI", RecordChecks::nonNegative},
                                      {1, &values[1], "lpJ", RecordChecks::nonNegative},
                                      {2, &values[2], "zetaI"},
                                      {3, &values[3], "zetaJ"}}))
        return -1;
    BeamIntegration *made = recvInnerRule(getDbTag(), commitTag, theChannel, theBroker, getClassTag(), "RegularizedHingeIntegration");
    if (made == nullptr)
        return -1;
    delete inner;
    inner = made;
    lpI = data(0);
    lpJ = data(1);
    epsI = data(2);
    epsJ = data(3);
    return 0;
}
