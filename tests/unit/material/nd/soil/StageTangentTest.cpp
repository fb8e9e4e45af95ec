// The tangent a staged soil law hands out before the first integration of a stage (after
// construction, after a stage switch, after a reset) is the elastic tangent of that stage at the
// committed state, D = (K - 2G/3) 1 (x) 1 + 2G Idev with engineering shears (D_33 = G), so that the
// first solve of a stage runs on that stage's law.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "SoilDriver.h"
#include "domain/Information.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/soil/BoundingCamClay.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/DruckerPrager.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

using namespace soiltest;

namespace {

// the stage command as the domain delivers it to a registered material
void switchStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    EXPECT_EQ(m.updateParameter(1, info), 0) << "stage " << stage;
}

StrainState iso(double ev) {
    StrainState s;
    s.e11 = s.e22 = s.e33 = ev / 3.0;
    return s;
}

// C lambda bulk mu_o alpha: the clay of the isotropic-compression example, with OCR 1, h 10, m 2
std::unique_ptr<NDMaterial> camClay(bool plane, double alpha = 0.0, double mu = 5000.0) {
    if (plane)
        return std::make_unique<BoundingCamClayPlaneStrain>(1, 1.0, 1.0e4, 1.0, mu, alpha, 0.1, 10.0, 2.0, 0.0);
    return std::make_unique<BoundingCamClay3D>(1, 1.0, 1.0e4, 1.0, mu, alpha, 0.1, 10.0, 2.0, 0.0);
}

std::unique_ptr<NDMaterial> cyclicClay() {
    // K G Su Ho h m beta KCoeff
    return std::make_unique<MultiaxialCyclicPlasticity3D>(1, 0.0, 1000.0, 500.0, 10.0, 300.0, 2000.0, 1.0, 0.0, 0.5);
}

// the stage-1 moduli of the cyclic clay: E = 9KG/(3K + G), nu0 = KCoeff/(1 + KCoeff) = 1/3,
// K1 = E/(3(1 - 2 nu0)) = E, G1 = E/(2(1 + nu0)) = 3E/8
const double cyclicE = 9.0 * 1000.0 * 500.0 / 3500.0;

struct Case {
    const char *name;
    std::function<std::unique_ptr<NDMaterial>()> prepare;
    double K, G;
};

class StageTangentTest : public ::testing::Test {
  protected:
    // the stages of the families are class-wide: every test starts and ends at the initial ones
    void SetUp() override { resetStages(); }
    void TearDown() override { resetStages(); }
    static void resetStages() {
        BoundingCamClay::setStage(1.0);
        DruckerPrager::setStage(2.0);
        MultiaxialCyclicPlasticity::setStage(2);
    }
};

}  // namespace

