// Elastic isotropic layouts and the reductions around its three-dimensional form.
#include <gtest/gtest.h>

#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"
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
    std::unique_ptr<NDMaterial> tf2(tf->getCopy("TimoshenkoFiber"));
    EXPECT_NE(tf2, nullptr);
}

}  // namespace
