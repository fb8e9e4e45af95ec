// Boundary cases of the Gauss and plastic-hinge integration rules: their ends, the counts they refuse,
// their copies, records, prints and parameter words.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"

namespace {
// Collects what Print writes. The flag of 3 is arbitrary here: the expected texts contain no trace
// of it.
std::string printed(BeamIntegration &r) {
    RecordingStream s;
    r.Print(s, 3);
    return s.text;
}
}  // namespace

TEST(GaussRuleCases, EndsCountsCopiesRecordsAndPrints) {
    // Radau: end I at 0, end J never reached
    RadauBeamIntegration radau;
    // With n = 1 the first and last point are the same entry, so both checks then look at the
    // single point at 0.
    for (int n = 1; n <= 10; n++) {
        double x[10];
        radau.getLocations(n, 1.0, x);
        EXPECT_EQ(x[0], 0.0) << n;
        EXPECT_LT(x[n - 1], 1.0) << n;
    }
    // Newton-Cotes of 3 points is Simpson's rule
    NewtonCotesBeamIntegration nc;
    // Sixteen slots leave room for the request of 11 points made further down with these same
    // arrays.
    double x[16], w[16];
    nc.getLocations(3, 2.0, x);
    // The weights are fractions of the length, not lengths: for L = 2 they are still 1/6, 2/3 and
    // 1/6, which add up to 1.
    nc.getWeights(3, 2.0, w);
    EXPECT_EQ(x[1], 0.5);
    EXPECT_NEAR(w[0], 1.0 / 6, 1e-16);
    EXPECT_NEAR(w[1], 2.0 / 3, 1e-16);
    EXPECT_NEAR(w[2], 1.0 / 6, 1e-16);
    // Lobatto of 11 points: the limit message from each of the two operations
    LobattoBeamIntegration lobatto;
    // Both calls sit inside one capture, since GetCapturedStderr ends it; the expected text is
    // therefore the same message twice.
    testing::internal::CaptureStderr();
    lobatto.getLocations(11, 1.0, x);
    lobatto.getWeights(11, 1.0, w);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "LobattoBeamIntegration -- max # integration points is 10\n"
              "LobattoBeamIntegration -- max # integration points is 10\n");
    LegendreBeamIntegration legendre;
    struct Rule {
        BeamIntegration *rule;
        const char *name;
        int classTag;
    } rules[] = {{&lobatto, "Lobatto\n", 1}, {&legendre, "Legendre\n", 2}, {&radau, "Radau\n", 3},
                 {&nc, "NewtonCotes\n", 4}};
    for (const Rule &r : rules) {
        EXPECT_EQ(printed(*r.rule), r.name);
        std::unique_ptr<BeamIntegration> copy(r.rule->getCopy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getClassTag(), r.classTag);
        // Starts at 2, the fewest points a rule holding both ends can have, and stops at 10, the
        // size of the buffers and the Lobatto limit. Original and copy are compared exactly,
        // without a tolerance, because the same count and length must give identical numbers.
        for (int n = 2; n <= 10; n++) {
            double a[10], b[10], c[10], d[10];
            r.rule->getLocations(n, 5.0, a);
            copy->getLocations(n, 5.0, b);
            r.rule->getWeights(n, 5.0, c);
            copy->getWeights(n, 5.0, d);
            for (int i = 0; i < n; i++) {
                EXPECT_EQ(a[i], b[i]) << r.name << n;
                EXPECT_EQ(c[i], d[i]) << r.name << n;
            }
        }
        ByteChannel bytes;
        EXPECT_EQ(r.rule->sendSelf(0, bytes), 0);
        EXPECT_TRUE(bytes.bytes.empty()) << r.name << ": nothing is sent";
        FEM_ObjectBrokerAllClasses broker;
        // The channel is still empty at this point, so receiving must succeed without reading
        // anything, matching a send that wrote nothing.
        EXPECT_EQ(copy->recvSelf(0, bytes, broker), 0);
    }
}

// The hinge rules' parameter words: "lpI", "lpJ", "lp" (both, through id 3); any other spelling is
// refused and registers nothing. Without an active parameter the derivatives are all zero.
TEST(HingeRuleCases, ParameterWordsDerivativesAndPrints) {
    struct Rule {
        // A factory rather than an object, so each pass starts from lengths 0.2 and 0.3 whatever
        // the update at its end changes.
        std::function<HingeBeamIntegration *()> make;
        int points;
        const char *name;
    } rules[] = {{[] { return new HingeMidpointBeamIntegration(0.2, 0.3); }, 4, "HingeMidpoint"},
                 {[] { return new HingeEndpointBeamIntegration(0.2, 0.3); }, 4, "HingeEndpoint"},
                 {[] { return new HingeRadauBeamIntegration(0.2, 0.3); }, 6, "HingeRadau"},
                 {[] { return new HingeRadauTwoBeamIntegration(0.2, 0.3); }, 6, "HingeRadauTwo"}};
    for (const Rule &r : rules) {
        std::unique_ptr<HingeBeamIntegration> rule(r.make());
        EXPECT_EQ(printed(*rule), std::string(r.name) + "\n lpI = 0.2 lpJ = 0.3\n");
        // Filled with 9 beforehand, so a zero read back proves that the rule wrote the entry.
        // Eight slots cover the largest count in the table, 6.
        double dx[8], dw[8];
        for (int i = 0; i < 8; i++)
            dx[i] = dw[i] = 9.0;
        rule->getLocationsDeriv(r.points, 3.0, 0.0, dx);
        rule->getWeightsDeriv(r.points, 3.0, 0.0, dw);
        for (int i = 0; i < r.points; i++) {
            EXPECT_EQ(dx[i], 0.0) << r.name << " " << i;
            EXPECT_EQ(dw[i], 0.0) << r.name << " " << i;
        }
        // A separate Parameter for the refused word keeps its target count at 0, apart from the
        // one that "lp" registers.
        Parameter wrong;
        const char *upper[] = {"LP"};
        EXPECT_EQ(rule->setParameter(upper, 1, wrong), -1) << r.name;
        EXPECT_EQ(wrong.getNumTargets(), 0) << r.name;
        Parameter both;
        const char *lp[] = {"lp"};
        // Only the sign matters: a refusal is -1. One target is enough for "lp", as a single id
        // stands for both lengths.
        EXPECT_GE(rule->setParameter(lp, 1, both), 0) << r.name;
        ASSERT_EQ(both.getNumTargets(), 1) << r.name;
        Information info;
        info.setDouble(0.4);
        // Called on the rule directly with id 3, not through the Parameter: 0.2 and 0.3 both
        // become 0.4. Id 4 lies past the last length id and must be refused.
        EXPECT_EQ(rule->updateParameter(3, info), 0);
        EXPECT_EQ(printed(*rule), std::string(r.name) + "\n lpI = 0.4 lpJ = 0.4\n") << "both lengths changed";
        EXPECT_EQ(rule->updateParameter(4, info), -1);
    }
}
