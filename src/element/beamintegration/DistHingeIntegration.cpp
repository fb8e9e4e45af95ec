/*
 * Builds a member rule from another rule by scaling that rule's points into a hinge region at each
 * end and adding two Gauss points between the regions. With N sections, each region gets nh = (N -
 * 2) / 2 inner points. The inner rule writes locations and weights into the caller's array, where
 * they are rescaled in place; the derivatives work from a local array of inner values and depend
 * on the parameter set by activateParameter. The inner rule is owned here and follows the two
 * lengths in the record.
 */
#include "element/beamintegration/DistHingeIntegration.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

namespace {
const double oneOverRoot3 = 1.0 / std::sqrt(3.0);
}

DistHingeIntegration::DistHingeIntegration(double lI, double lJ, BeamIntegration &bi)
    : BeamIntegration(15), lpI(lI), lpJ(lJ), inner(bi.getCopy()), parameterID(0) {
    if (inner == nullptr)
        errorStream << "DistHingeIntegration::DistHingeIntegration -- failed to get copy of BeamIntegration\n";
}

DistHingeIntegration::DistHingeIntegration() : BeamIntegration(15), lpI(0.0), lpJ(0.0), inner(nullptr), parameterID(0) {}

DistHingeIntegration::~DistHingeIntegration() { delete inner; }

// With L = 10, lpI = 1, lpJ = 2, N = 6 and inner points 0 and 1, the entries become 0, 0.1, 0.8,
// 1, and then about 0.248 and 0.652 for the interior.
void DistHingeIntegration::getLocations(int N, double L, double *xi) {
    const int nh = (N - 2) / 2;
    inner->getLocations(nh, L, xi);
    const double bI = lpI / L, bJ = lpJ / L;
    for (int i = 0; i < nh; i++) {
        // The inner value is saved before xi[i] is overwritten, and the mirrored entry lies at nh
        // or beyond, so inner points not yet read stay intact.
        const double x = xi[i];
        xi[N - 3 - i] = 1.0 - bJ * x;
        xi[i] = bI * x;
    }
    // h is half the stretch between the hinge regions and m its middle, as fractions of L: 0.35
    // and 0.45 for the lengths above.
    const double h = 0.5 * (1.0 - bI - bJ);
    const double m = 0.5 * (bI + 1.0 - bJ);
    xi[N - 1] = m + h * oneOverRoot3;
    xi[N - 2] = m - h * oneOverRoot3;
}

void DistHingeIntegration::getWeights(int N, double L, double *wt) {
    const int nh = (N - 2) / 2;
    inner->getWeights(nh, L, wt);
    const double bI = lpI / L, bJ = lpJ / L;
    for (int i = 0; i < nh; i++) {
        const double w = wt[i];
        wt[N - 3 - i] = bJ * w;
        wt[i] = bI * w;
    }
    // Each interior point carries half of what the hinges leave, so the weights sum to 1 when the
    // inner weights do: 0.1 + 0.2 + 2 * 0.35 = 1.
    const double h = 0.5 * (1.0 - bI - bJ);
    wt[N - 2] = wt[N - 1] = h;
}

BeamIntegration *DistHingeIntegration::getCopy() { return new DistHingeIntegration(lpI, lpJ, *inner); }

int DistHingeIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "lpI") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "lpJ") == 0)
        return param.addTarget(2, this);
    if (strcmp(argv[0], "lp") == 0)
        return param.addTarget(3, this);
    return -1;
}

int DistHingeIntegration::updateParameter(int id, Information &info) {
    switch (id) {
    case 1:
        lpI = info.theDouble;
        return 0;
    case 2:
        lpJ = info.theDouble;
        return 0;
    case 3:
        lpI = lpJ = info.theDouble;
        return 0;
    default:
        return -1;
    }
}

int DistHingeIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

