// The smeared-crack user routine through PlaneStressUserMaterial (fc 30, ft 3, fcu 6, eps0 0.002,
// epscu 0.006, etu 0.002, beta 0.5: E0 = 30000, ecr = 1e-4), and the crack-axis angle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../../core/AllocationCounter.h"
#include "../../../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ModelReceive.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/user/PlaneStressUserMaterial.h"
#include "material/nd/user/PlaneStressUserRoutine.h"

namespace {
const double props[7] = {30.0, 3.0, 6.0, 0.002, 0.006, 0.002, 0.5};
Vector strain3(double a, double b, double c) {
    Vector v(3);
    v(0) = a;
    v(1) = b;
    v(2) = c;
    return v;
}
}  // namespace

// T_sig sigma turns sigma into its principal values, the larger first, for every stress of the table
TEST(PlaneStressUserRoutineTest, AngleGivesTheMajorPrincipalDirection) {
    const double table[][3] = {{3.0, 1.0, 0.0}, {1.0, 3.0, 0.0}, {2.0, 2.0, 1.5}, {2.0, 2.0, -1.5},
                               {-5.0, 4.0, 2.0}, {0.0, 0.0, 1.0}, {-1.0, -1.0, 0.0}, {0.0, 0.0, 0.0}};
    for (const double *s : table) {
        const double th = majorPrincipalAngle(s);
        const double c = std::cos(th), n = std::sin(th);
        const double p1 = c * c * s[0] + n * n * s[1] + 2 * n * c * s[2];
        const double p2 = n * n * s[0] + c * c * s[1] - 2 * n * c * s[2];
        const double q = -n * c * s[0] + n * c * s[1] + (c * c - n * n) * s[2];
        EXPECT_NEAR(q, 0.0, 1e-14) << s[0] << " " << s[1] << " " << s[2];
        EXPECT_GE(p1, p2 - 1e-14);
    }
    const double zero[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(majorPrincipalAngle(zero), 0.0);
}

TEST(PlaneStressUserMaterialTest, CompressionTensionAndCracking) {
    PlaneStressUserMaterial m(1, 40, 7, props);
    const Matrix &D0 = m.getInitialTangent();
    EXPECT_NEAR(D0(0, 0), 30000.0, 1e-9);
    EXPECT_NEAR(D0(2, 2), 15000.0, 1e-9);
    EXPECT_NEAR(D0(0, 1), 0.0, 1e-12);
    // uncracked tension below ecr: elastic
    m.setTrialStrain(strain3(5e-5, 0.0, 0.0));
    EXPECT_NEAR(m.getStress()(0), 1.5, 1e-12);
    // compression at eps0: fc, the stiffness of that direction E0 / 2
    m.setTrialStrain(strain3(-0.002, 0.0, 0.0));
    EXPECT_NEAR(m.getStress()(0), -30.0, 1e-10);
    EXPECT_NEAR(m.getTangent()(0, 0), 15000.0, 1e-6);
    // (-0.001, 0, 0): -22.5, tangent (22500, 30000, 15000)
    m.setTrialStrain(strain3(-0.001, 0.0, 0.0));
    EXPECT_NEAR(m.getStress()(0), -22.5, 1e-10);
    EXPECT_NEAR(m.getTangent()(0, 0), 22500.0, 1e-6);
    EXPECT_NEAR(m.getTangent()(1, 1), 30000.0, 1e-6);
    EXPECT_NEAR(m.getTangent()(2, 2), 15000.0, 1e-6);
    // unloading from emin = -0.001 to -0.0005 gives half the envelope stress
    m.commitState();
    m.setTrialStrain(strain3(-0.0005, 0.0, 0.0));
    EXPECT_NEAR(m.getStress()(0), -11.25, 1e-10);
    // a second identical trial gives the same answer: each trial starts from the committed state
    m.setTrialStrain(strain3(-0.0005, 0.0, 0.0));
    EXPECT_NEAR(m.getStress()(0), -11.25, 1e-10);

    PlaneStressUserMaterial t(2, 40, 7, props);
    t.setTrialStrain(strain3(0.003, 0.0, 0.0));
    EXPECT_NEAR(t.getStress()(0), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.getTangent()(0, 0), 0.10000000149011612 * 30000.0);
    EXPECT_NEAR(t.getTangent()(2, 2), 7500.0, 1e-9);
    EXPECT_EQ(t.getTrialStateVariables()[16], 1.0);
    EXPECT_EQ(t.getTrialStateVariables()[27], 1.0);
    std::unique_ptr<NDMaterial> copy(t.getCopy("PlateFiber"));
    EXPECT_EQ(copy->getTag(), 2);
    EXPECT_NEAR(copy->getStress()(0), 0.0, 0.0);
    EXPECT_NEAR(copy->getTangent()(2, 2), 15000.0, 1e-9);  // a fresh state
    const Vector reload = strain3(0.001, 0.0, 0.0);
    const long before = allocationCount();
    t.setTrialStrain(reload);
    t.commitState();
    EXPECT_EQ(allocationCount() - before, 0);
}

// A received law stands at the state its record holds while its model is received: the model's
// update gives it the saved strain, and it keeps the stress and the tangent of the saved step (the
// routine at a zero increment gives another tangent); then it goes on as the sender does.
TEST(PlaneStressUserMaterialTest, ReceivedLawKeepsItsSavedStepAtTheSavedStrain) {
    PlaneStressUserMaterial sent(1, 40, 7, props);
    for (const Vector &e : {strain3(-0.001, 0.0002, 0.0003), strain3(-0.0025, 0.0004, 0.0008)}) {
        ASSERT_EQ(sent.setTrialStrain(e), 0);
        ASSERT_EQ(sent.commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(0, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(sent.getClassTag()));
    ASSERT_TRUE(received);
    ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
    ModelReceive::Scope *receiving = new ModelReceive::Scope;
    for (int twice = 0; twice < 2; twice++) {
        ASSERT_EQ(received->setTrialStrain(sent.getStrain()), 0);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(received->getStress()(i), sent.getStress()(i)) << i;
            for (int j = 0; j < 3; j++)
                EXPECT_EQ(received->getTangent()(i, j), sent.getTangent()(i, j)) << i << " " << j;
        }
    }
    delete receiving;
    const Vector next = strain3(-0.003, 0.0005, 0.0012);
    ASSERT_EQ(sent.setTrialStrain(next), 0);
    ASSERT_EQ(received->setTrialStrain(next), 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(received->getStress()(i), sent.getStress()(i)) << i;
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(received->getTangent()(i, j), sent.getTangent()(i, j)) << i << " " << j;
    }
}
