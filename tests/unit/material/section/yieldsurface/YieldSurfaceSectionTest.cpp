/*
 * Drives a yield-surface beam section through curvature histories and checks its trial, commit and
 * revert handling. Each test builds the hardening rule, the evolution model and the surface first,
 * since each is passed to the next constructor, and the section comes last. Sections that must
 * start alike are copies of one prototype that is itself never loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Vector.h"
#include "material/section/yieldsurface/YS_Section2D01.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

Vector vec(double a, double b) {
    Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

// A cyclic curvature history with axial force; returns the moments.
std::vector<double> run(SectionForceDeformation &s) {
    std::vector<double> out;
    for (double k : {0.001, 0.002, 0.004, 0.006, 0.003, -0.001, -0.004, 0.0}) {
        s.setTrialSectionDeformation(vec(-0.005, k));
        s.commitState();
        // Component 1 goes in before component 0, so even indices hold moments and odd ones axial
        // forces.
        out.push_back(s.getStressResultant()(1));
        out.push_back(s.getStressResultant()(0));
    }
    return out;
}

}  // namespace

TEST(YieldSurfaceSection, RevertToStartRepeatsTheHistoryAndRevertUndoesATrial) {
    MultiLinearKp kp(1, vec(0, 1), vec(12500, 12500));
    Kinematic2D01 kin(1, 0.1, kp, kp, 0.0);
    Orbison2D orbison(1, 100, 200, kin);
    YS_Section2D01 proto(1, 1000, 10, 50, &orbison, true);
    std::unique_ptr<SectionForceDeformation> s(proto.getCopy());
    const std::vector<double> first = run(*s);
    // Index 6 is the moment of the fourth step, curvature 0.006.
    EXPECT_GT(std::fabs(first[6]), 100.0);  // the history yields and hardens
    s->revertToStart();
    EXPECT_EQ(s->getStressResultant()(1), 0.0);
    const std::vector<double> second = run(*s);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(second[i], first[i], 1e-12) << i;

    // a plastic trial reverted, then the committed state goes on as if it had not happened
    std::unique_ptr<SectionForceDeformation> a(proto.getCopy()), b(proto.getCopy());
    for (SectionForceDeformation *x : {a.get(), b.get()}) {
        x->setTrialSectionDeformation(vec(0, 0.004));
        x->commitState();
    }
    // Never committed, and b skips it, so any state leaking through the revert shows up as a
    // difference between the two moments.
    a->setTrialSectionDeformation(vec(0, 0.01));
    a->revertToLastCommit();
    a->setTrialSectionDeformation(vec(0, 0.005));
    b->setTrialSectionDeformation(vec(0, 0.005));
    EXPECT_NEAR(a->getStressResultant()(1), b->getStressResultant()(1), 1e-12);
}

TEST(YieldSurfaceSectionBadInput, NonFiniteDeformationFailsTheTrial) {
    MultiLinearKp kp(1, vec(0, 1), vec(12500, 12500));
    Kinematic2D01 kin(1, 0.1, kp, kp, 0.0);
    Orbison2D orbison(1, 100, 200, kin);
    YS_Section2D01 s(1, 1000, 10, 50, &orbison, true);
    EXPECT_EQ(s.setTrialSectionDeformation(vec(0, NAN)), -1);
    EXPECT_EQ(s.setTrialSectionDeformation(vec(0, 0.001)), 0);
    // 1000 * 50 * 0.001 = 50, the elastic moment, so the failed trial left no NaN behind.
    EXPECT_NEAR(s.getStressResultant()(1), 50.0, 1e-12);
}
