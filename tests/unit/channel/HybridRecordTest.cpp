// Records of the hybrid elements. Those served by an outside experimental-control program are
// received into an element as it stands (the object broker makes none), which takes every value of
// the record and refuses a record of another shape; a save refuses a model that holds one. The copy
// of another element has no state of its own and travels whole, to a database too.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/ActuatorCorot.h"
#include "element/hybrid/Adapter.h"
#include "element/hybrid/GenericCopy.h"

namespace {

ID ids(std::initializer_list<int> v) {
    ID out(static_cast<int>(v.size()));
    int i = 0;
    for (int x : v)
        out(i++) = x;
    return out;
}

Adapter *adapter(int tag, double k, int port, bool mass, int dofOfNode2 = 1) {
    Matrix kb(3, 3), mb(3, 3);
    for (int i = 0; i < 3; i++)
        kb(i, i) = k * (i + 1), mb(i, i) = 0.1 * k;
    std::vector<ID> lists = {ids({0, 1}), ids({dofOfNode2})};
    return new Adapter(tag, ids({3, 4}), lists, kb, port, mass ? &mb : nullptr);
}

std::string record(MovableObject &m) {
    ByteChannel bytes;
    EXPECT_EQ(m.sendSelf(1, bytes), 0);
    return bytes.bytes;
}

// three nodes: the node list has the size of the record's head, and needs a key of its own
RoundTripEntry copyCase(storedCase(
    "element", 2104, "GenericCopy", [] { return static_cast<MovableObject *>(new GenericCopy(7, ids({3, 4, 5}), 2)); },
    [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewElement(2104)); }, exactPrint,
    [](MovableObject &sent, MovableObject &received) {
        const ID &nodes = static_cast<GenericCopy &>(received).getNodeTags();
        ASSERT_EQ(nodes.Size(), 3);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(nodes(i), static_cast<GenericCopy &>(sent).getNodeTags()(i));
    }));

}  // namespace

TEST(HybridRecordTest, AdapterTakesItsRecordAndBadInputShapesAreRefused) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Adapter> sent(adapter(7, 2.0e4, 8090, true, 2));
    const std::string good = record(*sent);
    std::unique_ptr<Adapter> into(adapter(9, 1.0, 8091, true));
    ByteChannel bytes;
    bytes.bytes = good;
    ASSERT_EQ(into->recvSelf(1, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, good.size());
    EXPECT_EQ(record(*into), good);  // tag, port, node tags, DOF lists, kb and mb all came
    EXPECT_EQ(into->getTag(), 7);

    // another shape: no mass matrix where the element has one, three DOFs at a node, three nodes
    Matrix kb(3, 3);
    std::unique_ptr<Adapter> noMass(adapter(5, 3.0, 1, false));
    std::unique_ptr<Adapter> wider(new Adapter(5, ids({3, 4}), {ids({0, 1, 2}), ids({0})}, Matrix(4, 4), 1, nullptr));
    for (Adapter *other : {noMass.get(), wider.get()}) {
        std::unique_ptr<Adapter> kept(adapter(9, 1.0, 8091, true));
        const std::string before = record(*kept);
        ByteChannel bad;
        bad.bytes = record(*other);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kept->recvSelf(1, bad, broker), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Adapter::recvSelf() - element 9"), std::string::npos);
        EXPECT_EQ(record(*kept), before);
    }
}

TEST(HybridRecordTest, ActuatorsTakeTheirRecordAndBadInputIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    Actuator sent(7, 2, 3, 4, 5.0e5, 8090, 1.5);
    ActuatorCorot sentCorot(8, 3, 3, 4, 6.0e5, 8092, 0.5);
    Actuator into(9, 2, 1, 2, 1.0, 1, 0.0);
    ActuatorCorot intoCorot(10, 3, 1, 2, 1.0, 1, 0.0);
    for (auto pair : {std::make_pair<Actuator *, Actuator *>(&sent, &into),
                      std::make_pair<Actuator *, Actuator *>(&sentCorot, &intoCorot)}) {
        const std::string good = record(*pair.first);
        ByteChannel bytes;
        bytes.bytes = good;
        ASSERT_EQ(pair.second->recvSelf(1, bytes, broker), 0);
        EXPECT_EQ(record(*pair.second), good);
    }
    // a dimension of 4 and a tag that is not an integer
    for (std::pair<size_t, double> change : {std::make_pair(size_t(1), 4.0), std::make_pair(size_t(0), 2.5)}) {
        Actuator kept(11, 2, 1, 2, 1.0, 1, 0.0);
        const std::string before = record(kept);
        ByteChannel bad;
        bad.bytes = record(sent);
        std::memcpy(&bad.bytes[8 * change.first], &change.second, 8);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kept.recvSelf(1, bad, broker), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Actuator::recvSelf() - element 11"), std::string::npos);
        EXPECT_EQ(record(kept), before);
    }
}
