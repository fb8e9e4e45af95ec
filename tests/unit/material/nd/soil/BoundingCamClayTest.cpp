// Bounding-surface Cam-clay through the NDMaterial interface: the elastic-stage calibration, the
// normal compression and swelling lines, overconsolidation, the critical state in undrained and
// drained triaxial compression, the consistent tangent against central differences, the bounding
// surface under cyclic shear, the forms, copies, reverts, the stage and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SoilDriver.h"
#include "core/AllocationCounter.h"
#include "domain/Information.h"
#include "domain/StepState.h"
#include "material/nd/soil/BoundingCamClay.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"

using namespace soiltest;

namespace {
double meanOf(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }
double qOf(const Vector &s) {
    double p = meanOf(s), j2 = 0.0;
    for (int i = 0; i < 3; i++)
        j2 += 0.5 * (s(i) - p) * (s(i) - p);
    j2 += s(3) * s(3) + s(4) * s(4) + s(5) * s(5);
    return std::sqrt(3.0 * j2);
}
StrainState iso(double ev) {
    StrainState s;
    s.e11 = s.e22 = s.e33 = ev / 3.0;
    return s;
}

struct Params {
    double C = 1.0, bulk = 1.0e4, OCR = 1.0, mu_o = 1000.0, alpha = 0.0, lambda = 0.2, h = 0.0, m = 1.0;
};

// The family's stage is one class-wide value: every test starts and ends at the initial 1.
class BoundingCamClayTest : public ::testing::Test {
  protected:
    void SetUp() override { BoundingCamClay::setStage(1.0); }
    void TearDown() override {
        BoundingCamClay::setStage(1.0);
        theInitialStateAnalysisFlag = false;
    }
    // A 3-D clay taken elastically (stage 0) to the isotropic volume strain ev (p = bulk ev), then
    // switched to stage 1 at that strain.
    static std::unique_ptr<BoundingCamClay3D> calibrated(const Params &c = Params(), double ev = -0.01) {
        auto mat = std::make_unique<BoundingCamClay3D>(1, c.C, c.bulk, c.OCR, c.mu_o, c.alpha, c.lambda, c.h, c.m, 2.0);
        BoundingCamClay::setStage(0.0);
        walk(*mat, StrainState(), iso(ev), 1);
        BoundingCamClay::setStage(1.0);
        walk(*mat, iso(ev), iso(ev), 1);
        return mat;
    }
};

// the bounding function |dev|^2 + C^2 (p + H/C)^2 - H^2 of a stress
double boundingFunction(const Vector &s, double C, double H) {
    const double p = meanOf(s);
    double dev2 = 0.0;
    for (int i = 0; i < 6; i++)
        dev2 += (i < 3 ? 1.0 : 2.0) * (s(i) - (i < 3 ? p : 0.0)) * (s(i) - (i < 3 ? p : 0.0));
    return dev2 + C * C * (p + H / C) * (p + H / C) - H * H;
}

}  // namespace


