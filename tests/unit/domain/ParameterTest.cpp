#include <gtest/gtest.h>

#include "TestSpring.h"
#include "domain/Domain.h"
#include "domain/MatParameter.h"
#include "domain/MaterialStageParameter.h"
#include "domain/Node.h"
#include "domain/Parameter.h"

using domaintest::TestSpring;

namespace {
// Springs 1, 2, 3 on nodes 1-2; springs 1 and 3 use material 7, spring 2 material 8.
struct MaterialModel {
    Domain d;
    TestSpring *s[3];
    MaterialModel() {
        d.addNode(new Node(1, 1, 0.0));
        d.addNode(new Node(2, 1, 1.0));
        int materials[3] = {7, 8, 7};
        for (int i = 0; i < 3; i++) {
            s[i] = new TestSpring(i + 1, 1, 2, 1.0);
            s[i]->materialTag = materials[i];
            d.addElement(s[i]);
        }
    }
};
}  // namespace

TEST(Parameter, UpdateAndActivateReachEveryTargetWithItsCode) {
    MaterialModel m;
    const char *words[] = {"k"};
    Parameter *p = new Parameter(1, m.s[0], words, 1);
    EXPECT_EQ(p->addComponent(m.s[1], words, 1), 0);
    EXPECT_EQ(p->getNumTargets(), 2);
    EXPECT_EQ(p->addComponent(nullptr, words, 1), -1);
    EXPECT_EQ(p->getNumComponents(), 3);  // the null component is still counted
    m.d.addParameter(p);
    EXPECT_EQ(p->update(2.5), 0);
    EXPECT_EQ(m.s[0]->k, 2.5);
    EXPECT_EQ(m.s[1]->k, 2.5);
    EXPECT_EQ(m.s[2]->k, 1.0);
    EXPECT_EQ(p->getValue(), 2.5);
    p->activate(true);
    EXPECT_EQ(m.s[0]->activeParameter, 1);
    p->activate(false);
    EXPECT_EQ(m.s[1]->activeParameter, 0);

    const char *unknown[] = {"zeta"};
    Parameter silent(2, m.s[0], unknown, 1);  // made all the same, with no target
    EXPECT_EQ(silent.getNumComponents(), 1);
    EXPECT_EQ(silent.getNumTargets(), 0);
    EXPECT_EQ(silent.update(1.0), 0);
}

TEST(Parameter, MaterialParametersFindTheirMaterialThroughTheElements) {
    MaterialModel m;
    MatParameter *E = new MatParameter(1, 7, "E");
    ASSERT_TRUE(m.d.addParameter(E));
    EXPECT_EQ(E->getNumTargets(), 2);  // every element that uses material 7
    EXPECT_EQ(m.d.updateParameter(1, 30000.0), 0);
    EXPECT_EQ(m.s[0]->E, 30000.0);
    EXPECT_EQ(m.s[1]->E, 0.0);
    EXPECT_EQ(m.s[2]->E, 30000.0);

    MaterialStageParameter *stage = new MaterialStageParameter(2, 7);
    ASSERT_TRUE(m.d.addParameter(stage));
    EXPECT_EQ(stage->getNumTargets(), 1);  // the first element in tag order answers
    EXPECT_EQ(m.d.updateParameter(2, 1), 0);
    EXPECT_EQ(m.s[0]->stage, 1);
    EXPECT_EQ(m.s[2]->stage, 0);

    MatParameter *nobody = new MatParameter(3, 99, "E");
    ASSERT_TRUE(m.d.addParameter(nobody));
    EXPECT_EQ(nobody->getNumTargets(), 0);

    // an element leaving the model takes its targets out of the parameters
    delete m.d.removeElement(1);
    EXPECT_EQ(E->getNumTargets(), 1);
    EXPECT_EQ(stage->getNumTargets(), 0);
    EXPECT_EQ(m.d.updateParameter(1, 5.0), 0);
    EXPECT_EQ(m.s[2]->E, 5.0);
}
