/*
 * Feeds a Domain with duplicate tags, references to things it does not hold and removals that must
 * be refused, and checks that it stays as it was. Each test starts from the same small model and
 * compares the change stamp, counts and stored pointers before and after. Components meant to be
 * refused live on the stack, while accepted ones come from new and pass to the Domain. The later
 * tests remove elements, loads and patterns that a Parameter refers to, and then update and apply
 * loads again to show that the removed objects are no longer reached.
 */
#include <gtest/gtest.h>

#include "TestSpring.h"
#include "analysis/Graph.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/MeshRegion.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"

using domaintest::TestSpring;

namespace {
Vector one(double x) {
    Vector v(1);
    v(0) = x;
    return v;
}

// Nodes 1, 2 (one DOF each), spring 10 between them, pattern 1 with a linear series.
struct Model {
    // The pointers let tests compare identities with what the Domain returns; the Domain owns the
    // objects once they are added. A pointer is dead as soon as a test removes and deletes its
    // object.
    Domain d;
    Node *n1 = new Node(1, 1, 0.0);
    Node *n2 = new Node(2, 1, 1.0);
    TestSpring *spring = new TestSpring(10, 1, 2, 5.0);
    LoadPattern *pattern = new LoadPattern(1);
    Model() {
        // Both nodes must be in place before the spring, because addElement refuses an element
        // whose nodes are not in the Domain.
        d.addNode(n1);
        d.addNode(n2);
        d.addElement(spring);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        d.addLoadPattern(pattern);
        // Takes in the changes made by the set-up, so that a stamp read later moves only for what
        // the test itself does.
        d.updateChangeStamp();
    }
    int stamp() { return d.updateChangeStamp(); }
};
}  // namespace

TEST(DomainBadInput, DuplicateTagsAreRefusedAndNothingIsLost) {
    Model m;
    int s = m.stamp();
    Node dupNode(1, 1, 9.0);
    // A refused component stays with the caller. That is why it can be a local object here: had
    // the Domain taken it over, it would later delete something on the stack.
    EXPECT_FALSE(m.d.addNode(&dupNode));
    TestSpring dupEle(10, 1, 2, 1.0);
    LoadPattern dupPattern(1);
    // the refusals read with a blank on each side of the tag
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m.d.addElement(&dupEle));
    EXPECT_FALSE(m.d.addLoadPattern(&dupPattern));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Domain::addElement - element with tag 10 already exists in model\n"), std::string::npos) << said;
    EXPECT_NE(said.find("cannot add as LoadPattern with tag 1 already exists in model\n"), std::string::npos) << said;
    Parameter *p = new Parameter(4, 1);
    ASSERT_TRUE(m.d.addParameter(p));
    Parameter dupParam(4, 1);
    EXPECT_FALSE(m.d.addParameter(&dupParam));
    EXPECT_EQ(m.stamp(), s);
    EXPECT_EQ(m.d.getNode(1), m.n1);
    EXPECT_EQ(m.d.getElement(10), m.spring);
    EXPECT_EQ(m.d.getLoadPattern(1), m.pattern);
    EXPECT_EQ(m.d.getParameter(4), p);
    EXPECT_EQ(m.d.getNumNodes(), 2);
    EXPECT_EQ(m.d.getNumElements(), 1);
    // The refused spring must not keep a link to the Domain that turned it down.
    EXPECT_EQ(dupEle.getOwningDomain(), nullptr);

    MeshRegion *r = new MeshRegion(3);
    EXPECT_EQ(m.d.addRegion(*r), 0);
    MeshRegion dupRegion(3);
    EXPECT_EQ(m.d.addRegion(dupRegion), -1);
    EXPECT_EQ(m.d.getRegion(3), r);
}

