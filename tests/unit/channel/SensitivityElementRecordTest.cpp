// Damaged records of the sensitivity elements: every cut of a sent record, and a tag that is no
// integer, make the broker's empty form refuse the receive instead of reading past the bytes or
// converting garbage.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Vector.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "material/nd/J2Plasticity.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Steel01.h"

namespace {

Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

Element *beam2d() {
    Steel01 steel(1, 60.0, 29000.0, 0.02);
    UniaxialFiber2d f[2] = {{1, steel, 50.0, -5.0}, {2, steel, 50.0, 5.0}};
    Fiber *fibers[2] = {&f[0], &f[1]};
    FiberSection2d section(1, 2, fibers);
    SectionForceDeformation *sections[3] = {&section, &section, &section};
    LinearCrdTransf2d transf(1, values({0.0, 0.0}), values({0.0, 0.0}));
    LobattoBeamIntegration rule;
    auto *e = new DispBeamColumn2dWithSensitivity(5, 1, 2, 3, sections, rule, transf, 0.01);
    e->setRayleighDampingFactors(0.1, 0.002, 0.0, 0.0);
    return e;
}

Element *beam3d() {
    Steel01 steel(1, 60.0, 29000.0, 0.02);
    UniaxialFiber3d f[2] = {{1, steel, 50.0, values({-5.0, 0.0})}, {2, steel, 50.0, values({5.0, 0.0})}};
    Fiber *fibers[2] = {&f[0], &f[1]};
    FiberSection3d section(1, 2, fibers);
    SectionForceDeformation *sections[3] = {&section, &section, &section};
    LinearCrdTransf3d transf(1, values({0.0, 0.0, 1.0}), values({0.0, 0.0, 0.0}), values({0.0, 0.0, 0.0}));
    LobattoBeamIntegration rule;
    return new DispBeamColumn3dWithSensitivity(6, 1, 2, 3, sections, rule, transf, 0.01);
}

J2Plasticity steel() { return J2Plasticity(3, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9); }

Element *quad() {
    J2Plasticity m = steel();
    return new FourNodeQuadWithSensitivity(7, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 3.0, 2.0e-9, 1.5, -9.81);
}

Element *brick() {
    J2Plasticity m = steel();
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    return new BbarBrickWithSensitivity(8, tags, m, 0.5, -2.0, -9.81);
}

// the class as its messages name it, and the name it gives itself
struct Case {
    const char *name;
    const char *typeName;
    std::function<Element *()> make;
};
const Case cases[] = {{"DispBeamColumn2dWithSensitivity", "UnknownMovableObject", beam2d},
                      {"DispBeamColumn3dWithSensitivity", "DispBeamColumn3d", beam3d},
                      {"FourNodeQuadWithSensitivity", "FourNodeQuadWithSensitivity", quad},
                      {"BbarBrickWithSensitivity", "UnknownMovableObject", brick}};

}  // namespace

// Each record received whole into the broker's empty form takes all its bytes; cut anywhere short
// of its end (at every 4-byte boundary, where IDs and doubles start) it fails with a negative result
// and leaves an element that can be deleted.
TEST(SensitivityElementRecordTest, BadInputShortRecordsFailTheReceive) {
    FEM_ObjectBrokerAllClasses broker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Element> sent(c.make());
        ByteChannel whole;
        ASSERT_EQ(sent->sendSelf(2, whole), 0);
        {
            std::unique_ptr<Element> received(broker.getNewElement(sent->getClassTag()));
            ASSERT_NE(received, nullptr);
            EXPECT_STREQ(received->classTypeName(), c.typeName);
            ASSERT_EQ(received->recvSelf(2, whole, broker), 0);
            EXPECT_EQ(whole.readPosition, whole.bytes.size());
            EXPECT_EQ(received->getTag(), sent->getTag());
        }
        testing::internal::CaptureStderr();
        for (size_t cut = 0; cut < whole.bytes.size(); cut += 4) {
            ByteChannel shortRecord;
            shortRecord.bytes = whole.bytes.substr(0, cut);
            std::unique_ptr<Element> received(broker.getNewElement(sent->getClassTag()));
            ASSERT_NE(received, nullptr);
            EXPECT_LT(received->recvSelf(2, shortRecord, broker), 0) << "cut at " << cut;
        }
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find(std::string(c.name) + "::recvSelf()"), std::string::npos);
    }
}

// The quad's tag travels as a double: a NaN or one beyond the int range is a damaged record.
TEST(SensitivityElementRecordTest, BadInputQuadTagThatIsNoInteger) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Element> sent(quad());
    ByteChannel whole;
    ASSERT_EQ(sent->sendSelf(2, whole), 0);
    for (double tag : {std::numeric_limits<double>::quiet_NaN(), 1.0e12, -3.0e9}) {
        SCOPED_TRACE(tag);
        ByteChannel damaged;
        damaged.bytes = whole.bytes;
        memcpy(&damaged.bytes[0], &tag, sizeof tag);
        std::unique_ptr<Element> received(broker.getNewElement(sent->getClassTag()));
        testing::internal::CaptureStderr();
        EXPECT_LT(received->recvSelf(2, damaged, broker), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "WARNING FourNodeQuadWithSensitivity::recvSelf() - failed to receive Vector\n");
    }
}
