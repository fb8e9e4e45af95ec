/*
 * Checks the loads on elements and nodes and the motions imposed on single dofs. Loads are tied to
 * a Domain with setDomain and then applied with a load factor; their values are read back from the
 * node, from getData or from the bytes sent through a channel. Parameters change load values by a
 * word that the load itself interprets. An imposed motion finds its pattern and ground motion by
 * tag, so the pattern is in the Domain and holds the motion before the constraint is applied.
 * Refusals are checked by return code, by the message on stderr and by what stays unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../channel/ByteChannel.h"
#include "TestSpring.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/RecordingStream.h"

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
    // The reported order is not the constructor order: the 2d point load takes its position second
    // and its axial value last, but reports 10, -2, 0.25 with the position at the end. A
    // temperature load given one value repeats it four times, and one given two values repeats the
    // pair.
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
        // Starts at a value no load reports, so a getData that left the type unset would fail the
        // next check.
        int type = -1;
        const Vector &data = c.load->getData(type);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(c.load->getClassTag(), c.type);
        EXPECT_EQ(c.load->getElementTag(), 7);
        // Stops the test on a size mismatch, since the loop below indexes the expected values by
        // the size of the returned vector.
        ASSERT_EQ(data.Size(), static_cast<int>(c.data.size())) << c.type;
        for (int i = 0; i < data.Size(); i++) EXPECT_EQ(data(i), c.data[i]) << c.type << " entry " << i;
        EXPECT_EQ(c.load->getSensitivityData(0).Size() > 0, true);
    }
}

// A parameter finds its target by a word and passes new values to the load, which shows them in
// getData. The active parameter decides which entry of the sensitivity data is 1.
TEST(ElementalLoad, BeamLoadParameters) {
    Beam2dUniformLoad uniform(1, 2.0, 0.0, 7);
    const char *wy[] = {"wy"};
    Parameter p(1, &uniform, wy, 1);
    ASSERT_EQ(p.getNumTargets(), 1);
    p.update(5.0);
    int type;
    EXPECT_EQ(uniform.getData(type)(0), 5.0);
    // Parameter 2 is the second value of the load, so the 1 stands in entry 1 and entry 0 stays 0.
    uniform.activateParameter(2);
    EXPECT_EQ(uniform.getSensitivityData(0)(1), 1.0);
    EXPECT_EQ(uniform.getSensitivityData(0)(0), 0.0);

    // an unknown word is not recognised by either beam load
    Beam2dPointLoad point(2, 1.0, 0.5, 7, 0.0);
    // The Parameter object is still built for an unknown word; it only ends up without a target.
    const char *unknown[] = {"q"};
    Parameter none(2, &point, unknown, 1);
    EXPECT_EQ(none.getNumTargets(), 0);
    const char *x[] = {"x"};
    Parameter px(3, &point, x, 1);
    px.update(0.75);
    EXPECT_EQ(point.getData(type)(2), 0.75);
}

// The last constructor argument makes a load constant: it then ignores the load factor. These
// loads are local objects tied to the Domain by setDomain and not added to it.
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
    // The variable load gives 0.5 * 4 = 2 and the constant one its full 4.
    EXPECT_DOUBLE_EQ(d.getNode(1)->getunbalLoad()(0), 2.0 + 4.0);

    const char *seven[] = {"7"};
    Parameter none(1, &variable, seven, 1);
    EXPECT_EQ(none.getNumTargets(), 0);
    // Words count dofs from 1, so "2" changes entry 1; "7" above is past the two entries and finds
    // nothing.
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
    // The series are given in the order displacement, velocity, acceleration.
    GroundMotion *motion =
        new GroundMotion(new LinearSeries(0, 0.1), new ConstantSeries(0, 0.1), new ConstantSeries(0, 0.0));
    // The constraints below name this motion by its tag 3 and the pattern by its tag 5.
    ASSERT_EQ(pattern->addMotion(motion, 3), 0);
    ImposedMotionSP *sp = new ImposedMotionSP(2, 0, 5, 3);
    ImposedMotionSP1 *sp1 = new ImposedMotionSP1(1, 1, 5, 3);
    ASSERT_TRUE(d.addSP_Constraint(sp, 5));
    ASSERT_TRUE(d.addSP_Constraint(sp1, 5));
    Vector v(2);
    // A value on the unconstrained dof, there to show that applying the motion does not overwrite
    // it.
    v(1) = 9.0;
    d.getNode(2)->setTrialVel(v);

    // At time 2 the ground displacement is 0.1 * 2 = 0.2, which both constraints report.
    d.applyLoad(2.0);
    EXPECT_DOUBLE_EQ(sp->getCurrentValue(), 0.2);
    EXPECT_DOUBLE_EQ(sp1->getCurrentValue(), 0.2);
    EXPECT_FALSE(sp->hasZeroValue());
    EXPECT_DOUBLE_EQ(d.getNode(2)->getTrialVel()(0), 0.1);
    EXPECT_DOUBLE_EQ(d.getNode(2)->getTrialVel()(1), 9.0);  // other DOFs keep their values
    EXPECT_EQ(d.getNode(1)->getTrialVel()(1), 0.0);         // the second form leaves velocities alone

    // Dofs count from 0, so a node with two dofs has no dof 2. The codes tell the causes apart: -2
    // for the dof, -3 for a missing pattern, -4 for a motion the pattern lacks.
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

namespace {
// Builds a Vector from a braced list in list order; an empty list gives size 0.
Vector values(std::initializer_list<double> list) {
    Vector v(static_cast<int>(list.size()));
    int i = 0;
    for (double x : list)
        v(i++) = x;
    return v;
}
}  // namespace

// A nodal load on a node the Domain lacks warns, with its description, at every application and
// changes nothing; an elemental load on a missing element warns once, when it meets the Domain,
// and then applies nothing without a word.
TEST(NodalLoad, LoadsOnMissingNodesAndElementsApplyNothing) {
    Domain d;
    d.addNode(new Node(1, 1, 0.0));
    NodalLoad orphan(3, 99, values({2.0}));
    orphan.setDomain(&d);
    // Two rounds, each with its own capture, show that the warning is repeated and not given just
    // once.
    for (int application = 0; application < 2; application++) {
        testing::internal::CaptureStderr();
        orphan.applyLoad(1.0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "WARNING NodalLoad::applyLoad() - No associated Node node  for NodalLoad Nodal Load: 99 load : 2 \n")
            << "application " << application;
    }
    EXPECT_EQ(d.getNode(1)->getunbalLoad()(0), 0.0);

    Beam2dUniformLoad onNothing(4, 1.0, 0.0, 42);
    testing::internal::CaptureStderr();
    onNothing.setDomain(&d);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING - ElementalLoad::setDomain - no ele with tag 42 exists in the domain\n");
    // One capture spans both applications, so a message from either of them would fail the check.
    testing::internal::CaptureStderr();
    onNothing.applyLoad(1.0);
    onNothing.applyLoad(2.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The load's own answer to a parameter word: "3" is load entry 2, "7" nothing and no message.
TEST(NodalLoad, ParameterWordIsTheDofNumber) {
    NodalLoad load(1, 1, values({1.0, 2.0, 3.0}));
    // A parameter without an object, so that the load's setParameter can be called directly and
    // its return value seen.
    Parameter p(1, nullptr, nullptr, 0);
    const char *seven[] = {"7"}, *three[] = {"3"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(load.setParameter(seven, 1, p), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(load.setParameter(three, 1, p), 0);
    ASSERT_EQ(p.getNumTargets(), 1);
    // The target keeps the number from the word, 3, while the value it changes sits at index 2.
    EXPECT_EQ(p.getTargetID(0), 3);
    p.update(2.5);
    EXPECT_EQ((*load.getLoad())(2), 2.5);
    EXPECT_EQ((*load.getLoad())(1), 2.0);
}

// A record whose size field is 0: the received load has no vector and prints its node alone.
TEST(NodalLoad, RecordWithoutValuesGivesALoadWithoutAVector) {
    ByteChannel channel;
    ID header(5);
    // As the checks below show, entry 0 is the tag, 1 the node, 2 the number of load values and 4
    // the pattern tag.
    header(0) = 6;
    header(1) = 12;
    header(2) = 0;
    header(3) = 1;
    header(4) = 3;
    channel.sendID(0, 0, header);
    NodalLoad got(1);
    ASSERT_EQ(got.recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
    EXPECT_EQ(got.getLoad(), nullptr);
    EXPECT_EQ(got.getTag(), 6);
    EXPECT_EQ(got.getNodeTag(), 12);
    EXPECT_EQ(got.getLoadPatternTag(), 3);
    RecordingStream s;
    got.Print(s, 0);
    // With no vector to print, the " load : " part seen for other nodal loads is left out.
    EXPECT_EQ(s.text, "Nodal Load: 12");
}

// The records of the four beam loads, in their own orders, with the load's tag after them, and
// none for the other loads; the loads without parameters answer ten zeros for their sensitivity
// data.
TEST(ElementalLoad, RecordsAndDefaultSensitivityData) {
    struct Case {
        ElementalLoad *load;
        std::vector<double> record;
    };
    Beam2dPointLoad point(1, 10.0, 0.25, 7, -2.0);
    Beam3dUniformLoad uniform3d(2, 1.0, 2.0, 3.0, 9);
    Beam2dUniformLoad uniform(3, 4.0, 5.0, 11);
    Beam3dPointLoad point3d(4, 1.0, 2.0, 0.5, 13, 3.0);
    // The 3d loads send their third value first: 1, 2, 3 goes out as 3, 1, 2. After the load
    // values come the element tag and then the load's own tag, so the first record ends in 7, 1.
    const Case cases[] = {{&point, {10.0, -2.0, 0.25, 7.0, 1.0}},
                          {&uniform3d, {3.0, 1.0, 2.0, 9.0, 2.0}},
                          {&uniform, {4.0, 5.0, 11.0, 3.0}},
                          {&point3d, {3.0, 1.0, 2.0, 0.5, 13.0, 4.0}}};
    for (const Case &c : cases) {
        // A new channel for each load, so its bytes hold that one record.
        ByteChannel channel;
        ASSERT_EQ(c.load->sendSelf(0, channel), 0);
        // A double takes 8 bytes, so a record of five values is 40 bytes. The check has to stop
        // the test on a mismatch, because the copy below writes as many bytes as the channel holds
        // into a buffer sized from the expected record.
        ASSERT_EQ(channel.bytes.size(), 8 * c.record.size()) << c.load->getClassTag();
        std::vector<double> sent(c.record.size());
        std::memcpy(sent.data(), channel.bytes.data(), channel.bytes.size());
        EXPECT_EQ(sent, c.record) << c.load->getClassTag();
    }
    SelfWeight self(5, 7);
    BrickSelfWeight brick(6, 7);
    SurfaceLoader surface(7, 7);
    Beam2dTempLoad temperature(8, 1.0, 7);
    ByteChannel channel;
    EXPECT_EQ(self.sendSelf(0, channel), -1);
    EXPECT_EQ(temperature.sendSelf(0, channel), -1);
    EXPECT_EQ(surface.sendSelf(0, channel), -1);
    // The 3d uniform load is in this list too: it has a record of its own but answers with the
    // default zeros.
    for (ElementalLoad *load : std::vector<ElementalLoad *>{&self, &brick, &surface, &temperature, &uniform3d}) {
        const Vector &zeros = load->getSensitivityData(1);
        ASSERT_EQ(zeros.Size(), 10) << load->getClassTag();
        for (int i = 0; i < 10; i++)
            EXPECT_EQ(zeros(i), 0.0);
    }
}

// getData hands out one vector per class: the first load's answer holds the second's values
// once the second is asked.
TEST(ElementalLoad, DataVectorIsSharedByTheLoadsOfAClass) {
    Beam2dUniformLoad a(1, 1.0, 2.0, 7), b(2, 3.0, 4.0, 8);
    int type;
    // The reference stays valid, but its contents last only until another load of the class is
    // asked, so a caller that needs both answers has to copy the first.
    const Vector &first = a.getData(type);
    EXPECT_EQ(first(0), 1.0);
    const Vector &second = b.getData(type);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first(0), 3.0);
    EXPECT_EQ(first(1), 4.0);
}

// An imposed motion is never homogeneous, even while its ground displacement is 0; a dof the
// node lacks is refused with the reason (the dof kept), a motion the pattern lacks at every
// application; after the first application only the constrained dof follows the ground.
TEST(ImposedMotionSP, RefusalsAndLaterApplications) {
    Domain d;
    d.addNode(new Node(2, 2, 1.0, 0.0));
    MultiSupportPattern *pattern = new MultiSupportPattern(5);
    ASSERT_TRUE(d.addLoadPattern(pattern));
    // Displacement 0.1 t, velocity t and constant acceleration 2.
    ASSERT_EQ(pattern->addMotion(
                  new GroundMotion(new LinearSeries(0, 0.1), new LinearSeries(0, 1.0), new ConstantSeries(0, 2.0)), 3),
              0);
    ImposedMotionSP *sp = new ImposedMotionSP(2, 0, 5, 3);
    EXPECT_FALSE(sp->hasZeroValue());
    // Before any application the value is 0, yet the constraint already reports itself as not
    // homogeneous.
    EXPECT_EQ(sp->getCurrentValue(), 0.0);
    ASSERT_TRUE(d.addSP_Constraint(sp, 5));

    ImposedMotionSP wrongDof(2, 2, 5, 3);
    wrongDof.setDomain(&d);
    testing::internal::CaptureStderr();
    EXPECT_EQ(wrongDof.applyConstraint(1.0), -2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ImposedMotionSP::applyConstraint() - dof number 2 at node 2 not valid\n");
    EXPECT_EQ(wrongDof.getDof(), 2);
    ImposedMotionSP noMotion(2, 0, 5, 8);
    noMotion.setDomain(&d);
    EXPECT_EQ(noMotion.applyConstraint(1.0), -4);
    // Asked again, the constraint gives the same refusal: the first failure does not turn later
    // calls into silent successes.
    EXPECT_EQ(noMotion.applyConstraint(2.0), -4);

    d.applyLoad(1.0);
    Node *n = d.getNode(2);
    Vector v(2), a(2);
    v(1) = 7.0;
    a(1) = -3.0;
    // Dof 0 gets values the ground motion has to replace; 7 and -3 on dof 1 have to survive.
    v(0) = a(0) = 99.0;
    n->setTrialVel(v);
    n->setTrialAccel(a);
    d.applyLoad(2.0);
    // At time 2 the displacement is 0.1 * 2 = 0.2, the velocity 1 * 2 = 2 and the acceleration 2.
    EXPECT_DOUBLE_EQ(sp->getCurrentValue(), 0.2);
    EXPECT_DOUBLE_EQ(n->getTrialVel()(0), 2.0);
    EXPECT_DOUBLE_EQ(n->getTrialAccel()(0), 2.0);
    EXPECT_EQ(n->getTrialVel()(1), 7.0);
    EXPECT_EQ(n->getTrialAccel()(1), -3.0);
}
