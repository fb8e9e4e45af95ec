// Round-trip cases of the shell sections that integrate plate-fiber materials through the
// thickness: the five-point section and the layered stack, each yielding in membrane and bending.
#include "channel/RoundTrip.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace {

// steel-like J2 with saturation and linear hardening (MPa): first yield near a strain of 1.1e-3
J2ThreeDimensional steel() { return J2ThreeDimensional(31, 1.6667e5, 7.6923e4, 250.0, 350.0, 12.0, 800.0, 0.0, 7.85e-9); }

MembranePlateFiberSection *fivePoint() {
    J2ThreeDimensional m = steel();
    return new MembranePlateFiberSection(7, 0.2, m);
}

// steel skins on an elastic core, thinner top skin: unsymmetric about the mid-surface
LayeredShellFiberSection *layered() {
    J2ThreeDimensional skin = steel();
    ElasticIsotropicThreeDimensional core(32, 3.0e4, 0.2, 2.4e-9);
    NDMaterial *mats[3] = {&skin, &core, &skin};
    const double t[3] = {0.02, 0.15, 0.01};
    return new LayeredShellFiberSection(8, 3, t, mats);
}

// membrane stretch and curvature well past first yield in the outer points, then a reversal
const std::vector<std::vector<double>> shellFiberPath = {
    {0.0008, -0.0003, 0.0004, 0.004, -0.002, 0.001, 0.0002, -0.0001},
    {0.0020, -0.0008, 0.0010, 0.012, -0.006, 0.003, 0.0005, -0.0003},
    {0.0005, 0.0002, -0.0004, -0.004, 0.002, -0.002, -0.0001, 0.0002}};
const std::vector<double> shellFiberNext = {-0.0012, 0.0006, -0.0009, -0.010, 0.005, -0.003, -0.0004, 0.0003};

RoundTripEntry entries[] = {
    RoundTripEntry(sectionCase(15, "MembranePlateFiberSection", [] { return fivePoint(); }, shellFiberPath,
                               shellFiberNext)),
    RoundTripEntry(sectionCase(36, "LayeredShellFiberSection", [] { return layered(); }, shellFiberPath,
                               shellFiberNext)),
};

void strainThrough(SectionForceDeformation &s) {
    for (const auto &e : shellFiberPath) {
        Vector v(8);
        for (int i = 0; i < 8; i++)
            v(i) = e[i];
        s.setTrialSectionDeformation(v);
        s.commitState();
    }
}

Vector nextTrial() {
    Vector v(8);
    for (int i = 0; i < 8; i++)
        v(i) = shellFiberNext[i];
    return v;
}

// Makes the materials of the record's first class tag only; the others fail.
class OnlyFirstKind : public FEM_ObjectBrokerAllClasses {
  public:
    explicit OnlyFirstKind(int tag) : allowed(tag) {}
    NDMaterial *getNewNDMaterial(int classTag) override {
        return classTag == allowed ? FEM_ObjectBrokerAllClasses::getNewNDMaterial(classTag) : nullptr;
    }
    int allowed;
};

}  // namespace

