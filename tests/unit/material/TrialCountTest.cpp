// The materials that fix part of their state once (at the first strain, the first step of a stage,
// the first step with the pore fluid on) keep it only through commitState: a step reached by one
// trial, by two equal trials or after a detour trial commits the same record and gives the same
// stress at the next step. The multiaxial cyclic clay has its own case with its tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "TrialCount.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/solid/FourNodeQuad.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/soil/PyLiq1.h"

namespace {

// A strain with the stage it is reached in.
struct StagedStrain {
    double stage;
    Vector e;
};

StagedStrain staged(double stage, double e11, double e22, double e33, double g12 = 0.0) {
    Vector v(6);
    v(0) = e11, v(1) = e22, v(2) = e33, v(3) = g12;
    return {stage, v};
}

std::vector<double> stressAndTangent(NDMaterial &m) {
    const Vector &s = m.getStress();
    std::vector<double> r;
    for (int i = 0; i < s.Size(); i++)
        r.push_back(s(i));
    const Matrix &D = m.getTangent();
    for (int i = 0; i < D.noRows(); i++)
        for (int j = 0; j < D.noCols(); j++)
            r.push_back(D(i, j));
    return r;
}

// Overshoot past the step's strain, or turn back beyond the committed one.
StagedStrain overshoot(const StagedStrain &from, const StagedStrain &to) {
    StagedStrain d = to;
    for (int i = 0; i < 6; i++)
        d.e(i) = 2.0 * to.e(i) - from.e(i) + (i == 4 ? 1e-3 : 0.0);
    return d;
}
StagedStrain turnBack(const StagedStrain &from, const StagedStrain &to) {
    StagedStrain d = to;
    for (int i = 0; i < 6; i++)
        d.e(i) = from.e(i) - 3.0 * (to.e(i) - from.e(i));
    return d;
}

}  // namespace

// Elastic2Material measures from the first strain it is given; a first trial that is reverted
// before the first commit does not fix it.
TEST(TrialCount, Elastic2MaterialZeroStressStrain) {
    std::function<Elastic2Material *()> make = [] { return new Elastic2Material(1, 1000.0, 2.0); };
    std::function<int(Elastic2Material &, const double &)> set = [](Elastic2Material &m, const double &e) {
        return m.setTrialStrain(e, 0.0);
    };
    std::function<std::vector<double>(Elastic2Material &)> stress = [](Elastic2Material &m) {
        return std::vector<double>{m.getStress(), m.getStrain(), m.getTangent()};
    };
    std::function<double(const double &, const double &)> detour = [](const double &from, const double &to) {
        return 2.0 * to - from + 1e-3;
    };
    trialcount::expectSameCommittedState(make, 0.0, {0.002, 0.004, 0.003, -0.001, 0.001}, set, stress, detour, true);
}

// DruckerPrager: the first stage-1 step scales K and G by the pressure of its trial stress; every
// trial of that step scales from the committed moduli again.
TEST(TrialCount, DruckerPragerStageOneModuli) {
    std::function<DruckerPrager3D *()> make = [] {
        return new DruckerPrager3D(1, 1.0e4, 6.0e3, 20.0, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2.0);
    };
    std::function<int(DruckerPrager3D &, const StagedStrain &)> set = [](DruckerPrager3D &m, const StagedStrain &s) {
        DruckerPrager::setStage(s.stage);
        return m.setTrialStrain(s.e);
    };
    std::function<std::vector<double>(DruckerPrager3D &)> stress = [](DruckerPrager3D &m) {
        return stressAndTangent(m);
    };
    const double v = -0.01 / 3.0;
    const std::vector<StagedStrain> history = {
        staged(0, v, v, v),          staged(0, 2 * v, 2 * v, 2 * v),        staged(1, 3 * v, 3 * v, 3 * v),
        staged(1, 4 * v, 3 * v, 3 * v), staged(2, 4 * v, 3 * v, 3 * v, 0.01), staged(2, 4 * v, 3 * v, 3 * v, 0.03),
        staged(2, 4 * v, 3 * v, 3 * v, -0.01)};
    std::function<StagedStrain(const StagedStrain &, const StagedStrain &)> detour = overshoot;
    trialcount::expectSameCommittedState(make, staged(2, 0, 0, 0), history, set, stress, detour);
    DruckerPrager::setStage(2.0);
}

