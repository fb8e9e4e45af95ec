// The plane-stress user material and its concrete routine: the virgin answer, reverts, records and
// the handling of the properties' signs (fc 30, ft 3, fcu 6, eps0 0.002, epscu 0.006, etu 0.002,
// beta 0.5: E0 = 2 fc / eps0 = 30000).
#include <gtest/gtest.h>

#include <memory>

#include "../../../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/user/PlaneStressUserMaterial.h"

namespace {
const double props[7] = {30.0, 3.0, 6.0, 0.002, 0.006, 0.002, 0.5};
Vector strain3(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}
}  // namespace

// A zero strain from the virgin state: zero stress and E0 diag(1, 1, 0.5); a revert leaves the trial
// as it is; a received material has the sender's committed state and the initial tangent of the
// properties.
TEST(PlaneStressUserCases, VirginStateRevertAndRecord) {
    PlaneStressUserMaterial m(1, 40, 7, props);
    ASSERT_EQ(m.setTrialStrain(strain3(0.0, 0.0, 0.0)), 0);
    const double diag[3] = {30000.0, 30000.0, 15000.0};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(m.getStress()(i), 0.0);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(m.getTangent()(i, j), i == j ? diag[i] : 0.0, 1e-9) << i << j;
    }
    ASSERT_EQ(m.setTrialStrain(strain3(-0.001, 0.0002, 0.0)), 0);
    const Vector trial(m.getStress());
    ASSERT_EQ(m.revertToLastCommit(), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(m.getStress()(i), trial(i));
    EXPECT_EQ(m.getStrain()(0), -0.001);

    m.commitState();
    ByteChannel c;
    ASSERT_EQ(m.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(6004));
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->recvSelf(0, c, broker), 0);
    EXPECT_EQ(got->getTag(), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(got->getInitialTangent()(i, i), diag[i], 1e-9) << i;
    const Vector next = strain3(-0.0015, 0.0003, 0.0001);
    m.setTrialStrain(next);
    got->setTrialStrain(next);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(got->getStress()(i), m.getStress()(i)) << i;
}

// Signs of the strength and strain properties are ignored, and a retention factor beta of 0 or
// below acts as 1: the shear stiffness after cracking is then 0.5 E0 = 15000.
TEST(PlaneStressUserCases, PropertySignsAndTheRetentionFactor) {
    const double negative[7] = {-30.0, -3.0, -6.0, -0.002, -0.006, -0.002, 0.5};
    PlaneStressUserMaterial a(1, 40, 7, props), b(2, 40, 7, negative);
    for (const Vector &e : {strain3(-0.001, 0.0, 0.0), strain3(0.003, 0.0, 0.0)}) {
        a.setTrialStrain(e);
        b.setTrialStrain(e);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(a.getStress()(i), b.getStress()(i)) << i;
            EXPECT_EQ(a.getTangent()(i, i), b.getTangent()(i, i)) << i;
        }
    }
    for (double beta : {0.0, -0.0, -1.0e-30, -0.5}) {
        const double p[7] = {30.0, 3.0, 6.0, 0.002, 0.006, 0.002, beta};
        PlaneStressUserMaterial c(3, 40, 7, p);
        ASSERT_EQ(c.setTrialStrain(strain3(0.003, 0.0, 0.0)), 0);  // cracked in direction 1
        EXPECT_NEAR(c.getTangent()(2, 2), 15000.0, 1e-9) << beta;
    }
}
