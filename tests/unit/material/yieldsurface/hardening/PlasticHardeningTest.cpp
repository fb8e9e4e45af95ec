#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Vector.h"
#include "material/yieldsurface/hardening/ExponReducing.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"
#include "material/yieldsurface/hardening/NullPlasticMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v) r(i++) = x;
    return r;
}

// break points (0, 0.01, 0.02), stiffnesses (10, 5, 1)
MultiLinearKp threePoints() { return MultiLinearKp(1, vec({0, 0.01, 0.02}), vec({10, 5, 1})); }

}  // namespace

TEST(PlasticHardening, MultiLinearKpInterpolatesHoldsAndScales) {
    MultiLinearKp law = threePoints();
    struct Case {
        double x, factor, residual, Kp;
    };
    const Case cases[] = {
        {0.0, 1, 1, 10},   {0.005, 1, 1, 7.5}, {0.01, 1, 1, 5},   {0.015, 1, 1, 3},  {0.02, 1, 1, 1},
        {0.03, 1, 1, 1},   {0.03, 1, 0.5, 0.5}, {0.01, 1, 0.5, 2.5}, {0.015, 2, 1, 20}, {0.0, 2, 1, 20},
        {0.03, 2, 0.5, 20},
    };
    for (const Case &c : cases) {
        law.setResidual(c.residual);
        law.setTrialValue(c.x, c.factor);
        EXPECT_DOUBLE_EQ(law.getTrialPlasticStiffness(), c.Kp) << "x " << c.x << " factor " << c.factor;
    }
    // below a first break point that is not 0 there is no stiffness
    MultiLinearKp late(2, vec({0.1, 0.2}), vec({10, 5}));
    late.setTrialValue(0.05, 1);
    EXPECT_EQ(late.getTrialPlasticStiffness(), 0.0);
}

TEST(PlasticHardening, TrialValuesCommitRevertAndCopy) {
    MultiLinearKp law = threePoints();
    law.setTrialValue(-0.3, 1);
    EXPECT_EQ(law.getTrialValue(), 0.0);
    law.setTrialValue(0.2, 1);
    law.commitState();
    law.setTrialIncrValue(-0.5);
    EXPECT_EQ(law.getTrialValue(), 0.0);
    law.setTrialIncrValue(0.1);  // from the committed value: the last call wins
    EXPECT_NEAR(law.getTrialValue(), 0.3, 1e-15);

    // a revert goes back to the committed value and drops the factor
    law.setTrialValue(0.005, 3);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 30.0);
    law.revertToLastCommit();
    EXPECT_EQ(law.getTrialValue(), 0.2);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 1.0);

    // a copy starts virgin whatever the state of the law copied
    law.setTrialValue(0.4, 2);
    law.commitState();
    law.setResidual(0.5);
    std::unique_ptr<PlasticHardeningMaterial> copy(law.getCopy());
    EXPECT_EQ(copy->getTrialValue(), 0.0);
    EXPECT_EQ(copy->getTrialPlasticStiffness(), 10.0);
    copy->setTrialValue(0.015, 1);
    EXPECT_DOUBLE_EQ(copy->getTrialPlasticStiffness(), 3.0);

    law.revertToStart();
    EXPECT_EQ(law.getTrialValue(), 0.0);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 10.0);
}

TEST(PlasticHardening, ExponReducingAndNull) {
    ExponReducing law(1, 10, 100);
    law.setTrialValue(0.0, 1);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 0.0);
    law.setTrialValue(0.01, 1);
    EXPECT_NEAR(law.getTrialPlasticStiffness(), 10 * (1 - std::exp(-1.0)), 1e-14);
    law.setTrialValue(0.01, 0.5);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 5.0);
    ExponReducing floored(2, 10, 100, 0.7);
    floored.setTrialValue(0.01, 1);
    EXPECT_NEAR(floored.getTrialPlasticStiffness(), 7.0, 1e-14);
    floored.setTrialValue(0.1, 1);
    EXPECT_NEAR(floored.getTrialPlasticStiffness(), 10 * (1 - std::exp(-10.0)), 1e-12);
    std::unique_ptr<PlasticHardeningMaterial> copy(floored.getCopy());
    copy->setTrialValue(0.01, 1);
    EXPECT_NEAR(copy->getTrialPlasticStiffness(), 7.0, 1e-14);

    NullPlasticMaterial none(3);
    none.setTrialValue(1.0, 2.0);
    EXPECT_EQ(none.getTrialPlasticStiffness(), 0.0);
}

TEST(PlasticHardeningBadInput, RefusedBreakPoints) {
    EXPECT_NE(MultiLinearKp::invalidInput(vec({0, -0.01}), vec({10, 5})), nullptr);
    EXPECT_NE(MultiLinearKp::invalidInput(vec({0, 0.01}), vec({10})), nullptr);
    EXPECT_EQ(MultiLinearKp::invalidInput(vec({0, 0.01}), vec({10, 5})), nullptr);
    EXPECT_NE(ExponReducing::invalidInput(NAN, 1, 0), nullptr);
    EXPECT_EQ(ExponReducing::invalidInput(10, 100, 0.2), nullptr);
}