TEST(DomainBadInput, ComponentsNamingMissingNodesOrElementsAreRefused) {
    Model m;
    int s = m.stamp();
    TestSpring missingNode(11, 1, 99, 1.0);
    EXPECT_FALSE(m.d.addElement(&missingNode));
    TestSpring missingAndDuplicate(10, 1, 99, 1.0);  // the node check comes first
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m.d.addElement(&missingAndDuplicate));
    std::string said = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can only match at the very start, so this requires the
    // output to begin with the node message.
    EXPECT_EQ(said.rfind("WARNING UnknownMovableObject 10: no node with tag 99 exists", 0), 0u) << said;
    EXPECT_NE(said.find("no node with tag 99 exists"), std::string::npos) << said;
    EXPECT_EQ(said.find("already exists"), std::string::npos) << said;

    SP_Constraint spMissing(99, 0, 0.0, true);
    EXPECT_FALSE(m.d.addSP_Constraint(&spMissing));
    // Node 1 has a single DOF, numbered 0, so DOF 3 does not exist there.
    SP_Constraint spBadDof(1, 3, 0.0, true);
    EXPECT_FALSE(m.d.addSP_Constraint(&spBadDof));
    SP_Constraint spNoPattern(1, 0, 0.0, false);
    // The node is fine but there is no pattern 7. The next case turns this round: pattern 1 exists
    // but node 98 does not.
    EXPECT_FALSE(m.d.addSP_Constraint(&spNoPattern, 7));
    SP_Constraint spPatternMissingNode(98, 0, 0.0, false);
    EXPECT_FALSE(m.d.addSP_Constraint(&spPatternMissingNode, 1));

    Matrix C(1, 1);
    C(0, 0) = 1.0;
    ID dofs(1);
    MP_Constraint mp(1, 99, C, dofs, dofs);
    EXPECT_FALSE(m.d.addMP_Constraint(&mp));

    NodalLoad loadMissingNode(0, 99, one(1.0));
    EXPECT_FALSE(m.d.addNodalLoad(&loadMissingNode, 1));
    NodalLoad loadNoPattern(0, 2, one(1.0));
    EXPECT_FALSE(m.d.addNodalLoad(&loadNoPattern, 7));
    Vector two(2);
    two(1) = 1.0;
    NodalLoad loadTooLong(0, 2, two);  // two values for a node of one dof
    EXPECT_FALSE(m.d.addNodalLoad(&loadTooLong, 1));
    Beam2dUniformLoad eleLoadMissing(0, 1.0, 0.0, 99);
    EXPECT_FALSE(m.d.addElementalLoad(&eleLoadMissing, 1));

    EXPECT_EQ(m.stamp(), s);
    EXPECT_EQ(m.d.getNumElements(), 1);
    EXPECT_EQ(m.d.getNumSPs(), 0);
    EXPECT_EQ(m.d.getNumMPs(), 0);
    m.d.applyLoad(1.0);  // nothing was added to the pattern
    EXPECT_EQ(m.n2->getunbalLoad()(0), 0.0);
}

TEST(DomainBadInput, RemovingMissingTagsChangesNothing) {
    Model m;
    int s = m.stamp();
    EXPECT_EQ(m.d.removeNode(42), nullptr);
    EXPECT_EQ(m.d.removeElement(42), nullptr);
    EXPECT_EQ(m.d.removeSP_Constraint(42), nullptr);
    EXPECT_EQ(m.d.removeMP_Constraint(42), nullptr);
    EXPECT_EQ(m.d.removeMP_Constraints(42), 0);
    EXPECT_EQ(m.d.removeLoadPattern(42), nullptr);
    EXPECT_EQ(m.d.removeParameter(42), nullptr);
    EXPECT_EQ(m.d.removeNodalLoad(0, 42), nullptr);
    EXPECT_EQ(m.d.removeElementalLoad(0, 42), nullptr);
    EXPECT_EQ(m.d.removePatternSP_Constraint(0, 42), nullptr);
    EXPECT_EQ(m.d.removeSP_ConstraintAtDOF(1, 0, -1), 0);
    EXPECT_EQ(m.d.removeSP_ConstraintAtDOF(1, 0, 1), 0);
    EXPECT_EQ(m.d.removeRecorder(42), -1);
    // None of the failed removals may count as a change, or whatever depends on the stamp would be
    // rebuilt for nothing.
    EXPECT_EQ(m.stamp(), s);
}