// FluidSolidPorousMaterial: the first step with the fluid on fixes the most compressive normal soil
// stress, which caps the excess pore pressure (active in the extension that follows).
TEST(TrialCount, FluidSolidPorousPressureCap) {
    ElasticIsotropicMaterial soil(1, 1.5e5, 0.25, 1.8);
    // copies of one material share its row of the class tables (stage, Kf), which the record names
    FluidSolidPorousMaterial prototype(3, 3, soil, 2.0e6, 101.0);
    std::function<FluidSolidPorousMaterial *()> make = [&prototype] {
        return static_cast<FluidSolidPorousMaterial *>(prototype.getCopy());
    };
    std::function<int(FluidSolidPorousMaterial &, const StagedStrain &)> set = [](FluidSolidPorousMaterial &m,
                                                                                const StagedStrain &s) {
        Information stage;
        stage.setInt(static_cast<int>(s.stage));
        m.updateParameter(1, stage);
        const int result = m.setTrialStrain(s.e);
        m.getStress();  // as an element asks after every trial
        return result;
    };
    std::function<std::vector<double>(FluidSolidPorousMaterial &)> stress = [](FluidSolidPorousMaterial &m) {
        std::vector<double> r = stressAndTangent(m);
        r.push_back(m.getTrialExcessPressure());
        return r;
    };
    const double v = -1e-3;
    const std::vector<StagedStrain> history = {staged(0, v, v, v),          staged(0, 3 * v, 3 * v, 3 * v),
                                               staged(1, 3.1 * v, 3.1 * v, 3.1 * v), staged(1, 2 * v, 2 * v, 2 * v),
                                               staged(1, v, 2 * v, v, 1e-3),  staged(1, 3 * v, 3 * v, 3 * v)};
    std::function<StagedStrain(const StagedStrain &, const StagedStrain &)> detour = overshoot;
    trialcount::expectSameCommittedState(make, staged(0, 0, 0, 0), history, set, stress, detour);
}

// BoundingCamClay: the elastic stage calibrates kappa, pc and the surfaces to the stress of each
// trial, the first elastoplastic step sets the reference volume strain from its trial strain, and
// the projection centre moves at the first step inside the loading surface after a plastic one;
// all of them from the committed calibration in every trial.
TEST(TrialCount, BoundingCamClayCalibrationAndCentre) {
    std::function<BoundingCamClay3D *()> make = [] {
        return new BoundingCamClay3D(1, 1.0, 1.0e4, 1.2, 1000.0, 0.5, 0.2, 10.0, 1.0, 2.0);
    };
    std::function<int(BoundingCamClay3D &, const StagedStrain &)> set = [](BoundingCamClay3D &m,
                                                                          const StagedStrain &s) {
        BoundingCamClay::setStage(s.stage);
        return m.setTrialStrain(s.e);
    };
    std::function<std::vector<double>(BoundingCamClay3D &)> stress = [](BoundingCamClay3D &m) {
        return stressAndTangent(m);
    };
    // calibration, the first elastoplastic step with a volume change, shear to the surface, unloading
    // inside it twice (a turned-back detour reloads beyond the surface), reloading
    const double v = -0.01 / 3.0, w = 1.1 * v;
    const std::vector<StagedStrain> history = {
        staged(0, 0.5 * v, 0.5 * v, 0.5 * v), staged(0, v, v, v),       staged(1, w, w, w, 0.002),
        staged(1, w, w, w, 0.02),             staged(1, w, w, w, 0.018), staged(1, w, w, w, 0.017),
        staged(1, w, w, w, 0.025)};
    for (auto detour : {overshoot, turnBack}) {
        std::function<StagedStrain(const StagedStrain &, const StagedStrain &)> d = detour;
        trialcount::expectSameCommittedState(make, staged(0, 0, 0, 0), history, set, stress, d);
    }
    BoundingCamClay::setStage(1.0);
}

