#include <gtest/gtest.h>

#include "TestSpring.h"
#include "domain/Domain.h"
#include "domain/MatParameter.h"
#include "domain/MaterialStageParameter.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/RVParameter.h"

#include <string>
#include <utility>
#include <vector>

using domaintest::TestSpring;

namespace {
// A target that keeps every call it receives: (code, double value, int value) of the updates and
// the codes of the activations.
class RecordingTarget : public MovableObject {
  public:
    RecordingTarget() : MovableObject(77) {}
    std::vector<std::pair<int, double>> updates;
    std::vector<int> intUpdates, activations;
    std::vector<int> *calls = nullptr;  // the codes of every target's updates, in the order received
    int updateParameter(int code, Information &info) override {
        if (calls != nullptr)
            calls->push_back(code);
        updates.emplace_back(code, info.theDouble);
        intUpdates.push_back(info.theInt);
        return 0;
    }
    int activateParameter(int code) override {
        activations.push_back(code);
        return 0;
    }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
};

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
    testing::internal::CaptureStderr();
    EXPECT_EQ(p->addComponent(nullptr, words, 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Parameter::addComponent 1 -- no objects were able to identify parameter\nk \n");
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
    testing::internal::CaptureStderr();
    Parameter silent(2, m.s[0], unknown, 1);  // made all the same, with no target
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Parameter::Parameter 2 -- error encountered while attempting to identify parameter\nzeta \n");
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
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m.d.addParameter(nobody));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MatParameter::setDomain(Domain *theDomain) - NO RESULT\n");
    EXPECT_EQ(nobody->getNumTargets(), 0);

    // an element leaving the model takes its targets out of the parameters
    delete m.d.removeElement(1);
    EXPECT_EQ(E->getNumTargets(), 1);
    EXPECT_EQ(stage->getNumTargets(), 0);
    EXPECT_EQ(m.d.updateParameter(1, 5.0), 0);
    EXPECT_EQ(m.s[2]->E, 5.0);
}

// Two targets with codes of their own: an update reaches both in the order they registered with
// the value 2.5 in the holder, an integer update with its int, an activation with their codes
// and a deactivation with 0.
TEST(Parameter, TargetsTakeTheValueInTheOrderTheyRegistered) {
    Parameter p(4, nullptr, nullptr, 0);
    RecordingTarget first, second;
    std::vector<int> calls;
    first.calls = second.calls = &calls;
    EXPECT_EQ(p.addTarget(9, &second), 0);
    EXPECT_EQ(p.addTarget(5, &first), 0);
    EXPECT_EQ(p.update(2.5), 0);
    EXPECT_EQ(calls, (std::vector<int>{9, 5}));
    EXPECT_EQ(first.updates, (std::vector<std::pair<int, double>>{{5, 2.5}}));
    EXPECT_EQ(second.updates, (std::vector<std::pair<int, double>>{{9, 2.5}}));
    EXPECT_EQ(p.getTarget(0), &second);
    EXPECT_EQ(p.getTargetID(1), 5);
    EXPECT_EQ(p.update(3), 0);
    EXPECT_EQ(second.intUpdates.back(), 3);
    p.activate(true);
    p.activate(false);
    EXPECT_EQ(first.activations, (std::vector<int>{5, 0}));
    EXPECT_EQ(second.activations, (std::vector<int>{9, 0}));
}

TEST(Parameter, SensitivityIsOneOnlyAtItsOwnGradientIndex) {
    Parameter a(1, nullptr, nullptr, 0), b(2, nullptr, nullptr, 0);
    a.setGradIndex(3);
    b.setGradIndex(2);
    EXPECT_EQ(a.getSensitivity(3), 1.0);
    EXPECT_EQ(b.getSensitivity(3), 0.0);
    EXPECT_EQ(a.getSensitivity(2), 0.0);
}

// The random-variable parameter moves its variable and hands the value to the parameter it
// wraps; an integer update does neither.
TEST(Parameter, RandomVariableParameterMovesItsVariableAndTheWrappedOne) {
    NormalRV rv(1, 10.0, 2.0);
    RecordingTarget target;
    Parameter *inner = new Parameter(6, nullptr, nullptr, 0);
    inner->addTarget(1, &target);
    RVParameter p(6, &rv, inner);
    EXPECT_EQ(p.update(12.5), 0);
    EXPECT_EQ(rv.getCurrentValue(), 12.5);
    EXPECT_EQ(inner->getValue(), 12.5);
    EXPECT_EQ(target.updates, (std::vector<std::pair<int, double>>{{1, 12.5}}));
    EXPECT_EQ(p.update(4), 0);
    EXPECT_EQ(rv.getCurrentValue(), 12.5);
    EXPECT_EQ(target.updates.size(), 1u);
    EXPECT_FALSE(p.isModelParameter());
    EXPECT_STREQ(p.getType(), "RandomVariable");
    EXPECT_EQ(p.getTargetTag(), 1);
    EXPECT_DOUBLE_EQ(p.getPerturbationSize(), 0.01);
}
