// Round-trip cases of the coordinate transformations.
#include "channel/RoundTrip.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

namespace {

Vector offset(double x, double y) {
    Vector v(2);
    v(0) = x, v(1) = y;
    return v;
}

Vector offset(double x, double y, double z) {
    Vector v(3);
    v(0) = x, v(1) = y, v(2) = z;
    return v;
}

// the local x-z plane of a space member along (3, 4, 0): global z, tilted a little, so that the
// axes are made anew from it on each initialize
const Vector vecxz = offset(0.1, -0.05, 1.0);

const std::vector<double> planeMove = {0.01, -0.02, 0.003};
const std::vector<double> spaceMove = {0.01, -0.02, 0.015, 0.002, -0.003, 0.004};

RoundTripEntry entries[] = {
    // a rigid offset at end I only, so that the two flags of the record differ
    RoundTripEntry(crdTransfCase(7, "LinearCrdTransf2dInt",
                                 [] { return new LinearCrdTransf2dInt(3, offset(0.1, 0.2), offset(0.0, 0.0)); },
                                 planeMove)),
    // offsets at both ends that differ, so that a swap shows
    RoundTripEntry(crdTransfCase(1, "LinearCrdTransf2d",
                                 [] { return new LinearCrdTransf2d(1, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 planeMove)),
    RoundTripEntry(crdTransfCase(2, "PDeltaCrdTransf2d",
                                 [] { return new PDeltaCrdTransf2d(2, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 planeMove)),
    RoundTripEntry(crdTransfCase(3, "CorotCrdTransf2d",
                                 [] { return new CorotCrdTransf2d(4, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 {0.2, -0.3, 0.05})),
    RoundTripEntry(crdTransfCase(4, "LinearCrdTransf3d",
                                 [] {
                                     return new LinearCrdTransf3d(5, vecxz, offset(0.1, 0.0, 0.2),
                                                                  offset(0.0, -0.3, 0.05));
                                 },
                                 spaceMove)),
    RoundTripEntry(crdTransfCase(5, "PDeltaCrdTransf3d",
                                 [] {
                                     return new PDeltaCrdTransf3d(6, vecxz, offset(0.1, 0.0, 0.2),
                                                                  offset(0.0, -0.3, 0.05));
                                 },
                                 spaceMove)),
    RoundTripEntry(crdTransfCase(6, "CorotCrdTransf3d", [] { return new CorotCrdTransf3d(8, &vecxz); }, spaceMove)),
};

bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && std::memcmp(&a(0), &b(0), sizeof(double) * a.Size()) == 0;
}

bool sameBits(const Matrix &a, const Matrix &b) {
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (std::memcmp(&a(i, j), &b(i, j), sizeof(double)) != 0)
                return false;
    return true;
}

Vector six(double a, double b, double c, double d, double e, double f) {
    Vector v(6);
    v(0) = a, v(1) = b, v(2) = c, v(3) = d, v(4) = e, v(5) = f;
    return v;
}

}  // namespace

// A corotational space transformation received after large committed rotations of its ends (and a
// start displacement at end J) goes on from its committed triads once its element initializes it
// again: the next step gives the sender's deformations, forces and stiffness bit for bit.
TEST(CrdTransfRoundTripTest, CorotSpaceTransformationResumesFromItsCommittedTriads) {
    FEM_ObjectBrokerAllClasses broker;
    Node nodeI(1, 6, 0.0, 0.0, 1.0), nodeJ(2, 6, 3.0, 4.0, 1.0);
    ASSERT_EQ(nodeJ.setTrialDisp(six(0.01, 0.0, -0.02, 0.0, 0.0, 0.0)), 0);
    nodeJ.commitState();
    CorotCrdTransf3d sent(8, &vecxz);
    ASSERT_EQ(sent.initialize(&nodeI, &nodeJ), 0);
    const Vector steps[3] = {six(0.05, -0.1, 0.2, 0.3, -0.2, 0.4), six(0.1, -0.3, 0.5, 0.6, -0.1, 0.9),
                             six(-0.05, 0.2, 0.3, 0.2, 0.4, 1.2)};
    const Vector rotI[3] = {six(0, 0, 0, 0.1, 0.2, -0.3), six(0, 0, 0, 0.3, -0.1, -0.5), six(0, 0, 0, -0.2, 0.1, 0.2)};
    for (int s = 0; s < 3; s++) {
        ASSERT_EQ(nodeJ.setTrialDisp(steps[s]), 0);
        ASSERT_EQ(nodeI.setTrialDisp(rotI[s]), 0);
        ASSERT_EQ(sent.update(), 0);
        ASSERT_EQ(sent.commitState(), 0);
        nodeI.commitState();
        nodeJ.commitState();
    }
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(4, bytes), 0);
    std::unique_ptr<CrdTransf> received(broker.getCrdTransf(6));
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->recvSelf(4, bytes, broker), 0);
    ASSERT_EQ(received->initialize(&nodeI, &nodeJ), 0);

    Vector pb(6);
    Matrix kb(6, 6);
    for (int i = 0; i < 6; i++) {
        pb(i) = 10.0 - 3.0 * i;
        for (int j = 0; j < 6; j++)
            kb(i, j) = (i == j ? 100.0 : 10.0) / (1 + i + j);
    }
    const Vector p0(5);
    ASSERT_EQ(nodeJ.setTrialDisp(six(0.0, 0.25, 0.35, 0.3, 0.5, 1.3)), 0);
    ASSERT_EQ(sent.update(), 0);
    const Vector v = sent.getBasicTrialDisp();
    const Vector p = sent.getGlobalResistingForce(pb, p0);
    const Matrix k = sent.getGlobalStiffMatrix(kb, pb);
    EXPECT_GT(std::fabs(v(2)) + std::fabs(v(4)), 0.1);  // the ends have turned far from the start
    ASSERT_EQ(received->update(), 0);
    EXPECT_TRUE(sameBits(received->getBasicTrialDisp(), v));
    EXPECT_TRUE(sameBits(received->getGlobalResistingForce(pb, p0), p));
    EXPECT_TRUE(sameBits(received->getGlobalStiffMatrix(kb, pb), k));
    EXPECT_EQ(received->getTag(), 8);
}
