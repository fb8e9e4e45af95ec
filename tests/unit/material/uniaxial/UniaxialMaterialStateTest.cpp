#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/StepState.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PathIndependentMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/ViscousMaterial.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

namespace {

// A material whose setTrialStrain fails, to see the default setTrial pass the failure on.
struct FailingMaterial : public ElasticMaterial {
    FailingMaterial() : ElasticMaterial(1, 10.0) {}
    int setTrialStrain(double, double) override { return -1; }
};

}  // namespace

TEST(UniaxialMaterialDefaults, SetTrialAndSecant) {
    FailingMaterial failing;
    double s = 7.0, t = 8.0;
    EXPECT_EQ(failing.UniaxialMaterial::setTrial(0.1, s, t, 0.0), -1);
    EXPECT_EQ(s, 7.0);
    EXPECT_EQ(t, 8.0);

    ElasticPPMaterial epp(1, 1000.0, 0.002);
    EXPECT_DOUBLE_EQ(epp.getSecant(), 1000.0);  // zero strain: the tangent
    epp.setTrialStrain(0.004);
    EXPECT_DOUBLE_EQ(epp.getSecant(), 500.0);
    EXPECT_EQ(epp.UniaxialMaterial::setTrial(0.001, s, t, 0.0), 0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    EXPECT_DOUBLE_EQ(t, 1000.0);
}

TEST(ElasticMaterials, LawsAndCopies) {
    ElasticMaterial el(1, 100.0, 2.0);
    double s, t;
    el.setTrial(0.01, s, t, 0.5);
    EXPECT_DOUBLE_EQ(s, 2.0);
    EXPECT_DOUBLE_EQ(t, 100.0);
    EXPECT_DOUBLE_EQ(el.getDampingTangent(), 2.0);
    Mat copy(el.getCopy());
    EXPECT_DOUBLE_EQ(copy->getStress(), 2.0);

    // measured from the first strain it is given; a trial reverted before the first commit is forgotten
    Elastic2Material e2(1, 100.0, 0.0);
    e2.setTrialStrain(0.001);
    e2.revertToLastCommit();
    e2.setTrialStrain(0.003);
    EXPECT_DOUBLE_EQ(e2.getStress(), 0.0);
    e2.setTrialStrain(0.004);
    EXPECT_NEAR(e2.getStress(), 0.1, 1e-12);
    EXPECT_NEAR(e2.getStrain(), 0.001, 1e-15);
    e2.commitState();
    e2.setTrialStrain(0.005);
    e2.revertToLastCommit();  // the committed capture stays
    e2.setTrialStrain(0.004);
    EXPECT_NEAR(e2.getStress(), 0.1, 1e-12);
    Mat e2copy(e2.getCopy());  // captures its own first strain
    e2copy->setTrialStrain(0.01);
    EXPECT_DOUBLE_EQ(e2copy->getStress(), 0.0);
    Elastic2Material::zeroE = 1;
    EXPECT_DOUBLE_EQ(e2.getTangent(), 0.0);
    EXPECT_DOUBLE_EQ(e2.getStress(), 0.0);
    Elastic2Material::zeroE = 0;

    ENTMaterial ent(1, 200.0);
    struct { double eps, stress, tangent; } entCases[] = {{-0.01, -2.0, 200.0}, {0.01, 0.0, 0.0}, {0.0, 0.0, 200.0}};
    for (auto &c : entCases) {
        ent.setTrialStrain(c.eps);
        EXPECT_DOUBLE_EQ(ent.getStress(), c.stress) << c.eps;
        EXPECT_DOUBLE_EQ(ent.getTangent(), c.tangent) << c.eps;
    }
}

TEST(ElasticPP, PlasticStrainMovesOnlyAtCommit) {
    ElasticPPMaterial m(1, 1000.0, 0.002);
    m.setTrialStrain(0.003);
    EXPECT_DOUBLE_EQ(m.getStress(), 2.0);
    EXPECT_DOUBLE_EQ(m.getTangent(), 0.0);
    m.setTrialStrain(0.001);  // a second trial from the same committed state
    EXPECT_DOUBLE_EQ(m.getStress(), 1.0);
    m.setTrialStrain(0.003);
    m.commitState();
    EXPECT_NEAR(m.getPlasticStrain(), 0.001, 1e-15);
    m.setTrialStrain(0.002);
    EXPECT_NEAR(m.getStress(), 1.0, 1e-12);
    m.revertToLastCommit();
    EXPECT_DOUBLE_EQ(m.getStress(), 2.0);

    // a copy carries the plastic strain, with the start values of trial and committed state
    Mat copy(m.getCopy());
    EXPECT_DOUBLE_EQ(copy->getStress(), 0.0);
    copy->setTrialStrain(0.001);
    EXPECT_NEAR(copy->getStress(), 0.0, 1e-12);

    m.revertToStart();
    m.setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(m.getStress(), 1.0);

    ElasticPPMaterial asym(1, 1000.0, -0.002, 0.001, 0.0);  // both signs corrected
    asym.setTrialStrain(0.01);
    EXPECT_DOUBLE_EQ(asym.getStress(), 2.0);
    asym.setTrialStrain(-0.01);
    EXPECT_DOUBLE_EQ(asym.getStress(), -1.0);
}

TEST(EPPGap, TensionGapBranches) {
    EPPGapMaterial m(1, 100.0, 1.0, 0.01, 0.0, 0);
    struct { double eps, stress, tangent; } cases[] = {{0.005, 0.0, 0.0}, {0.01, 0.0, 100.0}, {0.015, 0.5, 100.0}, {0.03, 1.0, 0.0}};
    for (auto &c : cases) {
        m.setTrialStrain(c.eps);
        EXPECT_NEAR(m.getStress(), c.stress, 1e-12) << c.eps;
        EXPECT_DOUBLE_EQ(m.getTangent(), c.tangent) << c.eps;
    }
    m.commitState();  // at 0.03: the zero-stress strain moves to 0.02
    m.setTrialStrain(0.021);
    EXPECT_NEAR(m.getStress(), 0.1, 1e-12);
    m.setTrialStrain(0.015);
    m.commitState();  // pushed back without damage: gap closes to 0.015, yield at 0.025
    m.setTrialStrain(0.02);
    EXPECT_NEAR(m.getStress(), 0.5, 1e-12);
    m.setTrialStrain(0.026);
    EXPECT_NEAR(m.getStress(), 1.0, 1e-12);

    EPPGapMaterial dmg(1, 100.0, 1.0, 0.01, 0.0, 1);
    dmg.setTrialStrain(0.03);
    dmg.commitState();
    dmg.setTrialStrain(0.015);
    dmg.commitState();
    dmg.setTrialStrain(0.019);
    EXPECT_DOUBLE_EQ(dmg.getStress(), 0.0);

    // initial tangent: zero whenever the gap is open at zero strain
    EXPECT_DOUBLE_EQ(EPPGapMaterial(1, 100, 1, 0.01, 0, 0).getInitialTangent(), 0.0);
    EXPECT_DOUBLE_EQ(EPPGapMaterial(1, 100, 1, -0.01, 0, 0).getInitialTangent(), 100.0);
    EXPECT_DOUBLE_EQ(EPPGapMaterial(1, 100, -1, -0.01, 0, 0).getInitialTangent(), 0.0);
    EXPECT_DOUBLE_EQ(EPPGapMaterial(1, 100, -1, 0.0, 0, 0).getInitialTangent(), 100.0);
}

TEST(Impact, LoadingFromTheCommittedPoint) {
    ImpactMaterial m(1, 1000.0, 100.0, -0.01, -0.02);
    m.setTrialStrain(-0.01);
    EXPECT_DOUBLE_EQ(m.getStress(), 0.0);
    m.setTrialStrain(-0.02);
    m.commitState();
    m.setTrialStrain(-0.025);
    EXPECT_NEAR(m.getStress(), -5.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.getTangent(), 1000.0);
    m.commitState();
    m.setTrialStrain(-0.04);
    EXPECT_NEAR(m.getStress(), -11.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.getTangent(), 100.0);
    m.commitState();
    m.setTrialStrain(-0.035);
    EXPECT_NEAR(m.getStress(), -6.0, 1e-12);
    m.setTrialStrain(-0.025);
    EXPECT_NEAR(m.getStress(), -0.5, 1e-12);
    EXPECT_DOUBLE_EQ(m.getTangent(), 100.0);

    // one big step from the virgin state is capped by the envelope (step-size dependent by design)
    ImpactMaterial big(1, 1000.0, 100.0, -0.01, -0.02);
    big.setTrialStrain(-0.025);
    EXPECT_NEAR(big.getStress(), -9.5, 1e-12);
}

TEST(NonlinearElastic, BilinAndCable) {
    ElasticBilin b(1, 100.0, 10.0, 0.01);
    struct { double eps, stress, tangent; } cases[] = {{0.02, 1.1, 10.0}, {-0.02, -1.1, 10.0}, {0.005, 0.5, 100.0}, {0.01, 1.0, 10.0}};
    for (auto &c : cases) {
        b.setTrialStrain(c.eps);
        EXPECT_NEAR(b.getStress(), c.stress, 1e-12) << c.eps;
        EXPECT_DOUBLE_EQ(b.getTangent(), c.tangent) << c.eps;
    }
    b.setTrialStrain(0.02);
    b.commitState();
    b.setTrialStrain(0.03);
    b.revertToLastCommit();
    EXPECT_NEAR(b.getStress(), 1.1, 1e-12);

    CableMaterial cable(1, 100.0, 2.0e5, 0.0, 10.0);
    cable.setTrialStrain(0.001);
    EXPECT_NEAR(cable.getStress(), 300.0, 300.0 * 1e-8);
    EXPECT_NEAR(cable.getTangent(), 2.0e5, 1.0);
    cable.setTrialStrain(-0.001);  // below -P/E: slack
    EXPECT_DOUBLE_EQ(cable.getStress(), 0.0);
    EXPECT_DOUBLE_EQ(cable.getTangent(), 0.0);
    EXPECT_DOUBLE_EQ(cable.getInitialTangent(), 1.0e-8);

    // with sag the cable is softer than E: g(s) = (s - P)/E (1 + w^2 L^2/(24 s)) at the found s
    CableMaterial sag(1, 100.0, 2.0e5, 1.0, 10.0);
    sag.setTrialStrain(0.001);
    double s = sag.getStress();
    EXPECT_NEAR((s - 100.0) / 2.0e5 * (1.0 + 100.0 / (24.0 * s)), 0.001, 1e-9);
}

TEST(Dampers, ViscousAndMaxwell) {
    ViscousMaterial v(1, 10.0, 0.5, 1e-11);
    v.setTrialStrain(0.0, 4.0);
    EXPECT_DOUBLE_EQ(v.getStress(), 20.0);
    EXPECT_DOUBLE_EQ(v.getDampingTangent(), 2.5);
    v.setTrialStrain(0.0, -4.0);
    EXPECT_DOUBLE_EQ(v.getStress(), -20.0);
    ViscousMaterial zeroAlpha(1, 10.0, 0.0);
    zeroAlpha.setTrialStrain(0.0, 0.0);
    EXPECT_DOUBLE_EQ(zeroAlpha.getStress(), 0.0);  // at rest no force, whatever the power
    EXPECT_DOUBLE_EQ(ViscousMaterial(1, 1, 1, -1e-6).getMinVel(), 1e-6);

    double saved = ops_Dt;
    ops_Dt = 0.1;
    Maxwell m(1, 100.0, 10.0, 1.0, 1.0);
    const double h = std::exp(-1.0);
    m.setTrialStrain(0.01);
    EXPECT_NEAR(m.getStress(), (1 + h) * 50.0 * 0.01, 1e-12);
    m.commitState();
    double committed = m.getStress();
    m.setTrialStrain(0.01);
    EXPECT_NEAR(m.getStress(), h * committed, 1e-12);
    ops_Dt = 0.0;  // no time passes: the increment acts with the full stiffness
    m.setTrialStrain(0.02);
    EXPECT_NEAR(m.getStress(), committed + 100.0 * 0.01, 1e-12);
    Maxwell fresh(1, 100.0, 10.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(fresh.getDampingTangent(), 0.0);
    ops_Dt = saved;
}

TEST(Combinations, ParallelAndSeries) {
    ElasticMaterial a(1, 100.0), b(2, 50.0);
    UniaxialMaterial *pair[] = {&a, &b};
    ParallelMaterial p(3, 2, pair);
    p.setTrialStrain(0.01);
    EXPECT_DOUBLE_EQ(p.getStress(), 1.5);
    EXPECT_DOUBLE_EQ(p.getTangent(), 150.0);
    EXPECT_DOUBLE_EQ(p.getInitialTangent(), 150.0);

    ElasticMaterial c(1, 100.0), d(2, 100.0);
    UniaxialMaterial *chain[] = {&c, &d};
    SeriesMaterial s(3, 2, chain);
    EXPECT_DOUBLE_EQ(s.getTangent(), 50.0);  // starts with the series stiffness
    s.setTrialStrain(0.01);
    EXPECT_DOUBLE_EQ(s.getStress(), 0.5);
    EXPECT_DOUBLE_EQ(s.getTangent(), 50.0);
    s.setTrialStrain(0.02);
    EXPECT_NEAR(s.getStress(), 1.0, 1e-12);
    EXPECT_NEAR(s.getComponentStrain(0), 0.01, 1e-15);

    ElasticMaterial neg(2, -100.0);
    UniaxialMaterial *opposite[] = {&c, &neg};
    EXPECT_DOUBLE_EQ(SeriesMaterial(4, 2, opposite).getInitialTangent(), 0.0);
}

TEST(Combinations, SeriesCommitsComponentsAtTheCommonStress) {
    // Series of an elastic-plastic and an elastic spring: the commit must leave the plastic
    // component at the stress the series carries, not one update behind it.
    ElasticPPMaterial epp(1, 100.0, 0.01);  // fy = 1
    ElasticMaterial el(2, 100.0);
    UniaxialMaterial *chain[] = {&epp, &el};
    SeriesMaterial s(3, 2, chain);
    s.setTrialStrain(0.01);
    s.commitState();
    EXPECT_NEAR(s.getStress(), 0.5, 1e-12);
    EXPECT_NEAR(s.getComponentStrain(0), 0.005, 1e-12);
    EXPECT_NEAR(s.getComponentStrain(1), 0.005, 1e-12);

    s.revertToStart();
    EXPECT_DOUBLE_EQ(s.getStress(), 0.0);
    s.setTrialStrain(0.01);
    EXPECT_NEAR(s.getStress(), 0.5, 1e-12);
}

namespace {
// A material whose tangent has the wrong sign, so that no stress iteration through it converges.
struct WrongTangentMaterial : public ElasticMaterial {
    WrongTangentMaterial() : ElasticMaterial(5, 100.0) {}
    double getTangent() override { return -100.0; }
    UniaxialMaterial *getCopy() override { return new WrongTangentMaterial(); }
};
}  // namespace

// An imposed strain has no outer iteration, so each trial must leave the components at one stress
// with strains that add up. ElasticPP (E 100, fy 1) in series with Elastic 100: from rest to 0.025 the
// plastic spring yields (1.0, not the 1.25 of an elastic predictor), and back to 0 it unloads with
// its plastic strain 0.005 (s = -0.25); from 0.03 it keeps 0.01 (s = -0.5). Piecewise-linear laws:
// the converged iteration is exact to rounding.
TEST(Combinations, SeriesConvergesAtAnImposedStrain) {
    struct Case { std::vector<double> strains; double last, plasticLeft; };
    const Case cases[] = {{{0.025, 0.0}, -0.25, 0.0025}, {{0.01, 0.03, 0.0}, -0.5, 0.005},
                          {{0.03, -0.03, 0.0}, 0.5, -0.005}};
    for (const Case &k : cases) {
        ElasticPPMaterial epp(1, 100.0, 0.01);
        ElasticMaterial el(2, 100.0);
        UniaxialMaterial *chain[] = {&epp, &el};
        SeriesMaterial s(3, 2, chain, 1, 1.0e-10);
        for (double e : k.strains) {
            ASSERT_EQ(s.setTrialStrain(e), 0) << "strain " << e;
            EXPECT_LE(std::fabs(s.getStress()), 1.0 + 1e-12) << "no stress beyond fy at " << e;
            EXPECT_NEAR(s.getComponentStrain(0) + s.getComponentStrain(1), e, 1e-12) << "strains add up at " << e;
            ASSERT_EQ(s.commitState(), 0);
        }
        EXPECT_NEAR(s.getStress(), k.last, 1e-12);
        EXPECT_NEAR(s.getComponentStrain(0), k.plasticLeft, 1e-12) << "the plastic spring's strain";
        EXPECT_NEAR(s.getTangent(), 50.0, 1e-9);
    }
    WrongTangentMaterial wrong;
    ElasticMaterial el(2, 100.0);
    UniaxialMaterial *chain[] = {&wrong, &el};
    SeriesMaterial s(3, 2, chain, 1, 1.0e-10);
    EXPECT_NE(s.setTrialStrain(0.01), 0) << "an iteration that does not converge fails the trial";
}

// A Series record carries its components' committed strains last; a record of the earlier layout,
// which ends before them, still restores: the components start from the strains they restored
// themselves, and the next trial converges to the same state. ElasticPP (E 100, fy 1) with Elastic
// 100 committed at 0.03 (yielded, s = 1); at 0.031 it stays at fy.
TEST(Combinations, SeriesRecordOfEitherLayoutRestores) {
    ElasticPPMaterial epp(1, 100.0, 0.01);
    ElasticMaterial el(2, 100.0);
    UniaxialMaterial *chain[] = {&epp, &el};
    SeriesMaterial s(3, 2, chain, 1, 1.0e-10);
    ASSERT_EQ(s.setTrialStrain(0.03), 0);
    ASSERT_EQ(s.commitState(), 0);
    ByteChannel out;
    ASSERT_GE(s.sendSelf(1, out), 0);
    const std::size_t strainsBytes = 8 * (8 + 2);
    ASSERT_GT(out.bytes.size(), strainsBytes);
    for (bool earlier : {false, true}) {
        ByteChannel in;
        in.bytes = earlier ? out.bytes.substr(0, out.bytes.size() - strainsBytes) : out.bytes;
        FEM_ObjectBrokerAllClasses broker;
        SeriesMaterial back;
        ASSERT_GE(back.recvSelf(1, in, broker), 0) << (earlier ? "earlier layout" : "present layout");
        EXPECT_EQ(back.getStress(), s.getStress());
        ASSERT_EQ(back.setTrialStrain(0.031), 0);
        EXPECT_NEAR(back.getStress(), 1.0, 1e-12) << "yielded: the stress stays at fy";
        EXPECT_NEAR(back.getComponentStrain(0) + back.getComponentStrain(1), 0.031, 1e-12);
    }
}

TEST(Wrappers, PathIndependentMinMaxInitial) {
    ElasticPPMaterial epp(1, 1000.0, 0.002);
    PathIndependentMaterial pi(2, epp);
    pi.setTrialStrain(0.003);
    EXPECT_DOUBLE_EQ(pi.getStress(), 2.0);
    pi.commitState();
    pi.setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(pi.getStress(), 1.0);

    ElasticMaterial el(1, 100.0);
    MinMaxMaterial mm(2, el, -0.01, 0.01);
    mm.setTrialStrain(0.005);
    EXPECT_DOUBLE_EQ(mm.getStress(), 0.5);
    mm.setTrialStrain(0.01);  // limits are exclusive
    EXPECT_DOUBLE_EQ(mm.getStress(), 0.0);
    EXPECT_DOUBLE_EQ(mm.getTangent(), 1e-6);
    mm.revertToLastCommit();  // undoes exactly that trial
    EXPECT_DOUBLE_EQ(mm.getStress(), 0.5);
    mm.setTrialStrain(0.01);
    mm.commitState();
    mm.setTrialStrain(0.005);
    EXPECT_DOUBLE_EQ(mm.getStress(), 0.0);
    Mat failedCopy(mm.getCopy());
    failedCopy->setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(failedCopy->getStress(), 0.0);
    mm.revertToStart();
    mm.setTrialStrain(0.005);
    EXPECT_DOUBLE_EQ(mm.getStress(), 0.5);

    InitStrainMaterial is(2, el, 0.001);
    is.setTrialStrain(0.0);
    EXPECT_NEAR(is.getStress(), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(is.getStrain(), 0.001);

    InitStressMaterial ist(2, el, 5.0);
    ASSERT_TRUE(ist.foundInitialStrain());
    EXPECT_NEAR(ist.getInitialStrain(), 0.05, 1e-12);
    ist.setTrialStrain(0.0);
    EXPECT_NEAR(ist.getStress(), 5.0, 1e-10);
    EXPECT_DOUBLE_EQ(ist.getTangent(), 100.0);

    // nonlinear inner law with a flat branch next to the root
    ElasticPPMaterial strong(3, 100.0, 0.1);  // fy = 10
    InitStressMaterial onStrong(4, strong, -5.0);
    ASSERT_TRUE(onStrong.foundInitialStrain());
    EXPECT_NEAR(onStrong.getInitialStrain(), -0.05, 1e-12);
}

TEST(WrappersBadInput, InitStressBeyondTheInnerStrength) {
    ElasticPPMaterial weak(3, 100.0, 0.02);  // fy = 2 cannot carry 5
    InitStressMaterial m(4, weak, 5.0);
    EXPECT_FALSE(m.foundInitialStrain());
    ElasticMaterial flat(5, 0.0);  // no stiffness at all: no division by a zero tangent
    InitStressMaterial f(6, flat, 1.0);
    EXPECT_FALSE(f.foundInitialStrain());
    EXPECT_TRUE(std::isfinite(f.getInitialStrain()));
}
