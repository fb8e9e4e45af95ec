#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/MatParameter.h"
#include "domain/MaterialStageParameter.h"
#include "domain/Node.h"
#include "element/solid/FourNodeQuad.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

namespace {

// The bytes a parameter's record puts on a socket: equal bytes mean equal tag, material tag and name.
std::string recordBytes(MovableObject &m) {
    ByteChannel bytes;
    EXPECT_EQ(m.sendSelf(3, bytes), 0);
    return bytes.bytes;
}

void sameRecord(MovableObject &sent, MovableObject &received) {
    EXPECT_EQ(recordBytes(received), recordBytes(sent));
}

static RoundTripEntry parameterCases[] = {
    RoundTripEntry(storedCase(
        "parameter", 2, "MaterialStageParameter", [] { return static_cast<MovableObject *>(new MaterialStageParameter(7, 12)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getParameter(2)); }, exactPrint, sameRecord)),
    // the file datastore takes no messages, so the named form travels through the byte channel
    RoundTripEntry(byteChannelCase(
        "parameter", 3, "MatParameter", [] { return static_cast<MovableObject *>(new MatParameter(4, 9, "shearModulus")); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getParameter(3)); },
        [](MovableObject &sent, MovableObject &received) { EXPECT_EQ(exactPrint(received), exactPrint(sent)); })),
};

ID idAt(const std::string &bytes, size_t offset, int n) {
    ID id(n);
    std::memcpy(&id(0), bytes.data() + offset, 4 * static_cast<size_t>(n));
    return id;
}

}  // namespace

