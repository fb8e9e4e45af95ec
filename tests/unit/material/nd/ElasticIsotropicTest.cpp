// Elastic isotropic layouts and the reductions around its three-dimensional form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/PlaneStrainMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"

namespace {

TEST(ElasticIsotropicTest, LayoutMatrices) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    struct Case {
        const char *type;
        int order;
        double d00, d01, shear;
    } cases[] = {{"PlaneStrain", 3, 240.0, 80.0, 80.0},
                 {"ThreeDimensional", 6, 240.0, 80.0, 80.0},
                 {"3D", 6, 240.0, 80.0, 80.0},
                 {"PlaneStress", 3, 200.0 / (1 - 0.0625), 0.25 * 200.0 / (1 - 0.0625), 80.0},
                 {"BeamFiber", 3, 200.0, 0.0, 80.0}};
    for (const Case &c : cases) {
        std::unique_ptr<NDMaterial> m(proto.getCopy(c.type));
        ASSERT_NE(m, nullptr) << c.type;
        ASSERT_EQ(m->getOrder(), c.order) << c.type;
        const Matrix &D = m->getTangent();
        EXPECT_NEAR(D(0, 0), c.d00, 1e-9) << c.type;
        EXPECT_NEAR(D(0, 1), c.d01, 1e-9) << c.type;
        EXPECT_NEAR(D(c.order - 1, c.order - 1), c.shear, 1e-9) << c.type;
    }
    EXPECT_EQ(proto.getCopy("planestrain"), nullptr);
}

// The layouts whose tangent is D(E, v) give a tangent revision: the same through trial strains and
// commits, another after E or v changed (through a parameter or a received record) and for every
// copy; a trial strain set again changes nothing. The stress and tangent after a change are those of
// a fresh material with the new constants, to the bit (what is formed from E and v is formed again).
TEST(ElasticIsotropicTest, TangentRevisionFollowsTheConstants) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    for (const char *type : {"PlaneStrain", "PlaneStress", "ThreeDimensional", "AxiSymmetric"}) {
        SCOPED_TRACE(type);
        std::unique_ptr<NDMaterial> m(proto.getCopy(type)), twin(proto.getCopy(type));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->stateFollowsStrain());
        const long r0 = m->constantsRevision();
        ASSERT_GE(r0, 0);
        EXPECT_NE(twin->constantsRevision(), r0);
        const int n = m->getOrder();
        Vector e(n);
        for (int i = 0; i < n; i++)
            e(i) = 1e-3 * (i + 1) * (i % 2 == 0 ? 1.0 : -0.7);
        ASSERT_EQ(m->setTrialStrain(e), 0);
        const Vector once(m->getStress());
        ASSERT_EQ(m->commitState(), 0);
        ASSERT_EQ(m->setTrialStrain(e), 0);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(m->getStress()(i), once(i));
        EXPECT_EQ(m->constantsRevision(), r0);

        // E = 300 through the parameter, then v = 0.2 through a received record of that material
        Information modulus;
        modulus.theDouble = 300.0;
        ASSERT_EQ(m->updateParameter(1, modulus), 0);
        const long r1 = m->constantsRevision();
        EXPECT_NE(r1, r0);
        ElasticIsotropicMaterial stiffer(1, 300.0, 0.25, 0.0), other(1, 300.0, 0.2, 0.0);
        for (ElasticIsotropicMaterial *expected : {&stiffer, &other}) {
            if (expected == &other) {
                std::unique_ptr<NDMaterial> source(other.getCopy(type));
                source->setTrialStrain(e);
                source->commitState();
                ByteChannel bytes;
                FEM_ObjectBrokerAllClasses broker;
                ASSERT_GE(source->sendSelf(0, bytes), 0);
                ASSERT_GE(m->recvSelf(0, bytes, broker), 0);
                EXPECT_NE(m->constantsRevision(), r1);
                ASSERT_EQ(m->setTrialStrain(e), 0);
            }
            std::unique_ptr<NDMaterial> fresh(expected->getCopy(type));
            ASSERT_EQ(fresh->setTrialStrain(e), 0);
            const Vector s(fresh->getStress());
            const Matrix D(fresh->getTangent());
            for (int i = 0; i < n; i++)
                EXPECT_EQ(m->getStress()(i), s(i)) << "stress " << i;
            const Matrix &Dm = m->getTangent();
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n; j++)
                    EXPECT_EQ(Dm(i, j), D(i, j)) << "tangent " << i << " " << j;
        }
    }
    // a material whose tangent and state follow its strain history gives neither
    J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    EXPECT_LT(steel.constantsRevision(), 0);
    EXPECT_FALSE(steel.stateFollowsStrain());
}

// The generic reductions around the 3-D law reproduce the closed-form layouts.
TEST(ElasticIsotropicTest, ReductionsOfTheThreeDimensionalLaw) {
    const double E = 200.0, nu = 0.25;
    ElasticIsotropicMaterial proto(1, E, nu, 0.0);
    PlaneStressMaterial ps(2, proto);
    Vector e(3);
    e(0) = 0.001, e(1) = 0.0004, e(2) = 0.002;
    ASSERT_EQ(ps.setTrialStrain(e), 0);
    double d = E / (1 - nu * nu);
    EXPECT_NEAR(ps.getStress()(0), d * (e(0) + nu * e(1)), 1e-12);
    EXPECT_NEAR(ps.getStress()(2), d * (1 - nu) / 2 * e(2), 1e-12);
    EXPECT_NEAR(ps.getCondensedStrain(0), -nu / (1 - nu) * (e(0) + e(1)), 1e-14);
    EXPECT_NEAR(ps.getTangent()(0, 1), nu * d, 1e-9);
    EXPECT_NEAR(ps.getInitialTangent()(1, 1), d, 1e-9);

    PlaneStrainMaterial pe(3, proto);
    pe.setTrialStrain(e);
    EXPECT_NEAR(pe.getTangent()(0, 0), E * (1 - nu) / ((1 + nu) * (1 - 2 * nu)), 1e-9);

    std::unique_ptr<NDMaterial> pf(proto.NDMaterial::getCopy("PlateFiber"));
    ASSERT_NE(pf, nullptr);
    EXPECT_STREQ(pf->getType(), "PlateFiber");
    Vector e5(5);
    e5(0) = 0.001, e5(3) = 0.003;
    ASSERT_EQ(pf->setTrialStrain(e5), 0);
    EXPECT_NEAR(pf->getTangent()(3, 3), E / (2 * (1 + nu)), 1e-9);
    EXPECT_NEAR(pf->getStress()(0), d * 0.001, 1e-12);
    std::unique_ptr<NDMaterial> tf(proto.getCopy("TimoshenkoFiber"));
    ASSERT_NE(tf, nullptr);
    EXPECT_STREQ(tf->getType(), "BeamFiber");
    std::unique_ptr<NDMaterial> tf2(tf->getCopy("BeamFiber"));
    EXPECT_NE(tf2, nullptr);
    EXPECT_EQ(tf->getCopy("TimoshenkoFiber"), nullptr);
}

}  // namespace
