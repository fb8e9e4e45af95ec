#include <gtest/gtest.h>

#include <memory>
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/BrickSelfWeight.h"
#include "domain/Domain.h"
#include "domain/ImposedMotionSP.h"
#include "domain/ImposedMotionSP1.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SelfWeight.h"
#include "domain/SurfaceLoader.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/MultiSupportPattern.h"

// Every elemental load reports its type code and its values in the order the elements read them.
TEST(ElementalLoad, TypeCodesAndDataLayout) {
    struct Case {
        std::unique_ptr<ElementalLoad> load;
        int type;
        std::vector<double> data;
    };
    Case cases[] = {
        {std::make_unique<Beam2dUniformLoad>(1, 2.0, -1.0, 7), 3, {2.0, -1.0}},
        {std::make_unique<Beam2dPointLoad>(1, 10.0, 0.25, 7, -2.0), 4, {10.0, -2.0, 0.25}},
        {std::make_unique<Beam3dUniformLoad>(1, 1.0, 2.0, 3.0, 7), 5, {1.0, 2.0, 3.0}},
        {std::make_unique<Beam3dPointLoad>(1, 1.0, 2.0, 0.5, 7, 3.0), 6, {1.0, 2.0, 3.0, 0.5}},
        {std::make_unique<BrickSelfWeight>(1, 7), 7, {0.0}},
        {std::make_unique<Beam2dTempLoad>(1, 5.0, 7), 8, {5.0, 5.0, 5.0, 5.0}},
        {std::make_unique<Beam2dTempLoad>(1, 5.0, -3.0, 7), 8, {5.0, -3.0, 5.0, -3.0}},
        {std::make_unique<Beam2dTempLoad>(1, 1.0, 2.0, 3.0, 4.0, 7), 8, {1.0, 2.0, 3.0, 4.0}},
        {std::make_unique<SurfaceLoader>(1, 7), 9, {0.0}},
        {std::make_unique<SelfWeight>(1, 7), 10, {0.0}},
    };
    for (Case &c : cases) {
        int type = -1;
        const Vector &data = c.load->getData(type);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(c.load->getClassTag(), c.type);
        EXPECT_EQ(c.load->getElementTag(), 7);
        ASSERT_EQ(data.Size(), static_cast<int>(c.data.size())) << c.type;
        for (int i = 0; i < data.Size(); i++) EXPECT_EQ(data(i), c.data[i]) << c.type << " entry " << i;
        EXPECT_EQ(c.load->getSensitivityData(0).Size() > 0, true);
    }
}

TEST(ElementalLoad, BeamLoadParameters) {
    Beam2dUniformLoad uniform(1, 2.0, 0.0, 7);
    const char *wy[] = {"wy"};
    Parameter p(1, &uniform, wy, 1);
    ASSERT_EQ(p.getNumTargets(), 1);
    p.update(5.0);
    int type;
    EXPECT_EQ(uniform.getData(type)(0), 5.0);
    uniform.activateParameter(2);
    EXPECT_EQ(uniform.getSensitivityData(0)(1), 1.0);
    EXPECT_EQ(uniform.getSensitivityData(0)(0), 0.0);

    // an unknown word is not recognised by either beam load
    Beam2dPointLoad point(2, 1.0, 0.5, 7, 0.0);
    const char *unknown[] = {"q"};
    Parameter none(2, &point, unknown, 1);
    EXPECT_EQ(none.getNumTargets(), 0);
    const char *x[] = {"x"};
    Parameter px(3, &point, x, 1);
    px.update(0.75);
    EXPECT_EQ(point.getData(type)(2), 0.75);
}

TEST(NodalLoad, ConstantAndVariableLoadsAndTheirParameters) {
    Domain d;
    d.addNode(new Node(1, 2, 0.0, 0.0));
    Vector p(2);
    p(0) = 4.0;
    p(1) = -2.0;
    NodalLoad variable(1, 1, p, false);
    NodalLoad constant(2, 1, p, true);
    variable.setDomain(&d);
    constant.setDomain(&d);
    variable.applyLoad(0.5);
    constant.applyLoad(0.5);
    EXPECT_DOUBLE_EQ(d.getNode(1)->getunbalLoad()(0), 2.0 + 4.0);

    const char *seven[] = {"7"};
    Parameter none(1, &variable, seven, 1);
    EXPECT_EQ(none.getNumTargets(), 0);
    const char *two[] = {"2"};
    Parameter second(2, &variable, two, 1);
    ASSERT_EQ(second.getNumTargets(), 1);
    EXPECT_EQ(second.update(2.5), 0);
    EXPECT_EQ((*variable.getLoad())(1), 2.5);
    variable.activateParameter(2);
    EXPECT_EQ(variable.getParameterIdVector()(0), 2.0);

    NodalLoad orphan(3, 99, p);
    orphan.setDomain(&d);
    orphan.applyLoad(1.0);  // no node 99: a warning, nothing changes
    EXPECT_DOUBLE_EQ(d.getNode(1)->getunbalLoad()(0), 6.0);
}

// Ground displacement d(t) = 0.1 t, velocity 0.1, acceleration 0 on DOF 0 of node 2.
TEST(ImposedMotionSP, FollowsTheGroundMotionOfItsPattern) {
    Domain d;
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 1.0, 0.0));
    MultiSupportPattern *pattern = new MultiSupportPattern(5);
    ASSERT_TRUE(d.addLoadPattern(pattern));
    GroundMotion *motion =
        new GroundMotion(new LinearSeries(0, 0.1), new ConstantSeries(0, 0.1), new ConstantSeries(0, 0.0));
    ASSERT_EQ(pattern->addMotion(motion, 3), 0);
    ImposedMotionSP *sp = new ImposedMotionSP(2, 0, 5, 3);
    ImposedMotionSP1 *sp1 = new ImposedMotionSP1(1, 1, 5, 3);
    ASSERT_TRUE(d.addSP_Constraint(sp, 5));
    ASSERT_TRUE(d.addSP_Constraint(sp1, 5));
    Vector v(2);
    v(1) = 9.0;
    d.getNode(2)->setTrialVel(v);

    d.applyLoad(2.0);
    EXPECT_DOUBLE_EQ(sp->getCurrentValue(), 0.2);
    EXPECT_DOUBLE_EQ(sp1->getCurrentValue(), 0.2);
    EXPECT_FALSE(sp->hasZeroValue());
    EXPECT_DOUBLE_EQ(d.getNode(2)->getTrialVel()(0), 0.1);
    EXPECT_DOUBLE_EQ(d.getNode(2)->getTrialVel()(1), 9.0);  // other DOFs keep their values
    EXPECT_EQ(d.getNode(1)->getTrialVel()(1), 0.0);         // the second form leaves velocities alone

    ImposedMotionSP wrongDof(2, 2, 5, 3);
    wrongDof.setDomain(&d);
    EXPECT_EQ(wrongDof.applyConstraint(1.0), -2);
    EXPECT_EQ(wrongDof.getDof(), 2);
    ImposedMotionSP noMotion(2, 0, 5, 8);
    noMotion.setDomain(&d);
    EXPECT_EQ(noMotion.applyConstraint(1.0), -4);
    ImposedMotionSP noPattern(2, 0, 6, 3);
    noPattern.setDomain(&d);
    EXPECT_EQ(noPattern.applyConstraint(1.0), -3);
}
