// The elastic, nonlinear elastic and elastic-plastic laws case by case: parameter hooks and their
// sensitivities, the records (a failed receive, the shared stiffness switch), the corrected input
// signs with their warnings, and the states after revertToStart.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Parameter.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/ViscousMaterial.h"

namespace {

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

}  // namespace

// ---- the elastic laws ----------------------------------------------------------------------

// setParameter "E" registers under id 1; activated, the stress sensitivity is the strain; id 2
// (eta) makes it the strain rate. ENT's is the strain in compression and 0 in tension.
TEST(ElasticLaws, ParameterSensitivities) {
    ElasticMaterial el(1, 100.0, 2.0);
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {"E"};
    EXPECT_EQ(el.setParameter(words, 1, p), 0);
    const char *other[] = {"G"};
    EXPECT_EQ(el.setParameter(other, 1, p), -1);
    el.setTrialStrain(0.02, 0.5);
    el.activateParameter(1);
    EXPECT_EQ(el.getStressSensitivity(1, false), 0.02);
    el.activateParameter(2);
    EXPECT_EQ(el.getStressSensitivity(1, false), 0.5);

    ENTMaterial ent(1, 200.0, 0.0, 1.0);
    ent.activateParameter(1);
    ent.setTrialStrain(-0.01);
    EXPECT_EQ(ent.getStressSensitivity(1, false), -0.01);
    ent.setTrialStrain(0.01);
    EXPECT_EQ(ent.getStressSensitivity(1, false), 0.0);
}

// A failed receive leaves E 0 and tag 0; a record sent while the shared stiffness switch is on
// turns it on where it is received.
TEST(ElasticLaws, RecordsAFailedReceiveAndTheSharedSwitch) {
    FEM_ObjectBrokerAllClasses broker;
    ElasticMaterial el(5, 100.0);
    Elastic2Material e2(6, 100.0, 0.0);
    ENTMaterial ent(7, 100.0, 0.0, 1.0);
    for (UniaxialMaterial *m : std::vector<UniaxialMaterial *>{&el, &e2, &ent}) {
        ByteChannel empty;
        testing::internal::CaptureStderr();
        EXPECT_LT(m->recvSelf(0, empty, broker), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(m->getTag(), 0);
        EXPECT_EQ(m->getInitialTangent(), 0.0);
    }
    Elastic2Material sender(8, 100.0, 0.0);
    Elastic2Material::zeroE = 1;
    ByteChannel ch;
    ASSERT_EQ(sender.sendSelf(0, ch), 0);
    Elastic2Material::zeroE = 0;
    Elastic2Material received(9, 50.0, 0.0);
    ASSERT_EQ(received.recvSelf(0, ch, broker), 0);
    EXPECT_EQ(Elastic2Material::zeroE, 1);
    EXPECT_EQ(received.getInitialTangent(), 0.0);
    Elastic2Material::zeroE = 0;
}

// ---- the nonlinear elastic laws -------------------------------------------------------------

// The corner strains are taken by their magnitude: +0.01 in tension, -0.02 in compression, however
// signed; revertToStart leaves a tangent of 0 until the next trial.
TEST(NonlinearElasticLaws, BilinCornersAndTheStartState) {
    ElasticBilin b(1, 100.0, 10.0, -0.01, 100.0, 10.0, 0.02);
    b.setTrialStrain(0.02);
    EXPECT_NEAR(b.getStress(), 1.0 + 10.0 * 0.01, 1e-12);
    b.setTrialStrain(-0.03);
    EXPECT_NEAR(b.getStress(), -2.0 - 10.0 * 0.01, 1e-12);
    b.setTrialStrain(-0.015);
    EXPECT_NEAR(b.getStress(), -1.5, 1e-12);
    EXPECT_EQ(b.getTangent(), 100.0);
    b.commitState();
    b.revertToStart();
    EXPECT_EQ(b.getTangent(), 0.0);
    EXPECT_EQ(b.getStress(), 0.0);
    b.setTrialStrain(0.001);
    EXPECT_EQ(b.getTangent(), 100.0);
}

// A curve whose first point lies at a positive strain: after revertToStart the stress reads 0
// though the curve does not pass through the origin.
TEST(NonlinearElasticLaws, MultiLinearStartStateOffTheCurve) {
    Vector strains(3), stresses(3);
    strains(0) = 0.01;
    strains(1) = 0.02;
    strains(2) = 0.03;
    stresses(0) = 1.0;
    stresses(1) = 1.5;
    stresses(2) = 1.75;
    ElasticMultiLinear m(1, strains, stresses);
    m.setTrialStrain(0.0);
    EXPECT_NEAR(m.getStress(), 0.5, 1e-12) << "the first segment extended to zero strain";
    m.commitState();
    m.revertToStart();
    EXPECT_EQ(m.getStress(), 0.0);
}

// ---- the elastic-plastic laws ---------------------------------------------------------------

TEST(ElasticPlasticLaws, CorrectedSignsZeroStrainOffsetAndGapWarnings) {
    testing::internal::CaptureStderr();
    ElasticPPMaterial asym(1, 1000.0, -0.002, 0.001, 0.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ElasticPPMaterial::ElasticPPMaterial() - eyp < 0, setting > 0\n")) << err;
    EXPECT_TRUE(has(err, "ElasticPPMaterial::ElasticPPMaterial() - eyn > 0, setting < 0\n")) << err;

    ElasticPPMaterial offset(2, 1000.0, 0.002, -0.002, 0.001);
    offset.setTrialStrain(0.001);
    EXPECT_EQ(offset.getStress(), 0.0);
    offset.setTrialStrain(0.002);
    EXPECT_NEAR(offset.getStress(), 1.0, 1e-12);

    testing::internal::CaptureStderr();
    EPPGapMaterial noE(3, 0.0, 0.4, 0.01, 0.0, 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "EPPGapMaterial::EPPGapMaterial -- E is zero, continuing with E = fy/0.002\n")) << err;
    noE.setTrialStrain(0.011);
    EXPECT_EQ(noE.getTangent(), 200.0);

    testing::internal::CaptureStderr();
    EPPGapMaterial rigid(4, 100.0, 1.0, 0.01, 1.0, 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "EPPGapMaterial::EPPGapMaterial -- value of eta must be -1 <= eta <= 1, setting eta to 0\n"))
        << err;
    rigid.setTrialStrain(0.05);
    EXPECT_EQ(rigid.getTangent(), 0.0) << "eta 0: perfectly plastic";
}

