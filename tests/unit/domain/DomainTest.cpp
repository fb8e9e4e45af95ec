/*
 * Drives a Domain through its public calls on small hand-built models and compares counts,
 * pointers, loads, times and messages with values worked out by hand. Components are created with
 * new and handed to the domain; what a remove call gives back is deleted by the test, and the rest
 * is left to the domain. Tests about loads, commits, reactions and damping start from SpringModel,
 * whose TestSpring counts its calls and can be told to fail, while CountingRecorder shows when
 * records and restarts reach a recorder. The time increment arrives in the global ops_Dt, which
 * outlives a single test, so a test must cause an update or a load application before it reads it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include "TestSpring.h"
#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "core/AllocationCounter.h"
#include "core/RecordingStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/ElementIter.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/MeshRegion.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/StepState.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "recorder/Recorder.h"

using domaintest::TestSpring;

namespace {

// Counts the records it is asked for.
class CountingRecorder : public Recorder {
  public:
    // The same 99 is passed for every instance, so the consecutive tags expected in
    // RecorderSlotsAreReused cannot come from this argument.
    CountingRecorder() : Recorder(99) {}
    // Keeps only the arguments of the latest call, while the count covers them all. The 0 returned
    // lets commit() and record() on the domain answer 0 as well.
    int record(int commitTag, double timeStamp) override {
        numRecords++;
        lastCommitTag = commitTag;
        lastTime = timeStamp;
        return 0;
    }
    int restart() override {
        numRestarts++;
        return 0;
    }
    // The tag and the time start at -1, which no test here passes in, so a recorder that was never
    // called differs from one called with commit tag 0 at time 0.
    int numRecords = 0, numRestarts = 0, lastCommitTag = -1;
    double lastTime = -1.0;
};

// Builds a Vector whose size is the number of values in the braces, so the caller must give one
// value per DOF of the node it is meant for: vec({1.0, 0.0}) for two DOFs, vec({10.0}) for one.
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}

// Pattern with a linear series: lambda(t) = t.
LoadPattern *linearPattern(int tag) {
    // The caller holds the pattern until it is added to a domain. With this series,
    // applyLoad(0.25) gives the pattern the factor 0.25, so expected loads can be worked out
    // straight from the time.
    LoadPattern *pattern = new LoadPattern(tag);
    pattern->setTimeSeries(new LinearSeries(0, 1.0));
    return pattern;
}

// Two one-DOF nodes joined by a spring of stiffness k, node 1 fixed.
struct SpringModel {
    Domain domain;
    // Points at the element that addElement hands to the domain. It is kept so that tests can
    // reach the counters and failure switches, must not be deleted here, and is valid only while
    // the domain holds the element.
    TestSpring *spring;
    explicit SpringModel(double k = 50.0) {
        // Nodes go in first because the spring and the constraint refer to them by tag.
        domain.addNode(new Node(1, 1, 0.0));
        domain.addNode(new Node(2, 1, 1.0));
        spring = new TestSpring(10, 1, 2, k);
        domain.addElement(spring);
        domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true));
    }
};

}  // namespace

// One component of each kind is added, looked up, counted and removed again. The order matters:
// nodes come before what refers to them and the pattern comes before its loads, and the removals
// run the other way, so nothing is left pointing at a component that has been deleted.
TEST(Domain, AddFindRemoveEveryKindByTag) {
    Domain d;
    Node *n1 = new Node(1, 2, 0.0, 0.0);
    Node *n2 = new Node(2, 2, 1.0, 0.0);
    ASSERT_TRUE(d.addNode(n1));
    ASSERT_TRUE(d.addNode(n2));
    TestSpring *e = new TestSpring(5, {1, 2}, 2, 10.0);
    ASSERT_TRUE(d.addElement(e));
    SP_Constraint *sp = new SP_Constraint(1, 0, 0.0, true);
    ASSERT_TRUE(d.addSP_Constraint(sp));
    Matrix C(1, 1);
    C(0, 0) = 1.0;
    ID dofs(1);
    MP_Constraint *mp = new MP_Constraint(1, 2, C, dofs, dofs);
    ASSERT_TRUE(d.addMP_Constraint(mp));
    LoadPattern *pattern = linearPattern(3);
    ASSERT_TRUE(d.addLoadPattern(pattern));
    Parameter *param = new Parameter(7, 1);
    ASSERT_TRUE(d.addParameter(param));
    NodalLoad *load = new NodalLoad(0, 2, vec({1.0, 0.0}));
    ASSERT_TRUE(d.addNodalLoad(load, 3));
    // The last argument is the tag of the loaded element, here the spring added under 5.
    Beam2dUniformLoad *eleLoad = new Beam2dUniformLoad(0, 1.0, 0.0, 5);
    ASSERT_TRUE(d.addElementalLoad(eleLoad, 3));

    EXPECT_EQ(d.getNode(1), n1);
    EXPECT_EQ(d.getNode(2), n2);
    EXPECT_EQ(d.getElement(5), e);
    // Constraints are built without a tag argument, so their lookups ask the object for its tag
    // instead of using a literal.
    EXPECT_EQ(d.getSP_Constraint(sp->getTag()), sp);
    EXPECT_EQ(d.getMP_Constraint(mp->getTag()), mp);
    EXPECT_EQ(d.getLoadPattern(3), pattern);
    EXPECT_EQ(d.getParameter(7), param);
    EXPECT_EQ(n1->getOwningDomain(), &d);
    EXPECT_EQ(e->getOwningDomain(), &d);
    EXPECT_EQ(d.getNumNodes(), 2);
    EXPECT_EQ(d.getNumElements(), 1);
    EXPECT_EQ(d.getNumSPs(), 1);
    EXPECT_EQ(d.getNumMPs(), 1);
    EXPECT_EQ(d.getNumLoadPatterns(), 1);
    EXPECT_EQ(d.getNumParameters(), 1);
    EXPECT_EQ(d.getNode(3), nullptr);

    // A remove call returns the very pointer that was added and the domain lets go of it, so each
    // one is deleted by hand. Node 1 is not removed and stays with the domain.
    EXPECT_EQ(d.removeNodalLoad(load->getTag(), 3), load);
    delete load;
    EXPECT_EQ(d.removeElementalLoad(eleLoad->getTag(), 3), eleLoad);
    delete eleLoad;
    EXPECT_EQ(d.removeParameter(7), param);
    delete param;
    EXPECT_EQ(d.removeLoadPattern(3), pattern);
    delete pattern;
    EXPECT_EQ(d.removeMP_Constraint(mp->getTag()), mp);
    delete mp;
    EXPECT_EQ(d.removeSP_Constraint(sp->getTag()), sp);
    delete sp;
    EXPECT_EQ(d.removeElement(5), e);
    delete e;
    EXPECT_EQ(d.removeNode(2), n2);
    delete n2;
    EXPECT_EQ(d.getNumNodes(), 1);
    EXPECT_EQ(d.getNode(2), nullptr);
    EXPECT_EQ(d.getElement(5), nullptr);
}

TEST(Domain, IteratorsVisitAscendingTagsAndAllocateNothing) {
    Domain d;
    // Added out of order on purpose, so that the visits 3, 5, 7 below show sorting by tag and not
    // the order of adding.
    for (int tag : {7, 3, 5}) d.addNode(new Node(tag, 1, 0.0));
    NodeIter &it = d.getNodes();
    EXPECT_EQ(it()->getTag(), 3);
    EXPECT_EQ(it()->getTag(), 5);
    EXPECT_EQ(it()->getTag(), 7);
    EXPECT_EQ(it(), nullptr);
    // A finished iterator keeps answering null; it does not wrap round to the first node.
    EXPECT_EQ(it(), nullptr);

    // Counted after the first full pass, so anything set up on first use does not weigh on the
    // comparison. Each getNodes() in the loop starts the visit again from the lowest tag.
    long before = allocationCount();
    int sum = 0;
    for (int pass = 0; pass < 3; pass++) {
        NodeIter &nodes = d.getNodes();
        Node *n;
        while ((n = nodes()) != nullptr) sum += n->getTag();
        sum += d.getNode(5)->getTag();
    }
    EXPECT_EQ(allocationCount(), before);
    // Proves that the passes really visited the nodes: 3 + 5 + 7 = 15, plus 5 from the lookup,
    // three times over, is 60.
    EXPECT_EQ(sum, 3 * (15 + 5));
}

TEST(Domain, AllSPsVisitDomainOnesThenPatternsInTagOrder) {
    Domain d;
    for (int tag = 1; tag <= 3; tag++) d.addNode(new Node(tag, 3, 0.0));
    SP_Constraint *own1 = new SP_Constraint(1, 0, 0.0, true);
    SP_Constraint *own2 = new SP_Constraint(1, 1, 0.0, true);
    d.addSP_Constraint(own1);
    d.addSP_Constraint(own2);
    // Patterns are added as 4, 2, 9 but visited by tag, so both constraints of pattern 2 must come
    // before the one of pattern 4, although that one was added first.
    d.addLoadPattern(linearPattern(4));
    d.addLoadPattern(linearPattern(2));
    d.addLoadPattern(linearPattern(9));  // no constraints: passed over
    SP_Constraint *p4 = new SP_Constraint(2, 0, 0.1, false);
    SP_Constraint *p2a = new SP_Constraint(3, 0, 0.2, false);
    SP_Constraint *p2b = new SP_Constraint(3, 1, 0.3, false);
    ASSERT_TRUE(d.addSP_Constraint(p4, 4));
    ASSERT_TRUE(d.addSP_Constraint(p2a, 2));
    ASSERT_TRUE(d.addSP_Constraint(p2b, 2));

    std::vector<SP_Constraint *> seen;
    SP_ConstraintIter &all = d.getAllSPs();
    SP_Constraint *sp;
    while ((sp = all()) != nullptr) seen.push_back(sp);
    std::vector<SP_Constraint *> expected = {own1, own2, p2a, p2b, p4};
    EXPECT_EQ(seen, expected);
    // The count covers the domain's own two constraints, while getAllSPs() walks five.
    EXPECT_EQ(d.getNumSPs(), 2);
    EXPECT_EQ(d.getSP_Constraint(p4->getTag()), nullptr);  // pattern constraints are not the domain's
}

TEST(Domain, ChangeStampRisesOnStructuralChangesOnly) {
    Domain d;
    // The call turns changes made since the last one into a new stamp, so each stage of this test
    // asks for a stamp before it makes the next change.
    int s0 = d.updateChangeStamp();
    d.addNode(new Node(1, 1, 0.0));
    int s1 = d.updateChangeStamp();
    EXPECT_EQ(s1, s0 + 1);
    EXPECT_EQ(d.updateChangeStamp(), s1);  // asked twice: unchanged

    d.addParameter(new Parameter(4, 1));
    EXPECT_EQ(d.updateChangeStamp(), s1);

    d.addNode(new Node(2, 1, 1.0));
    d.updateChangeStamp();
    LoadPattern *plain = linearPattern(1);
    d.addLoadPattern(plain);
    // The stamp s2 is taken after this load, so what the plain pattern and its load do to the
    // stamp is not checked here; only their removal is, further down.
    d.addNodalLoad(new NodalLoad(0, 2, vec({1.0})), 1);
    int s2 = d.updateChangeStamp();
    LoadPattern *withSP = linearPattern(2);
    d.addLoadPattern(withSP);
    d.addSP_Constraint(new SP_Constraint(2, 0, 0.5, false), 2);
    int s3 = d.updateChangeStamp();
    // Only a rise is required, because two additions lie between the stamps, the pattern and then
    // its constraint.
    EXPECT_GT(s3, s2);

    delete d.removeLoadPattern(1);  // nodal loads only: no structural change
    EXPECT_EQ(d.updateChangeStamp(), s3);
    delete d.removeLoadPattern(2);  // holds a constraint
    int s4 = d.updateChangeStamp();
    EXPECT_EQ(s4, s3 + 1);

    d.addRegion(*new MeshRegion(1));
    d.addRecorder(*new CountingRecorder());
    EXPECT_EQ(d.updateChangeStamp(), s4);

    // Lifts the commit tag from its starting value, so that the check after clearAll() can tell a
    // tag that was kept from one that was reset.
    d.commit();
    int tagBefore = d.getCommitTag();
    d.clearAll();
    // The emptied domain reports 0, but the count behind the stamp does not start over, as the
    // larger stamp after the next node shows.
    EXPECT_EQ(d.updateChangeStamp(), 0);
    EXPECT_EQ(d.getCommitTag(), tagBefore);
    // the model after a wipe never shows a stamp an analysis of the old model has seen
    d.addNode(new Node(1, 1, 0.0));
    EXPECT_GT(d.updateChangeStamp(), s4);
}

TEST(Domain, BoundsStartAtOriginAndGrow) {
    Domain d;
    d.addNode(new Node(1, 2, 1.0, 2.0));
    d.addNode(new Node(2, 2, -3.0, 5.0));
    const Vector &b = d.getBounds();
    // The three minima in x, y, z come first, then the three maxima. The origin counts as a point:
    // the lowest node y is 2, yet the minimum y is 0. The missing z coordinate leaves both z
    // bounds at 0.
    double expected[6] = {-3.0, 0.0, 0.0, 1.0, 5.0, 0.0};
    for (int i = 0; i < 6; i++) EXPECT_DOUBLE_EQ(b(i), expected[i]) << i;
}

// The index table stays dense, but a parameter keeps its gradient index for the life of the
// model: a removed parameter's derivatives, stored under its index, are reached by no other
// parameter, and the others' stored derivatives stay theirs.
TEST(Domain, GradientIndexFollowsTheOrderOfAddingAndOutlivesARemoval) {
    Domain d;
    Parameter *p5 = new Parameter(5, 1), *p2 = new Parameter(2, 1), *p9 = new Parameter(9, 1);
    d.addParameter(p5);
    d.addParameter(p2);
    d.addParameter(p9);
    EXPECT_EQ(p5->getGradIndex(), 0);
    EXPECT_EQ(p2->getGradIndex(), 1);
    EXPECT_EQ(p9->getGradIndex(), 2);
    delete d.removeParameter(2);
    // Removing tag 2 closes the gap in the table, so p9 moves from position 1 + 1 to position 1,
    // while its gradient index stays 2. The two numbers must not be used for each other after a
    // removal.
    EXPECT_EQ(d.getParameterFromIndex(1), p9);
    EXPECT_EQ(p9->getGradIndex(), 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(d.getParameterIndex(2), -1);
    EXPECT_EQ(d.getParameterFromIndex(2), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Domain::getParameterIndex -- parameter with tag 2 not found\n"
              "Domain::getParameterFromIndex -- index 2 out of bounds 0 ... 1\n");
    // A parameter's derivative is 1 for its own gradient index and 0 for others; index 1, its
    // present place in the table, gives 0.
    EXPECT_DOUBLE_EQ(p9->getSensitivity(2), 1.0);
    EXPECT_DOUBLE_EQ(p9->getSensitivity(1), 0.0);
    // a new parameter, even under the removed tag, takes a new gradient index
    Parameter *again = new Parameter(2, 1);
    d.addParameter(again);
    EXPECT_EQ(again->getGradIndex(), 3);
    // Three parameters are present, but gradient indices 0 to 3 have been given out, so storage
    // sized by the parameter count would be too small for index 3. Only clearAll() brings the
    // count back to 0.
    EXPECT_EQ(d.getNumParameters(), 3);
    EXPECT_EQ(d.getNumGradients(), 4);
    d.clearAll();
    EXPECT_EQ(d.getNumGradients(), 0);
}

TEST(Domain, ApplyLoadScalesByThePatternFactor) {
    SpringModel m;
    LoadPattern *pattern = linearPattern(1);
    m.domain.addLoadPattern(pattern);
    m.domain.addNodalLoad(new NodalLoad(0, 2, vec({10.0})), 1);
    ASSERT_TRUE(m.domain.addNodalLoad(new NodalLoad(1, 2, vec({1.0}), true), 1));  // constant: factor 1
    m.domain.addElementalLoad(new Beam2dUniformLoad(0, 1.0, 0.0, 10), 1);

    m.domain.applyLoad(0.25);
    EXPECT_DOUBLE_EQ(m.domain.getCurrentTime(), 0.25);
    EXPECT_DOUBLE_EQ(pattern->getLoadFactor(), 0.25);
    // 10 times the factor 0.25 gives 2.5, and the constant load adds 1 whatever the time, 3.5 in
    // all.
    EXPECT_DOUBLE_EQ(m.domain.getNode(2)->getunbalLoad()(0), 10.0 * 0.25 + 1.0);
    EXPECT_EQ(m.spring->numLoadsThisStep, 1);
    EXPECT_DOUBLE_EQ(m.spring->lastLoadFactor, 0.25);

    // loads are cleared at each application, not accumulated
    m.domain.applyLoad(2.0);
    // 10 times 2 plus 1 is 21; had the first application been kept, the sum would be 24.5.
    EXPECT_DOUBLE_EQ(m.domain.getNode(2)->getunbalLoad()(0), 21.0);
    EXPECT_EQ(m.spring->numLoadsThisStep, 1);
    EXPECT_DOUBLE_EQ(m.domain.getNode(1)->getunbalLoad()(0), 0.0);
}

TEST(Domain, CommitRevertAndRestartRestoreNodeStateExactly) {
    SpringModel m;
    CountingRecorder *rec = new CountingRecorder();
    ASSERT_EQ(m.domain.addRecorder(*rec), 0);
    Node *n2 = m.domain.getNode(2);

    // Trial values become the committed ones at commit(), together with the current time 1.5. This
    // is the state the revert below must find again.
    n2->setTrialDisp(vec({0.1}));
    n2->setTrialVel(vec({1.0}));
    m.domain.setCurrentTime(1.5);
    EXPECT_EQ(m.domain.commit(), 0);
    EXPECT_EQ(rec->numRecords, 1);
    EXPECT_EQ(m.domain.getCommitTag(), 1);
    EXPECT_EQ(m.spring->numCommits, 1);

    n2->setTrialDisp(vec({0.7}));
    n2->setTrialVel(vec({-4.0}));
    m.domain.setCurrentTime(2.0);
    EXPECT_EQ(m.domain.revertToLastCommit(), 0);
    EXPECT_DOUBLE_EQ(m.domain.getCurrentTime(), 1.5);
    // Compared with EXPECT_EQ and not within a tolerance, because a revert has to bring back the
    // stored values themselves, not recomputed ones.
    EXPECT_EQ(n2->getTrialDisp()(0), 0.1);
    EXPECT_EQ(n2->getTrialVel()(0), 1.0);
    // Both increments must be cleared along with the trial values, or the next step would begin
    // with the 0.6 of the abandoned one.
    EXPECT_EQ(n2->getStepDispIncrement()(0), 0.0);
    EXPECT_EQ(n2->getIterationDispIncrement()(0), 0.0);

    EXPECT_EQ(m.domain.revertToStart(), 0);
    EXPECT_EQ(rec->numRestarts, 1);
    EXPECT_EQ(n2->getTrialDisp()(0), 0.0);
    EXPECT_EQ(n2->getDisp()(0), 0.0);
    EXPECT_EQ(n2->getVel()(0), 0.0);
    EXPECT_DOUBLE_EQ(m.domain.getCurrentTime(), 0.0);
    EXPECT_EQ(m.domain.getCommitTag(), 1);  // not reset
}

TEST(Domain, RecorderSlotsAreReused) {
    Domain d;
    CountingRecorder *a = new CountingRecorder(), *b = new CountingRecorder();
    d.addRecorder(*a);
    d.addRecorder(*b);
    EXPECT_EQ(b->getTag(), a->getTag() + 1);
    // Saved before the removal, since that deletes the recorder and a->getTag() could no longer be
    // called.
    int tagA = a->getTag();
    EXPECT_EQ(d.removeRecorder(tagA), 0);  // deletes it
    EXPECT_EQ(d.removeRecorder(tagA), -1);
    d.commit();
    EXPECT_EQ(b->numRecords, 1);
    EXPECT_EQ(d.getCommitTag(), 1);
    CountingRecorder *c = new CountingRecorder();
    d.addRecorder(*c);
    // Calling record() moves the commit tag on just as commit() does. The recorder is given the
    // tag before the increase, so c sees 1 and the domain then stands at 2.
    EXPECT_EQ(d.record(), 0);
    EXPECT_EQ(c->numRecords, 1);
    EXPECT_EQ(c->lastCommitTag, 1);
    EXPECT_EQ(d.getCommitTag(), 2);
}

TEST(Domain, UpdateAndCommitReportFailingComponents) {
    SpringModel m;
    // Tag 11 places this spring after the failing one with tag 10, so its counters show whether
    // the loop goes on past a failure.
    TestSpring *second = new TestSpring(11, 1, 2, 5.0);
    m.domain.addElement(second);
    m.spring->failUpdate = true;
    EXPECT_NE(m.domain.update(), 0);
    EXPECT_EQ(second->numUpdates, 2);  // later elements are still updated (once at add, once here)
    EXPECT_NE(m.domain.applyLoadAndUpdate(1.0, 1.0), 0);
    m.spring->failUpdate = false;
    EXPECT_EQ(m.domain.applyLoadAndUpdate(1.0, 1.0), 0);

    m.spring->failCommit = true;
    EXPECT_NE(m.domain.commit(), 0);
    // The failure of the first spring is reported, but the second is committed all the same.
    EXPECT_EQ(second->numCommits, 1);
    m.spring->failCommit = false;
    EXPECT_EQ(m.domain.commit(), 0);
}

// Node 1 fixed, spring k = 50, P = 10 at node 2 at factor 1, trial u2 = 0.2:
// R1 = -k u2 = -10, R2 = -P + k u2 = 0, and the reactions balance the load.
TEST(Domain, ReactionsAreTheNegativeUnbalancePlusElementForces) {
    SpringModel m(50.0);
    m.domain.addLoadPattern(linearPattern(1));
    m.domain.addNodalLoad(new NodalLoad(0, 2, vec({10.0})), 1);
    m.domain.getNode(2)->setTrialDisp(vec({0.2}));
    // Sets the time to 1, hence the factor to 1, and puts the 10 on node 2. It must come before
    // the reactions, which are formed from the loads held by the nodes.
    m.domain.applyLoad(1.0);
    EXPECT_EQ(m.domain.computeNodalReactions(0), 0);
    double r1 = m.domain.getNode(1)->getReaction()(0);
    double r2 = m.domain.getNode(2)->getReaction()(0);
    EXPECT_DOUBLE_EQ(r1, -10.0);
    // An absolute tolerance is used because this is a difference of two nearly equal numbers;
    // EXPECT_DOUBLE_EQ against 0 would allow almost no rounding.
    EXPECT_NEAR(r2, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(r1 + r2, -10.0);
}

// bK = 0.01 on k = 50: C = [0.5 -0.5; -0.5 0.5]; v = (0, 2) gives damping forces (-1, 1).
TEST(Domain, RayleighDampingFromTheElementStiffness) {
    SpringModel m(50.0);
    TestSpring *other = new TestSpring(11, 1, 2, 50.0);
    m.domain.addElement(other);
    // Set after both springs are in the domain. The 0.3 leaves no trace in the expected matrix,
    // whose entries are 0.01 times 50 alone.
    EXPECT_EQ(m.domain.setRayleighDampingFactors(0.3, 0.01, 0.0, 0.0), 0);
    m.domain.getNode(2)->setTrialVel(vec({2.0}));
    // A reference to storage shared with the other spring, so the entries are checked before
    // other->getDampMatrix() is called, which may fill the same object again.
    const Matrix &C = m.spring->getDampMatrix();
    EXPECT_DOUBLE_EQ(C(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(C(0, 1), -0.5);
    EXPECT_DOUBLE_EQ(C(1, 1), 0.5);
    EXPECT_EQ(&other->getDampMatrix(), &C);  // one shared pool object per DOF count
    const Vector &f = m.spring->getDampingForces();
    EXPECT_DOUBLE_EQ(f(0), -1.0);
    EXPECT_DOUBLE_EQ(f(1), 1.0);

    // The displacements are zero, so the springs add no elastic force and what remains at node 1
    // is damping, -1 from each spring.
    m.domain.computeNodalReactions(2);
    EXPECT_DOUBLE_EQ(m.domain.getNode(1)->getReaction()(0), -2.0);  // two springs
}

TEST(Domain, ElementGraphJoinsElementsSharingANode) {
    Domain d;
    for (int tag = 1; tag <= 5; tag++) d.addNode(new Node(tag, 1, tag));
    d.addElement(new TestSpring(10, 1, 2, 1.0));
    d.addElement(new TestSpring(20, 2, 3, 1.0));
    d.addElement(new TestSpring(30, 4, 5, 1.0));
    d.addElement(new TestSpring(40, 4, 5, 1.0));  // shares two nodes with 30: one edge
    Graph &g = d.getElementGraph();
    // Vertices are numbered from 0 in the order of the element tags, and each keeps its element's
    // tag as its reference. The two edges are 10 to 20 through node 2, and 30 to 40.
    ASSERT_EQ(g.getNumVertex(), 4);
    EXPECT_EQ(g.getVertexPtr(0)->getRef(), 10);
    EXPECT_EQ(g.getVertexPtr(1)->getRef(), 20);
    EXPECT_EQ(g.getVertexPtr(2)->getRef(), 30);
    EXPECT_EQ(g.getNumEdge(), 2);
    EXPECT_EQ(g.getVertexPtr(0)->getDegree(), 1);
    EXPECT_EQ(g.getVertexPtr(2)->getDegree(), 1);
    EXPECT_EQ(&d.getElementGraph(), &g);  // unchanged model: not rebuilt

    Domain quad;
    for (int tag = 1; tag <= 4; tag++) quad.addNode(new Node(tag, 1, tag));
    // One element on four nodes couples every pair of them in the node graph, 4 * 3 / 2 = 6 edges.
    quad.addElement(new TestSpring(1, {1, 2, 3, 4}, 1, 0.0));
    EXPECT_EQ(quad.getNodeGraph().getNumEdge(), 6);
}

TEST(Domain, PrintOfAnEmptyDomainWritesEveryHeading) {
    Domain d;
    RecordingStream s;
    d.Print(s, 0);
    // The whole text is compared, so a changed tab, blank line or order of sections fails the
    // test, and each section must be printed even when its count is 0.
    EXPECT_EQ(s.text,
              "Current Domain Information\n\tCurrent Time: 0\ntCommitted Time: 0\n"
              "\nNODE DATA: NumNodes: 0\n\nELEMENT DATA: NumEle: 0\n"
              "\nSP_Constraints: numConstraints: 0\n\nMP_Constraints: numConstraints: 0\n"
              "\nLOAD PATTERNS: numPatterns: 0\n\n\nPARAMETERS: numParameters: 0\n\n");
}

TEST(Domain, ConstraintsAtACoordinateAndRemovalAtADof) {
    Domain d;
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 1.0, 0.0));
    d.addNode(new Node(3, 3, 0.0, 2.0));
    d.addNode(new Node(4, 2, 1e-7));  // one coordinate: skipped for axis 1
    ID fixity(4);                     // longer than a node's DOFs: only the node's DOFs count
    fixity(0) = fixity(2) = fixity(3) = 1;
    EXPECT_EQ(d.addSP_ConstraintsAtCoordinate(-1, 0.0, fixity, 1e-6), -1);
    // Axis 1 is y. Nodes 1 and 2 lie at y = 0 and node 3 at y = 2, so two nodes match. The flags
    // are 1, 0, 1, 1; the fourth has no DOF to act on, which leaves two constraints per node.
    EXPECT_EQ(d.addSP_ConstraintsAtCoordinate(1, 0.0, fixity, 1e-6), 0);
    EXPECT_EQ(d.getNumSPs(), 4);  // nodes 1 and 2, DOFs 0 and 2
    // The answer is the number of constraints removed, so asking again gives 0 and not an error.
    EXPECT_EQ(d.removeSP_ConstraintAtDOF(2, 2, -1), 1);
    EXPECT_EQ(d.removeSP_ConstraintAtDOF(2, 2, -1), 0);
    EXPECT_EQ(d.getNumSPs(), 3);

    // Starts at a value neither call produces, so the checks show that error is written on success
    // too.
    int error = 7;
    // DOF 5 does not exist on this node, yet the call answers 0.0 with error 0, while a missing
    // node gives 0.0 with error -1. A caller can only tell the second case by looking at error.
    EXPECT_EQ(d.getNodeDisp(1, 5, error), 0.0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(d.getNodeDisp(42, 0, error), 0.0);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(d.setMass(Matrix(3, 3), 42), -1);
    EXPECT_EQ(d.setMass(Matrix(3, 3), 1), 0);

    EXPECT_FALSE(d.hasEigenvalues());
    EXPECT_EQ(d.getEigenvalues().Size(), 0);
    // Set before the eigenvalues because the domain notes its current time when they are stored.
    d.setCurrentTime(3.0);
    Vector lambda(2);
    lambda(0) = 4.0;
    d.setEigenvalues(lambda);
    EXPECT_EQ(d.getEigenvalues()(0), 4.0);
    EXPECT_EQ(d.getEigenvalueTime(), 3.0);
    d.clearAll();
    EXPECT_TRUE(d.hasEigenvalues());  // kept through a wipe
}

// The time increment is the current minus the committed time, handed to the materials by every
// update: 2.0 - 1.5 after a commit at 1.5, then 0 once 2.0 is committed (the revert finds 2.0).
TEST(Domain, TimeIncrementIsCurrentMinusCommittedTime) {
    SpringModel m;
    m.domain.setCurrentTime(1.5);
    m.domain.commit();
    m.domain.setCurrentTime(2.0);
    m.domain.update();
    EXPECT_DOUBLE_EQ(ops_Dt, 0.5);
    m.domain.commit();
    m.domain.update();
    EXPECT_EQ(ops_Dt, 0.0);
    m.domain.setCurrentTime(7.0);
    m.domain.revertToLastCommit();
    EXPECT_EQ(m.domain.getCurrentTime(), 2.0);
    // Moves only the committed time. The current time stays 2.0, so the next increment is 2.0 -
    // 1.0.
    m.domain.setCommittedTime(1.0);
    m.domain.update();
    EXPECT_DOUBLE_EQ(ops_Dt, 1.0);
}

// Without a load pattern a load application still clears what the nodes held and hands the
// step's increment to the materials.
TEST(Domain, ApplyLoadWithoutPatternsClearsEveryUnbalance) {
    SpringModel m;
    for (int tag : {1, 2})
        m.domain.getNode(tag)->addunbalLoad(vec({3.0}), 1.0);
    // A value no step here can give, so one left over from an earlier test cannot satisfy the
    // check below. Nothing has been committed, so the increment is 0.75 - 0.
    ops_Dt = -1.0;
    m.domain.applyLoad(0.75);
    EXPECT_EQ(m.domain.getNode(1)->getunbalLoad()(0), 0.0);
    EXPECT_EQ(m.domain.getNode(2)->getunbalLoad()(0), 0.0);
    EXPECT_DOUBLE_EQ(ops_Dt, 0.75);
}

// Every element is updated whatever the ones before it answered; the update answers the sum of
// the failures (-3 each), and so does the load application with its update.
TEST(Domain, UpdateAnswersTheSumOfTheFailures) {
    SpringModel m;
    TestSpring *second = new TestSpring(11, 1, 2, 5.0), *third = new TestSpring(12, 1, 2, 5.0);
    m.domain.addElement(second);
    m.domain.addElement(third);
    // Switched on only after the springs were added, because adding an element already updates it
    // once.
    m.spring->failUpdate = second->failUpdate = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.domain.update(), -6);
    EXPECT_EQ(m.domain.applyLoadAndUpdate(1.0, 1.0), -6);
    // One message per update of the domain, not one per failing element: two springs fail in each
    // of two updates, and two lines are written.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Domain::update - domain failed in update\nDomain::update - domain failed in update\n");
    EXPECT_EQ(third->numUpdates, 3);  // at its addition, then once per update
}

// A recorder added after one was removed takes the emptied place: it records before the
// recorders added after the removed one.
TEST(Domain, RecorderAddedAfterARemovalTakesTheEmptiedPlace) {
    // Static because a member function of a local class cannot use an automatic variable of the
    // enclosing function. It therefore survives the test and is cleared before use, which matters
    // when the test is run repeatedly in one process.
    static std::vector<int> order;
    struct Ordered : CountingRecorder {
        explicit Ordered(int id) : id(id) {}
        int id;
        int record(int commitTag, double t) override {
            order.push_back(id);
            return CountingRecorder::record(commitTag, t);
        }
    };
    order.clear();
    Domain d;
    Ordered *a = new Ordered(1), *b = new Ordered(2);
    d.addRecorder(*a);
    d.addRecorder(*b);
    ASSERT_EQ(d.removeRecorder(a->getTag()), 0);
    d.addRecorder(*new Ordered(3));
    d.record();
    // Recorder 1 held the first place and 2 the second; 3 fills the first, so it records before 2
    // although it was added later.
    EXPECT_EQ(order, (std::vector<int>{3, 2}));
}

// A graph handed out twice without a change is the same one; after a change it is built again
// (an edit made to the old graph is gone).
TEST(Domain, ElementGraphIsBuiltAgainAfterAChange) {
    Domain d;
    for (int tag = 1; tag <= 3; tag++)
        d.addNode(new Node(tag, 1, tag));
    d.addElement(new TestSpring(10, 1, 2, 1.0));
    d.addElement(new TestSpring(20, 2, 3, 1.0));
    d.updateChangeStamp();
    Graph &g = d.getElementGraph();
    // An extra vertex serves as a mark: two elements give two vertices, so a count of 3 means the
    // edited graph came back, and 2 means a new one was built.
    g.addVertex(new Vertex(2, 99));
    EXPECT_EQ(d.getElementGraph().getNumVertex(), 3);  // kept: not built again
    // No element uses node 4, so the elements and their one edge stay as they were and only the
    // mark can change the count.
    d.addNode(new Node(4, 1, 4.0));
    d.updateChangeStamp();
    // Later checks go through this reference and not g, which may refer to a graph that no longer
    // exists.
    Graph &again = d.getElementGraph();
    EXPECT_EQ(again.getNumVertex(), 2);
    EXPECT_EQ(again.getNumEdge(), 1);
}
