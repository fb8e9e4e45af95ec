// Round-trip cases of the contact elements: the slave node is pushed through the contact and slid
// along the master, so that the received element must carry the contact flags, the frozen contact
// point and the friction state to give the same forces and tangent in the next trials.
#include "channel/RoundTrip.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"
#include "element/contact/ZeroLengthInterface2D.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/soil/ContactMaterial2D.h"

namespace {

// segment 1-2 along x, the slave 3 just above it, the multiplier node 4
void segment2d(Domain &d) {
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 2.0, 0.0));
    d.addNode(new Node(3, 2, 0.5, 0.01));
    d.addNode(new Node(4, 2, 0.5, 0.01));
}

// the square 1-2-3-4 in the plane z = 0, the slave 5 just above it, the multiplier node 6
void square3d(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 3, 1.0, 0.0, 0.0));
    d.addNode(new Node(3, 3, 1.0, 1.0, 0.0));
    d.addNode(new Node(4, 3, 0.0, 1.0, 0.0));
    d.addNode(new Node(5, 3, 0.4, 0.3, 0.01));
    d.addNode(new Node(6, 3, 0.4, 0.3, 0.01));
}

// a plane beam 1-2 of half-width 0.1 along x, the slave 3 0.01 above its surface near end 2, the
// multiplier node 4 (the beam end 2 moves: it rises into the slave, slides and turns)
void beam2d(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 2.0, 0.0));
    d.addNode(new Node(3, 2, 1.5, 0.11));
    d.addNode(new Node(4, 2, 1.5, 0.11));
}
const std::vector<std::vector<double>> beam2dPath = {
    {0.0, 0.004, 0.001}, {0.002, 0.012, 0.004}, {0.01, 0.015, 0.01}, {0.03, 0.016, 0.012}};

// a space beam 1-2 of radius 0.5 along x, the slave 3 0.05 above its surface, the multiplier node 4
void beam3d(Domain &d) {
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 1.0, 0.0, 0.0));
    d.addNode(new Node(3, 3, 0.6, 0.0, 0.55));
    d.addNode(new Node(4, 3, 0.6, 0.0, 0.55));
}
const std::vector<std::vector<double>> beam3dPath = {{0.0, 0.0, 0.02, 0.0, 0.0, 0.0},
                                                     {0.002, 0.001, 0.06, 0.002, -0.01, 0.003},
                                                     {0.01, 0.004, 0.07, 0.004, -0.02, 0.006},
                                                     {0.03, 0.01, 0.07, 0.005, -0.025, 0.01}};
Vector vecxz() {
    Vector v(3);
    v(1) = 1.0;
    return v;
}

// the end face of a beam along x (far node 2 behind it), the slave 3 0.01 in front of the face, the
// multiplier node 4 (the beam end 1 moves: it pushes into the slave and turns)
void beamEnd(Domain &d) {
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, -1.0, 0.0, 0.0));
    d.addNode(new Node(3, 3, 0.01, 0.1, 0.05));
    d.addNode(new Node(4, 3, 0.01, 0.1, 0.05));
}
const std::vector<std::vector<double>> beamEndPath = {{0.005, 0.0, 0.0, 0.0, 0.0, 0.0},
                                                      {0.012, 0.001, 0.0, 0.01, 0.02, -0.01},
                                                      {0.015, 0.002, 0.001, 0.02, 0.03, -0.02},
                                                      {0.013, 0.002, 0.001, 0.025, 0.035, -0.02}};

