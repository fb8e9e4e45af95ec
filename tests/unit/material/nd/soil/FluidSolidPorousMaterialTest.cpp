// Undrained soil: the pore fluid adds Kf dv to every normal stress once the stage turns it on.
// Around ElasticIsotropic E 1.5e5, v 0.25 (K 1e5) with Kf 2e6: an isotropic compression dv
// gives a total mean (K + Kf) dv, a pore pressure Kf dv, and B = Kf / (K + Kf).
#include <gtest/gtest.h>

#include <memory>

#include "SoilDriver.h"
#include "core/DummyStream.h"
#include "domain/Information.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {
const double Ks = 1.0e5, Kf = 2.0e6;

StrainState isotropic(double dv) {
    StrainState s;
    s.e11 = s.e22 = s.e33 = dv / 3.0;
    return s;
}
void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}
}  // namespace

// Check 6.
TEST(FluidSolidPorousMaterialTest, PorePressureBAndTheCap) {
    ElasticIsotropicMaterial soil(1, 1.5e5, 0.25, 1.8);
    FluidSolidPorousMaterial porous(3, 3, soil, Kf, 101.0);
    EXPECT_DOUBLE_EQ(porous.getRho(), 1.8);
    DummyStream out;
    const char *pressureWords[] = {"pressure"};
    std::unique_ptr<Response> pressure(porous.setResponse(pressureWords, 1, out));

    // stage 0: the soil alone
    Reading r = walk(porous, StrainState(), isotropic(-3e-3), 3);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(r.stress(i), -300.0, 1e-9);
    EXPECT_NEAR(r.tangent(0, 0), Ks + 4.0 / 3.0 * 6.0e4, 1e-6);
    pressure->getResponse();
    EXPECT_EQ((*pressure->getInformation().theVector)(0), 0.0);

    // stage 1: dv = -1e-4 more gives normals -510 and a pore pressure -200
    setStage(porous, 1);
    r = walk(porous, isotropic(-3e-3), isotropic(-3.1e-3), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(r.stress(i), -510.0, 1e-6);
    EXPECT_NEAR(r.stress(3), 0.0, 1e-12);
    double totalMean = (r.stress(0) + r.stress(1) + r.stress(2)) / 3.0 + 300.0;
    EXPECT_NEAR(totalMean / (-1e-4), Ks + Kf, 1e-3);                                 // total mean (K + Kf) dv
    EXPECT_NEAR(porous.getExcessPressure() / totalMean, 0.952381, 1e-6);             // B = Kf / (K + Kf)
    EXPECT_NEAR(porous.getExcessPressure(), -200.0, 1e-6);
    pressure->getResponse();
    const Vector &u = *pressure->getInformation().theVector;
    EXPECT_NEAR(u(0), -200.0, 1e-6);
    EXPECT_NEAR(u(1), 200.0 / 310.0, 1e-9);  // over the most compressive normal soil stress -310
    // Kf sits in the normal-normal block only
    EXPECT_NEAR(r.tangent(0, 1), Ks - 2.0 / 3.0 * 6.0e4 + Kf, 1e-6);
    EXPECT_NEAR(r.tangent(3, 3), 6.0e4, 1e-6);
    EXPECT_NEAR(porous.getInitialTangent()(0, 1), Ks - 2.0 / 3.0 * 6.0e4, 1e-6);

    // the "stress" response is the soil's effective stress at the last commit
    const char *stressWords[] = {"stress"};
    std::unique_ptr<Response> stress(porous.setResponse(stressWords, 1, out));
    stress->getResponse();
    EXPECT_NEAR((*stress->getInformation().theVector)(0), -310.0, 1e-6);

    // an extension of dv = +4e-4: excess 600 capped at pAtm - (-310) = 411
    r = walk(porous, isotropic(-3.1e-3), isotropic(-2.7e-3), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(r.stress(i), -270.0 + 411.0, 1e-6);
}

TEST(FluidSolidPorousMaterialTest, PlaneStrainCopiesAndReset) {
    ElasticIsotropicMaterial soil(1, 1.5e5, 0.25, 0.0);
    FluidSolidPorousMaterial porous(3, 2, soil, Kf);
    EXPECT_STREQ(porous.getType(), "PlaneStrain");
    EXPECT_STREQ(porous.getSoil()->getType(), "PlaneStrain");
    setStage(porous, 1);
    // plane strain: dv = e11 + e22, the pore pressure on the two in-plane normals
    ASSERT_EQ(porous.setTrialStrain(vec({-1e-4, -1e-4, 0.0})), 0);
    const Vector &s = porous.getStress();
    ASSERT_EQ(s.Size(), 3);
    double soil11 = (Ks + 4.0 / 3.0 * 6.0e4) * -1e-4 + (Ks - 2.0 / 3.0 * 6.0e4) * -1e-4;
    EXPECT_NEAR(s(0), soil11 + Kf * -2e-4, 1e-6);
    EXPECT_NEAR(porous.getTangent()(1, 0), Ks - 2.0 / 3.0 * 6.0e4 + Kf, 1e-6);
    EXPECT_EQ(porous.getTangent()(2, 0), 0.0);
    porous.commitState();
    for (const char *type : {"FluidSolidPorous", "PlaneStrain", "ThreeDimensional"}) {
        std::unique_ptr<NDMaterial> copy(porous.getCopy(type));
        ASSERT_NE(copy, nullptr) << type;
        EXPECT_NEAR(static_cast<FluidSolidPorousMaterial &>(*copy).getExcessPressure(), Kf * -2e-4, 1e-6);
    }
    EXPECT_EQ(porous.getCopy("PlaneStress"), nullptr);
    // outside an initial-state analysis a reset clears the pore state
    porous.revertToStart();
    EXPECT_EQ(porous.getExcessPressure(), 0.0);
    ASSERT_EQ(porous.setTrialStrain(vec({0.0, 0.0, 0.0})), 0);
    EXPECT_NEAR(porous.getStress()(0), 0.0, 1e-9);
}

TEST(FluidSolidPorousMaterialBadInputTest, WrongStrainSizeAndNegativeModulus) {
    ElasticIsotropicMaterial soil(1, 1.5e5, 0.25, 0.0);
    FluidSolidPorousMaterial porous(3, 3, soil, -5.0);  // reset to 0 with a warning
    setStage(porous, 1);
    EXPECT_EQ(porous.setTrialStrain(vec({1e-3, 0, 0})), -1);
    ASSERT_EQ(porous.setTrialStrain(isotropic(-3e-3).in(porous)), 0);
    EXPECT_NEAR(porous.getStress()(0), -300.0, 1e-9);  // no fluid stiffness
    Information info;
    info.theDouble = -1.0;
    EXPECT_EQ(porous.updateParameter(2, info), -1);
}

// Copies by type: the three names give a copy, any other nothing.
TEST(FluidSolidPorousMaterialTest, CopiesByType) {
    ElasticIsotropicMaterial soil(1, 1.5e5, 0.25, 0.0);
    FluidSolidPorousMaterial porous(2, 3, soil, Kf);
    for (const char *type : {"FluidSolidPorous", "PlaneStrain", "ThreeDimensional"}) {
        std::unique_ptr<NDMaterial> copy(porous.getCopy(type));
        EXPECT_NE(copy, nullptr) << type;
    }
    for (const char *type : {"AxiSymmetric", "PlaneStress", "fluidSolidPorous", ""})
        EXPECT_EQ(std::unique_ptr<NDMaterial>(porous.getCopy(type)), nullptr) << type;
}
