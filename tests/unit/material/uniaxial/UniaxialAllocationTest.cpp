/*
 * Drives ten uniaxial materials through the same cyclic strain history and checks that a heap
 * allocation counter does not move while they run. Each step sets a trial strain, reads stress and
 * tangent, then commits, so path-dependent laws advance from their own last state. Construction
 * comes before the first counter reading and is not measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "core/Vector.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"

// The state update of every material runs without a single heap allocation.
TEST(UniaxialAllocation, StateUpdatesAllocateNothing) {
    // Declared before the vector, so these two are destroyed after the materials built from them.
    ElasticMaterial el(1, 1000.0);
    ElasticPPMaterial epp(2, 1000.0, 0.002);
    UniaxialMaterial *pair[] = {&epp, &el};
    double e[] = {0.0, 0.002, 0.01}, s[] = {0.0, 2.0, 3.0};
    std::vector<std::unique_ptr<UniaxialMaterial>> materials;
    materials.emplace_back(new ElasticMaterial(1, 1000.0));
    materials.emplace_back(new ElasticPPMaterial(2, 1000.0, 0.002));
    materials.emplace_back(new SeriesMaterial(3, 2, pair));
    materials.emplace_back(new ParallelMaterial(4, 2, pair));
    materials.emplace_back(new CableMaterial(5, 100.0, 2.0e5, 0.1, 10.0));
    materials.emplace_back(new PlasticDamageMaterial(6, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0));
    materials.emplace_back(new SluvanHardeningMaterial(7, 1000.0, 2.0, 10.0, 5.0));
    materials.emplace_back(new MinMaxMaterial(8, epp, -0.005, 0.005));
    materials.emplace_back(new InitStressMaterial(9, el, 1.0));
    materials.emplace_back(new ElasticMultiLinear(10, Vector(e, 3), Vector(s, 3)));

    for (auto &m : materials) {
        double sum = 0.0;
        // Read anew for each material, so a failure points to one law.
        long before = allocationCount();
        for (int i = 0; i < 400; i++) {
            // The 400 steps span 19.95 rad, about 3.2 cycles. The 0.004 peak is twice the 0.002
            // given to the ElasticPPMaterial but stays inside the MinMaxMaterial limits of -0.005
            // and 0.005.
            double eps = 0.004 * std::sin(0.05 * i);
            m->setTrialStrain(eps);
            sum += m->getStress() + m->getTangent();
            m->commitState();
        }
        EXPECT_EQ(allocationCount() - before, 0) << m->getClassTag();
        // One NaN or infinite stress or tangent at any step keeps the sum non-finite to the end.
        EXPECT_TRUE(std::isfinite(sum)) << m->getClassTag();
    }
}
