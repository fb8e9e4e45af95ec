// Round-trip cases of the first-generation multi-yield soils: each is confined in the elastic
// stage, switched to the plastic stage and sheared through several surfaces and back, so that
// the record carries moved surfaces, the confinement-scaled moduli and the dilation history.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

namespace {

using Path = std::vector<std::vector<double>>;

void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}

// isotropic confinement committed in stage 0, then stage 1
NDMaterial *confined(NDMaterial *m, double strain) {
    Vector e(6);
    for (int i = 0; i < 3; i++)
        e(i) = strain;
    m->setTrialStrain(e);
    m->commitState();
    setStage(*m, 1);
    return m;
}

// sand of 8 surfaces with contraction, dilation, liquefaction terms and a viscous-like Hv, Pv
NDMaterial *sand() {
    return confined(new PressureDependMultiYield(9401, 3, 2.0, 1.0e4, 3.0e4, 30.0, 0.1, 80.0, 0.5, 25.0, 0.1, 0.3,
                                                 0.2, 1.0, 0.5, 0.02, 8, nullptr, 0.6, 0.9, 0.02, 0.7, 101.0, 0.3,
                                                 0.2, 0.8),
                    -0.002);
}

// clay of 6 surfaces whose moduli follow the confinement found at the start of plasticity
NDMaterial *clay() {
    return confined(new PressureIndependMultiYield(9402, 3, 1.8, 6.0e3, 1.8e4, 20.0, 0.08, 15.0, 80.0, 0.5, 6),
                    -0.003);
}

// the sand under a pore fluid: confined drained in stage 0, then fluid and plasticity on, so that
// the shear path's volume change builds an excess pressure
NDMaterial *undrainedSand() {
    PressureDependMultiYield soil(9403, 3, 2.0, 1.0e4, 3.0e4, 30.0, 0.1, 80.0, 0.5, 25.0, 0.1, 0.3, 0.2, 1.0, 0.5,
                                  0.02, 8);
    auto *m = new FluidSolidPorousMaterial(9404, 3, soil, 1.0e5, 101.0);
    Vector e(6);
    for (int i = 0; i < 3; i++)
        e(i) = -0.002;
    m->setTrialStrain(e);
    m->commitState();
    setStage(soil, 1);  // the soil's row, shared with the fluid's soil copy
    setStage(*m, 1);
    return m;
}

Path shearPath(double confinement) {
    Path out;
    for (double g : {0.001, 0.003, 0.006, 0.010, 0.006, 0.0, -0.006, -0.012, -0.004})
        out.push_back({confinement, confinement, confinement, g, 0.4 * g, -0.2 * g});
    return out;
}
std::vector<double> nextShear(double confinement) {
    return {confinement * 1.05, confinement, confinement * 0.95, 0.004, 0.0015, -0.0008};
}

RoundTripEntry entries[] = {
    RoundTripEntry(ndCase(101, "PressureDependMultiYield", sand, shearPath(-0.002), nextShear(-0.002), -0.5)),
    RoundTripEntry(ndCase(100, "FluidSolidPorousMaterial", undrainedSand, shearPath(-0.0021), nextShear(-0.0021),
                          -0.5)),
    RoundTripEntry(ndCase(102, "PressureIndependMultiYield", clay, shearPath(-0.003), nextShear(-0.003), -0.5)),
};

struct Damage {
    const char *what;
    int surfaces, stage, layout;
    double active;  // written where the record keeps the committed active surface
};

}  // namespace

// A damaged header (surface count, stage, layout) or an active surface beyond the nest is refused
// with -1 and the material's message before it sizes or indexes anything; the object received
// into stays blank and refuses to send.
TEST(MultiYieldRecordRoundTripTest, BadInputDamagedRecordIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    const Damage damages[] = {{"no surfaces", 0, 1, 3, 0.0},      {"huge count", 2000000000, 1, 3, 0.0},
                              {"stage 3", 8, 3, 3, 0.0},          {"layout 1", 8, 1, 1, 0.0},
                              {"active beyond the nest", 8, 1, 3, 9.0}, {"active NaN", 8, 1, 3, std::nan("")},
                              {"active 2.5", 8, 1, 3, 2.5},       {"active -1e308", 8, 1, 3, -1.0e308}};
    struct Kind {
        int classTag;
        std::string name;
        int activeAt, size;  // where the committed active surface sits, the record length for 8 surfaces
    };
    const Kind kinds[] = {{101, "PressureDependMultiYield", 23, 118 + 16 * 8},
                          {102, "PressureIndependMultiYield", 10, 41 + 16 * 8},
                          {103, "PressureDependMultiYield02", 23, 106 + 16 * 8},
                          {10284765, "MultiYieldSurfaceClay", 10, 42 + 10 * 8}};
    for (const Kind &k : kinds) {
        for (const Damage &d : damages) {
            SCOPED_TRACE(k.name + ": " + d.what);
            ByteChannel bytes;
            ID head(5);
            head(0) = 5, head(1) = d.surfaces, head(2) = d.stage, head(3) = d.layout, head(4) = 0;
            ASSERT_EQ(bytes.sendID(0, 1, head), 0);
            Vector v(k.size);
            v(k.activeAt) = d.active;
            ASSERT_EQ(bytes.sendVector(0, 1, v), 0);
            std::unique_ptr<NDMaterial> m(broker.getNewNDMaterial(k.classTag));
            ASSERT_NE(m, nullptr);
            testing::internal::CaptureStderr();
            EXPECT_EQ(m->recvSelf(1, bytes, broker), -1);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(said.rfind(k.name + "::recvSelf -- the record", 0), 0u) << said;
            ByteChannel again;
            testing::internal::CaptureStderr();
            EXPECT_EQ(m->sendSelf(1, again), -1);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      k.name + "::sendSelf -- a blank material has nothing to send\n");
        }
    }
}