// two coincident nodes (node 2 moves: it closes on node 1 (in space, towards the axis through the
// origin) and slides past the friction limit)
void pair2d(Domain &d) {
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 0.0, 0.0));
}
void pair3d(Domain &d) {
    d.addNode(new Node(1, 3, 1.0, 0.0, 0.0));
    d.addNode(new Node(2, 3, 1.0, 0.0, 0.0));
}
// a probing node 1 below the segment 2-3 and the segment 3-4 (node 1 moves up into them and along)
void chain2d(Domain &d, int primaryDofs) {
    d.addNode(new Node(1, 2, 0.5, -0.01));
    d.addNode(new Node(2, primaryDofs, 0.0, 0.0));
    d.addNode(new Node(3, primaryDofs, 1.0, 0.0));
    d.addNode(new Node(4, primaryDofs, 2.0, 0.0));
}
void chainOf2(Domain &d) { chain2d(d, 2); }
void chainOf3(Domain &d) { chain2d(d, 3); }
// the last slide is followed by a small step back, where the contact sticks again at its moved
// stick point
const std::vector<std::vector<double>> closingPath2d = {{0.0, 0.005}, {0.002, 0.02}, {0.03, 0.025}, {0.12, 0.02}};
ID chainNodes() {
    ID nodes(4);
    for (int k = 0; k < 4; k++)
        nodes(k) = k + 1;
    return nodes;
}
Vector up2d() {
    Vector v(2);
    v(1) = 1.0;
    return v;
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(11, "SimpleContact2D", segment2d, 3,
                               [] {
                                   ContactMaterial2D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   return new SimpleContact2D(5, 1, 2, 3, 4, mat, 0.02, 1.0e-3);
                               },
                               {{0.0, -0.005}, {0.002, -0.011}, {0.01, -0.012}, {0.03, -0.012}}, {0.02, -0.013})),
    RoundTripEntry(elementCase(12, "SimpleContact3D", square3d, 5,
                               [] {
                                   ContactMaterial3D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   return new SimpleContact3D(5, 1, 2, 3, 4, 5, 6, mat, 0.02, 1.0e-3);
                               },
                               {{0.0, 0.0, -0.005}, {0.002, 0.001, -0.011}, {0.01, 0.004, -0.012}, {0.03, 0.02, -0.012}},
                               {0.02, 0.03, -0.013})),
    RoundTripEntry(elementCase(15, "BeamContact2D", beam2d, 2,
                               [] {
                                   ContactMaterial2D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   return new BeamContact2D(5, 1, 2, 3, 4, mat, 0.2, 0.02, 1.0e-3, 0);
                               },
                               beam2dPath, {0.02, 0.017, 0.015})),
    RoundTripEntry(elementCase(24, "BeamContact2Dp", beam2d, 2,
                               [] {
                                   ContactMaterial2D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   return new BeamContact2Dp(5, 1, 2, 3, mat, 0.2, 1.0e4, 1);
                               },
                               beam2dPath, {0.02, 0.017, 0.015})),
    RoundTripEntry(elementCase(13, "BeamContact3D", beam3d, 2,
                               [] {
                                   ContactMaterial3D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   Vector zero(3);
                                   LinearCrdTransf3d transf(1, vecxz(), zero, zero);
                                   return new BeamContact3D(5, 1, 2, 3, 4, 0.5, transf, mat, 0.08, 1.0e-3, 0);
                               },
                               beam3dPath, {0.02, 0.012, 0.075, 0.006, -0.02, 0.012})),
    RoundTripEntry(elementCase(25, "BeamContact3Dp", beam3d, 2,
                               [] {
                                   ContactMaterial3D mat(1, 0.3, 1.0e3, 0.5, 0.2);
                                   Vector zero(3);
                                   LinearCrdTransf3d transf(1, vecxz(), zero, zero);
                                   return new BeamContact3Dp(5, 1, 2, 3, 0.5, transf, mat, 1.0e4, 0);
                               },
                               beam3dPath, {0.02, 0.012, 0.075, 0.006, -0.02, 0.012})),
    RoundTripEntry(elementCase(5003, "ZeroLengthContact2D", pair2d, 2,
                               [] { return new ZeroLengthContact2D(5, 1, 2, 1.0e4, 5.0e3, 0.3, up2d()); },
                               closingPath2d, {0.05, 0.03})),
    RoundTripEntry(elementCase(5004, "ZeroLengthContact3D", pair3d, 2,
                               [] { return new ZeroLengthContact3D(5, 1, 2, 0, 1.0e4, 5.0e3, 0.3, 0.1, 0.0, 0.0); },
                               {{-0.005, 0.0, 0.0}, {-0.02, 0.002, 0.001}, {-0.025, 0.03, -0.01}, {-0.02, 0.12, -0.02}},
                               {-0.02, 0.119, -0.02})),
    RoundTripEntry(elementCase(5005, "ZeroLengthContactNTS2D", chainOf2, 1,
                               [] { return new ZeroLengthContactNTS2D(5, 1, 3, chainNodes(), 1.0e4, 5.0e3, 20.0); },
                               closingPath2d, {0.118, 0.02})),
    RoundTripEntry(elementCase(5006, "ZeroLengthInterface2D", chainOf3, 1,
                               [] { return new ZeroLengthInterface2D(5, 1, 3, 2, 3, chainNodes(), 1.0e4, 5.0e3, 20.0); },
                               closingPath2d, {0.118, 0.02})),
    RoundTripEntry(elementCase(16, "BeamEndContact3D", beamEnd, 1,
                               [] { return new BeamEndContact3D(5, 1, 2, 3, 4, 0.5, 0.02, 1.0e-3, 0); }, beamEndPath,
                               {0.014, 0.003, 0.002, 0.03, 0.04, -0.025})),
    RoundTripEntry(elementCase(26, "BeamEndContact3Dp", beamEnd, 1,
                               [] { return new BeamEndContact3Dp(5, 1, 2, 3, 0.5, 1.0e4, 1); }, beamEndPath,
                               {0.014, 0.003, 0.002, 0.03, 0.04, -0.025})),
};

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

