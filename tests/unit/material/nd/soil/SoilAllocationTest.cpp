// The soil stress updates allocate nothing once warm: a growing-amplitude cyclic shear history on
// a confined state, in both layouts and in the elastic and the plastic stage, for every soil law.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "SoilDriver.h"
#include "core/AllocationCounter.h"
#include "domain/Information.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/PressureDependentElastic3D.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

using namespace soiltest;

namespace {

// The stage travels in the integer field of the Information and is handed over under parameter id
// 1. The test calls this straight after construction, before the first trial, so warm-up and
// counted steps both run in the chosen stage.
void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}

// Step k of the history: shear gamma = A_k sin(2 pi k / 40) with A_k growing to 0.01 over 400 steps,
// on a compression of -1e-3 per normal strain.
StrainState cyclic(int k) {
    const double PI = 3.14159265358979323846;
    // The amplitude restarts every 400 steps: 2.5e-5 at k = 0, 0.01 at k = 399, 2.5e-5 again at k
    // = 400. As 400 is also ten full sine periods, step k + 400 imposes the same strain as step k,
    // apart from rounding. For example, k = 10 gives 0.01 * 11 / 400 * sin(pi / 2) = 2.75e-4, and
    // k = 390 gives -0.009775.
    double amplitude = 0.01 * (1 + k % 400) / 400.0;
    return shear(amplitude * std::sin(2 * PI * k / 40.0), -1.0e-3);
}

// Allocations of `steps` history steps (trial, stress, tangent, commit) after `warm` steps.
long allocationsOfHistory(NDMaterial &m, int warm, int steps) {
    // One vector serves the whole history, because StrainState::in would build a new one each step
    // and its allocation would be counted against the material.
    Vector e(m.getOrder());  // filled in place: building a Vector allocates
    auto step = [&m, &e](int k) {
        StrainState s = cyclic(k);
        if (e.Size() == 3) {
            e(0) = s.e11, e(1) = s.e22, e(2) = s.g12;
        } else {
            // In the six-component layout entries 4 and 5 are never written, so they keep what the
            // constructor put there.
            e(0) = s.e11, e(1) = s.e22, e(2) = s.e33, e(3) = s.g12;
        }
        m.setTrialStrain(e);
        // The results are discarded; the calls are here so that any work done in the getters falls
        // inside the counted window too.
        m.getStress();
        m.getTangent();
        m.commitState();
    };
    for (int k = 0; k < warm; k++)
        step(k);
    // Only the difference from this reading matters, so building the material, the strain vector
    // and any buffers set up during warm-up do not count.
    const long before = allocationCount();
    // The step number runs on from the warm-up, so the strain path continues without a jump back
    // to step 0.
    for (int k = warm; k < warm + steps; k++)
        step(k);
    return allocationCount() - before;
}

// The factory delays construction until the loop reaches the case. Each lambda returns a pointer
// to its concrete class, which std::function converts to the NDMaterial pointer.
struct Case {
    const char *name;
    std::function<std::unique_ptr<NDMaterial>()> make;
    int stage;  // -1: no stage
};

}  // namespace

