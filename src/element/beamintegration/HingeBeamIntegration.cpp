/*
 * Keeps the two hinge lengths and what the closed-form hinge rules have in common: record,
 * parameters, padding and derivatives. A derived rule supplies its point count, name and
 * derivative tables, writes its own entries and calls the pad methods for the rest.
 * activateParameter picks the table that the derivative methods combine with the effect of a
 * changing member length.
 */
#include "element/beamintegration/HingeBeamIntegration.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

HingeBeamIntegration::HingeBeamIntegration(int classTag, double lI, double lJ)
    : BeamIntegration(classTag), lpI(lI), lpJ(lJ), parameterID(0) {}

HingeBeamIntegration::~HingeBeamIntegration() = default;

double HingeBeamIntegration::g() {
    static const double value = 1.0 / std::sqrt(3.0);
    return value;
}

// Record: one Vector of 2 (lpI, lpJ).
int HingeBeamIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    data(0) = lpI;
    data(1) = lpJ;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << ruleName() << "BeamIntegration::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    return 0;
}

int HingeBeamIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << ruleName() << "BeamIntegration::recvSelf() - failed to receive Vector data\n";
        return -1;
    }
    const std::string className = std::string(ruleName()) + "BeamIntegration";
    if (!RecordChecks::storedDoubles(
            data, className.c_str(), 0,
            {{0, &lpI, "lpI", RecordChecks::nonNegative}, {1, &lpJ, "lpJ", RecordChecks::nonNegative}}))
        return -1;
    return 0;
}

// updateParameter, givesSensitivity and the derived tables read the ids 1, 2 and 3 the same way,
// so they must change together.
int HingeBeamIntegration::setParameter(const char **argv, int argc, Parameter &param) {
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

int HingeBeamIntegration::updateParameter(int id, Information &info) {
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

int HingeBeamIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void HingeBeamIntegration::Print(TVL_Stream &s, int) {
    s << ruleName() << "\n";
    s << " lpI = " << lpI << " lpJ = " << lpJ << "\n";
}

// Starts at numPoints(), so the derived rule must write the entries before that itself; a smaller
// numSections adds nothing.
void HingeBeamIntegration::padLocations(int numSections, double *xi) const {
    for (int i = numPoints(); i < numSections; i++)
        xi[i] = 0.0;
}

void HingeBeamIntegration::padWeights(int numSections, double *wt) const {
    for (int i = numPoints(); i < numSections; i++)
        wt[i] = 1.0;
}

namespace {
// d = table(id) + dLdh * (-(lpI/L) table(1) - (lpJ/L) table(2)), the tables adding into zeroed arrays
template <class Table>
void derivatives(int n, int numSections, double L, double dLdh, int id, double lpI, double lpJ, double *d,
                 Table table) {
    // The tables may write all n entries even when fewer sections are asked for, so at least n are
    // zeroed and d must have room for them.
    const int count = numSections > n ? numSections : n;
    for (int i = 0; i < count; i++)
        d[i] = 0.0;
    // An id of 0, the state after construction, skips this and leaves only the length's part.
    if (id >= 1 && id <= 3)
        table(id, d);
    if (dLdh != 0.0) {
        // Separate arrays keep the parameter's part in d from being overwritten by a table that
        // assigns its entries; they limit a rule to 32 points. With L = 10, lpI = 1, lpJ = 0 and
        // dLdh = 1, a weight of lpI / L has dI = 0.1 and gets -0.1 * 0.1 = -0.01, which is -lpI /
        // L^2.
        double dI[32] = {}, dJ[32] = {};
        table(1, dI);
        table(2, dJ);
        for (int i = 0; i < n; i++)
            d[i] -= dLdh * (lpI / L * dI[i] + lpJ / L * dJ[i]);
    }
}
}  // namespace

void HingeBeamIntegration::getLocationsDeriv(int numSections, double L, double dLdh, double *d) {
    derivatives(numPoints(), numSections, L, dLdh, parameterID, lpI, lpJ, d,
                [&](int id, double *t) { locationsDerivFor(id, L, t); });
}

void HingeBeamIntegration::getWeightsDeriv(int numSections, double L, double dLdh, double *d) {
    derivatives(numPoints(), numSections, L, dLdh, parameterID, lpI, lpJ, d,
                [&](int id, double *t) { weightsDerivFor(id, L, t); });
}