// PyLiq1 in the element form reads p' from two quads beside it; the first step in stage 1 takes the
// consolidation p'c. Between the spring's trials the quads' trial stresses move (as in a Newton
// iteration): a detour of the quads before the last trial must not change the p'c committed.
TEST(TrialCount, PyLiq1ConsolidationStressOfTheFirstStageOneStep) {
    const double eps0 = -1.0e-3;
    double committed[3], next[3], ratio[3];
    for (int way = 0; way < 3; way++) {
        ElasticIsotropicMaterial skeleton(50, 1.5e5, 0.25, 0.0);
        FluidSolidPorousMaterial porous(51, 2, skeleton, 2.0e6, 101.0);
        Domain domain;
        const double xy[8][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {3, 0}, {4, 0}, {4, 1}, {3, 1}};
        for (int n = 0; n < 8; n++)
            domain.addNode(new Node(n + 1, 2, xy[n][0], xy[n][1]));
        auto *q11 = new FourNodeQuad(11, 1, 2, 3, 4, porous, "PlaneStrain", 1.0);
        auto *q12 = new FourNodeQuad(12, 5, 6, 7, 8, porous, "PlaneStrain", 1.0);
        ASSERT_TRUE(domain.addElement(q11));
        ASSERT_TRUE(domain.addElement(q12));
        // both quads strained isotropically by the factor f of eps0
        auto strainQuads = [&](double f) {
            for (int n = 0; n < 8; n++) {
                Vector u(2);
                u(0) = f * eps0 * (xy[n][0] - (n < 4 ? 0.0 : 3.0));
                u(1) = f * eps0 * xy[n][1];
                domain.getNode(n + 1)->setTrialDisp(u);
            }
            q11->update();
            q12->update();
        };
        auto commitQuads = [&] {
            for (int n = 1; n <= 8; n++)
                domain.getNode(n)->commitState();
            q11->commitState();
            q12->commitState();
        };
        PyLiq1 spring(1, 1, 100.0, 0.01, 0.0, 0.0, 10.0, 11, 12, &domain);
        Information stage;
        stage.setInt(0);
        ASSERT_EQ(spring.updateParameter(1, stage), 0);
        strainQuads(1.0);
        ASSERT_EQ(spring.setTrialStrain(0.002), 0);
        commitQuads();
        spring.commitState();

        stage.setInt(1);
        ASSERT_EQ(spring.updateParameter(1, stage), 0);
        if (way == trialcount::TwoEqualTrials) {
            strainQuads(1.0);
            ASSERT_EQ(spring.setTrialStrain(0.004), 0);
        }
        if (way == trialcount::DetourFirst) {
            strainQuads(0.5);
            ASSERT_EQ(spring.setTrialStrain(0.004), 0);
        }
        strainQuads(1.0);
        ASSERT_EQ(spring.setTrialStrain(0.004), 0);
        commitQuads();
        spring.commitState();
        committed[way] = spring.getStress();

        // the quads unload to 0.4 eps0: ru = 1 - p'/p'c = 0.6 with the p'c of the first stage-1 step
        strainQuads(0.4);
        ASSERT_EQ(spring.setTrialStrain(0.006), 0);
        next[way] = spring.getStress();
        ratio[way] = spring.getAppliedRatio();
        stage.setInt(0);
        spring.updateParameter(1, stage);
    }
    for (int way = 1; way < 3; way++) {
        EXPECT_NEAR(committed[way], committed[0], 1e-14 * std::fabs(committed[0])) << trialcount::wayName(way);
        EXPECT_NEAR(next[way], next[0], 1e-14 * std::fabs(next[0])) << trialcount::wayName(way);
        EXPECT_NEAR(ratio[way], 0.6, 1e-12) << trialcount::wayName(way);
    }
    EXPECT_NEAR(ratio[0], 0.6, 1e-12);
}
