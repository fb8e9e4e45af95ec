// Round-trip cases of the bearings and the two-node link: each between a fixed node and a node
// above it that is pressed down (so that the sliders carry friction) and moved sideways past slip.
#include "channel/RoundTrip.h"

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/bearing/VDependentFriction.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

// The two nodes sit 0.2 apart on the vertical axis, so pushing node 2 down shortens the element
// and moving it along x shears it. Node tags 1 and 2 are written into the factories below and must
// stay in step with them.
void plane(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 0.2));
}

void space(Domain &d) {
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 0.0, 0.0, 0.2));
}

// (ux, uy, rz) of the top node: down 1e-4 (a force of 10 on the axial spring) and out and back
const std::vector<std::vector<double>> planePath = {
    {0.001, -1e-4, 0.0}, {0.01, -1e-4, 0.0}, {0.004, -1e-4, 0.0}, {-0.012, -1e-4, 0.0}, {-0.002, -1e-4, 0.0}};
// Each row is (ux, uy, uz, rx, ry, rz) of the top node, so the push down is the third entry here
// and the second in the plane path. Both sideways components change, so the direction of movement
// turns as well as reversing: from row 2 to row 3, ux falls from 0.01 to 0.004 while uy rises from
// 0.004 to 0.008.
const std::vector<std::vector<double>> spacePath = {{0.001, 0.0005, -1e-4, 0.0, 0.0, 0.0},
                                                    {0.01, 0.004, -1e-4, 0.0, 0.0, 0.0},
                                                    {0.004, 0.008, -1e-4, 0.0, 0.0, 0.0},
                                                    {-0.012, -0.003, -1e-4, 0.0, 0.0, 0.0},
                                                    {-0.002, 0.001, -1e-4, 0.0, 0.0, 0.0}};

// Objects at namespace scope in one file are initialised in order of definition, so the paths and
// materials have to stay above the entries that are built from them. The lambdas can name them
// without a capture because they have static storage.
ElasticMaterial axial(1, 1.0e5), moment(2, 1.0e3);
UniaxialMaterial *planeMats[2] = {&axial, &moment};
// The axial spring comes first, then one moment object fills the three rotational places.
UniaxialMaterial *spaceMats[4] = {&axial, &moment, &moment, &moment};