// Every object received for one material tag shares one row: a stage change on one received copy
// reaches the other, as it does for the copies of a material the model built.
TEST(MultiYieldRecordRoundTripTest, ReceivedCopiesShareTheirStage) {
    FEM_ObjectBrokerAllClasses broker;
    struct Kind {
        int classTag;
        NDMaterial *(*make)();
    };
    for (const Kind &k : {Kind{101, sand}, Kind{102, clay}}) {
        SCOPED_TRACE(k.classTag);
        std::unique_ptr<NDMaterial> sent(k.make());
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(2, bytes), 0);
        ASSERT_GE(sent->sendSelf(2, bytes), 0);
        std::unique_ptr<NDMaterial> a(broker.getNewNDMaterial(k.classTag)), b(broker.getNewNDMaterial(k.classTag));
        ASSERT_GE(a->recvSelf(2, bytes, broker), 0);
        ASSERT_GE(b->recvSelf(2, bytes, broker), 0);
        setStage(*a, 0);
        EXPECT_EQ(exactPrint(*b), exactPrint(*a));
        EXPECT_NE(exactPrint(*b), exactPrint(*sent));
    }
}

// The fluid's record is refused when its layout is damaged or its soil is of a class the broker
// cannot make: -1 and the message, the process goes on, and the empty object still refuses to send.
TEST(MultiYieldRecordRoundTripTest, BadInputFluidRecordIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    struct Case {
        const char *what;
        double layout;
        int soilClass;
        std::string message;
    };
    const Case cases[] = {
        {"layout 5", 5.0, 101, "FluidSolidPorousMaterial::recvSelf -- the record holds layout 5 and stage 1\n"},
        {"unknown soil", 3.0, 77,
         "FEM_ObjectBrokerAllClasses::getNewNDMaterial -  - no NDMaterial type exists for class tag 77\n"
         "FluidSolidPorousMaterial::recvSelf() - Broker could not create NDMaterial of class type77\n"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ByteChannel bytes;
        Vector data(10);
        data(0) = 4, data(1) = c.layout, data(2) = 1, data(3) = 1.0e5, data(9) = 101.0;
        ASSERT_EQ(bytes.sendVector(0, 1, data), 0);
        ID soil(2);
        soil(0) = c.soilClass, soil(1) = 3;
        ASSERT_EQ(bytes.sendID(0, 1, soil), 0);
        std::unique_ptr<NDMaterial> m(broker.getNewNDMaterial(100));
        ASSERT_NE(m, nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(m->recvSelf(1, bytes, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        ByteChannel again;
        testing::internal::CaptureStderr();
        EXPECT_EQ(m->sendSelf(1, again), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "WARNING FluidSolidPorousMaterial::sendSelf() - 0 failed to send its Material\n");
    }
}

// The received fluid keeps the committed excess pressure the undrained shear built, and its soil
// the committed effective stress.
TEST(MultiYieldRecordRoundTripTest, ReceivedFluidKeepsItsExcessPressure) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> sent(undrainedSand());
    for (const auto &e : shearPath(-0.0021)) {
        Vector v(6);
        for (int i = 0; i < 6; i++)
            v(i) = e[i];
        ASSERT_EQ(sent->setTrialStrain(v), 0);
        ASSERT_EQ(sent->commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_GE(sent->sendSelf(4, bytes), 0);
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(100));
    ASSERT_GE(received->recvSelf(4, bytes, broker), 0);
    auto &a = static_cast<FluidSolidPorousMaterial &>(*sent);
    auto &b = static_cast<FluidSolidPorousMaterial &>(*received);
    EXPECT_LT(a.getExcessPressure(), -1.0);
    EXPECT_EQ(b.getExcessPressure(), a.getExcessPressure());
    EXPECT_EQ(b.getStage(), 1);
    const Vector &sa = a.getSoil()->getStress();
    const Vector &sb = b.getSoil()->getStress();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(sb(i), sa(i)) << i;
}