TEST_F(StageTangentTest, TangentBeforeTheFirstIntegrationIsThatOfTheStage) {
    const Case cases[] = {
        // built in the elastoplastic stage at zero pressure (K = -p/kappa = 0), then switched to the
        // elastic stage, whose bulk modulus is `bulk`
        {"BoundingCamClay built, stage 0",
         [] {
             auto m = camClay(false);
             switchStage(*m, 0);
             return m;
         },
         1.0e4, 5000.0},
        {"BoundingCamClay plane strain built, stage 0",
         [] {
             auto m = camClay(true);
             switchStage(*m, 0);
             return m;
         },
         1.0e4, 5000.0},
        {"BoundingCamClay wrapped, stage 0 through the wrapper",
         [] {
             auto clay = camClay(false);
             std::unique_ptr<NDMaterial> m(new InitialStateAnalysisWrapper(2, *clay, 3));
             std::unique_ptr<NDMaterial> copy(m->getCopy("ThreeDimensional"));
             switchStage(*copy, 0);
             return copy;
         },
         1.0e4, 5000.0},
        // calibrated at p = -100 (kappa = 0.01, pc = -100), then stage 1 at that state: K = -p/kappa =
        // bulk, G = mu_o - alpha pc exp((ev0 - ev)/kappa) = mu_o - alpha p with the reference strain
        // the first elastoplastic step takes
        {"BoundingCamClay calibrated, stage 1",
         [] {
             auto m = camClay(false, 0.5, 1000.0);
             switchStage(*m, 0);
             walk(*m, StrainState(), iso(-0.01), 1);
             switchStage(*m, 1);
             return m;
         },
         1.0e4, 1000.0 + 0.5 * 100.0},
        // after plastic compression the tangent is elastoplastic; back in stage 0 it is elastic again
        {"BoundingCamClay compressed plastically, stage 0",
         [] {
             auto m = camClay(false);
             switchStage(*m, 0);
             walk(*m, StrainState(), iso(-0.01), 1);
             switchStage(*m, 1);
             walk(*m, iso(-0.01), iso(-0.02), 10);
             switchStage(*m, 0);
             return m;
         },
         1.0e4, 5000.0},
        // sheared onto the cone in the plastic stage 2, then switched to the elastic stage 0
        {"DruckerPrager sheared plastically, stage 0",
         [] {
             std::unique_ptr<NDMaterial> m = std::make_unique<DruckerPrager3D>(
                 1, 1.0e4, 6.0e3, 20.0, 0.3, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
             walk(*m, StrainState(), shear(0.01), 10);
             switchStage(*m, 0);
             return m;
         },
         1.0e4, 6.0e3},
        {"MultiaxialCyclicPlasticity built, stage 1",
         [] {
             auto m = cyclicClay();
             switchStage(*m, 1);
             return m;
         },
         cyclicE, 3.0 * cyclicE / 8.0},
        {"MultiaxialCyclicPlasticity after stage 1, stage 2",
         [] {
             auto m = cyclicClay();
             switchStage(*m, 1);
             walk(*m, StrainState(), iso(-1e-3), 1);
             switchStage(*m, 2);
             return m;
         },
         1000.0, 500.0},
        {"MultiaxialCyclicPlasticity sheared plastically, reset",
         [] {
             auto m = cyclicClay();
             walk(*m, StrainState(), shear(0.05), 20);
             m->revertToStart();
             return m;
         },
         1000.0, 500.0},
        // at rest the law takes p_n = pa/100: K = K0 (1/100)^nK, G = 1.5 K (1 - 2nu)/(1 + nu)
        {"ManzariDafalias built",
         [] {
             std::unique_ptr<NDMaterial> m = std::make_unique<ManzariDafalias3D>(
                 1, 8.0e4, 0.0, 0.2, 0.5, 100.0, 0.7, 5000.0, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                 100.0, 0.01, 4.0, 600.0, 0.8, 2.0);
             return m;
         },
         8.0e3, 1.5 * 8.0e3 * 0.6 / 1.2},
        // laws that form their tangent from the stage when asked: the guards of that
        {"PressureDependMultiYield built (stage 0)",
         [] {
             PressureDependMultiYield sand(21, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0,
                                           0.0, 0.0, 0.0);
             return std::unique_ptr<NDMaterial>(sand.getCopy("ThreeDimensional"));
         },
         3.0e4, 1.0e4},
        {"FluidSolidPorous fluid switched on (Kf added to the bulk modulus)",
         [] {
             PressureIndependMultiYield soil(11, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05, 0.0, 100.0, 0.0, 5);
             FluidSolidPorousMaterial porous(12, 3, soil, 2.0e6);
             std::unique_ptr<NDMaterial> m(porous.getCopy("FluidSolidPorous"));
             walk(*m, StrainState(), iso(-1e-4), 1);
             switchStage(*m, 1);
             return m;
         },
         3000.0 + 2.0e6, 1000.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetStages();
        std::unique_ptr<NDMaterial> m = c.prepare();
        ASSERT_NE(m, nullptr);
        const Matrix &D = m->getTangent();
        const int n = m->getOrder();
        ASSERT_EQ(D.noRows(), n);
        // the entries of the six-component layout that a form of order n holds
        const int full[6] = {0, 1, n == 3 ? 3 : 2, 3, 4, 5};
        // a few products and sums of the moduli: rounding, relative to the largest entry
        const double tol = 1e-10 * (c.K + 4.0 * c.G / 3.0);
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                const int a = full[i], b = full[j];
                const double expected = a < 3 && b < 3 ? c.K + 2.0 * c.G * ((a == b ? 1.0 : 0.0) - 1.0 / 3.0)
                                                       : (a == b ? c.G : 0.0);
                EXPECT_NEAR(D(i, j), expected, tol) << i << " " << j;
            }
    }
}
