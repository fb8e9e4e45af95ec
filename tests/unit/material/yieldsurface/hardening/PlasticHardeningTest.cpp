#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../core/RecordingStream.h"
#include "core/StandardStream.h"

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

// A first break point other than 0 is reported (and gives no stiffness below it); Print shows the
// padded point, the last break point times 1000; a negative ExponReducing stiffness writes its
// "Ri = " line at every evaluation; a reset law is the new one, factor and residual included.
TEST(PlasticHardening, MessagesPrintAndReset) {
    {
        ErrorStreamCapture said;
        MultiLinearKp late(2, vec({0.1, 0.2}), vec({10, 5}));
        EXPECT_EQ(said.text(), "WARNING MultiLinear() -  sumPlasDefo(0) != 0\n");
        late.setTrialValue(0.05, 1);
        EXPECT_EQ(late.getTrialPlasticStiffness(), 0.0);
        RecordingStream out;
        late.Print(out, 0);
        EXPECT_NE(out.text.find("    SumPlasDefo Vector = 0.1 0.2 200 \n"), std::string::npos) << out.text;
        EXPECT_NE(out.text.find("    Kp Vector          = 10 5 5 \n"), std::string::npos) << out.text;
    }
    {
        // Kp0 -10 with a floor of 0.2: K = max(-6.32, -2) = -2, below 0 (with no floor the floor
        // -10 x 0 = -0 wins and is not below 0, so no line)
        ExponReducing negative(4, -10, 100, 0.2);
        negative.setTrialValue(0.01, 1);
        ErrorStreamCapture said;
        const double K = negative.getTrialPlasticStiffness();
        negative.getTrialPlasticStiffness();
        EXPECT_EQ(K, -2.0);
        const std::string line = said.text().substr(0, said.text().size() / 2);
        EXPECT_EQ(line.rfind("Ri = 0.01, Factor = ", 0), 0u) << said.text();
        EXPECT_EQ(said.text(), line + line) << "one line per evaluation";
    }
    MultiLinearKp law = threePoints();
    law.setResidual(0.5);
    law.setTrialValue(0.015, 2);
    law.revertToStart();
    EXPECT_EQ(law.getTrialPlasticStiffness(), 10.0) << "factor 1 and residual 1 again";
    law.setTrialValue(0.03, 1);
    EXPECT_EQ(law.getTrialPlasticStiffness(), 1.0);
}
