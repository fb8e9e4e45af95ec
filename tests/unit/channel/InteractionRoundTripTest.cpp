// Round-trip case of the shear-flexure interaction beam: a cracked, yielding wall element whose
// sections carry strips of concrete and steel and horizontal reinforcement, so that the received
// element must carry every section's materials, strip layout and strip state (the transverse strains
// each strip's next solution starts from) to give the same forces and tangent in the next trials.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/RCSectionIntegration.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/WideFlangeSectionIntegration.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Steel01.h"

namespace {

void wallNodes(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 3.0, 0.0));
}

// ten strips of a concrete and a steel fiber each, two horizontal steel fibers
FiberSection2dInt *wallSection() {
    Concrete01 concrete(1, -30e3, -0.002, -6e3, -0.006);
    Steel01 steel(1001, 420e3, 2e8, 0.01);
    Fiber *fibers[20];
    for (int j = 0; j < 10; j++) {
        const double y = -0.9 + 0.2 * j;
        fibers[2 * j] = new UniaxialFiber2d(2 * j, concrete, 0.04, y);
        fibers[2 * j + 1] = new UniaxialFiber2d(2 * j + 1, steel, 0.0004, y);
    }
    Fiber *h[2] = {new UniaxialFiber2d(0, steel, 0.0002, -0.4), new UniaxialFiber2d(1, steel, 0.0002, 0.4)};
    auto *section = new FiberSection2dInt(1, 20, fibers, 2, h, 4, 0.2, 4, 0.25, 2, 0.3);
    for (Fiber *f : fibers)
        delete f;
    for (Fiber *f : h)
        delete f;
    return section;
}

DispBeamColumn2dInt *wallElement() {
    std::unique_ptr<FiberSection2dInt> section(wallSection());
    SectionForceDeformation *secs[3] = {section.get(), section.get(), section.get()};
    LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
    return new DispBeamColumn2dInt(4, 1, 2, 3, secs, transf, 0.4, 2.5);
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(9880, "DispBeamColumn2dInt", wallNodes, 2, wallElement,
                               {{-0.0001, 0.004, 0.001}, {-0.0003, 0.012, 0.005}, {-0.0002, 0.006, 0.002}},
                               {-0.0004, 0.016, 0.006})),
};

// The section integration rules send their dimensions and counts and come back whole; a record with
// a fiber count that is negative or not finite is refused and leaves the rule as it was.
TEST(SectionIntegrationRecordTest, RulesComeBackWholeAndBadInputCountsAreRefused) {
    FEM_ObjectBrokerAllClasses broker;
    RCSectionIntegration rc(0.6, 0.4, 0.003, 0.002, 0.001, 0.05, 6, 2, 4);
    WideFlangeSectionIntegration wf(0.5, 0.01, 0.3, 0.02, 8, 3);
    RCSectionIntegration rcBack;
    WideFlangeSectionIntegration wfBack;
    SectionIntegration *sent[2] = {&rc, &wf}, *back[2] = {&rcBack, &wfBack};
    for (int k = 0; k < 2; k++) {
        ByteChannel bytes;
        ASSERT_EQ(sent[k]->sendSelf(1, bytes), 0);
        ASSERT_EQ(back[k]->recvSelf(1, bytes, broker), 0);
        const int n = sent[k]->getNumFibers(0);
        ASSERT_EQ(back[k]->getNumFibers(0), n);
        std::vector<double> y0(n), w0(n), y1(n), w1(n);
        sent[k]->getFiberLocations(n, y0.data());
        sent[k]->getFiberWeights(n, w0.data());
        back[k]->getFiberLocations(n, y1.data());
        back[k]->getFiberWeights(n, w1.data());
        EXPECT_EQ(y1, y0);
        EXPECT_EQ(w1, w0);
    }
    // RC counts at entries 5-7, wide flange at 4-5
    const struct {
        SectionIntegration *rule;
        size_t at;
        double value;
    } bad[] = {{&rcBack, 5, -1.0}, {&rcBack, 7, std::nan("")}, {&wfBack, 4, 1e12}, {&wfBack, 2, INFINITY}};
    for (const auto &c : bad) {
        const int before = c.rule->getNumFibers(0);
        ByteChannel bytes;
        ASSERT_EQ((c.rule == &rcBack ? sent[0] : sent[1])->sendSelf(1, bytes), 0);
        std::memcpy(&bytes.bytes[8 * c.at], &c.value, 8);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.rule->recvSelf(1, bytes, broker), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("::recvSelf() - "), std::string::npos);
        EXPECT_EQ(c.rule->getNumFibers(0), before);
    }
}

}  // namespace
