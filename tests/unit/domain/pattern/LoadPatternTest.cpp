/*
 * A time series turns the pseudo-time into a load factor, the pattern scales its contents by it,
 * and the nodes collect the result as unbalanced load, which the assertions read back. Tests that
 * go through Domain::applyLoad check what arrives at the nodes, while patterns built on the stack
 * check containers, factors and refusals without a domain. An object that is added successfully
 * passes to the pattern or domain, so it is created with new and not deleted here. A refused
 * object stays with the test, which keeps it on the stack or in a unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/ImposedMotionSP.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/UniformExcitation.h"

namespace {

Vector one(double v) {
    Vector p(1);
    p(0) = v;
    return p;
}

// A domain with two one-DOF nodes; node 2 carries mass m.
struct OneDofModel {
    Domain domain;
    // Node 1 gets no mass, so an excitation has nothing to act on there and the two nodes can be
    // told apart.
    explicit OneDofModel(double mass = 2.0) {
        domain.addNode(new Node(1, 1, 0.0));
        Node *n2 = new Node(2, 1, 1.0);
        Matrix m(1, 1);
        m(0, 0) = mass;
        n2->setMass(m);
        domain.addNode(n2);
    }
    // The node lookup is dereferenced directly, so the tag must be 1 or 2.
    double unbalance(int node) { return domain.getNode(node)->getunbalLoad()(0); }
};

}  // namespace

TEST(LoadPattern, FactorFollowsTheSeriesAndFreezes) {
    OneDofModel model;
    auto *pattern = new LoadPattern(1);
    pattern->setTimeSeries(new LinearSeries(0, 2.0));
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(1, 2, one(10.0))));
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));

    // The series gives 2.0 * 1.0 = 2, and the load of 10 becomes 20.
    model.domain.applyLoad(1.0);
    EXPECT_DOUBLE_EQ(model.unbalance(2), 20.0);
    // The factor is now 3. Reading 30 and not 50 shows that each Domain::applyLoad starts from a
    // cleared unbalance.
    model.domain.applyLoad(1.5);
    EXPECT_DOUBLE_EQ(model.unbalance(2), 30.0);
    EXPECT_DOUBLE_EQ(pattern->getLoadFactor(), 3.0);
    // From here the factor stays at 3, the last one computed; a live series would give 8 at time
    // 4, hence a load of 80.
    pattern->makeLoadsConstant();
    model.domain.applyLoad(4.0);
    EXPECT_DOUBLE_EQ(model.unbalance(2), 30.0);
    // Releasing the pattern makes it follow the series again: 2.0 * 2.0 * 10 = 40.
    pattern->makeLoadsVariable();
    model.domain.applyLoad(2.0);
    EXPECT_DOUBLE_EQ(model.unbalance(2), 40.0);
}

TEST(LoadPattern, WithoutSeriesAppliesFactorZero) {
    OneDofModel model;
    auto *pattern = new LoadPattern(1);
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(1, 2, one(10.0))));
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));
    // Neither the time nor the load is zero, so a zero result can come from the factor alone.
    model.domain.applyLoad(5.0);
    EXPECT_EQ(model.unbalance(2), 0.0);
    EXPECT_EQ(pattern->getLoadFactor(), 0.0);
}

TEST(LoadPattern, BadInputDuplicateLoadTagKeepsTheFirst) {
    LoadPattern pattern(1);
    pattern.setTimeSeries(new ConstantSeries(0, 1.0));
    ASSERT_TRUE(pattern.addNodalLoad(new NodalLoad(4, 2, one(1.0))));
    // The refused load is not taken over, so the unique_ptr still has to free it.
    auto second = std::make_unique<NodalLoad>(4, 2, one(7.0));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pattern.addNodalLoad(second.get()));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("WARNING: LoadPattern::addNodalLoad() - load could not be added\n"), std::string::npos);
    // The iterator hands out one load per call and null at the end. A value of 1 followed by null
    // shows that the second load neither replaced the first nor was stored beside it.
    NodalLoadIter &loads = pattern.getNodalLoads();
    NodalLoad *first = loads();
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ((*first->getLoad())(0), 1.0);
    EXPECT_EQ(loads(), nullptr);
}

TEST(LoadPattern, RemoveHandsTheLoadBackAndIteratesInTagOrder) {
    LoadPattern pattern(3);
    // Tags go in as 7, 3, 5, so the ascending order read below cannot be the order of insertion.
    for (int tag : {7, 3, 5}) ASSERT_TRUE(pattern.addNodalLoad(new NodalLoad(tag, 1, one(tag))));
    NodalLoadIter &loads = pattern.getNodalLoads();
    int expected[] = {3, 5, 7};
    for (int tag : expected) {
        NodalLoad *l = loads();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTag(), tag);
        // Adding a load marks it with the tag of its pattern, here 3.
        EXPECT_EQ(l->getLoadPatternTag(), 3);
    }
    // Removal passes ownership to the caller; a second removal of the same tag finds nothing and
    // returns null.
    std::unique_ptr<NodalLoad> removed(pattern.removeNodalLoad(5));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->getOwningDomain(), nullptr);
    EXPECT_EQ(pattern.removeNodalLoad(5), nullptr);
}

TEST(LoadPattern, CopyOwnsItsOwnSeries) {
    auto pattern = std::make_unique<LoadPattern>(9);
    pattern->setTimeSeries(new LinearSeries(0, 3.0));
    pattern->applyLoad(2.0);  // no domain: only the factor moves
    // The copy carries the last factor, 3.0 * 2.0 = 6, before it has been applied itself.
    std::unique_ptr<LoadPattern> copy(pattern->getCopy());
    EXPECT_EQ(copy->getTag(), 9);
    EXPECT_DOUBLE_EQ(copy->getLoadFactor(), 6.0);
    // Destroying the original first means the copy can no longer lean on the original's series; it
    // must compute 3.0 * 1.0 = 3 from its own.
    pattern.reset();
    copy->applyLoad(1.0);
    EXPECT_DOUBLE_EQ(copy->getLoadFactor(), 3.0);
}

TEST(LoadPattern, PlainPatternRefusesMotions) {
    LoadPattern pattern(1);
    // A stack object works here because the pattern refuses the motion and so never owns it.
    GroundMotion motion(nullptr, nullptr, new ConstantSeries());
    testing::internal::CaptureStderr();
    EXPECT_EQ(pattern.addMotion(&motion, 1), -1);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("use MultiSupport Pattern instead"), std::string::npos);
    EXPECT_EQ(pattern.getMotion(1), nullptr);
}

TEST(MultiSupportPattern, HoldsMotionsByTagAndRefusesLoads) {
    MultiSupportPattern pattern(6);
    auto *m1 = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, 1.0));
    ASSERT_EQ(pattern.addMotion(m1, 1), 0);
    auto m2 = std::make_unique<GroundMotion>(nullptr, nullptr, new ConstantSeries(0, 2.0));
    // One capture spans both refusals, so both messages are searched for in the same text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(pattern.addMotion(m2.get(), 1), -1);
    auto load = std::make_unique<NodalLoad>(1, 2, one(1.0));
    EXPECT_FALSE(pattern.addNodalLoad(load.get()));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("MultiSupportPattern::addMotion - could not add new, motion wih same tag exists"),
              std::string::npos);
    EXPECT_NE(out.find("MultiSupportPattern::addNodalLoad() - cannot add NodalLoad to EQ pattern"), std::string::npos);
    EXPECT_EQ(pattern.getMotion(1), m1);
    EXPECT_EQ(pattern.getMotion(2), nullptr);
    // The pattern's own factor stays 0 even after a nonzero time, as no series scales its motions.
    pattern.applyLoad(2.5);
    EXPECT_EQ(pattern.getLoadFactor(), 0.0);
}

TEST(UniformExcitation, InertiaLoadIsMinusMassTimesGroundAcceleration) {
    OneDofModel model(2.0);
    Vector accel(3);
    accel(0) = 1.0;
    accel(1) = 3.0;
    accel(2) = 5.0;
    auto *motion = new GroundMotion(nullptr, nullptr, new PathSeries(0, accel, 1.0, 1.0));
    auto *pattern = new UniformExcitation(*motion, 0, 4);
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));
    // Halfway between the points 1 and 3 the ground acceleration is 2, so a mass of 2 gives -4.
    model.domain.applyLoad(0.5);
    EXPECT_DOUBLE_EQ(model.unbalance(2), -2.0 * 2.0);
    EXPECT_EQ(model.unbalance(1), 0.0);  // no mass
    // frozen: the accelerations of the last time seen are applied again
    pattern->makeLoadsConstant();
    model.domain.applyLoad(1.5);
    EXPECT_DOUBLE_EQ(model.unbalance(2), -4.0);
    // Once variable again, the pattern reads the acceleration at 1.5, halfway between 3 and 5: -2
    // * 4 = -8.
    pattern->makeLoadsVariable();
    model.domain.applyLoad(1.5);
    EXPECT_DOUBLE_EQ(model.unbalance(2), -8.0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pattern->addNodalLoad(nullptr));
    testing::internal::GetCapturedStderr();
}

TEST(UniformExcitation, InitialVelocityAndCopy) {
    OneDofModel model;
    auto *motion = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, 1.0));
    auto *pattern = new UniformExcitation(*motion, 0, 2, 2.5);
    // The initial velocity reaches the nodes when the pattern joins the domain; no applyLoad is
    // needed.
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));
    EXPECT_DOUBLE_EQ(model.domain.getNode(1)->getVel()(0), 2.5);
    EXPECT_DOUBLE_EQ(model.domain.getNode(2)->getVel()(0), 2.5);
    // the copy shares the motion without owning it, and carries no initial velocity
    std::unique_ptr<LoadPattern> copy(pattern->getCopy());
    // Being declared after model, this domain is destroyed first, while the motion its pattern
    // points to still exists.
    OneDofModel other;
    auto *copied = dynamic_cast<UniformExcitation *>(copy.release());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getGroundMotion(), motion);
    ASSERT_TRUE(other.domain.addLoadPattern(copied));
    EXPECT_EQ(other.domain.getNode(2)->getVel()(0), 0.0);
}

TEST(UniformExcitation, ApplyLoadAllocatesNothingAfterTheFirstStep) {
    OneDofModel model(2.0);
    auto *motion = new GroundMotion(nullptr, nullptr, new LinearSeries(0, 1.0));
    auto *pattern = new UniformExcitation(*motion, 0, 4);
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));
    auto *plain = new LoadPattern(5);
    plain->setTimeSeries(new LinearSeries(0, 1.0));
    ASSERT_TRUE(plain->addNodalLoad(new NodalLoad(1, 2, one(1.0))));
    ASSERT_TRUE(model.domain.addLoadPattern(plain));
    // One call each comes before the count, so that storage set up on first use is not charged to
    // the loop.
    pattern->applyLoad(0.1);
    plain->applyLoad(0.1);
    long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        // Calling the patterns directly keeps the domain's own work out of the count, and the
        // changing time, 0.2 up to 1.1, makes each pass compute new factors.
        pattern->applyLoad(0.2 + 0.1 * i);
        plain->applyLoad(0.2 + 0.1 * i);
    }
    EXPECT_EQ(allocationCount() - before, 0);
}

// The imposed motions of a multi-support pattern receive the pseudo-time itself and read their
// motion from the pattern by tag: d = 0.01 t for motion 1; a = 1 only for motion 2 (trapezoidal
// displacement d_i = 2.5e-5 + 5e-5 i (i + 1) at t_i = 0.01 i).
TEST(MultiSupportPattern, ImposedMotionsFollowTheirGroundMotions) {
    OneDofModel model;
    auto *pattern = new MultiSupportPattern(1);
    ASSERT_EQ(pattern->addMotion(new GroundMotion(new LinearSeries(0, 0.01), nullptr, nullptr), 1), 0);
    // The 101 points at a step of 0.01 cover times 0 to 1, so 0.5 falls on point i = 50.
    Vector ones(101);
    for (int i = 0; i < 101; i++) ones(i) = 1.0;
    ASSERT_EQ(pattern->addMotion(new GroundMotion(nullptr, nullptr, new PathSeries(0, ones, 0.01, 1.0)), 2), 0);
    // The last two arguments are the pattern tag and the motion tag; the constraint on node 1
    // follows motion 1, the one on node 2 motion 2.
    auto *sp1 = new ImposedMotionSP(1, 0, 1, 1);
    auto *sp2 = new ImposedMotionSP(2, 0, 1, 2);
    ASSERT_TRUE(pattern->addSP_Constraint(sp1));
    ASSERT_TRUE(pattern->addSP_Constraint(sp2));
    ASSERT_TRUE(model.domain.addLoadPattern(pattern));
    testing::internal::CaptureStderr();  // the displacement-only motion warns that it cannot integrate
    model.domain.applyLoad(0.5);
    testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(sp1->getCurrentValue(), 0.005);
    EXPECT_NEAR(sp2->getCurrentValue(), 2.5e-5 + 5e-5 * 50 * 51, 1e-12);
    // The displacements above belong to velocities v_i = 0.005 + 0.01 i, because 0.01 * (v_i +
    // v_(i-1)) / 2 = 1e-4 i is their increment. At i = 50 that gives 0.505.
    EXPECT_NEAR(model.domain.getNode(2)->getTrialVel()(0), 0.505, 1e-12);
    EXPECT_EQ(pattern->getLoadFactor(), 0.0);
}