// The wire layout: MaterialStageParameter is an ID (tag, material tag); MatParameter an ID (tag,
// material tag, name length) and then the name with its terminating zero, and no message without
// a name.
TEST(ParameterRoundTripTest, RecordLayouts) {
    MaterialStageParameter stage(7, 12);
    std::string b = recordBytes(stage);
    ASSERT_EQ(b.size(), 8u);
    ID s = idAt(b, 0, 2);
    EXPECT_EQ(s(0), 7);
    EXPECT_EQ(s(1), 12);

    MatParameter named(5, 3, "E");
    b = recordBytes(named);
    ASSERT_EQ(b.size(), 12u + 2u);
    ID m = idAt(b, 0, 3);
    EXPECT_EQ(m(0), 5);
    EXPECT_EQ(m(1), 3);
    EXPECT_EQ(m(2), 1);
    EXPECT_EQ(b.substr(12), std::string("E\0", 2));

    MatParameter unnamed(6, 2, nullptr);
    b = recordBytes(unnamed);
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(idAt(b, 0, 3)(2), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Parameter> back(broker.getParameter(3));
    ByteChannel in;
    in.bytes = b;
    ASSERT_EQ(back->recvSelf(3, in, broker), 0);
    EXPECT_EQ(back->getTag(), 6);
    EXPECT_EQ(recordBytes(*back), b);
}

// Each parameter record goes under the parameter's own database tag and the commit tag, so that two
// parameters of one save never write one key. A named MatParameter cannot go into the file
// datastore, which takes no messages: the save fails instead of storing a parameter without its name.
TEST(ParameterRoundTripTest, FileStoreKeysAndTheNamedRefusal) {
    char pattern[] = "/tmp/tremvale-params-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = std::string(pattern) + "/db";
    FEM_ObjectBrokerAllClasses broker;
    Domain domain;
    int dbTags[2];
    {
        FileDatastore store(base.c_str(), domain, broker);
        MaterialStageParameter a(1, 10), b(2, 20);
        a.setDbTag(store.getDbTag());
        b.setDbTag(store.getDbTag());
        dbTags[0] = a.getDbTag();
        dbTags[1] = b.getDbTag();
        ASSERT_EQ(a.sendSelf(4, store), 0);
        ASSERT_EQ(b.sendSelf(4, store), 0);
        MatParameter named(3, 10, "E");
        named.setDbTag(store.getDbTag());
        testing::internal::CaptureStderr();
        EXPECT_EQ(named.sendSelf(4, store), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("FileDatastore::sendMsg() - not yet implemented\n"), std::string::npos) << err;
        EXPECT_NE(err.find("MatParameter::sendSelf - failed to send the parameter name\n"), std::string::npos);
        ASSERT_EQ(store.sendID(store.getDbTag(), 5, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    for (int i : {0, 1}) {
        std::unique_ptr<Parameter> p(broker.getParameter(2));
        p->setDbTag(dbTags[i]);
        ASSERT_EQ(p->recvSelf(4, reread, broker), 0);
        EXPECT_EQ(p->getTag(), i + 1);
        ByteChannel out;
        ASSERT_EQ(p->sendSelf(0, out), 0);
        EXPECT_EQ(idAt(out.bytes, 0, 2)(1), 10 * (i + 1));
    }
    std::string cmd = std::string("rm -rf '") + pattern + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
}

namespace {
// the x forces on the top nodes of a unit quad whose top is moved by ux: the shear stress times the width
double topShear(Domain &d, double ux) {
    Vector u(2);
    u(0) = ux;
    for (int n : {3, 4})
        d.getNode(n)->setTrialDisp(u);
    Element *quad = d.getElement(1);
    EXPECT_EQ(quad->update(), 0);
    const Vector &f = quad->getResistingForce();
    double shear = f(4) + f(6);
    quad->revertToLastCommit();
    return shear;
}
}  // namespace

// A stage parameter rebuilt by a restore finds the rebuilt clay through the Domain (one target per
// Gauss point), and an integer update through it switches every copy: in simple shear to gamma 0.05
// from rest the plastic clay stays below its strength 2c/sqrt(3), the elastic one carries G gamma.
TEST(ParameterRoundTripTest, RestoredStageParameterReachesRestoredMaterials) {
    char pattern[] = "/tmp/tremvale-params-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = std::string(pattern) + "/db";
    FEM_ObjectBrokerAllClasses broker;
    Domain live;
    live.addNode(new Node(1, 2, 0.0, 0.0));
    live.addNode(new Node(2, 2, 1.0, 0.0));
    live.addNode(new Node(3, 2, 1.0, 1.0));
    live.addNode(new Node(4, 2, 0.0, 1.0));
    PressureIndependMultiYield clay(1, 2, 0.0, 1000.0, 3000.0, 10.0, 0.05, 0.0, 100.0, 0.0, 5);
    live.addElement(new FourNodeQuad(1, 1, 2, 3, 4, clay, "PlaneStrain", 1.0));
    ASSERT_TRUE(live.addParameter(new MaterialStageParameter(1, 1)));
    ASSERT_EQ(live.getParameter(1)->getNumTargets(), 4);
    ASSERT_EQ(live.updateParameter(1, 1), 0);
    {
        FileDatastore store(base.c_str(), live, broker);
        ASSERT_EQ(store.commitState(1), 1);
    }
    FileDatastore reader(base.c_str(), live, broker);
    ASSERT_EQ(reader.restoreState(1), 0);
    Parameter *restored = live.getParameter(1);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getClassTag(), 2);
    EXPECT_EQ(restored->getNumTargets(), 4);

    const double strength = 2.0 * 10.0 / std::sqrt(3.0);
    const double plastic = topShear(live, 0.05);
    EXPECT_GT(plastic, 0.5 * strength);
    EXPECT_LE(plastic, strength * (1.0 + 1e-9));
    ASSERT_EQ(live.updateParameter(1, 0), 0);
    EXPECT_NEAR(topShear(live, 0.05), 1000.0 * 0.05, 1e-9);
    ASSERT_EQ(live.updateParameter(1, 1), 0);
    EXPECT_DOUBLE_EQ(topShear(live, 0.05), plastic);
    std::string cmd = std::string("rm -rf '") + pattern + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
}

// Parameters are added without a change of structure. Each save holds the parameters of its
// moment, under its own list: commits saved before and after an addition restore with one and two
// parameters, in another Domain and as a rollback of the live one.
TEST(ParameterRoundTripTest, EachSaveKeepsItsOwnParameterList) {
    char pattern[] = "/tmp/tremvale-params-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = std::string(pattern) + "/db";
    FEM_ObjectBrokerAllClasses broker;
    Domain live;
    live.addNode(new Node(1, 2, 0.0, 0.0));
    testing::internal::CaptureStderr();  // no element answers: the stage parameters warn
    ASSERT_TRUE(live.addParameter(new MaterialStageParameter(1, 5)));
    FileDatastore store(base.c_str(), live, broker);
    ASSERT_EQ(store.commitState(1), 1);
    ASSERT_TRUE(live.addParameter(new MatParameter(2, 5, nullptr)));
    ASSERT_EQ(store.commitState(2), 2);
    {
        Domain other;
        FileDatastore reader(base.c_str(), other, broker);
        for (int commit : {1, 2, 1}) {
            ASSERT_EQ(reader.restoreState(commit), 0) << commit;
            EXPECT_EQ(other.getNumParameters(), commit);
        }
        ASSERT_NE(other.getParameter(1), nullptr);
        EXPECT_EQ(other.getParameter(1)->getClassTag(), 2);
    }
    ASSERT_EQ(store.restoreState(1), 0);
    EXPECT_EQ(live.getNumParameters(), 1);
    EXPECT_EQ(live.getParameter(2), nullptr);
    ASSERT_EQ(store.restoreState(2), 0);
    EXPECT_EQ(live.getNumParameters(), 2);
    ASSERT_NE(live.getParameter(2), nullptr);
    EXPECT_EQ(live.getParameter(2)->getClassTag(), 3);
    testing::internal::GetCapturedStderr();
    std::string cmd = std::string("rm -rf '") + pattern + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
}

// A damaged record fails the receive with a message and leaves the parameter as it was: a length
// that is negative or beyond any name, a name cut short, a name without its terminating zero.
TEST(ParameterRoundTripTest, BadInputDamagedMatParameterRecords) {
    struct Case {
        const char *what;
        int length;
        std::string name;
        const char *message;
    };
    const Case cases[] = {
        {"negative length", -1, "", "MatParameter::recvSelf - received name length -1 is not possible\n"},
        {"absurd length", (1 << 20) + 1, "", "MatParameter::recvSelf - received name length 1048577 is not possible\n"},
        {"short message", 5, std::string("ab\0", 3), "MatParameter::recvSelf - failed to receive the parameter name\n"},
        {"no terminating zero", 2, "abc",
         "MatParameter::recvSelf - received parameter name is not a text of length 2\n"},
        {"zero inside", 3, std::string("a\0c\0", 4),
         "MatParameter::recvSelf - received parameter name is not a text of length 3\n"},
    };
    FEM_ObjectBrokerAllClasses broker;
    MatParameter target(8, 4, "G");
    const std::string before = recordBytes(target);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ByteChannel in;
        ID head(3);
        head(0) = 99;
        head(1) = 98;
        head(2) = c.length;
        in.bytes.assign(reinterpret_cast<const char *>(&head(0)), 12);
        in.bytes += c.name;
        testing::internal::CaptureStderr();
        EXPECT_EQ(target.recvSelf(1, in, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(recordBytes(target), before);
    }
    // and an ID cut short
    ByteChannel shortID;
    shortID.bytes.assign(4, '\0');
    MaterialStageParameter stage(3, 4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(stage.recvSelf(1, shortID, broker), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MaterialStageParameter::recvSelf - failed to receive ID\n");
    EXPECT_EQ(target.recvSelf(1, shortID, broker), -1);
}
