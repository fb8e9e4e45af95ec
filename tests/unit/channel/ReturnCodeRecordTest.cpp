// Records of the classes without one (they refuse to be sent, naming themselves, and write nothing,
// so that a model holding one is refused at save; a receive into one is refused), of the mesh
// region and of the diagonal solver.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "material/damage/Kratzig.h"
#include "material/damage/Mehanny.h"
#include "material/damage/NormalizedPeak.h"
#include "material/damage/ParkAng.h"
#include "material/uniaxial/Dodd_Restrepo.h"
#include "material/uniaxial/hysteretic/BoucWenMaterial.h"
#include "material/uniaxial/snap/Clough.h"
#include "system_of_eqn/DiagonalDirectSolver.h"

namespace {
// Clough takes its parameters as a bare pointer without a length, so this array has to keep the
// twenty entries and their order.
const double cloughParameters[] = {100.0, 10.0, -10.0, 0.05, 0.1, 0.2, -0.2, 0.0, 0.0, 0.0, 0.0, 0.0,
                                   0.0,   0.0,  0.0,   0.0,  1.0, 1.0, 1.0,  1.0};
}  // namespace

// Each object must fail in both directions with -1. On sending, the text on the error stream must
// equal the message exactly, tag number included, and the channel must stay empty, because a
// partly written record would shift whatever is read after it.
TEST(ReturnCodeRecordTest, BadInputClassesWithoutARecordRefuseNamingThemselves) {
    FEM_ObjectBrokerAllClasses broker;
    const struct {
        // A maker rather than an object, so that each one is built inside the loop and owned there
        // by a unique_ptr.
        std::function<MovableObject *()> make;
        const char *message;
    } cases[] = {
        {[] { return static_cast<MovableObject *>(new ParkAng(1, 0.1, 0.2, 10.0)); },
         "WARNING ParkAng::sendSelf() - damageModel 1 cannot be sent: a damage model has no record\n"},
        {[] { return static_cast<MovableObject *>(new NormalizedPeak(2, 1.0, -1.0, "force")); },
         "WARNING NormalizedPeak::sendSelf() - damageModel 2 cannot be sent: a damage model has no record\n"},
        {[] { return static_cast<MovableObject *>(new Kratzig(3, 0.1, -0.1)); },
         "WARNING Kratzig::sendSelf() - damageModel 3 cannot be sent: a damage model has no record\n"},
        {[] { return static_cast<MovableObject *>(new Mehanny(4, 1.0, 1.0, 1.0, 0.1, -0.1, 0.0, 0.0, 1.0, 1.0)); },
         "WARNING Mehanny::sendSelf() - damageModel 4 cannot be sent: a damage model has no record\n"},
        {[] { return static_cast<MovableObject *>(new BoucWenMaterial(5, 0.1, 100.0, 1.0, 0.5, 0.5, 1.0, 0.0, 0.0, 0.0)); },
         "WARNING BoucWenMaterial::sendSelf() - uniaxialMaterial 5 cannot be sent: it has no record\n"},
        {[] { return static_cast<MovableObject *>(new Clough(6, cloughParameters)); },
         "WARNING Clough::sendSelf() - uniaxialMaterial 6 cannot be sent: it has no record\n"},
        {[] { return static_cast<MovableObject *>(new Dodd_Restrepo(7, 60.0, 90.0, 0.01, 0.15, 29000.0, 0.05, 80.0)); },
         "WARNING Dodd_Restrepo::sendSelf() - uniaxialMaterial 7 cannot be sent: it has no record\n"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<MovableObject> object(c.make());
        SCOPED_TRACE(c.message);
        ByteChannel bytes;
        // The capture covers sendSelf alone. For recvSelf only the return code is checked, and
        // whatever it prints goes to the test output.
        testing::internal::CaptureStderr();
        EXPECT_EQ(object->sendSelf(1, bytes), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_TRUE(bytes.bytes.empty());
        EXPECT_EQ(object->recvSelf(1, bytes, broker), -1);
    }
}

// A region's lists and damping factors come with its first record, into a region that holds none.
TEST(ReturnCodeRecordTest, MeshRegionListsAndFactorsTravel) {
    FEM_ObjectBrokerAllClasses broker;
    Domain sending, receiving;
    // Both Domains get the same three one-dof nodes, at coordinates 1, 2 and 3, so the node tags
    // in the region's record mean the same on either side.
    for (Domain *d : {&sending, &receiving})
        for (int n = 1; n <= 3; n++)
            d->addNode(new Node(n, 1, 1.0 * n));
    auto *region = new MeshRegion(7);
    sending.addRegion(*region);
    // Node 2 is left out on purpose: it later shows that the factors reach only the nodes on the
    // list.
    ID nodes(2);
    nodes(0) = 1, nodes(1) = 3;
    region->setNodes(nodes);
    // The factors are binary fractions, which a double holds exactly, so the comparisons below can
    // use plain equality.
    region->setRayleighDampingFactors(0.25, 0.5, 0.0, 0.125);
    ByteChannel bytes;
    ASSERT_EQ(region->sendSelf(4, bytes), 0);

    // Tag 0 is a placeholder that the record must replace with 7. The region joins its Domain
    // before recvSelf because receiving also applies the factors to that Domain's nodes.
    auto *copy = new MeshRegion(0);
    receiving.addRegion(*copy);
    ASSERT_EQ(copy->recvSelf(4, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
    EXPECT_EQ(copy->getTag(), 7);
    ASSERT_NE(copy->getNodes(), nullptr);
    ASSERT_EQ(copy->getNodes()->Size(), 2);
    EXPECT_EQ((*copy->getNodes())(0), 1);
    EXPECT_EQ((*copy->getNodes())(1), 3);
    EXPECT_EQ(copy->getAlphaM(), 0.25);
    EXPECT_EQ(copy->getBetaK(), 0.5);
    EXPECT_EQ(copy->getBetaKc(), 0.125);
    // the factors are applied on arrival: node 3's unit mass is damped by alphaM
    Matrix unit(1, 1);
    // With mass 1 and no elements, node 3's damping is 0.25 * 1 = 0.25. Node 2 was given no mass
    // and is not in the region, so it stays at 0.
    unit(0, 0) = 1.0;
    receiving.getNode(3)->setMass(unit);
    EXPECT_EQ(receiving.getNode(3)->getDampMatrix()(0, 0), 0.25);
    EXPECT_EQ(receiving.getNode(2)->getDampMatrix()(0, 0), 0.0);

    // a second record of the same lists carries only the ID: the lists stay
    ByteChannel again;
    // The same region is sent under a new commit tag, 5 after 4, with its lists unchanged in
    // between. With four-byte ints the record is 24 bytes.
    ASSERT_EQ(region->sendSelf(5, again), 0);
    EXPECT_EQ(again.bytes.size(), 6 * sizeof(int));
}

TEST(ReturnCodeRecordTest, BadInputDiagonalToleranceIsChecked) {
    FEM_ObjectBrokerAllClasses broker;
    DiagonalDirectSolver solver(1.0e-9), received;
    ByteChannel bytes;
    ASSERT_EQ(solver.sendSelf(1, bytes), 0);
    // The whole record is one double, the tolerance, which lets the test read it with memcpy here
    // and forge one below.
    ASSERT_EQ(bytes.bytes.size(), 8u);
    double tol;
    std::memcpy(&tol, bytes.bytes.data(), 8);
    EXPECT_EQ(tol, 1.0e-9);
    EXPECT_EQ(received.recvSelf(1, bytes, broker), 0);

    // A record of the right length with a wrong value: the eight bytes of -1.0. The receive must
    // be refused because of the value, since the size matches a good record.
    ByteChannel bad;
    const double negative = -1.0;
    bad.bytes.assign(reinterpret_cast<const char *>(&negative), 8);
    testing::internal::CaptureStderr();
    EXPECT_EQ(received.recvSelf(1, bad, broker), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("DiagonalDirectSolver::recvSelf() - the received diagonal "
                                                           "tolerance -1 is not a number of zero or more"),
              std::string::npos);
}
