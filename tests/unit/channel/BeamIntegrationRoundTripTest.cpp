// Round-trip and refusal cases of the beam integration rules.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include "core/Vector.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/FixedLocationBeamIntegration.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LowOrderBeamIntegration.h"
#include "element/beamintegration/MidDistanceBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/beamintegration/UserDefinedHingeIntegration.h"

namespace {

// Lets a row write its points and weights inline, as in values({0.2, 0.8}), where a Vector would
// otherwise need a named variable and one assignment per entry. The order of the list is kept, so
// entry 0 is 0.2 and entry 1 is 0.8.
Vector values(std::initializer_list<double> v) {
    // The list's size is an unsigned std::size_t, and the explicit conversion selects the Vector
    // constructor that takes an int length.
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Does no refusing itself. It converts the concrete rule to MovableObject* so that the lambdas in
// the refusal rows return the type the harness expects, without a static_cast in each.
MovableObject *refused(BeamIntegration *b) { return b; }

// The last two arguments of a beamIntegrationCase row are the number of points and the element
// length at which the rules are evaluated. Refusal rows have no class tag, and instead give the
// exact text that sending must print, so rewording a message in a rule means changing it here too.
RoundTripEntry entries[] = {
    RoundTripEntry(beamIntegrationCase(1, "LobattoBeamIntegration", [] { return new LobattoBeamIntegration(); }, 5,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(2, "LegendreBeamIntegration", [] { return new LegendreBeamIntegration(); }, 4,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(3, "RadauBeamIntegration", [] { return new RadauBeamIntegration(); }, 3,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(4, "NewtonCotesBeamIntegration", [] { return new NewtonCotesBeamIntegration(); },
                                       5, 120.0)),
    RoundTripEntry(beamIntegrationCase(5, "TrapezoidalBeamIntegration", [] { return new TrapezoidalBeamIntegration(); },
                                       4, 120.0)),
    // hinge lengths that differ at the two ends, so that a swap shows
    RoundTripEntry(beamIntegrationCase(10, "HingeMidpointBeamIntegration",
                                       [] { return new HingeMidpointBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(11, "HingeEndpointBeamIntegration",
                                       [] { return new HingeEndpointBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(12, "HingeRadauBeamIntegration",
                                       [] { return new HingeRadauBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(13, "HingeRadauTwoBeamIntegration",
                                       [] { return new HingeRadauTwoBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    // the distributed and regularized hinges carry their inner rule after their lengths
    RoundTripEntry(beamIntegrationCase(15, "DistHingeIntegration",
                                       [] {
                                           // Legendre serves as the inner rule here and Lobatto in
                                           // the next row, so the two wrapping classes are not
                                           // tried with the same one.
                                           LegendreBeamIntegration inner;
                                           return new DistHingeIntegration(12.5, 7.25, inner);
                                       },
                                       8, 120.0)),
    RoundTripEntry(beamIntegrationCase(16, "RegularizedHingeIntegration",
                                       [] {
                                           LobattoBeamIntegration inner;
                                           // The argument order differs from DistHingeIntegration:
                                           // the inner rule comes first, then the two hinge
                                           // lengths, then two further lengths. All four numbers
                                           // differ, so an exchange of any two can be noticed.
                                           return new RegularizedHingeIntegration(inner, 12.5, 7.25, 0.5, 0.25);
                                       },
                                       8, 120.0)),

    // refused: user-given points
    RoundTripEntry(RefusalCase{"beam integration", "UserDefinedBeamIntegration",
                               [] {
                                   // The leading count must agree with the length of both vectors,
                                   // here two points and two weights.
                                   return refused(new UserDefinedBeamIntegration(2, values({0.2, 0.8}),
                                                                                 values({0.5, 0.5})));
                               },
                               "WARNING UserDefinedBeamIntegration::sendSelf() - beamIntegration cannot be sent: "
                               "a rule of given points and weights has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "MidDistanceBeamIntegration",
                               [] { return refused(new MidDistanceBeamIntegration(2, values({0.2, 0.8}))); },
                               "WARNING MidDistanceBeamIntegration::sendSelf() - beamIntegration cannot be sent: "
                               "a rule of given points and weights has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "FixedLocationBeamIntegration",
                               [] { return refused(new FixedLocationBeamIntegration(2, values({0.2, 0.8}))); },
                               "WARNING FixedLocationBeamIntegration::sendSelf() - beamIntegration cannot be sent: "
                               "a rule of given points and weights has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "LowOrderBeamIntegration",
                               [] {
                                   // Three locations but only one given weight, each vector
                                   // preceded by its own count.
                                   return refused(new LowOrderBeamIntegration(3, values({0.0, 0.5, 1.0}), 1,
                                                                              values({0.5})));
                               },
                               "WARNING LowOrderBeamIntegration::sendSelf() - beamIntegration cannot be sent: "
                               "a rule of given points and weights has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "UserDefinedHingeIntegration",
                               [] {
                                   // One point per hinge, with a count before each pair of
                                   // vectors. The point 0.05 is the middle of the first tenth of
                                   // the element, 0.95 that of the last tenth, and each weight of
                                   // 0.1 matches that tenth.
                                   return refused(new UserDefinedHingeIntegration(1, values({0.05}), values({0.1}), 1,
                                                                                  values({0.95}), values({0.1})));
                               },
                               "WARNING UserDefinedHingeIntegration::sendSelf() - beamIntegration cannot be sent: "
                               "a rule of given points and weights has no record\n",
                               ""}),
};

}  // namespace

// The distributed and regularized hinge rules send their lengths and then their inner rule:
// received into a rule of the same class over another inner rule, the points and weights are the
// sender's; a record cut short, or one whose inner rule is a rule of the same wrapping class, is
// refused and leaves the receiving rule as it was.
TEST(BeamIntegrationRecords, HingeRulesTravelWithTheirInnerRule) {
    // Senders wrap Newton-Cotes and receivers wrap Lobatto. With the same inner rule on both
    // sides, a receiver that ignored the inner part of the record would still agree with the
    // sender.
    NewtonCotesBeamIntegration newtonCotes;
    LobattoBeamIntegration lobatto;
    struct Case {
        std::unique_ptr<BeamIntegration> sent, received, nested;
        const char *recvMessage;
    };
    Case cases[2];
    // The nested member starts as null because it is built from sent, which has to exist first.
    cases[0] = {std::make_unique<DistHingeIntegration>(12.5, 7.25, newtonCotes),
                std::make_unique<DistHingeIntegration>(1.0, 1.0, lobatto), nullptr,
                "DistHingeIntegration::recvSelf() - failed to receive Vector data\n"};
    // A rule of the wrapping class around another of the same class. Its lengths of 3.0 differ
    // from the 12.5 and 7.25 held by the receiver at that stage, so lengths taken over before the
    // refusal would show in the comparison.
    cases[0].nested = std::make_unique<DistHingeIntegration>(3.0, 3.0, *cases[0].sent);
    cases[1] = {std::make_unique<RegularizedHingeIntegration>(newtonCotes, 12.5, 7.25, 0.5, 0.25),
                std::make_unique<RegularizedHingeIntegration>(lobatto, 1.0, 1.0, 0.1, 0.1), nullptr,
                "RegularizedHingeIntegration::recvSelf() - failed to receive Vector data\n"};
    cases[1].nested = std::make_unique<RegularizedHingeIntegration>(*cases[1].sent, 3.0, 3.0, 0.1, 0.1);
    const int n = 8;
    const double L = 120.0;
    // Compares two rules by what they compute, not by their members. Equality is exact: the same
    // lengths and inner rule go through the same arithmetic, so no tolerance is needed.
    auto same = [&](BeamIntegration &a, BeamIntegration &b, const char *what) {
        double x1[n], x2[n], w1[n], w2[n];
        a.getLocations(n, L, x1);
        b.getLocations(n, L, x2);
        a.getWeights(n, L, w1);
        b.getWeights(n, L, w2);
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(x1[i], x2[i]) << what << i;
            EXPECT_EQ(w1[i], w2[i]) << what << i;
        }
    };
    for (Case &c : cases) {
        FEM_ObjectBrokerAllClasses broker;
        ByteChannel bytes;
        // Sender, receiver and the handmade record below all use database tag 7, so a refusal
        // there is not owed to differing tags.
        c.sent->setDbTag(7);
        ASSERT_EQ(c.sent->sendSelf(0, bytes), 0);
        c.received->setDbTag(7);
        ASSERT_EQ(c.received->recvSelf(0, bytes, broker), 0);
        same(*c.sent, *c.received, c.recvMessage);

        // a record without its inner rule, and one whose inner rule is of the wrapping class
        std::unique_ptr<BeamIntegration> before(c.received->getCopy());
        // Both variants compare against the one copy taken before the loop, so a change made by
        // the first refusal cannot become the reference for the second.
        for (int variant = 0; variant < 2; variant++) {
            ByteChannel record;
            if (variant == 0) {
                // The record has to have the length the class expects, two numbers for tag 15 and
                // four for tag 16. Reading the lengths then succeeds, and the failure comes at the
                // absent inner rule.
                Vector lengths(c.sent->getClassTag() == 15 ? 2 : 4);
                record.sendVector(7, 0, lengths);
            } else {
                c.nested->setDbTag(7);
                // Sending the nested rule must succeed, since it is the receiver that refuses it.
                ASSERT_EQ(c.nested->sendSelf(0, record), 0);
            }
            testing::internal::CaptureStderr();
            EXPECT_EQ(c.received->recvSelf(0, record, broker), -1) << c.recvMessage << variant;
            // Fetching the text also ends the capture, which has to happen before the next
            // CaptureStderr because GoogleTest allows one at a time.
            EXPECT_NE(testing::internal::GetCapturedStderr().find("inner rule"), std::string::npos);
            same(*before, *c.received, "a refused record leaves the rule: ");
        }
        // With nothing in the channel, even the lengths cannot be read. This reaches the earlier
        // failure, which has its own message, and so the text searched for is recvMessage instead
        // of the words about the inner rule.
        ByteChannel empty;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.received->recvSelf(0, empty, broker), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.recvMessage), std::string::npos);
    }
}
