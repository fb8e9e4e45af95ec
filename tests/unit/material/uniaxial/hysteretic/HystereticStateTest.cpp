/*
 * Drives a set of hysteretic uniaxial laws through the same scaled cyclic strain history and
 * checks how they keep their state. A table pairs a factory for a law with the strain that scales
 * its history, so one test body serves the whole table. Steps follow the order trial strain, read
 * stress and tangent, commit; the tests break that order on purpose with repeated trials, reverts
 * and copies. Most comparisons are of bit patterns, because a restored state should repeat the
 * same arithmetic exactly. A last test covers the parameter keys and updates of Bilin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../core/AllocationCounter.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/hysteretic/BarSlipMaterial.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/Pinching4Material.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

namespace {

// Stricter than ==: 0.0 and -0.0 differ here, while two NaNs with the same bytes agree.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TrilinearEnvelope backbone() {
    TrilinearEnvelope b;
    // Stress and strain alternate, three points for the positive side and then three for the
    // negative. The slopes are 10 / 0.01 = 1000, then 5 / 0.01 = 500, then 5 / 0.02 = 250.
    const double v[12] = {10, 0.01, 15, 0.02, 20, 0.04, -10, -0.01, -15, -0.02, -20, -0.04};
    b.set(v);
    return b;
}

const double bilinDeteriorating[23] = {1000, 0.01, 0.01, 10, -10, 10, 10, 0, 10, 1, 1, 1, 1,
                                       0.03, 0.03, 0.1, 0.1, 0.4, 0.4, 0.2, 0.2, 1, 1};
const double p4Backbone[8] = {10, 0.001, 15, 0.005, 18, 0.01, 5, 0.05};
const double p4Ratios[3] = {0.5, 0.25, 0.05};
const double p4Damage[15] = {0.1, 0.1, 1, 1, 0.5, 0.1, 0.1, 1, 1, 0.5, 0, 0.5, 0, 1, 0.9};

struct LawCase {
    std::string name;
    // Returns a new object that the caller owns; the tests put it in a Mat at once. Calling it
    // again gives a second material with no history, which the virgin comparison relies on.
    std::function<UniaxialMaterial *()> make;
    double yieldStrain;  // the history is scaled to it
};

std::vector<LawCase> laws() {
    return {
        {"Hysteretic", [] { return new HystereticMaterial(1, backbone(), 0.5, 0.5, 0.1, 0.01, 0.0); }, 0.01},
        {"HystereticBeta", [] { return new HystereticMaterial(1, backbone(), 0.5, 0.5, 0.1, 0.01, 0.5); }, 0.01},
        {"SelfCentering", [] { return new SelfCenteringMaterial(1, 1000.0, 100.0, 10.0, 0.5); }, 0.01},
        {"SelfCenteringSlipBear",
         [] { return new SelfCenteringMaterial(1, 1000.0, 100.0, 10.0, 0.5, 0.03, 0.05, 10.0); }, 0.01},
        {"Pinching4Energy", [] { return Pinching4Material::symmetric(1, p4Backbone, p4Ratios, p4Damage, 10.0, 0); },
         0.001},
        {"Pinching4Cycle", [] { return Pinching4Material::symmetric(1, p4Backbone, p4Ratios, p4Damage, 10.0, 1); },
         0.001},
        {"ShearPanel", [] { return ShearPanelMaterial::symmetric(1, p4Backbone, p4Ratios, p4Damage, 10.0, 12.5); },
         0.001},
        {"BarSlip",
         [] { return new BarSlipMaterial(1, 30.0, 420.0, 200000.0, 600.0, 2000.0, 20.0, 500.0, 4, 300.0, 500.0, 0, 0); },
         0.2},
        {"LimitState", [] { return new LimitStateMaterial(1, 1, backbone(), 0.5, 0.5, 0.1, 0.01, 0.0); }, 0.01},
        {"LimitStateTwoPoint", [] { return new LimitStateMaterial(1, 2, backbone(), 0.5, 0.5, 0.1, 0.01, 0.5); }, 0.01},
        {"BilinDeteriorating", [] { return new Bilin(1, bilinDeteriorating); }, 0.01},
        {"TARN", [] { return new TARNMaterial(1, 5.0, 0.5, 2.0, 3.0, 0.05, -0.05, 1.2, 0.01, 0.8, 1.1); }, 1.0},
    };
}

// A growing cyclic history: amplitude (1 + i/10) times the yield strain, 12 steps a cycle.
double history(int i, double ey) { return ey * (1.0 + 0.1 * i / 12.0) * 2.5 * std::sin(0.5235987755982988 * i); }

}  // namespace

// From a committed state in the middle of the cycles: a trial, another trial, then a trial back at
// the committed strain gives the committed stress and tangent; so does revertToLastCommit; a
// copy taken there and its source, driven on by the same strains, agree to the last bit.
TEST(HystereticLawState, TrialsRevertsAndCopiesKeepTheCommittedState) {
    for (auto &law : laws()) {
        // The stops fall at different phases of the 12-step cycle: 7 is just past the zero
        // crossing on the negative side, 15 is a positive peak (2.5 * 1.125 = 2.8125 yield
        // strains), 26 is on the way up to a peak and 40 on the way down from one.
        for (int stop : {7, 15, 26, 40}) {
            Mat m(law.make());
            for (int i = 1; i <= stop; i++) {
                m->setTrialStrain(history(i, law.yieldStrain));
                m->commitState();
            }
            const double eps = m->getStrain(), sig = m->getStress(), tan = m->getTangent();
            const std::string at = law.name + " after " + std::to_string(stop) + " steps";

            // No commit separates these three trials, so the last must start from the committed
            // history. A law that built on the previous trial, or wrote into its committed
            // variables during one, would miss the saved bits.
            m->setTrialStrain(history(stop + 1, law.yieldStrain));
            m->setTrialStrain(-history(stop + 3, law.yieldStrain));
            m->setTrialStrain(eps);
            EXPECT_TRUE(sameBits(m->getStress(), sig)) << at << ": trial back at the committed strain";
            EXPECT_TRUE(sameBits(m->getTangent(), tan)) << at;

            m->setTrialStrain(history(stop + 2, law.yieldStrain));
            // The getters are read with no new trial strain, so the revert itself has to restore
            // the trial stress, tangent and strain.
            m->revertToLastCommit();
            EXPECT_TRUE(sameBits(m->getStress(), sig)) << at << ": revertToLastCommit";
            EXPECT_TRUE(sameBits(m->getTangent(), tan)) << at;
            EXPECT_TRUE(sameBits(m->getStrain(), eps)) << at;

            Mat copy(m->getCopy());
            EXPECT_TRUE(sameBits(copy->getStress(), sig)) << at << ": a fresh copy holds the committed state";
            EXPECT_TRUE(sameBits(copy->getTangent(), tan)) << at;
            // Thirty steps are two and a half cycles, which gives a history variable missing from
            // the copy time to show in the stress or tangent.
            for (int i = stop + 1; i <= stop + 30; i++) {
                const double e = history(i, law.yieldStrain);
                m->setTrialStrain(e);
                copy->setTrialStrain(e);
                // ASSERT leaves the whole test at the first difference, so the laws that follow in
                // the table are then not run.
                ASSERT_TRUE(sameBits(m->getStress(), copy->getStress())) << at << ", step " << i;
                ASSERT_TRUE(sameBits(m->getTangent(), copy->getTangent())) << at << ", step " << i;
                m->commitState();
                copy->commitState();
            }
        }
    }
}

// revertToStart brings a material used through several cycles back to its virgin response.
TEST(HystereticLawState, RevertToStartGivesTheVirginResponse) {
    for (auto &law : laws()) {
        Mat fresh(law.make()), used(law.make());
        for (int i = 1; i <= 30; i++) {
            used->setTrialStrain(history(i, law.yieldStrain));
            used->commitState();
        }
        used->revertToStart();
        // Compared with ==, so a stress of -0.0 passes here; the replay below compares the stress
        // bit for bit.
        EXPECT_EQ(used->getStress(), 0.0) << law.name;
        EXPECT_EQ(used->getTangent(), fresh->getTangent()) << law.name;
        for (int i = 1; i <= 30; i++) {
            const double e = history(i, law.yieldStrain);
            fresh->setTrialStrain(e);
            used->setTrialStrain(e);
            ASSERT_TRUE(sameBits(fresh->getStress(), used->getStress())) << law.name << ", step " << i;
            fresh->commitState();
            used->commitState();
        }
    }
}

// Trial and commit allocate nothing (ten cycles: the damage of the pinching law compounds, its
// targets outgrow any history).
TEST(HystereticLawState, TrialAndCommitAllocateNothing) {
    for (auto &law : laws()) {
        Mat m(law.make());
        double sum = 0.0;
        // Read after the material is built, so allocations in its constructor do not count.
        const long before = allocationCount();
        // 120 steps are ten cycles; the last positive peak, at step 117, reaches 2.5 * 1.975 =
        // 4.94 yield strains.
        for (int i = 1; i <= 120; i++) {
            m->setTrialStrain(history(i, law.yieldStrain));
            // Calling the getters brings them under the allocation check too. A NaN or infinity at
            // any step leaves the sum non-finite, so one test after the loop is enough.
            sum += m->getStress() + m->getTangent();
            m->commitState();
        }
        EXPECT_EQ(allocationCount() - before, 0) << law.name;
        EXPECT_TRUE(std::isfinite(sum)) << law.name;
    }
}

// Bilin's parameter keys keep their historic spellings ("LambaS", "LambdaD"); an update of any of
// the 23 ids, LamdaK, LamdaA and LambdaD included, takes effect at the next initialisation.
TEST(BilinParameters, KeysAndUpdates) {
    Bilin m(1, bilinDeteriorating);
    Parameter param(1, 0);
    for (const char *key : {"Ke", "LambaS", "LambdaD", "PDNeg"})
        EXPECT_EQ(m.setParameter(&key, 1, param), 0) << key;
    // Near misses must be refused: "LamdaD" lacks the b of the accepted "LambdaD", and "ke" shows
    // that case matters.
    for (const char *key : {"LamdaS", "LamdaD", "ke"})
        EXPECT_EQ(m.setParameter(&key, 1, param), -1) << key;

    Information info;
    info.theDouble = 2000.0;
    // 24 is one past the last id.
    EXPECT_EQ(m.updateParameter(24, info), -1);
    EXPECT_EQ(m.updateParameter(1, info), 0);
    m.setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(m.getStress(), 2.0);  // the new Ke at the first (initialising) trial
    // The trial above has already initialised the material, so without this restart the update of
    // id 7 would not take effect.
    m.revertToStart();
    info.theDouble = 0.0;
    EXPECT_EQ(m.updateParameter(7, info), 0);  // LamdaK 0: no unloading-stiffness deterioration
    // Inside this test the array hides the function of the same name. The path loads to 0.03 and
    // -0.03 and back to 0.03, so deterioration would have had a chance to act, then steps back to
    // 0.029 to end on an unloading branch.
    const double history[] = {0.03, 0.0, -0.03, 0.0, 0.03, 0.029};
    for (double e : history) {
        m.setTrialStrain(e);
        m.commitState();
    }
    // The unloading tangent equals the updated Ke: 2000 and not the 1000 of the table, so that
    // update also outlived revertToStart.
    EXPECT_DOUBLE_EQ(m.getTangent(), 2000.0);
}
