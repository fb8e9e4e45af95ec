#include <gtest/gtest.h>

#include <memory>

#include "core/Vector.h"
#include "element/beamintegration/MidDistanceBeamIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

void expectRule(BeamIntegration &rule, int n, std::initializer_list<double> xi, std::initializer_list<double> wt) {
    double x[16], w[16];
    rule.getLocations(n, 7.0, x);
    rule.getWeights(n, 7.0, w);
    int i = 0;
    for (double e : xi)
        EXPECT_DOUBLE_EQ(x[i++], e) << "location " << i - 1;
    i = 0;
    for (double e : wt)
        EXPECT_DOUBLE_EQ(w[i++], e) << "weight " << i - 1;
}
}  // namespace

TEST(BeamIntegration, TrapezoidalPointsAndWeights) {
    TrapezoidalBeamIntegration rule;
    EXPECT_EQ(rule.getClassTag(), 5);
    expectRule(rule, 2, {0, 1}, {0.5, 0.5});
    expectRule(rule, 5, {0, 0.25, 0.5, 0.75, 1}, {0.125, 0.25, 0.25, 0.25, 0.125});
    std::unique_ptr<BeamIntegration> copy(rule.getCopy());
    expectRule(*copy, 3, {0, 0.5, 1}, {0.25, 0.5, 0.25});
}

TEST(BeamIntegration, UserDefinedAndMidDistanceRules) {
    UserDefinedBeamIntegration user(3, vec({0.1, 0.5, 0.9}), vec({0.25, 0.5, 0.25}));
    EXPECT_EQ(user.getClassTag(), 7);
    expectRule(user, 3, {0.1, 0.5, 0.9}, {0.25, 0.5, 0.25});
    MidDistanceBeamIntegration mid(3, vec({0.1, 0.5, 0.9}));
    EXPECT_EQ(mid.getClassTag(), 40);
    expectRule(mid, 3, {0.1, 0.5, 0.9}, {0.3, 0.4, 0.3});
    MidDistanceBeamIntegration ends(2, vec({0, 1}));
    expectRule(ends, 2, {0, 1}, {0.5, 0.5});
    // copies recompute the weights from the stored points
    std::unique_ptr<BeamIntegration> copy(mid.getCopy());
    expectRule(*copy, 3, {0.1, 0.5, 0.9}, {0.3, 0.4, 0.3});
    // unsorted points are kept in the given order
    MidDistanceBeamIntegration unsorted(3, vec({0.5, 0.2, 0.1}));
    expectRule(unsorted, 3, {0.5, 0.2, 0.1}, {});
}

TEST(BeamIntegration, BadInputSectionCountOtherThanThePointCount) {
    // more sections than points: the rule writes exactly the caller's entries (never past the
    // caller's array), the extra ones at location 0 with weight 1
    UserDefinedBeamIntegration user(2, vec({0.2, 0.8}), vec({0.5, 0.5}));
    double x[4] = {9, 9, 9, 9}, w[4] = {9, 9, 9, 9};
    user.getLocations(3, 1.0, x);
    user.getWeights(3, 1.0, w);
    EXPECT_DOUBLE_EQ(x[2], 0.0);
    EXPECT_DOUBLE_EQ(w[2], 1.0);
    EXPECT_DOUBLE_EQ(x[3], 9.0);
    // fewer sections than points: nothing written beyond them
    double y[2] = {9, 9};
    user.getLocations(1, 1.0, y);
    EXPECT_DOUBLE_EQ(y[0], 0.2);
    EXPECT_DOUBLE_EQ(y[1], 9.0);
    // a point outside [0,1] is reported and used as given
    UserDefinedBeamIntegration outside(1, vec({1.2}), vec({1.0}));
    expectRule(outside, 1, {1.2}, {1.0});
    // derivatives: exactly numSections zeros
    double d[3] = {9, 9, 9};
    user.getWeightsDeriv(2, 1.0, 0.0, d);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 0.0);
    EXPECT_EQ(d[2], 9.0);
}