// Stage 0 is elastic with `bulk` and fits the loading ellipse of apex 0 through the stress reached:
// l = (y^2 + C^2 p^2)/(2 C |p|), y = sqrt(2/3) q, pc = -2l/C, kappa = -p/bulk, H = OCR l; the first
// stage-1 step at that strain keeps the stress, for every C, with and without deviator.
TEST_F(BoundingCamClayTest, ElasticStageCalibratesAndStageOneContinuesFromIt) {
    struct Case {
        double C, OCR, ev, shear;
    };
    const Case cases[] = {{1.0, 1.0, -0.01, 0.0}, {1.2, 1.0, -0.01, 0.0}, {1.5, 2.0, -0.01, 0.0},
                          {1.2, 1.5, -0.01, 2e-3}, {1.0, 1.0, -0.02, -3e-3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "C " << c.C << " OCR " << c.OCR << " shear " << c.shear);
        Params prm;
        prm.C = c.C;
        prm.OCR = c.OCR;
        auto mat = std::make_unique<BoundingCamClay3D>(1, c.C, 1.0e4, c.OCR, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
        BoundingCamClay::setStage(0.0);
        StrainState e = iso(c.ev);
        e.g12 = c.shear;
        Reading r = walk(*mat, StrainState(), e, 1);
        ASSERT_EQ(r.result, 0);
        const double p = 1.0e4 * c.ev, y = std::sqrt(2.0 / 3.0) * qOf(r.stress);
        EXPECT_NEAR(meanOf(r.stress), p, 1e-9);
        EXPECT_NEAR(r.stress(3), 1000.0 * c.shear, 1e-9);  // G = mu_o with alpha 0
        const double l = (y * y + c.C * c.C * p * p) / (2.0 * c.C * std::fabs(p));
        EXPECT_NEAR(mat->getState()(5), l, 1e-9);
        EXPECT_NEAR(mat->getState()(6), c.OCR * l, 1e-9);
        EXPECT_NEAR(mat->getDistanceRatio(), c.OCR - 1.0, 1e-12);
        EXPECT_NEAR(mat->getRefPressure(), -2.0 * l / c.C, 1e-9);
        EXPECT_NEAR(mat->getSwellingIndex(), -p / 1.0e4, 1e-15);
        const Vector elastic = r.stress;
        BoundingCamClay::setStage(1.0);
        r = walk(*mat, e, e, 1);
        ASSERT_EQ(r.result, 0);
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(r.stress(i), elastic(i), 1e-8 * std::fabs(p));
    }
}

// Isotropic compression from the calibrated state follows the NCL (slope lambda against ln|p|, up
// to theta dEvp/2 of the implicit step) and unloading the swelling line of slope kappa, elastic
// while |p| stays above 0.9 of the reversal (l >= 0.1 H about the centre at the last plastic stress).
TEST_F(BoundingCamClayTest, IsotropicCompressionFollowsTheNormalAndSwellingLines) {
    auto mat = calibrated();
    const double p0 = meanOf(mat->getStress());
    Reading r = walk(*mat, iso(-0.01), iso(-0.0101), 1);
    ASSERT_EQ(r.result, 0);
    EXPECT_NEAR(1e-4 / std::log(meanOf(r.stress) / p0), 0.19995, 2e-5);
    int maxPasses = 0;
    r = walk(*mat, iso(-0.0101), iso(-0.21), 1999,
             [&](int, const Vector &, const Matrix &) { maxPasses = std::max(maxPasses, mat->getIterations()); });
    ASSERT_EQ(r.result, 0);
    EXPECT_NEAR(meanOf(r.stress), -271.893, 1e-3);
    EXPECT_NEAR(meanOf(r.stress), -100.0 * std::exp(0.2 / 0.2), 0.1);  // the exponential law
    EXPECT_LE(maxPasses, 4);
    for (int k = 1; k <= 11; k++) {
        const double before = meanOf(mat->getStress()), plasticBefore = mat->getState()(2);
        r = walk(*mat, iso(-0.21 + 1e-4 * (k - 1)), iso(-0.21 + 1e-4 * k), 1);
        ASSERT_EQ(r.result, 0);
        if (k <= 10) {
            EXPECT_NEAR(meanOf(r.stress) / before, std::exp(-1e-4 / 0.01), 1e-12) << "unloading step " << k;
            EXPECT_EQ(mat->getState()(2), plasticBefore) << k;
        } else {
            EXPECT_GT(mat->getState()(2), plasticBefore + 1e-6) << "the eleventh step is plastic";
        }
    }
}

// Overconsolidation 2: with h = 0 the loading surface is the bounding one scaled about the centre,
// the slope is lambda at once and g stays 1; with h = 100 the response is stiffer at first and g falls.
TEST_F(BoundingCamClayTest, OverconsolidatedClayHardensTowardsTheBoundingSurface) {
    struct Case {
        double h, slopeFirst, slopeLater, gEnd;
    };
    for (const Case &c : {Case{0.0, 0.2, 0.2, 1.0}, Case{100.0, 0.074, 0.163, 0.29}}) {
        SCOPED_TRACE(c.h);
        Params prm;
        prm.OCR = 2.0;
        prm.h = c.h;
        auto mat = calibrated(prm);
        const double p0 = meanOf(mat->getStress());
        walk(*mat, iso(-0.01), iso(-0.011), 10);
        EXPECT_NEAR(1e-3 / std::log(meanOf(mat->getStress()) / p0), c.slopeFirst, 1e-3);
        walk(*mat, iso(-0.011), iso(-0.11), 990);
        const double pa = meanOf(mat->getStress());
        ASSERT_EQ(walk(*mat, iso(-0.11), iso(-0.16), 500).result, 0);
        EXPECT_NEAR(0.05 / std::log(meanOf(mat->getStress()) / pa), c.slopeLater, 1e-3);
        EXPECT_NEAR(mat->getDistanceRatio(), c.gEnd, 0.01);
    }
}

// Undrained triaxial compression from p = -100 to 20 %: p = -100 2^-(1 - kappa/lambda), q = sqrt(1.5) C |p|.
TEST_F(BoundingCamClayTest, UndrainedTriaxialEndsOnTheCriticalStateLine) {
    for (double C : {1.0, 1.2}) {
        SCOPED_TRACE(C);
        Params prm;
        prm.C = C;
        auto mat = calibrated(prm);
        int maxPasses = 0;
        Reading r = walk(*mat, iso(-0.01), triaxial(-0.2, -0.01 / 3.0), 2000, [&](int, const Vector &, const Matrix &) {
            maxPasses = std::max(maxPasses, mat->getIterations());
        });
        ASSERT_EQ(r.result, 0);
        const double p = -100.0 * std::pow(2.0, -(1.0 - 0.01 / 0.2));
        EXPECT_NEAR(meanOf(r.stress), p, 1e-3);
        EXPECT_NEAR(qOf(r.stress), std::sqrt(1.5) * C * std::fabs(p), 2e-3);
        EXPECT_LE(maxPasses, 6);
    }
}

// Drained compression at sigma3 = -100: on the path p = -100 - q/3; at q = 100,
// ev - ev0 = -kappa ln(|p|/100) - (lambda - kappa) ln(H/50), H = (q^2/1.5 + p^2)/(2|p|), and q
// tends to 3 M 100/(3 - M), M = sqrt(1.5).
TEST_F(BoundingCamClayTest, DrainedTriaxialTendsToTheCriticalState) {
    auto mat = calibrated();
    double e11 = -0.01 / 3.0, e22 = e11, e33 = e11, lastQ = 0.0, lastV = -0.01, volumeAt100 = 0.0;
    for (int k = 1; k <= 20000; k++) {
        e11 -= 1e-4;
        ASSERT_GE(triaxialStep(*mat, e11, -100.0, e22, e33), 0) << k;
        mat->commitState();
        const double q = qOf(mat->getStress()), v = e11 + e22 + e33;
        if (lastQ < 100.0 && q >= 100.0) {
            volumeAt100 = lastV + (v - lastV) * (100.0 - lastQ) / (q - lastQ) + 0.01;
            EXPECT_NEAR(meanOf(mat->getStress()), -100.0 - q / 3.0, 1e-7);
        }
        lastQ = q;
        lastV = v;
    }
    const double p = -400.0 / 3.0, H = (1.0e4 / 1.5 + p * p) / (2.0 * std::fabs(p));
    const double closed = -0.01 * std::log(std::fabs(p) / 100.0) - 0.19 * std::log(H / 50.0);
    EXPECT_NEAR(volumeAt100, closed, 5e-5);  // -0.118043; the 1e-4 steps give -0.118019
    const double M = std::sqrt(1.5);
    EXPECT_NEAR(lastQ, 3.0 * M * 100.0 / (3.0 - M), 0.3);
}

// The exact Newton matrix with the sizes of the same pass converges in a few passes for a step of
// 1e-3, whatever its direction.
TEST_F(BoundingCamClayTest, PlasticStepOfOneThousandthTakesFewPasses) {
    const double e0 = -0.01 / 3.0;
    const Vector steps[] = {vec({e0 - 1e-3, e0 - 1e-3, e0 - 1e-3, 0, 0, 0}), vec({e0 - 1e-3, e0 + 5e-4, e0 + 5e-4, 0, 0, 0}),
                            vec({e0, e0, e0, 1e-3, 0, 0}), vec({e0 - 5e-4, e0 + 2e-4, e0 - 1e-4, 6e-4, -3e-4, 2e-4})};
    for (const Vector &e : steps) {
        Params prm;
        prm.OCR = 1.2;
        prm.h = 10.0;
        auto mat = calibrated(prm);
        ASSERT_EQ(mat->setTrialStrain(e), 0);
        EXPECT_GE(mat->getIterations(), 1);
        EXPECT_LE(mat->getIterations(), 6);
    }
}

// The consistent tangent against central differences of the stress, at plastic states with
// overconsolidation, hardening, the volume-shear coupling and a general 3-D increment.
TEST_F(BoundingCamClayTest, ConsistentTangentMatchesCentralDifferences) {
    struct Case {
        const char *name;
        Params prm;
        Vector strain;
    };
    Params ocr;
    ocr.OCR = 2.0;
    ocr.h = 100.0;
    ocr.C = 1.2;
    Params coupled;
    coupled.alpha = 0.5;
    coupled.m = 2.0;
    coupled.h = 10.0;
    coupled.OCR = 1.5;
    const double e0 = -0.01 / 3.0;
    const Case cases[] = {
        {"normally consolidated, isotropic", Params(), vec({e0 - 2e-3, e0 - 2e-3, e0 - 2e-3, 0, 0, 0})},
        {"normally consolidated, general", Params(), vec({e0 - 3e-3, e0 + 1e-3, e0 - 5e-4, 2e-3, -1e-3, 5e-4})},
        {"overconsolidated with hardening", ocr, vec({e0 - 8e-3, e0 - 2e-3, e0 + 1e-3, 4e-3, 1e-3, -2e-3})},
        {"volume-shear coupling", coupled, vec({e0 - 6e-3, e0 - 1e-3, e0, 3e-3, 0, 1e-3})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto mat = calibrated(c.prm);
        ASSERT_EQ(mat->setTrialStrain(c.strain), 0);
        ASSERT_GT(mat->getIterations(), 0) << "the state is plastic";
        EXPECT_LT(tangentError(*mat, c.strain, 1e-8), 1e-6);
    }
}

// Undrained cyclic simple shear: the stress stays inside the bounding surface and the mean stress
// falls cycle by cycle.
TEST_F(BoundingCamClayTest, CyclicShearStaysInsideTheBoundingSurface) {
    Params prm;
    prm.OCR = 1.5;
    prm.h = 10.0;
    auto mat = calibrated(prm);
    const double e0 = -0.01 / 3.0, PI = 3.14159265358979323846;
    double lastMean = meanOf(mat->getStress());
    for (int k = 1; k <= 120; k++) {
        ASSERT_EQ(mat->setTrialStrain(vec({e0, e0, e0, 0.02 * std::sin(2 * PI * k / 40.0), 0, 0})), 0) << k;
        const Vector &s = mat->getStress();
        EXPECT_LE(boundingFunction(s, prm.C, mat->getState()(6)), 1e-8 * mat->getState()(6) * mat->getState()(6)) << k;
        mat->commitState();
        if (k % 40 == 0) {
            EXPECT_GT(meanOf(s), lastMean) << "cycle " << k / 40;  // |p| falls
            lastMean = meanOf(s);
        }
    }
}

TEST_F(BoundingCamClayTest, FormsCopiesAndTypeWords) {
    BoundingCamClay proto(4, 0, 1.0, 1.0e4, 1.0, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
    struct Word {
        const char *type;
        const char *form;
    };
    const Word words[] = {{"PlanStrain2D", "PlaneStrain"}, {"PlaneStrain", "PlaneStrain"}, {"3D", "ThreeDimensional"},
                          {"ThreeDimensional", "ThreeDimensional"}, {"PlaneStrain2D", nullptr}, {"AxiSymmetric", nullptr}};
    for (const Word &w : words) {
        std::unique_ptr<NDMaterial> c(proto.getCopy(w.type));
        if (w.form == nullptr) {
            EXPECT_EQ(c, nullptr) << w.type;
        } else {
            ASSERT_NE(c, nullptr) << w.type;
            EXPECT_STREQ(c->getType(), w.form);
            EXPECT_EQ(c->getClassTag(), std::string(w.form) == "PlaneStrain" ? BoundingCamClay::planeStrainClassTag : 14008);
        }
    }
    EXPECT_EQ(proto.getCopy(), nullptr);
    EXPECT_EQ(proto.getOrder(), 0);
    EXPECT_STREQ(proto.getType(), "BoundingCamClay");
    EXPECT_DOUBLE_EQ(proto.getRho(), 2.0);

    // plane strain and 3-D agree on (e11, e22, g12) paths, in both stages
    std::unique_ptr<NDMaterial> plane(proto.getCopy("PlaneStrain")), solid(proto.getCopy("3D"));
    auto both = [&](double e11, double e22, double g12) {
        ASSERT_EQ(plane->setTrialStrain(vec({e11, e22, g12})), 0);
        ASSERT_EQ(solid->setTrialStrain(vec({e11, e22, 0, g12, 0, 0})), 0);
        const int map[3] = {0, 1, 3};
        for (int i = 0; i < 3; i++) {
            EXPECT_DOUBLE_EQ(plane->getStress()(i), solid->getStress()(map[i]));
            for (int j = 0; j < 3; j++)
                EXPECT_DOUBLE_EQ(plane->getTangent()(i, j), solid->getTangent()(map[i], map[j]));
        }
        plane->commitState();
        solid->commitState();
    };
    BoundingCamClay::setStage(0.0);
    both(-0.005, -0.005, 0.0);
    BoundingCamClay::setStage(1.0);
    for (int k = 0; k <= 30; k++)
        both(-0.005 - 2e-4 * k, -0.005 - 1e-4 * k, 3e-4 * k);

    // a mid-history copy continues identically
    std::unique_ptr<NDMaterial> copy(solid->getCopy());
    for (int k = 1; k <= 20; k++) {
        Vector e = vec({-0.011 - 1e-4 * k, -0.008, 0, 0.009 - 4e-4 * k, 0, 0});
        ASSERT_EQ(solid->setTrialStrain(e), 0);
        ASSERT_EQ(copy->setTrialStrain(e), 0);
        for (int i = 0; i < 6; i++)
            ASSERT_DOUBLE_EQ(solid->getStress()(i), copy->getStress()(i));
        solid->commitState();
        copy->commitState();
    }
}

TEST_F(BoundingCamClayTest, RevertsAndTheClassWideStage) {
    auto mat = calibrated();
    const Vector committed = mat->getStress();
    ASSERT_EQ(mat->setTrialStrain(vec({-0.006, -0.004, -0.004, 1e-3, 0, 0})), 0);
    mat->revertToLastCommit();
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(mat->getStress()(i), committed(i));
    EXPECT_DOUBLE_EQ(mat->getStrain()(0), -0.01 / 3.0);

    theInitialStateAnalysisFlag = true;
    mat->revertToStart();
    theInitialStateAnalysisFlag = false;
    EXPECT_DOUBLE_EQ(mat->getStress()(0), committed(0));
    mat->revertToStart();
    EXPECT_EQ(mat->getStress().Norm(), 0.0);
    EXPECT_DOUBLE_EQ(mat->getSwellingIndex(), 1e-4);
    EXPECT_DOUBLE_EQ(mat->getDistanceRatio(), 0.0);

    // one stage for the family; only 0 and 1 exist
    auto other = std::make_unique<BoundingCamClay3D>(2, 1.0, 1.0e4, 1.0, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
    Information info;
    info.theInt = 0;
    EXPECT_EQ(mat->updateParameter(1, info), 0);
    EXPECT_EQ(BoundingCamClay::getStage(), 0.0);
    info.theInt = 2;
    EXPECT_EQ(other->updateParameter(1, info), -1);
    EXPECT_EQ(BoundingCamClay::getStage(), 0.0);
    info.theDouble = 1.0;
    EXPECT_EQ(other->updateParameter(5, info), 0);
    EXPECT_EQ(BoundingCamClay::getStage(), 1.0);
}

// A calibration whose swelling index -p/bulk reaches lambda fails the trial: -1 and the committed
// state and calibration kept.
TEST_F(BoundingCamClayTest, BadInputCalibrationBeyondLambdaFailsTheTrial) {
    auto mat = std::make_unique<BoundingCamClay3D>(1, 1.0, 10.0, 1.0, 1000.0, 0.0, 0.02, 0.0, 1.0, 2.0);
    BoundingCamClay::setStage(0.0);
    ASSERT_EQ(mat->setTrialStrain(vec({-0.001, -0.001, -0.001, 0, 0, 0})), 0);  // kappa 3e-4
    mat->commitState();
    const double kappa = mat->getSwellingIndex(), pc = mat->getRefPressure();
    EXPECT_EQ(mat->setTrialStrain(vec({-0.1, -0.1, -0.1, 0, 0, 0})), -1);  // kappa 0.03 >= 0.02
    EXPECT_DOUBLE_EQ(mat->getSwellingIndex(), kappa);
    EXPECT_DOUBLE_EQ(mat->getRefPressure(), pc);
    EXPECT_NEAR(meanOf(mat->getStress()), -0.03, 1e-12);
    // a tensile elastic step calibrates nothing
    ASSERT_EQ(mat->setTrialStrain(vec({0.001, 0.001, 0.001, 0, 0, 0})), 0);
    EXPECT_DOUBLE_EQ(mat->getSwellingIndex(), kappa);
    EXPECT_EQ(mat->setTrialStrain(vec({0.001, 0.001})), -1);
}

TEST_F(BoundingCamClayTest, CyclicShearAllocatesNothingAfterWarmUp) {
    for (bool plane : {true, false}) {
        SCOPED_TRACE(plane);
        BoundingCamClay proto(1, 0, 1.0, 1.0e4, 1.5, 1000.0, 0.0, 0.2, 10.0, 1.0, 2.0);
        std::unique_ptr<NDMaterial> mat(proto.getCopy(plane ? "PlaneStrain" : "3D"));
        Vector e(mat->getOrder());
        BoundingCamClay::setStage(0.0);
        e(0) = e(1) = -0.005;
        mat->setTrialStrain(e);
        mat->commitState();
        BoundingCamClay::setStage(1.0);
        long before = 0;
        int plastic = 0;
        for (int k = 0; k <= 300; k++) {
            if (k == 100)
                before = allocationCount();
            e(plane ? 2 : 3) = 0.01 * std::sin(0.05 * k);
            ASSERT_EQ(mat->setTrialStrain(e), 0);
            mat->getStress();
            mat->getTangent();
            mat->commitState();
            if (k >= 100 && static_cast<BoundingCamClay *>(mat.get())->getIterations() > 0)
                plastic++;
        }
        EXPECT_EQ(allocationCount() - before, 0);
        EXPECT_GT(plastic, 50);
    }
}
