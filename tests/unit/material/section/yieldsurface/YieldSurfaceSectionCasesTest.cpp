// The yield-surface sections case by case (E 1000, A 10, I 50: EA 1e4, EI 5e4; Orbison Mp 100,
// Py 200): the elastic trial, the split step that leaves the surface from inside, a multiplier
// below 1e-8, the degradation factor, the initial tangent, and a reset to the virgin state.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/section/yieldsurface/YS_Section2D01.h"
#include "material/section/yieldsurface/YS_Section2D02.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

Vector vec(double a, double b) {
    Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

// Orbison (x = M / 100, y = -N / 200).
double hull(const Vector &f) {
    const double x = f(1) / 100.0, y = -f(0) / 200.0;
    return x * x + 1.15 * y * y - 0.15 * std::pow(y, 6) + 3.67 * x * x * y * y - 1;
}

struct Sections {
    MultiLinearKp kp{1, vec(0, 1), vec(12500, 12500)};
    Kinematic2D01 kin{1, 0.1, kp, kp, 0.0};
    Orbison2D orbison{1, 100, 200, kin};
    NullEvolution fixed{2, 1.0, 1.0};
    Orbison2D still{2, 100, 200, fixed};  // a surface that does not move: the hull above holds
};

}  // namespace

// Inside the surface the tangent is [EA 0; 0 EI] and the force the predictor; the trial that
// leaves it from a committed point inside takes the split-step force with the elastic tangent, for
// algo 1 too, and so does every iteration of that step until the commit; from the committed point
// on the surface the next step's tangent is elasto-plastic.
TEST(YieldSurfaceSectionCases, ElasticTrialAndSplitStep) {
    Sections s;
    YS_Section2D01 section(1, 1000, 10, 50, &s.still, true);
    section.setTrialSectionDeformation(vec(-0.001, 0.001));
    const Matrix &K = section.getSectionTangent();
    EXPECT_EQ(K(0, 0), 1e4);
    EXPECT_EQ(K(1, 1), 5e4);
    EXPECT_EQ(K(0, 1), 0.0);
    EXPECT_EQ(section.getStressResultant()(0), -10.0);
    EXPECT_EQ(section.getStressResultant()(1), 50.0);
    section.commitState();
    for (double kappa : {0.004, 0.005}) {
        section.setTrialSectionDeformation(vec(-0.001, kappa));
        EXPECT_EQ(section.getSectionTangent()(1, 1), 5e4) << "the crossing step is split: kappa " << kappa;
        EXPECT_EQ(section.getSectionTangent()(0, 1), 0.0);
        EXPECT_NEAR(hull(section.getStressResultant()), 0.0, 1e-6);
    }
    section.commitState();
    section.setTrialSectionDeformation(vec(-0.001, 0.006));
    const Matrix &Kp = section.getSectionTangent();
    EXPECT_LT(Kp(1, 1), 5e4) << "elasto-plastic from the surface";
    EXPECT_EQ(Kp(0, 1), Kp(1, 0));
}

// From the committed point (0, 100) on the surface, an axial increment (N = 1, outside the surface)
// is normal to the gradient there (2 / Mp along M alone): its plastic multiplier is 0, below 1e-8,
// the surface does not move, and the tangent stays elasto-plastic: EI Kp / (EI + Kp) = 1e4 on M.
TEST(YieldSurfaceSectionCases, TinyMultiplierKeepsTheElastoPlasticTangent) {
    Sections s;
    YS_Section2D01 section(1, 1000, 10, 50, &s.orbison, true);
    section.setTrialSectionDeformation(vec(0.0, 0.002));  // onto the surface at M = 100
    section.commitState();
    section.setTrialSectionDeformation(vec(1e-4, 0.002));
    const Matrix &K = section.getSectionTangent();
    EXPECT_NEAR(K(1, 1), 5e4 * 12500 / (5e4 + 12500), 1e-6);
    EXPECT_EQ(K(0, 0), 1e4);
    // the surface has not moved: back to the committed point the moment is 100 on the surface
    section.setTrialSectionDeformation(vec(0.0, 0.002));
    EXPECT_EQ(section.getStressResultant()(1), 100.0);
}

// YS_Section2D02: with maxPlstkRot 0 the factor stays 1; a peak plastic rotation beyond the
// maximum gives 0.02, which unloading does not raise; every commit writes the peak and the factor.
TEST(YieldSurfaceSectionCases, DegradationFactor) {
    for (double maxRot : {0.0, 0.001}) {
        Sections s;
        ErrorStreamCapture said;
        YS_Section2D02 section(2, 1000, 10, 50, maxRot, &s.orbison, true);
        for (double kappa : {0.002, 0.006, 0.005, 0.004}) {
            section.setTrialSectionDeformation(vec(0.0, kappa));
            section.commitState();
        }
        section.setTrialSectionDeformation(vec(0.0, 0.0039));
        EXPECT_NEAR(section.getSectionTangent()(1, 1), maxRot == 0.0 ? 5e4 : 0.02 * 5e4, 1e-9) << maxRot;
        EXPECT_NE(said.text().find(maxRot == 0.0 ? "\t1\n" : "\t0.02\n"), std::string::npos) << said.text();
    }
}

// getInitialTangent then getSectionTangent: the elastic matrix, after a plastic trial too; a
// degraded section reset answers EI again (its peak rotation and factor go with the rest).
TEST(YieldSurfaceSectionCases, InitialTangentAndResetOfTheDegradation) {
    Sections s;
    YS_Section2D02 section(2, 1000, 10, 50, 0.01, &s.orbison, true);
    ErrorStreamCapture quiet;
    for (double kappa : {0.002, 0.006, 0.005}) {
        section.setTrialSectionDeformation(vec(0.0, kappa));
        section.commitState();
    }
    section.setTrialSectionDeformation(vec(0.0, 0.0049));
    ASSERT_NEAR(section.getSectionTangent()(1, 1), 0.68 * 5e4, 1e-6) << "0.0032 of 0.01 used";
    section.setTrialSectionDeformation(vec(0.0, 0.009));  // the crossing step
    section.commitState();
    section.setTrialSectionDeformation(vec(0.0, 0.0095));  // from the surface: elasto-plastic
    ASSERT_LT(section.getSectionTangent()(1, 1), 0.5 * 5e4);
    section.getInitialTangent();
    const Matrix &K = section.getSectionTangent();
    EXPECT_EQ(K(0, 0), 1e4);
    EXPECT_EQ(K(1, 1), 5e4);
    EXPECT_EQ(K(0, 1), 0.0);
    section.revertToStart();
    section.setTrialSectionDeformation(vec(0.0, 0.001));
    EXPECT_EQ(section.getSectionTangent()(1, 1), 5e4);
    EXPECT_EQ(section.getStressResultant()(1), 50.0);
}