// Lets a factory write a Vector in braces: the list length sets the size, so vec({0.3, 0.6}) has
// two entries.
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// In each entry the last list has the component order of its path, and its 0.02 lies beyond the
// path's sideways extreme of 0.012, so it is a displacement that the path has not visited. The
// sliders pair the friction classes crosswise, so Coulomb and velocity-dependent friction each
// appear in a plane and in a spatial element.
RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(9905, "ElastomericBearing2d", plane, 2,
                               [] {
                                   return new ElastomericBearing2d(3, 1, 2, 20.0, 0.08, 0.05, planeMats, Vector(),
                                                                   Vector(), 0.3, 0.5);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(9904, "ElastomericBearing3d", space, 2,
                               [] {
                                   // The nodes lie along global z, so (1, 0, 0) is at right angles
                                   // to the element axis. A vector parallel to that axis could not
                                   // fix a local frame.
                                   return new ElastomericBearing3d(3, 1, 2, 20.0, 0.08, 0.05, spaceMats, Vector(),
                                                                   vec({1.0, 0.0, 0.0}), 0.3, 0.5);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    RoundTripEntry(elementCase(5104, "SingleFPSimple2d", plane, 2,
                               [] {
                                   // The friction object ends with the lambda while the bearing
                                   // lives on, so this works only with a bearing that keeps its
                                   // own copy.
                                   CoulombFriction frn(1, 0.08);
                                   return new SingleFPSimple2d(4, 1, 2, frn, 1.2, 0.1, 0.002, planeMats, Vector(),
                                                               Vector(), 0.2, 1, 0.4, 40, 1e-10);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(5105, "SingleFPSimple3d", space, 2,
                               [] {
                                   // This pendulum has addRayleigh 0 and no mass where the plane
                                   // one has 1 and 0.4, so between them both settings of the flag
                                   // pass through a record.
                                   VDependentFriction frn(2, 0.04, 0.10, 20.0);
                                   return new SingleFPSimple3d(4, 1, 2, frn, 1.2, 0.1, 0.002, spaceMats, Vector(),
                                                               vec({1.0, 0.0, 0.0}), 0.5, 0, 0.0, 40, 1e-10);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    RoundTripEntry(elementCase(5100, "FlatSliderSimple2d", plane, 2,
                               [] {
                                   VDependentFriction frn(2, 0.04, 0.10, 20.0);
                                   return new FlatSliderSimple2d(5, 1, 2, frn, 0.002, planeMats, Vector(), Vector(),
                                                                 0.5, 0, 0.0, 25, 1e-12);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(5101, "FlatSliderSimple3d", space, 2,
                               [] {
                                   CoulombFriction frn(1, 0.08);
                                   return new FlatSliderSimple3d(5, 1, 2, frn, 0.002, spaceMats, Vector(),
                                                                 vec({1.0, 0.0, 0.0}), 0.2, 1, 0.3, 25, 1e-12);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    // a plane-frame link with a steel shear spring, P-Delta ratios and shear distances
    RoundTripEntry(elementCase(9906, "TwoNodeLink", plane, 2,
                               [] {
                                   // Yield force 0.5 over stiffness 40 puts yield at 0.0125. The
                                   // path's extremes of 0.01 and -0.012 stay below it, and the
                                   // final 0.02 lies past it.
                                   Steel01 steel(3, 0.5, 40.0, 0.05);
                                   UniaxialMaterial *mats[2] = {&axial, &steel};
                                   // Directions and materials pair by index: direction 0 takes the
                                   // axial spring and direction 1 the steel one.
                                   ID dirs(2);
                                   dirs(0) = 0, dirs(1) = 1;
                                   return new TwoNodeLink(6, 2, 1, 2, dirs, mats, Vector(), Vector(),
                                                          vec({0.3, 0.2, 0.4, 0.1}), vec({0.3, 0.6}), 0.2);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
};

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

namespace {

// The caller owns the link. Two links that differ only in tag and first shear distance give
// records of the same layout with different contents, so a record taken in part would show in the
// bytes.
TwoNodeLink *frameLink(int tag, double shearDistance) {
    Steel01 steel(3, 0.5, 40.0, 0.05);
    UniaxialMaterial *mats[2] = {&axial, &steel};
    ID dirs(2);
    dirs(0) = 0, dirs(1) = 1;
    return new TwoNodeLink(tag, 2, 1, 2, dirs, mats, Vector(), Vector(), vec({0.3, 0.2, 0.4, 0.1}),
                           vec({shearDistance, 0.6}), 0.2);
}

// Overwrites eight bytes in place, so the record keeps its length. The offset counts bytes, not
// doubles, and at + 8 must not pass the end of the string.
void putDouble(std::string &bytes, size_t at, double v) { std::memcpy(&bytes[at], &v, sizeof v); }

}  // namespace

// A link refuses a record whose counts, sizes, ratios or tags its constructor would not take, and
// stays as it was (the materials it had made for the record are deleted).
TEST(TwoNodeLinkRecordTest, BadInputRefusedRecordLeavesTheLinkAsItWas) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<TwoNodeLink> sent(frameLink(6, 0.3));
    ByteChannel good;
    ASSERT_EQ(sent->sendSelf(1, good), 0);
    // The four ratios are the last doubles of the record; this offset holds only while nothing is
    // sent after them. Writing 0.9 over the first makes the first two total 1.1 instead of 0.5.
    const size_t ratiosAt = good.bytes.size() - 4 * sizeof(double);
    struct Case {
        const char *what;
        size_t at;  // byte offset of the changed double
        double value;
        int code;
    } cases[] = {
        {"a tag that is not an integer", 0, 6.5, -1},
        {"dimension 4", 1 * sizeof(double), 4.0, -1},
        {"seven directions", 3 * sizeof(double), 7.0, -1},
        {"a local x of two entries", 5 * sizeof(double), 2.0, -1},
        {"a shear distance beyond the node", 9 * sizeof(double), 1.5, -1},
        {"a NaN database tag", 11 * sizeof(double), std::nan(""), -1},
        {"moment ratios summing past one", ratiosAt, 0.9, -4},
    };
    // Every case starts from a new link, so one case cannot hide or cause a failure in the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TwoNodeLink> kept(frameLink(8, 0.5));
        ByteChannel before;
        ASSERT_EQ(kept->sendSelf(1, before), 0);
        ByteChannel bad;
        // Only the bytes are copied: the new channel reads from position 0, and the good channel's
        // own position stays at 0 for the final receive.
        bad.bytes = good.bytes;
        putDouble(bad.bytes, c.at, c.value);
        testing::internal::CaptureStderr();
        // EXPECT rather than ASSERT, because an early return here would leave the capture of
        // stderr running.
        EXPECT_EQ(kept->recvSelf(1, bad, broker), c.code);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("TwoNodeLink::recvSelf() - "), std::string::npos);
        ByteChannel after;  // the link's own record is what it was
        ASSERT_EQ(kept->sendSelf(1, after), 0);
        EXPECT_EQ(after.bytes, before.bytes);
    }
    // the unchanged record is taken
    std::unique_ptr<TwoNodeLink> taken(frameLink(8, 0.5));
    EXPECT_EQ(taken->recvSelf(1, good, broker), 0);
    EXPECT_EQ(taken->getTag(), 6);
}

namespace {

// A pendulum slider of the plane or the spatial frame, R = 1.2, h = 0.1, uy = 0.002, maxIter 40.
Element *pendulum(bool spatial, int tag) {
    // Both frames get the same friction and numbers, so one table of positions and bad values
    // serves both. The caller owns the bearing.
    CoulombFriction frn(1, 0.08);
    if (spatial)
        return new SingleFPSimple3d(tag, 1, 2, frn, 1.2, 0.1, 0.002, spaceMats, Vector(), Vector(), 0.2, 1, 0.4, 40,
                                    1e-10);
    return new SingleFPSimple2d(tag, 1, 2, frn, 1.2, 0.1, 0.002, planeMats, Vector(), Vector(), 0.2, 1, 0.4, 40,
                                1e-10);
}

}  // namespace

// A sliding bearing refuses a data vector whose geometry, yield displacement, Rayleigh flag,
// iteration count or tolerance its command would not take, and stays as it was; both frames
// share the check. The data vector leads the record: tag, R, h, uy, shearDistI, addRayleigh,
// mass, maxIter, tol, ...
TEST(SliderRecordTest, BadInputRefusedRecordLeavesTheSliderAsItWas) {
    FEM_ObjectBrokerAllClasses broker;
    // Positions count doubles and are turned into byte offsets below, so uy at 3 starts at byte
    // 24. The bearing sent has R = 1.2, so h = 1.2 leaves R - h = 0. Integers travel as doubles,
    // which is why 2.5 can arrive as maxIter. NaN makes every ordered comparison false, so a range
    // check has to be written to reject it.
    const struct Case {
        const char *what;
        int position;
        double value;
    } cases[] = {
        {"no effective radius (h = R)", 2, 1.2}, {"uy of zero", 3, 0.0},        {"a NaN shear distance", 4, std::nan("")},
        {"addRayleigh 2", 5, 2.0},               {"maxIter 0", 7, 0.0},         {"maxIter that is no integer", 7, 2.5},
        {"tol of zero", 8, 0.0},                 {"an infinite mass", 6, INFINITY},
    };
    for (bool spatial : {false, true}) {
        const char *name = spatial ? "SingleFPSimple3d" : "SingleFPSimple2d";
        std::unique_ptr<Element> sent(pendulum(spatial, 4));
        ByteChannel good;
        ASSERT_EQ(sent->sendSelf(1, good), 0);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // It differs from the sender in its tag alone, so the byte comparison catches a
            // refused record that left behind its tag 4 or the bad value.
            std::unique_ptr<Element> kept(pendulum(spatial, 7));
            ByteChannel before;
            ASSERT_EQ(kept->sendSelf(1, before), 0);
            ByteChannel bad;
            bad.bytes = good.bytes;
            putDouble(bad.bytes, c.position * sizeof(double), c.value);
            testing::internal::CaptureStderr();
            EXPECT_EQ(kept->recvSelf(1, bad, broker), -1);
            // The whole message is matched with the class name at both ends, so the shared check
            // must report under the name of the class that called it.
            EXPECT_NE(testing::internal::GetCapturedStderr().find(
                          std::string(name) + "::recvSelf() - the record's parameters, sizes or tags are not those of a " +
                          name),
                      std::string::npos);
            ByteChannel after;
            ASSERT_EQ(kept->sendSelf(1, after), 0);
            EXPECT_EQ(after.bytes, before.bytes);
        }
        std::unique_ptr<Element> taken(pendulum(spatial, 7));
        // The good channel has not been read yet, so this receive starts at the tag; the bearing's
        // tag goes from 7 to 4.
        EXPECT_EQ(taken->recvSelf(1, good, broker), 0);
        EXPECT_EQ(taken->getTag(), 4);
    }
}
