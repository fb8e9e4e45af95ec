/*
 * Tests beam quadrature rules whose locations and weights are fractions of the length L. Three
 * helpers carry the tests: one finds the polynomial degree a rule integrates exactly on [0, 1],
 * one compares points and weights with expected lists, and one compares a rule's own parameter
 * derivatives with central differences. Expected values are mostly worked out by splitting the
 * element into hinge regions and an interior with its own Gauss points. The derivative helper
 * changes the rule it is given and then restores the parameter, so one rule can be checked for
 * several ids in turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/Vector.h"
#include "domain/Information.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/FixedLocationBeamIntegration.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LowOrderBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/UserDefinedHingeIntegration.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Largest polynomial degree d such that sum w_i x_i^k = 1/(k+1) for all k <= d (to tol).
int exactDegree(BeamIntegration &rule, int n, double tol) {
    // The rule fills these arrays through bare pointers, so n must not exceed 32.
    double x[32], w[32];
    rule.getLocations(n, 1.0, x);
    rule.getWeights(n, 1.0, w);
    // Stays -1 when even the weights do not sum to 1. Two-point Lobatto gives 1, 1/2, 1/2 for k =
    // 0, 1, 2; the last misses 1/3, so the result is 1.
    int degree = -1;
    // The result is capped at 29, well above the 19 expected of the ten-point Legendre rule.
    for (int k = 0; k < 30; k++) {
        double sum = 0.0;
        for (int i = 0; i < n; i++)
            sum += w[i] * std::pow(x[i], k);
        if (std::fabs(sum - 1.0 / (k + 1)) > tol)
            break;
        degree = k;
    }
    return degree;
}

// The lists are in the rule's own point order. A list shorter than n leaves the remaining points
// unchecked.
void expectRule(BeamIntegration &rule, int n, double L, std::initializer_list<double> xi,
                std::initializer_list<double> wt, double tol = 1e-12) {
    double x[32], w[32];
    rule.getLocations(n, L, x);
    rule.getWeights(n, L, w);
    int i = 0;
    // The assertion evaluates its arguments once, so i has already advanced when the failure
    // message is built and i - 1 names the checked point.
    for (double e : xi)
        EXPECT_NEAR(x[i++], e, tol) << "location " << i - 1;
    i = 0;
    for (double e : wt)
        EXPECT_NEAR(w[i++], e, tol) << "weight " << i - 1;
}

// Central finite differences of the locations and weights against the rule's own derivatives for the
// parameter id (set through updateParameter with the value read by get / written by set).
void expectDerivatives(BeamIntegration &rule, int n, double L, int id, double value, double h = 1e-6) {
    // The rule's own derivatives are taken before any perturbation, so value must equal the
    // parameter's current setting or the two sides describe different states.
    double dx[32], dw[32];
    rule.activateParameter(id);
    rule.getWeights(n, L, dw);  // the low-order rule derives from its last solved weights
    rule.getLocationsDeriv(n, L, 0.0, dx);
    rule.getWeightsDeriv(n, L, 0.0, dw);
    double xp[32], xm[32], wp[32], wm[32];
    Information info;
    info.setDouble(value + h);
    rule.updateParameter(id, info);
    rule.getLocations(n, L, xp);
    rule.getWeights(n, L, wp);
    info.setDouble(value - h);
    rule.updateParameter(id, info);
    rule.getLocations(n, L, xm);
    rule.getWeights(n, L, wm);
    info.setDouble(value);
    rule.updateParameter(id, info);
    for (int i = 0; i < n; i++) {
        // With h = 1e-6 the rounding error of the quotient is around 1e-10, well inside the
        // tolerance.
        EXPECT_NEAR(dx[i], (xp[i] - xm[i]) / (2 * h), 1e-6) << "location derivative " << i << " id " << id;
        EXPECT_NEAR(dw[i], (wp[i] - wm[i]) / (2 * h), 1e-6) << "weight derivative " << i << " id " << id;
    }
}
}  // namespace

TEST(GaussBeamIntegrationTest, ExactnessDegreesAndEnds) {
    LobattoBeamIntegration lobatto;
    LegendreBeamIntegration legendre;
    RadauBeamIntegration radau;
    NewtonCotesBeamIntegration newtonCotes;
    for (int n = 1; n <= 10; n++) {
        // Both of these rules place points at the two ends, so they start at two points.
        if (n >= 2) {
            EXPECT_EQ(exactDegree(lobatto, n, 1e-13), 2 * n - 3) << "Lobatto " << n;
            // An odd count gains a degree by symmetry: for n = 3, 2/3 x 1/8 + 1/6 = 1/4 integrates
            // the cubic too.
            EXPECT_EQ(exactDegree(newtonCotes, n, 1e-12), n % 2 == 0 ? n - 1 : n) << "Newton-Cotes " << n;
        }
        EXPECT_EQ(exactDegree(legendre, n, 1e-13), 2 * n - 1) << "Legendre " << n;
        EXPECT_EQ(exactDegree(radau, n, 1e-13), 2 * n - 2) << "Radau " << n;
        double x[16], w[16];
        radau.getLocations(n, 1.0, x);
        radau.getWeights(n, 1.0, w);
        EXPECT_EQ(x[0], 0.0);
        EXPECT_NEAR(w[0], 1.0 / (n * n), 1e-15);
    }
    expectRule(lobatto, 2, 3.0, {0.0, 1.0}, {0.5, 0.5});
    expectRule(lobatto, 3, 3.0, {0.0, 0.5, 1.0}, {1.0 / 6, 2.0 / 3, 1.0 / 6});
    expectRule(legendre, 1, 3.0, {0.5}, {1.0});
    expectRule(radau, 3, 3.0, {0.0, 0.35505102572168, 0.84494897427832}, {1.0 / 9, 0.51248582618842, 0.37640306270047});
    double x[16], w[16];
    lobatto.getLocations(10, 1.0, x);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(x[9], 1.0);
    newtonCotes.getWeights(9, 1.0, w);
    // The nine-point Newton-Cotes rule has negative weights, so positive weights cannot be assumed
    // of every rule.
    EXPECT_LT(w[2], 0.0);
    EXPECT_LT(w[4], 0.0);
    EXPECT_LT(w[6], 0.0);
}

TEST(GaussBeamIntegrationTest, BadInputUnsupportedCountsWriteZeros) {
    LobattoBeamIntegration lobatto;
    // The 7s cover all 11 checked locations, so a zero there shows that the rule wrote it.
    double x[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, w[16];
    lobatto.getLocations(11, 1.0, x);
    lobatto.getWeights(11, 1.0, w);
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(x[i], 0.0);
        EXPECT_EQ(w[i], 0.0);
    }
}

TEST(HingeBeamIntegrationTest, LocationsAndWeights) {
    const double g = 1.0 / std::sqrt(3.0);
    HingeEndpointBeamIntegration endpoint(0.1, 0.1);
    expectRule(endpoint, 4, 1.0, {0.0, 0.5 - 0.4 * g, 0.5 + 0.4 * g, 1.0}, {0.1, 0.4, 0.4, 0.1});
    HingeMidpointBeamIntegration midpoint(0.2, 0.0);
    // The length 0.2 is absolute: over L = 2 it is 0.1, with its midpoint at 0.05. The interior
    // runs from 0.1 to 1, and the zero-length hinge keeps its point with weight 0.
    expectRule(midpoint, 4, 2.0, {0.05, 0.55 - 0.45 * g, 0.55 + 0.45 * g, 1.0}, {0.1, 0.45, 0.45, 0.0});
    HingeRadauBeamIntegration radau(0.05, 0.05);
    // Each hinge takes 4 x 0.05 = 0.2 of the element, weighted 0.05 and 0.15, which leaves 0.2 to
    // 0.8 for the interior.
    expectRule(radau, 6, 1.0, {0.0, 0.4 / 3, 0.5 - 0.3 * g, 0.5 + 0.3 * g, 1.0 - 0.4 / 3, 1.0},
               {0.05, 0.15, 0.3, 0.3, 0.15, 0.05});
    HingeRadauTwoBeamIntegration radauTwo(0.05, 0.05);
    // Here the two Radau points share the hinge length itself, 0.05 split 1:3, so the interior
    // runs from 0.05 to 0.95.
    expectRule(radauTwo, 6, 1.0, {0.0, 0.1 / 3, 0.5 - 0.45 * g, 0.5 + 0.45 * g, 1.0 - 0.1 / 3, 1.0},
               {0.0125, 0.0375, 0.45, 0.45, 0.0375, 0.0125});
    double x[8], w[8];
    radau.getLocations(7, 1.0, x);
    radau.getWeights(7, 1.0, w);
    // A seventh point, beyond the six the rule defines, gets location 0 and weight 1.
    EXPECT_EQ(x[6], 0.0);
    EXPECT_EQ(w[6], 1.0);
}

TEST(HingeBeamIntegrationTest, DerivativesMatchFiniteDifferences) {
    const double L = 3.0;
    std::vector<std::unique_ptr<HingeBeamIntegration>> rules;
    // Unequal lengths make a mix-up of the two ends show in the derivatives.
    rules.emplace_back(new HingeMidpointBeamIntegration(0.2, 0.3));
    rules.emplace_back(new HingeEndpointBeamIntegration(0.2, 0.3));
    rules.emplace_back(new HingeRadauBeamIntegration(0.2, 0.3));
    rules.emplace_back(new HingeRadauTwoBeamIntegration(0.2, 0.3));
    for (auto &rule : rules) {
        const int n = rule->numPoints();
        expectDerivatives(*rule, n, L, 1, 0.2);
        expectDerivatives(*rule, n, L, 2, 0.3);
        // id 3 moves both lengths together: start from equal lengths
        Information info;
        info.setDouble(0.25);
        rule->updateParameter(3, info);
        expectDerivatives(*rule, n, L, 3, 0.25);
    }
}

TEST(MomentFittingBeamIntegrationTest, WeightsAndDerivatives) {
    FixedLocationBeamIntegration fixed3(3, vec({0.0, 0.5, 1.0}));
    expectRule(fixed3, 3, 1.0, {0.0, 0.5, 1.0}, {1.0 / 6, 2.0 / 3, 1.0 / 6});
    FixedLocationBeamIntegration fixed1(1, vec({0.3}));
    expectRule(fixed1, 1, 1.0, {0.3}, {1.0});
    FixedLocationBeamIntegration fixed5(5, vec({0.0, 0.1, 0.45, 0.8, 1.0}));
    // Five distinct points can match the moments of degrees 0 to 4; a higher degree is allowed.
    EXPECT_GE(exactDegree(fixed5, 5, 1e-12), 4);
    // Coincident points give the moment equations two identical columns, so they have no unique
    // solution.
    FixedLocationBeamIntegration coincident(2, vec({0.5, 0.5}));
    EXPECT_FALSE(coincident.isSolvable());

    LowOrderBeamIntegration low(3, vec({0.0, 0.5, 1.0}), 1, vec({0.1}));
    // The weight at 0 is given as 0.1. The other two solve w1 + w2 = 0.9 and 0.5 w1 + w2 = 0.5,
    // giving 0.8 and 0.1.
    expectRule(low, 3, 1.0, {0.0, 0.5, 1.0}, {0.1, 0.8, 0.1});
    LowOrderBeamIntegration all(2, vec({0.2, 0.7}), 2, vec({0.3, 0.7}));
    expectRule(all, 2, 1.0, {0.2, 0.7}, {0.3, 0.7});
    // the derivatives are of the fractions of L: FD over the fraction parameters decides
    LowOrderBeamIntegration rule(4, vec({0.0, 0.3, 0.6, 1.0}), 1, vec({0.1}));
    expectDerivatives(rule, 4, 2.0, 1, 0.3);   // xf 1
    expectDerivatives(rule, 4, 2.0, 2, 0.6);   // xf 2
    // This point sits at 0, so the backward step puts it at -1e-6, slightly outside the element.
    expectDerivatives(rule, 4, 2.0, 11, 0.0);  // xc 1
    expectDerivatives(rule, 4, 2.0, 21, 0.1);  // wc 1
}

TEST(PlasticHingeIntegrationTest, RulesOfTheirOwnOrder) {
    UserDefinedHingeIntegration user(1, vec({0.05}), vec({0.1}), 1, vec({0.95}), vec({0.1}));
    // Hinge points of both ends come first, then the two interior Gauss points, here 0.5 -/+
    // 0.4/sqrt 3 over 0.1 to 0.9.
    expectRule(user, 4, 1.0, {0.05, 0.95, 0.2690598923241497, 0.7309401076758503}, {0.1, 0.1, 0.4, 0.4});
    EXPECT_EQ(user.numPoints(), 4);

    FixedLocationBeamIntegration onePoint(1, vec({0.5}));
    DistHingeIntegration dist(1.0, 2.0, onePoint);
    // Lengths 1 and 2 over L = 10 cover 0 to 0.1 and 0.8 to 1, each with its one point in the
    // middle; the interior is centred at 0.45 with half-length 0.35.
    expectRule(dist, 4, 10.0, {0.05, 0.9, 0.2479274057836310, 0.6520725942163690}, {0.1, 0.2, 0.35, 0.35});
    LobattoBeamIntegration lobatto;
    DistHingeIntegration dist3(1.0, 2.0, lobatto);
    // Eight points are three Lobatto points in each hinge plus two interior ones.
    EXPECT_GE(exactDegree(dist3, 8, 1e-12), 1);
    expectDerivatives(dist3, 8, 10.0, 1, 1.0);
    expectDerivatives(dist3, 8, 10.0, 2, 2.0);

    FixedLocationBeamIntegration simpson(3, vec({0.0, 0.5, 1.0}));
    RegularizedHingeIntegration reg(simpson, 0.5, 0.5, 0.2, 0.2);
    // Each end weight of 1/6 is split into 0.5/10 = 0.05 at the end and the remaining 0.11667 at
    // 0.2/10 = 0.02 from it. The base rule's middle point comes last.
    expectRule(reg, 5, 10.0, {0.0, 0.02, 0.98, 1.0, 0.5}, {0.05, 0.1166666666666667, 0.1166666666666667, 0.05,
                                                            0.6666666666666667}, 1e-12);
    FixedLocationBeamIntegration ends(2, vec({0.0, 1.0}));
    RegularizedHingeIntegration reg2(ends, 1.0, 1.0, 0.5, 0.5);
    double w[8];
    reg2.getWeights(4, 10.0, w);
    EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0, 1e-15);
    // The base end weight 0.5 less the hinge's 1/10 leaves 0.4.
    EXPECT_NEAR(w[1], 0.4, 1e-15);
    RegularizedHingeIntegration reg5(lobatto, 0.5, 0.4, 0.3, 0.2);
    EXPECT_GE(exactDegree(reg5, 7, 1e-12), 2);
    for (int id : {1, 2, 4, 5}) {
        // Each value repeats the constructor argument that its id changes, so the differences are
        // centred on the rule's current state.
        const double value = id == 1 ? 0.5 : id == 2 ? 0.4 : id == 4 ? 0.3 : 0.2;
        expectDerivatives(reg5, 7, 10.0, id, value);
    }
}