// A section that already holds materials of another kind (elastic points and layers, another
// thickness, another layer count) takes the record: its materials are replaced and it continues
// as the sent section.
TEST(ShellFiberSectionRoundTripTest, ReceivedIntoASectionOfOtherMaterials) {
    FEM_ObjectBrokerAllClasses broker;
    ElasticIsotropicThreeDimensional elastic(40, 2.0e5, 0.3, 0.0);
    NDMaterial *four[4] = {&elastic, &elastic, &elastic, &elastic};
    const double t4[4] = {0.1, 0.1, 0.1, 0.1};
    struct Case {
        const char *name;
        std::unique_ptr<SectionForceDeformation> sent, holder;
    };
    Case cases[2];
    cases[0] = {"five-point", std::unique_ptr<SectionForceDeformation>(fivePoint()),
                std::make_unique<MembranePlateFiberSection>(3, 0.5, elastic)};
    cases[1] = {"layered", std::unique_ptr<SectionForceDeformation>(layered()),
                std::make_unique<LayeredShellFiberSection>(3, 4, t4, four)};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        strainThrough(*c.sent);
        ByteChannel bytes;
        ASSERT_GE(c.sent->sendSelf(3, bytes), 0);
        ASSERT_GE(c.holder->recvSelf(3, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        EXPECT_EQ(exactPrint(*c.holder), exactPrint(*c.sent));
        const Vector e = nextTrial();
        ASSERT_EQ(c.sent->setTrialSectionDeformation(e), 0);
        ASSERT_EQ(c.holder->setTrialSectionDeformation(e), 0);
        const Vector expected = c.sent->getStressResultant();
        const Vector got = c.holder->getStressResultant();
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(got(i), expected(i)) << i;
    }
}

// A record naming a material the broker cannot make fails the receive with the section's message
// and -1; the section never ends the process and, left short of materials, refuses to send.
TEST(ShellFiberSectionRoundTripTest, BadInputUnknownMaterialFailsTheReceive) {
    FEM_ObjectBroker makesNothing;
    OnlyFirstKind onlyJ2(3010);
    struct Case {
        const char *name;
        std::unique_ptr<SectionForceDeformation> sent, empty;
        FEM_ObjectBroker *broker;
        std::string recvMessage, sendMessage;
    };
    Case cases[3];
    // 2001 is the plate-fiber wrapper the elastic core gets
    cases[0] = {"five-point", std::unique_ptr<SectionForceDeformation>(fivePoint()),
                std::make_unique<MembranePlateFiberSection>(), &makesNothing,
                "MembranePlateFiberSection::recvSelf() - Broker could not create NDMaterial of class type 3010\n",
                "WARNING MembranePlateFiberSection::sendSelf() - 7 failed to send its Material\n"};
    cases[1] = {"layered", std::unique_ptr<SectionForceDeformation>(layered()),
                std::make_unique<LayeredShellFiberSection>(), &onlyJ2, "", ""};
    cases[2] = {"layered, none", std::unique_ptr<SectionForceDeformation>(layered()),
                std::make_unique<LayeredShellFiberSection>(), &makesNothing,
                "LayeredShellFiberSection::recvSelf() - Broker could not create NDMaterial of class type3010\n",
                "WARNING LayeredShellFiberSection::sendSelf() - 8 failed to send its Material\n"};
    ElasticIsotropicThreeDimensional probe(1, 1.0, 0.2, 0.0);
    std::unique_ptr<NDMaterial> coreCopy(static_cast<NDMaterial &>(probe).getCopy("PlateFiber"));
    ASSERT_NE(coreCopy, nullptr);
    const int coreClass = coreCopy->getClassTag();
    cases[1].recvMessage = "LayeredShellFiberSection::recvSelf() - Broker could not create NDMaterial of class type" +
                           std::to_string(coreClass) + "\n";
    cases[1].sendMessage = "WARNING LayeredShellFiberSection::sendSelf() - 8 failed to send its Material\n";
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        ByteChannel bytes;
        ASSERT_GE(c.sent->sendSelf(1, bytes), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.empty->recvSelf(1, bytes, *c.broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.recvMessage);
        ByteChannel again;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.empty->sendSelf(1, again), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.sendMessage);
        EXPECT_TRUE(again.bytes.empty());
    }
}

// A layer count outside any stack (a damaged record) is refused before it sizes anything, and the
// section keeps its layers.
TEST(ShellFiberSectionRoundTripTest, BadInputDamagedLayerCountIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<LayeredShellFiberSection> holder(layered());
    const std::string before = exactPrint(*holder);
    for (int count : {-1, 2000000000}) {
        SCOPED_TRACE(count);
        ID head(3);
        head(0) = 8, head(1) = count, head(2) = 0;
        ByteChannel bytes;
        ASSERT_EQ(bytes.sendID(0, 1, head), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(holder->recvSelf(1, bytes, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "WARNING LayeredShellFiberSection::recvSelf() - 8 failed to receive data\n");
        EXPECT_EQ(holder->getLayerCount(), 3);
        EXPECT_EQ(exactPrint(*holder), before);
    }
}