namespace {

void putDouble(std::string &bytes, size_t at, double v) { std::memcpy(&bytes[at], &v, sizeof v); }
void putInt(std::string &bytes, size_t at, int v) { std::memcpy(&bytes[at], &v, sizeof v); }

SimpleContact2D *segmentContact(int tag, double tolGap) {
    ContactMaterial2D mat(1, 0.3, 1.0e3, 0.5, 0.2);
    return new SimpleContact2D(tag, 1, 2, 3, 4, mat, tolGap, 1.0e-3);
}

BeamContact3D *beamContact(int tag, double radius) {
    ContactMaterial3D mat(1, 0.3, 1.0e3, 0.5, 0.2);
    Vector zero(3);
    LinearCrdTransf3d transf(1, vecxz(), zero, zero);
    return new BeamContact3D(tag, 1, 2, 3, 4, radius, transf, mat, 0.08, 1.0e-3, 0);
}

// A record of the element made by make(sentTag), changed in one place, is refused with the code
// given, the element that receives it keeps its own record, and the unchanged record is taken.
struct Change {
    const char *what;
    size_t at;   // byte offset of the changed value
    bool isInt;  // an int of an ID, else a double of a Vector
    double value;
    int code;
    size_t cutTo;  // nonzero: the record ends after this many bytes
};

template <class E> void checkRefusals(const char *className, std::function<E *(int)> make, const Change *changes, int n) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<E> sent(make(6));
    ByteChannel good;
    ASSERT_EQ(sent->sendSelf(1, good), 0);
    for (int k = 0; k < n; k++) {
        const Change &c = changes[k];
        SCOPED_TRACE(c.what);
        std::unique_ptr<E> kept(make(8));
        ByteChannel before;
        ASSERT_EQ(kept->sendSelf(1, before), 0);
        ByteChannel bad;
        bad.bytes = good.bytes;
        if (c.cutTo != 0)
            bad.bytes.resize(c.cutTo);
        else if (c.isInt)
            putInt(bad.bytes, c.at, static_cast<int>(c.value));
        else
            putDouble(bad.bytes, c.at, c.value);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kept->recvSelf(1, bad, broker), c.code);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string(className) + "::recvSelf() - "),
                  std::string::npos);
        ByteChannel after;
        ASSERT_EQ(kept->sendSelf(1, after), 0);
        EXPECT_EQ(after.bytes, before.bytes);
    }
    std::unique_ptr<E> taken(make(8));
    EXPECT_EQ(taken->recvSelf(1, good, broker), 0);
    EXPECT_EQ(taken->getTag(), 6);
}

}  // namespace

// A contact element refuses a record with a tag, tolerance, material, transformation or contact
// state it could not have written, and stays as it was (what it made for the record is deleted).
TEST(ContactRecordTest, BadInputRefusedRecordLeavesTheElementAsItWas) {
    const size_t d = sizeof(double);
    // SimpleContact2D: Vector of 6, ID of 4, the material's Vector of 16, the state of 36
    const size_t simpleState = 6 * d + 4 * sizeof(int) + 16 * d;
    const Change simple[] = {
        {"a tag that is not an integer", 0, false, 6.5, -1, 0},
        {"a NaN gap tolerance", 2 * d, false, std::nan(""), -1, 0},
        {"a material that is not a contact material", 4 * d, false, 11.0, -3, 0},
        {"a material class the broker does not know", 4 * d, false, 987654.0, -3, 0},
        {"a contact flag of 2", simpleState, false, 2.0, -1, 0},
        {"an infinite natural coordinate", simpleState + 6 * d, false, INFINITY, -1, 0},
        {"a record without its contact state", 0, false, 0.0, -4, simpleState},
    };
    checkRefusals<SimpleContact2D>(
        "SimpleContact2D", [](int tag) { return segmentContact(tag, tag * 0.01); }, simple, 7);
    // BeamContact3D: Vector of 5, ID of 4, the material's Vector of 28, then the transformation's tags
    const size_t transfAt = 5 * d + 4 * sizeof(int) + 28 * d;
    const Change beam[] = {
        {"a transformation class the broker does not know", transfAt, true, 987654.0, -4, 0},
        {"a negative transformation database tag", transfAt + sizeof(int), true, -3.0, -4, 0},
        {"a record that ends at the transformation", 0, false, 0.0, -4, transfAt},
    };
    checkRefusals<BeamContact3D>("BeamContact3D", [](int tag) { return beamContact(tag, 0.1 * tag); }, beam, 3);
}