// ---- the dampers ------------------------------------------------------------------------------

TEST(DamperLaws, ViscousPowersMinimumVelocityAndCopies) {
    ViscousMaterial v(1, 10.0, 0.5, 1e-11);
    v.setTrialStrain(0.0, 0.0);
    EXPECT_NEAR(v.getDampingTangent(), 0.5 * 10.0 * std::pow(1e-11, -0.5), 1e-6);
    ViscousMaterial linear(2, 10.0, 1.0);
    for (double rate : {-3.0, 0.0, 0.25, 4.0}) {
        linear.setTrialStrain(0.0, rate);
        EXPECT_EQ(linear.getStress(), 10.0 * rate) << rate;
        EXPECT_EQ(linear.getDampingTangent(), 10.0) << rate;
    }
    testing::internal::CaptureStderr();
    ViscousMaterial zero(3, 10.0, 0.5, 0.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ViscousMaterial::ViscousMaterial -- minVel == 0.0, setting to 1.0e-21\n")) << err;
    EXPECT_EQ(zero.getMinVel(), 1.0e-21);
    ViscousMaterial given(4, 10.0, 0.5, 0.001);
    std::unique_ptr<UniaxialMaterial> copy(given.getCopy());
    EXPECT_EQ(dynamic_cast<ViscousMaterial &>(*copy).getMinVel(), 0.001);
}

// ---- the combinations ----------------------------------------------------------------------------

namespace {
// An elastic law whose commit fails.
struct FailingCommit : public UniaxialMaterial {
    FailingCommit() : UniaxialMaterial(9, 9004) {}
    int setTrialStrain(double strain, double) override {
        eps = strain;
        return 0;
    }
    double getStrain() override { return eps; }
    double getStress() override { return 10.0 * eps; }
    double getTangent() override { return 10.0; }
    double getInitialTangent() override { return 10.0; }
    int commitState() override { return -1; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    UniaxialMaterial *getCopy() override { return new FailingCommit(); }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    void Print(TVL_Stream &s, int) override { s << "FailingCommit printed\n"; }
    double eps = 0.0;
};
// An elastic law counting its trials.
struct CountingTrials : public ElasticMaterial {
    explicit CountingTrials(int *calls) : ElasticMaterial(8, 100.0), calls(calls) {}
    int setTrialStrain(double strain, double rate) override {
        ++*calls;
        return ElasticMaterial::setTrialStrain(strain, rate);
    }
    int setTrial(double strain, double &stress, double &tangent, double rate) override {
        ++*calls;
        return ElasticMaterial::setTrial(strain, stress, tangent, rate);
    }
    UniaxialMaterial *getCopy() override { return new CountingTrials(calls); }
    int *calls;
};
}  // namespace

// A component whose commit fails is reported with its printout; the parallel commit still succeeds.
TEST(CombinedLaws, ParallelCommitOfAFailingComponent) {
    ElasticMaterial a(1, 100.0);
    FailingCommit f;
    UniaxialMaterial *pair[] = {&a, &f};
    ParallelMaterial p(3, 2, pair);
    p.setTrialStrain(0.01);
    testing::internal::CaptureStderr();
    EXPECT_EQ(p.commitState(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "WARNING ParallelMaterial::commitState() MaterialModel failed to commitState():")) << err;
    EXPECT_TRUE(has(err, "FailingCommit printed")) << "the component printed: " << err;
}

// One component: the series is that component; a trial at the current strain to within 2.2e-16
// does nothing.
TEST(CombinedLaws, SeriesOfOneAndARepeatedStrain) {
    ElasticMaterial a(1, 70.0);
    UniaxialMaterial *one[] = {&a};
    EXPECT_EQ(SeriesMaterial(2, 1, one).getInitialTangent(), 70.0);
    int calls = 0;
    CountingTrials c(&calls), d(&calls);
    UniaxialMaterial *pair[] = {&c, &d};
    SeriesMaterial s(3, 2, pair);
    ASSERT_EQ(s.setTrialStrain(0.01), 0);
    int after = calls;
    ASSERT_EQ(s.setTrialStrain(0.01 + 1.0e-17), 0);
    EXPECT_EQ(calls, after) << "no component was asked again";
    EXPECT_NEAR(s.getStress(), 0.5, 1e-12);
}

// A Parallel record of three components received into one of two: every component is made anew
// through the broker from the record (stress of the three at 0.01: 1 + 0.5 + 0.25).
TEST(CombinedLaws, ReceivedParallelOfAnotherCount) {
    ElasticMaterial a(1, 100.0), b(2, 50.0), c(3, 25.0);
    UniaxialMaterial *three[] = {&a, &b, &c};
    ParallelMaterial sent(7, 3, three);
    ByteChannel ch;
    ASSERT_GE(sent.sendSelf(0, ch), 0);
    ElasticMaterial x(4, 1.0), y(5, 2.0);
    UniaxialMaterial *two[] = {&x, &y};
    ParallelMaterial received(8, 2, two);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(received.recvSelf(0, ch, broker), 0);
    received.setTrialStrain(0.01);
    EXPECT_NEAR(received.getStress(), 1.75, 1e-12);
    EXPECT_EQ(received.getInitialTangent(), 175.0);
}

// ---- the wrappers ----------------------------------------------------------------------------

namespace {
// An elastic law whose revertToStart fails.
struct FailingRevert : public FailingCommit {
    int commitState() override { return 0; }
    int revertToStart() override { return -1; }
    UniaxialMaterial *getCopy() override { return new FailingRevert(); }
};
}  // namespace

TEST(WrappingLaws, MinMaxRangeAndTheReceivedFailureFlag) {
    ElasticMaterial el(1, 100.0);
    MinMaxMaterial open(2, el, -1.0e16, 1.0e16);
    for (double e : {1.0e15, -1.0e15, 0.0}) {
        open.setTrialStrain(e);
        EXPECT_EQ(open.getStress(), 100.0 * e) << e;
        open.commitState();
    }
    MinMaxMaterial broken(3, el, -0.01, 0.01);
    broken.setTrialStrain(0.02);
    broken.commitState();
    ByteChannel ch;
    ASSERT_GE(broken.sendSelf(0, ch), 0);
    MinMaxMaterial received(4, el, -0.01, 0.01);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(received.recvSelf(0, ch, broker), 0);
    received.setTrialStrain(0.001);
    EXPECT_EQ(received.getStress(), 0.0) << "received failed";
    received.revertToLastCommit();
    received.setTrialStrain(0.001);
    EXPECT_EQ(received.getStress(), 0.0) << "the committed flag too";
}

// revertToStart answers the sum of the inner material's results; a stress the inner law cannot
// carry is reported with the stress it reached (the search finds no root: there is none).
TEST(WrappingLaws, InitialStrainAndStressAtTheirLimits) {
    FailingRevert inner;
    InitStrainMaterial shifted(5, inner, 0.001);
    EXPECT_NE(shifted.revertToStart(), 0);

    ElasticPPMaterial weak(3, 100.0, 0.02);  // fy 2 cannot carry 5
    testing::internal::CaptureStderr();
    InitStressMaterial m(4, weak, 5.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "WARNING: InitStressMaterial - could not find initStrain to within tol for material: 4 "
                         "wanted sigInit: 5 using tStress: 2\n"))
        << err;
    EXPECT_FALSE(m.foundInitialStrain());
    EXPECT_TRUE(std::isfinite(m.getInitialStrain()));
}
