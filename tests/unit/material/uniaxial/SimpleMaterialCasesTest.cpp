// The elastic, nonlinear elastic and elastic-plastic laws case by case: parameter hooks and their
// sensitivities, the records (a failed receive, the shared stiffness switch), the corrected input
// signs with their warnings, and the states after revertToStart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Vector.h"
#include "domain/Parameter.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"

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