TEST(SoilAllocationTest, CyclicShearAllocatesNothingAfterWarmUp) {
    // Static storage lets the captureless lambda below name this object, and keeps it alive for as
    // long as the wrapper is in use.
    static ElasticIsotropicMaterial elastic(30, 1.5e5, 0.25, 0.0);
    const Case cases[] = {
        {"clay 3-D", [] { return std::make_unique<PressureIndependMultiYield>(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05); },
         1},
        {"clay plane strain",
         [] { return std::make_unique<PressureIndependMultiYield>(2, 2, 0.0, 1000.0, 3000.0, 10.0, 0.05); }, 1},
        {"clay elastic", [] { return std::make_unique<PressureIndependMultiYield>(3, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05); },
         0},
        {"sand 3-D",
         [] {
             return std::make_unique<PressureDependMultiYield>(4, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0,
                                                               0.1, 0.3, 0.0, 0.0, 0.0, 0.0);
         },
         1},
        {"sand plane strain with PPZ",
         [] {
             // Same leading values as the 3-D sand, but the last four arguments are non-zero here.
             return std::make_unique<PressureDependMultiYield>(5, 2, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0,
                                                               0.1, 0.3, 0.3, 10.0, 0.02, 1.0);
         },
         1},
        {"second-generation sand 3-D",
         [] {
             return std::make_unique<PressureDependMultiYield02>(12, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5,
                                                                 25.0, 0.1, 0.0, 0.1, 0.0);
         },
         1},
        {"second-generation sand plane strain, PPZ widening",
         [] {
             return std::make_unique<PressureDependMultiYield02>(13, 2, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5,
                                                                 25.0, 0.05, 0.2, 0.2, 0.1, 20, nullptr, 5.0, 3.0, 1.0,
                                                                 0.5);
         },
         1},
        {"second-generation sand elastic",
         [] {
             return std::make_unique<PressureDependMultiYield02>(14, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5,
                                                                 25.0, 0.1, 0.0, 0.1, 0.0);
         },
         0},
        {"multi-yield clay 3-D",
         [] { return std::make_unique<MultiYieldSurfaceClay>(15, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05); }, -1},
        {"multi-yield clay plane strain",
         [] { return std::make_unique<MultiYieldSurfaceClay>(16, 2, 0.0, 1000.0, 3000.0, 10.0, 0.05); }, -1},
        {"porous sand",
         [] {
             PressureDependMultiYield sand(6, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0,
                                           0.0, 0.0);
             // The local sand is destroyed when this lambda returns, while the porous material is
             // used afterwards, so the case relies on the constructor not holding on to a
             // reference to it.
             return std::make_unique<FluidSolidPorousMaterial>(7, 3, sand, 2.0e6);
         },
         1},
        {"pressure-dependent elastic", [] { return std::make_unique<PressureDependentElastic3D>(8, 1.0e5, 0.25, 0.0); },
         -1},
        {"initial-state wrapper", [] { return std::make_unique<InitialStateAnalysisWrapper>(9, elastic, 3); }, -1},
        {"Drucker-Prager 3-D",
         [] {
             return std::make_unique<DruckerPrager3D>(10, 1.0e4, 6.0e3, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 500.0,
                                                      0.5, 0.0);
         },
         -1},
        {"Drucker-Prager plane strain",
         [] {
             return std::make_unique<DruckerPragerPlaneStrain>(11, 1.0e4, 6.0e3, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0,
                                                               10.0, 500.0, 0.5, 0.0);
         },
         -1},
    };
    for (const Case &c : cases) {
        std::unique_ptr<NDMaterial> m = c.make();
        if (c.stage >= 0)
            setStage(*m, c.stage);
        // 400 warm-up steps cover one complete amplitude ramp, so the 800 counted steps repeat
        // strain levels already reached, twice over. A failure names its case and the loop goes on
        // to the next.
        EXPECT_EQ(allocationsOfHistory(*m, 400, 800), 0) << c.name;
    }
}

TEST(SoilAllocationTest, ContactAllocatesNothing) {
    ContactMaterial2D m(1, 0.5, 1000.0, 0.0, 0.0);
    Vector e(3);
    auto step = [&m, &e](int k) {
        // slip increments that stick, slide and reverse; the normal force dips into separation
        e(1) = 0.004 * std::sin(0.3 * k);
        // The force is negative for k = 32 to 94, so warm-up already meets separation, and the
        // counted steps meet it again from 158 and from 283. The slip limit moves with it: a slip
        // of 0.004 from zero gives 1000 * 0.004 = 4, under the limit 0.5 * 10 = 5 at full force
        // but over the limit 2 at a force of 4.
        e(2) = 10.0 * std::cos(0.05 * k);
        m.setTrialStrain(e);
        m.getStress();
        m.getTangent();
        m.commitState();
    };
    for (int k = 0; k < 100; k++)
        step(k);
    const long before = allocationCount();
    for (int k = 100; k < 400; k++)
        step(k);
    EXPECT_EQ(allocationCount() - before, 0);
}
