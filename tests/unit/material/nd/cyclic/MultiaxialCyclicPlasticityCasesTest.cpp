// Multiaxial cyclic plasticity and its layouts: the stage-2 branches read through the stresses, the
// tangent and the record (tail X1, X2, plasticflag, alpha, load; the committed flag before it), the
// stage-1 moduli of tag 200, copies, the initial-state switch, and the three layouts' components.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "channel/ByteChannel.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/StepState.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityAxiSymm.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"

namespace {

const double K = 1000.0, G = 500.0, Su = 10.0, Ho = 300.0, hh = 2000.0;

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// entry k of the record (14 constants, 4 committed tensors, kappa_n, Psi_n, plasticflag_n at 52, 4
// trial tensors, then X1 89, X2 90, plasticflag 91, alpha 92, load 93)
double recordEntry(NDMaterial &m, int k) {
    ByteChannel c;
    EXPECT_EQ(m.sendSelf(0, c), 0);
    double v = 0.0;
    memcpy(&v, c.bytes.data() + 8 * k, 8);
    return v;
}

struct StageGuard {
    ~StageGuard() { MultiaxialCyclicPlasticity::setStage(2); }
};

}  // namespace

// A volumetric increment alone in stage 2 keeps the deviator, moves the mean stress by K trD and
// sets load 1000, X1 = 2G, X2 = 1e12.
TEST(MultiaxialCyclicCases, VolumetricIncrementInStageTwo) {
    MultiaxialCyclicPlasticity3D m(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    m.setTrialStrain(vec({0.0, 0.0, 0.0, 0.004, 0.0, 0.0}));
    m.commitState();
    const Vector s0(m.getStress());
    m.setTrialStrain(vec({0.001, 0.001, 0.001, 0.004, 0.0, 0.0}));
    const Vector &s = m.getStress();
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(s(i), s0(i) + K * 0.003, 1e-9) << i;
    EXPECT_NEAR(s(3), s0(3), 1e-12);
    EXPECT_EQ(recordEntry(m, 93), 1000.0);
    EXPECT_EQ(recordEntry(m, 89), 2 * G);
    EXPECT_EQ(recordEntry(m, 90), 1e12);
}

// After a stage-1 (gravity) step the first stage-2 step answers with 2G; a step that reaches the
// surface from inside (plasticflag 2 in its trial) commits the flag 1.
TEST(MultiaxialCyclicCases, FirstStageTwoStepAndTheCommittedFlag) {
    StageGuard guard;
    MultiaxialCyclicPlasticity::setStage(1);
    MultiaxialCyclicPlasticity3D m(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    m.setTrialStrain(vec({-0.001, -0.002, -0.001, 0.0, 0.0, 0.0}));
    m.commitState();
    MultiaxialCyclicPlasticity::setStage(2);
    const Vector s0(m.getStress());
    m.setTrialStrain(vec({-0.001, -0.002, -0.001, 0.001, 0.0, 0.0}));
    EXPECT_NEAR(m.getStress()(3) - s0(3), G * 0.001, 1e-9);  // 2G on the tensor shear, G on gamma
    m.commitState();

    MultiaxialCyclicPlasticity3D f(2, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    f.setTrialStrain(vec({0.0, 0.0, 0.0, 0.002, 0.0, 0.0}));  // the first call: elastic, inside R
    f.commitState();
    f.setTrialStrain(vec({0.0, 0.0, 0.0, 0.003, 0.0, 0.0}));  // inside still (Psi from the far surface)
    f.commitState();
    f.setTrialStrain(vec({0.0, 0.0, 0.0, 0.1, 0.0, 0.0}));    // through the bounding surface in one step
    ASSERT_EQ(recordEntry(f, 91), 2.0);
    f.commitState();
    EXPECT_EQ(recordEntry(f, 52), 1.0);
}

// Tag 200 is a tag like any other; "3D" gives a fresh
// three-dimensional copy; revertToStart keeps the state while the initial-state switch is on.
TEST(MultiaxialCyclicCases, Tag200CopiesAndTheInitialStateSwitch) {
    // a material's tag names it and changes nothing of its law: tag 200 as any other
    MultiaxialCyclicPlasticity usual(7, 0, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    MultiaxialCyclicPlasticity special(200, 0, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    EXPECT_EQ(special.getElasticStageShear(), usual.getElasticStageShear());
    EXPECT_EQ(special.getElasticStageBulk(), usual.getElasticStageBulk());

    MultiaxialCyclicPlasticity3D loaded(3, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5), fresh(4, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    loaded.setTrialStrain(vec({0.0, 0.0, 0.0, 0.05, 0.0, 0.0}));
    loaded.commitState();
    std::unique_ptr<NDMaterial> copy(loaded.getCopy("3D"));
    ASSERT_NE(copy, nullptr);
    const Vector e = vec({0.0, 0.0, 0.0, 0.001, 0.0, 0.0});
    copy->setTrialStrain(e);
    fresh.setTrialStrain(e);
    EXPECT_EQ(copy->getStress()(3), fresh.getStress()(3));

    const bool saved = theInitialStateAnalysisFlag;
    theInitialStateAnalysisFlag = true;
    const double held = loaded.getStress()(3);
    loaded.revertToStart();
    theInitialStateAnalysisFlag = saved;
    loaded.setTrialStrain(vec({0.0, 0.0, 0.0, 0.05, 0.0, 0.0}));
    EXPECT_EQ(loaded.getStress()(3), held);  // the committed state is still there
    loaded.revertToStart();
    loaded.setTrialStrain(e);
    EXPECT_EQ(loaded.getStress()(3), fresh.getStress()(3));
}

// The plane-strain layout: (e11, e22, g12) into the tensor and back; two increments move the strain
// twice; a stage that is neither 1 nor 2 keeps stress and tangent; the tangent is the 3-D one's
// (11, 22, 12) block; tangent and initial tangent are one matrix.
TEST(MultiaxialCyclicCases, PlaneStrainLayout) {
    StageGuard guard;
    MultiaxialCyclicPlasticityPlaneStrain p(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    MultiaxialCyclicPlasticity3D t(2, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    ASSERT_EQ(p.setTrialStrain(vec({0.001, -0.0005, 0.002})), 0);
    ASSERT_EQ(t.setTrialStrain(vec({0.001, -0.0005, 0.0, 0.002, 0.0, 0.0})), 0);
    EXPECT_EQ(p.getStrain()(0), 0.001);
    EXPECT_EQ(p.getStrain()(1), -0.0005);
    EXPECT_EQ(p.getStrain()(2), 0.002);
    const int pick[3] = {0, 1, 3};
    for (int a = 0; a < 3; a++) {
        EXPECT_EQ(p.getStress()(a), t.getStress()(pick[a])) << a;
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(p.getTangent()(a, b), t.getTangent()(pick[a], pick[b])) << a << b;
    }
    const Matrix &k = p.getTangent();
    const Matrix &k0 = p.getInitialTangent();
    EXPECT_EQ(&k, &k0);

    MultiaxialCyclicPlasticityPlaneStrain q(3, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    q.setTrialStrainIncr(vec({0.0005, 0.0, 0.0}));
    q.setTrialStrainIncr(vec({0.0005, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(q.getStrain()(0), 0.001);

    const Vector before(p.getStress());
    MultiaxialCyclicPlasticity::setStage(3);
    ASSERT_EQ(p.setTrialStrain(vec({0.004, 0.0, 0.0})), 0);
    EXPECT_EQ(p.getStrain()(0), 0.004);
    for (int a = 0; a < 3; a++)
        EXPECT_EQ(p.getStress()(a), before(a)) << a;
}