// The derivatives of the hinge entries; the two interior entries follow from the closed form of the
// Gauss pair: h = (1 - bI - bJ) / 2, m = (1 + bI - bJ) / 2, with dbI = 1/L for lpI, dbJ = 1/L for lpJ.
void DistHingeIntegration::getLocationsDeriv(int N, double L, double dLdh, double *d) {
    for (int i = 0; i < N; i++)
        d[i] = 0.0;
    const int nh = (N - 2) / 2;
    double x[100];
    inner->getLocations(nh, L, x);
    // Where the region's length is the active parameter, its fraction changes by 1 / L; otherwise
    // only the member length moves it. With lpJ = 2, L = 10 and dLdh = 1, dbJ = -0.02.
    const double dbI = (parameterID == 1 || parameterID == 3) ? 1.0 / L : -lpI / (L * L) * dLdh;
    const double dbJ = (parameterID == 2 || parameterID == 3) ? 1.0 / L : -lpJ / (L * L) * dLdh;
    for (int i = 0; i < nh; i++) {
        d[i] = dbI * x[i];
        // Negative because the points at end J sit at 1 - bJ x and move inward as bJ grows.
        d[N - 3 - i] = -dbJ * x[i];
    }
    const double dh = -0.5 * (dbI + dbJ);
    const double dm = 0.5 * (dbI - dbJ);
    d[N - 1] = dm + dh * oneOverRoot3;
    d[N - 2] = dm - dh * oneOverRoot3;
}

void DistHingeIntegration::getWeightsDeriv(int N, double L, double dLdh, double *d) {
    for (int i = 0; i < N; i++)
        d[i] = 0.0;
    const int nh = (N - 2) / 2;
    double w[100];
    inner->getWeights(nh, L, w);
    const double dbI = (parameterID == 1 || parameterID == 3) ? 1.0 / L : -lpI / (L * L) * dLdh;
    const double dbJ = (parameterID == 2 || parameterID == 3) ? 1.0 / L : -lpJ / (L * L) * dLdh;
    for (int i = 0; i < nh; i++) {
        d[i] = dbI * w[i];
        d[N - 3 - i] = dbJ * w[i];
    }
    // What the hinge weights gain is taken equally from both interior points, so the derivatives
    // sum to zero when the inner weights sum to 1.
    d[N - 2] = d[N - 1] = -0.5 * (dbI + dbJ);
}

void DistHingeIntegration::Print(TVL_Stream &s, int flag) {
    s << "DistHinge\n";
    s << " lpI = " << lpI << " lpJ = " << lpJ << "\n";
    if (inner != nullptr)
        inner->Print(s, flag);
}

// Record: a Vector of [lpI, lpJ] under the rule's database tag, then the inner rule (its
// class and database tags in an ID under the same database tag, then its record), which the
// layout of the lengths alone leaves out and the rule cannot do without.
int DistHingeIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    data(0) = lpI;
    data(1) = lpJ;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "DistHingeIntegration::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    if (inner == nullptr) {
        errorStream << "DistHingeIntegration::sendSelf() - no inner rule to send\n";
        return -1;
    }
    return sendInnerRule(*inner, getDbTag(), commitTag, theChannel, "DistHingeIntegration");
}

// The inner rule arrives in a new object, which replaces the held one once it came whole.
int DistHingeIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "DistHingeIntegration::recvSelf() - failed to receive Vector data\n";
        return -1;
    }
    // The check fills locals, so a refused record leaves the held lengths and inner rule
    // unchanged.
    double lengths[2];
    if (!RecordChecks::storedDoubles(data, "DistHingeIntegration", 0,
                                     {{0, &lengths[0], "lpI", RecordChecks::nonNegative},
                                      {1, &lengths[1], "lpJ", RecordChecks::nonNegative}}))
        return -1;
    // Passing this class's tag refuses a nested DistHingeIntegration, whose recvSelf would
    // overwrite the static data that is read after this call.
    BeamIntegration *made = recvInnerRule(getDbTag(), commitTag, theChannel, theBroker, getClassTag(), "DistHingeIntegration");
    if (made == nullptr)
        return -1;
    delete inner;
    inner = made;
    lpI = data(0);
    lpJ = data(1);
    return 0;
}