TEST(DomainBadInput, NodesInUseAreNotRemoved) {
    Model m;
    EXPECT_EQ(m.d.removeNode(1), nullptr);  // the spring uses it
    EXPECT_EQ(m.d.getNode(1), m.n1);

    m.d.addNode(new Node(3, 1, 2.0));
    ASSERT_TRUE(m.d.addNodalLoad(new NodalLoad(0, 3, one(1.0)), 1));
    EXPECT_EQ(m.d.removeNode(3), nullptr);  // a nodal load names it
    m.d.addNode(new Node(4, 1, 3.0));
    ASSERT_TRUE(m.d.addSP_Constraint(new SP_Constraint(4, 0, 0.0, true)));
    EXPECT_EQ(m.d.removeNode(4), nullptr);
    m.d.addNode(new Node(5, 1, 4.0));
    Matrix C(1, 1);
    C(0, 0) = 1.0;
    ID dofs(1);
    // Node 5 is the retained side of the tie and node 4 the constrained one. Being named as the
    // retained node is enough to keep node 5 from being removed.
    ASSERT_TRUE(m.d.addMP_Constraint(new MP_Constraint(5, 4, C, dofs, dofs)));
    EXPECT_EQ(m.d.removeNode(5), nullptr);
    EXPECT_EQ(m.d.getNumNodes(), 5);

    // The spring was the only thing using node 1, so once it is gone the node can be removed. Both
    // removals return the object, and the caller deletes it.
    delete m.d.removeElement(10);
    Node *freed = m.d.removeNode(1);
    EXPECT_EQ(freed, m.n1);
    delete freed;
    m.d.applyLoad(1.0);
    // The load on node 3 has survived the refused removal: 1.0 times the factor 1.0 of the linear
    // series at time 1.
    EXPECT_EQ(m.d.getNode(3)->getunbalLoad()(0), 1.0);
}

TEST(DomainBadInput, RemovedElementNoLongerReachedByItsLoadsOrParameters) {
    Model m;
    ASSERT_TRUE(m.d.addElementalLoad(new Beam2dUniformLoad(0, 1.0, 0.0, 10), 1));
    const char *words[] = {"k"};
    Parameter *p = new Parameter(1, m.spring, words, 1);
    ASSERT_EQ(p->getNumTargets(), 1);
    m.d.addParameter(p);
    m.d.applyLoad(1.0);
    // Shows that the load did reach the spring before it is removed; without this the checks after
    // the removal would prove little.
    EXPECT_EQ(m.spring->numLoadsThisStep, 1);

    delete m.d.removeElement(10);  // the sanitizer build checks that nothing reads it again
    m.d.applyLoad(2.0);
    EXPECT_EQ(p->getNumTargets(), 0);
    EXPECT_EQ(p->getNumComponents(), 0);
    // A parameter left without targets stays in the Domain, and updating it still succeeds.
    EXPECT_EQ(m.d.updateParameter(1, 3.0), 0);
    EXPECT_EQ(m.d.update(), 0);
    EXPECT_EQ(m.d.commit(), 0);
    EXPECT_EQ(m.d.getElementGraph().getNumVertex(), 0);
}

TEST(DomainBadInput, RemovedLoadsAndPatternsLeaveTheParameters) {
    Model m;
    NodalLoad *load = new NodalLoad(0, 2, one(1.0));
    ASSERT_TRUE(m.d.addNodalLoad(load, 1));
    // These words lead the pattern to the load on node 2, and the 1 stands for its first DOF,
    // which is entry 0 in the check below.
    const char *words[] = {"loadAtNode", "2", "1"};
    Parameter *p = new Parameter(1, m.pattern, words, 3);
    ASSERT_EQ(p->getNumTargets(), 1);
    m.d.addParameter(p);
    EXPECT_EQ(m.d.updateParameter(1, 4.0), 0);
    m.d.applyLoad(1.0);
    // The update replaced the load value 1 by 4, and the series factor at time 1 is 1, so 4
    // arrives at the node.
    EXPECT_EQ(m.n2->getunbalLoad()(0), 4.0);

    delete m.d.removeNodalLoad(load->getTag(), 1);
    EXPECT_EQ(p->getNumTargets(), 0);
    EXPECT_EQ(m.d.updateParameter(1, 5.0), 0);  // reaches nothing freed

    ASSERT_TRUE(m.d.addNodalLoad(new NodalLoad(1, 2, one(1.0)), 1));
    // The first load has gone, and the parameter's targets with it, so the same parameter is
    // attached again to the new load.
    p->addComponent(m.pattern, words, 3);
    ASSERT_EQ(p->getNumTargets(), 1);
    LoadPattern *removed = m.d.removeLoadPattern(1);
    // The parameter must have let go of the pattern's load already at removal, before the delete
    // below frees it; the update at the end would otherwise write to freed memory.
    EXPECT_EQ(p->getNumTargets(), 0);
    EXPECT_EQ(p->getNumComponents(), 0);
    delete removed;
    EXPECT_EQ(m.d.updateParameter(1, 6.0), 0);
}
