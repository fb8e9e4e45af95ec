#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/StepState.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

namespace {

struct HistoryCase {
    std::string name;
    std::function<UniaxialMaterial *()> make;
    std::vector<double> history;  // committed strain by strain
    double probe;                 // a trial strain after the history
    double other;                 // another trial strain, to be reverted
};

std::vector<HistoryCase> cases() {
    static ElasticPPMaterial epp(1, 1000.0, 0.002);
    static ElasticMaterial el(2, 500.0);
    static UniaxialMaterial *pair[] = {&epp, &el};
    return {
        {"ElasticPP", [] { return new ElasticPPMaterial(1, 1000.0, 0.002); }, {0.001, 0.004, 0.003}, 0.0, 0.01},
        {"EPPGap", [] { return new EPPGapMaterial(1, 100.0, 1.0, 0.01, 0.1, 0); }, {0.015, 0.04, 0.03}, 0.035, 0.05},
        {"Impact", [] { return new ImpactMaterial(1, 1000.0, 100.0, -0.01, -0.02); }, {-0.02, -0.025, -0.04},
         -0.035, -0.05},
        {"Maxwell", [] { return new Maxwell(1, 100.0, 10.0, 1.0, 1.0); }, {0.01, 0.02, 0.015}, 0.012, 0.03},
        {"Parallel", [] { return new ParallelMaterial(3, 2, pair); }, {0.001, 0.004, 0.003}, 0.0, 0.01},
        {"Series", [] { return new SeriesMaterial(3, 2, pair); }, {0.002, 0.006, 0.01, 0.008}, 0.004, 0.02},
        {"SeriesYielding", [] { return new SeriesMaterial(3, 2, pair); }, {0.002, 0.003, 0.0045}, 0.006, 0.0},
        {"MinMax", [] { return new MinMaxMaterial(4, epp, -0.05, 0.05); }, {0.001, 0.004, 0.003}, 0.0, 0.01},
        {"SluvanHardening", [] { return new SluvanHardeningMaterial(1, 1000.0, 2.0, 50.0, 30.0); },
         {0.001, 0.004, -0.003}, 0.0, 0.01},
        {"PlasticDamage", [] { return new PlasticDamageMaterial(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.3); },
         {5e-5, 2e-4, -5e-4, -1.2e-3}, -6e-4, -2e-3},
    };
}

}  // namespace

// From a committed state: a trial, then another trial and a revert, then the first trial again
// gives the first answer (a revert undoes exactly the trial, nothing committed moves); a copy
// taken at the committed state answers the trial as the original does.
TEST(UniaxialCommitRevertCopy, RevertUndoesOneTrialAndCopiesCarryTheHistory) {
    const double savedDt = ops_Dt;
    ops_Dt = 0.05;
    for (auto &c : cases()) {
        Mat m(c.make());
        for (double eps : c.history) {
            ASSERT_EQ(m->setTrialStrain(eps), 0) << c.name;
            ASSERT_EQ(m->commitState(), 0) << c.name;
        }
        m->setTrialStrain(c.probe);
        const double stress = m->getStress(), tangent = m->getTangent();

        m->setTrialStrain(c.other);
        m->revertToLastCommit();
        m->setTrialStrain(c.other);  // the same trial twice from the committed state
        const double otherStress = m->getStress();
        m->setTrialStrain(c.other);
        EXPECT_DOUBLE_EQ(m->getStress(), otherStress) << c.name;
        m->revertToLastCommit();
        m->setTrialStrain(c.probe);
        EXPECT_DOUBLE_EQ(m->getStress(), stress) << c.name << ": revert undid more or less than one trial";
        EXPECT_DOUBLE_EQ(m->getTangent(), tangent) << c.name;

        m->revertToLastCommit();
        Mat copy(m->getCopy());
        copy->setTrialStrain(c.probe);
        EXPECT_NEAR(copy->getStress(), stress, 1e-12 * (1.0 + std::fabs(stress))) << c.name << ": copy mid-history";

        // revertToStart gives the virgin response again
        Mat fresh(c.make());
        fresh->setTrialStrain(c.probe);
        m->revertToStart();
        m->setTrialStrain(c.probe);
        EXPECT_NEAR(m->getStress(), fresh->getStress(), 1e-12 * (1.0 + std::fabs(stress))) << c.name << ": revertToStart";
    }
    ops_Dt = savedDt;
}
