// A fiber section's state determination through runs of one material class (FiberMaterialBatch and
// the classes' group updates) against the same fibers driven one by one: a section of Steel01 (with
// and without isotropic hardening), Concrete02 and Steel02 runs through a cyclic deformation history
// with commits and a revert gives the same resultant and tangent to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberSection2d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "../../core/AllocationCounter.h"

namespace {

// Fibers one by one: their own copies of the materials, the strains and the sums of FiberSection2d.
struct FiberByFiber {
    std::vector<std::unique_ptr<UniaxialMaterial>> mats;
    std::vector<double> y, A;
    double yBar = 0.0;
    double k[4] = {0, 0, 0, 0}, s[2] = {0, 0};

    void set(double e0, double kz) {
        k[0] = k[1] = k[3] = s[0] = s[1] = 0.0;
        for (size_t i = 0; i < mats.size(); i++) {
            const double yr = y[i] - yBar;
            double sig, Et;
            mats[i]->setTrial(e0 - yr * kz, sig, Et);
            const double EA = Et * A[i], fs = sig * A[i];
            k[0] += EA;
            k[1] -= EA * yr;
            k[3] += EA * yr * yr;
            s[0] += fs;
            s[1] -= fs * yr;
        }
    }
    void commit() {
        for (auto &m : mats)
            m->commitState();
    }
    void revert() {
        for (auto &m : mats)
            m->revertToLastCommit();
    }
};

TEST(FiberMaterialBatch, RunsOfMaterialClassesMatchFiberByFiber) {
    Steel01 plain(1, 50.0, 29000.0, 0.01);
    Steel01 isotropic(2, 60.0, 29000.0, 0.02, 0.05, 3.0, 0.04, 2.0);
    Concrete02 concrete(3, -4.0, -0.002, -0.8, -0.01, 0.1, 0.5, 300.0);
    Steel02 menegotto(4, 60.0, 29000.0, 0.01);
    // runs: 6 plain, 4 concrete, 5 isotropic, 3 Steel02, 2 plain
    std::vector<UniaxialMaterial *> layout;
    for (int i = 0; i < 6; i++) layout.push_back(&plain);
    for (int i = 0; i < 4; i++) layout.push_back(&concrete);
    for (int i = 0; i < 5; i++) layout.push_back(&isotropic);
    for (int i = 0; i < 3; i++) layout.push_back(&menegotto);
    for (int i = 0; i < 2; i++) layout.push_back(&plain);
    const int n = static_cast<int>(layout.size());

    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    FiberByFiber ref;
    double sumA = 0.0, sumAy = 0.0;
    for (int i = 0; i < n; i++) {
        const double y = -9.0 + 18.0 * (i + 0.5) / n + 0.3 * std::sin(1.0 * i);  // not symmetric
        const double A = 0.5 + 0.1 * (i % 3);
        owned.emplace_back(new UniaxialFiber2d(i, *layout[i], A, y));
        fibers.push_back(owned.back().get());
        ref.mats.emplace_back(layout[i]->getCopy());
        ref.y.push_back(y);
        ref.A.push_back(A);
        sumA += A;
        sumAy += A * y;
    }
    ref.yBar = sumAy / sumA;
    FiberSection2d section(1, n, fibers.data());
    ASSERT_DOUBLE_EQ(section.getCentroid(), ref.yBar);

    Vector e(2);
    for (int step = 0; step < 240; step++) {
        const double kz = 0.004 * std::sin(0.11 * step) * (1.0 + 0.01 * step);
        const double e0 = -0.0008 + 0.0005 * std::cos(0.07 * step);
        e(0) = e0;
        e(1) = kz;
        SCOPED_TRACE(step);
        section.setTrialSectionDeformation(e);
        ref.set(e0, kz);
        const Vector &s = section.getStressResultant();
        const Matrix &k = section.getSectionTangent();
        EXPECT_EQ(s(0), ref.s[0]);
        EXPECT_EQ(s(1), ref.s[1]);
        EXPECT_EQ(k(0, 0), ref.k[0]);
        EXPECT_EQ(k(0, 1), ref.k[1]);
        EXPECT_EQ(k(1, 0), ref.k[1]);
        EXPECT_EQ(k(1, 1), ref.k[3]);
        if (step % 3 == 2) {
            section.commitState();
            ref.commit();
        } else if (step % 17 == 5) {
            section.revertToLastCommit();
            ref.revert();
        }
    }
    // the run of isotropic steel did reverse and shift its bounds: its fibers differ from plain steel
    EXPECT_NE(section.getFiberMaterial(10)->getStress(), section.getFiberMaterial(0)->getStress());
}

// The group update of Steel01 is its setTrial: trial and committed states, every branch, for the
// materials reached one by one and for materials bound to field-major arrays and updated several
// at a time, with fibers left at their committed strain (or moved by round-off only) among moving
// ones, and a count that leaves fibers for the four-, two- and one-lane loops.
TEST(FiberMaterialBatch, Steel01GroupUpdateIsItsSetTrial) {
    Steel01 proto(1, 50.0, 29000.0, 0.01, 0.04, 2.0, 0.03, 3.0);
    const int n = 15;
    std::vector<std::unique_ptr<UniaxialMaterial>> grouped, single, rowBound;
    std::vector<UniaxialMaterial *> group, rows;
    for (int i = 0; i < n; i++) {
        grouped.emplace_back(proto.getCopy());
        single.emplace_back(proto.getCopy());
        rowBound.emplace_back(proto.getCopy());
        group.push_back(grouped.back().get());
        rows.push_back(rowBound.back().get());
    }
    std::vector<double> fields(Steel01::F::count * n);
    Steel01::bindGroup(rows.data(), n, fields.data(), n);
    std::vector<double> strain(n), stress(n), tangent(n);
    for (int step = 0; step < 300; step++) {
        for (int i = 0; i < n; i++) {
            strain[i] = 0.006 * std::sin(0.05 * step + 0.4 * i) * (i % 4 == 0 ? 0.1 : 1.0);
            if (step % 5 == 0 && i % 3 == 1)
                strain[i] = single[i]->getStrain() + (i % 2 == 0 ? 1e-17 : 0.0);  // held
        }
        ASSERT_EQ(group[0]->setTrialGroup(group.data(), n, strain.data(), stress.data(), tangent.data()), 0);
        Steel01::setTrialStates(fields.data(), n, n, strain.data());
        for (int i = 0; i < n; i++) {
            double sig, Et;
            single[i]->setTrial(strain[i], sig, Et);
            ASSERT_EQ(stress[i], sig) << "step " << step << " fiber " << i;
            ASSERT_EQ(tangent[i], Et);
            ASSERT_EQ(grouped[i]->getStress(), sig);
            ASSERT_EQ(grouped[i]->getStrain(), single[i]->getStrain());
            ASSERT_EQ(rows[i]->getStress(), sig) << "step " << step << " fiber " << i;
            ASSERT_EQ(rows[i]->getTangent(), Et);
            ASSERT_EQ(rows[i]->getStrain(), single[i]->getStrain());
        }
        if (step % 2 == 1) {
            group[0]->commitGroup(group.data(), n);
            Steel01::commitStates(fields.data(), n, n);
            for (auto &m : single)
                m->commitState();
        }
    }
    rowBound.clear();  // the materials go before the arrays they are bound to
}

// Steel01 fibers keep their states in the section's own array; the materials answer from it. The
// state survives the array being laid out again (a fiber added after a yielding history, a copy of
// the section), a copy of one fiber's material is independent of the section, and a material's own
// calls reach the state the section works on.
TEST(FiberMaterialBatch, Steel01StatesMoveWithTheSectionsFibers) {
    Steel01 steel(1, 50.0, 29000.0, 0.01, 0.04, 2.0, 0.03, 3.0);
    Concrete02 concrete(3, -4.0, -0.002, -0.8, -0.01, 0.1, 0.5, 300.0);
    const int n = 9;
    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    FiberByFiber ref;
    for (int i = 0; i < n; i++) {
        const double y = -8.0 + 2.0 * i, A = 0.4 + 0.05 * i;
        owned.emplace_back(new UniaxialFiber2d(i, steel, A, y));
        fibers.push_back(owned.back().get());
        ref.mats.emplace_back(steel.getCopy());
        ref.y.push_back(y);
        ref.A.push_back(A);
    }
    FiberSection2d section(1, n, fibers.data());
    ref.yBar = section.getCentroid();
    std::unique_ptr<SectionForceDeformation> copy;
    Vector e(2);
    auto drive = [&](SectionForceDeformation &sec, FiberByFiber &r, int from, int to) {
        for (int step = from; step < to; step++) {
            SCOPED_TRACE(step);
            e(0) = 0.0002 * std::cos(0.09 * step);
            e(1) = 0.0015 * std::sin(0.13 * step);
            sec.setTrialSectionDeformation(e);
            r.set(e(0), e(1));
            ASSERT_EQ(sec.getStressResultant()(0), r.s[0]);
            ASSERT_EQ(sec.getStressResultant()(1), r.s[1]);
            ASSERT_EQ(sec.getSectionTangent()(1, 1), r.k[3]);
            sec.commitState();
            r.commit();
        }
    };
    drive(section, ref, 0, 60);  // yields both ways, the bounds shift
    for (int i = 0; i < n; i++)
        EXPECT_EQ(section.getFiberMaterial(i)->getStress(), ref.mats[i]->getStress()) << "fiber " << i;

    // a copy of a fiber's material leaves the section's state alone
    std::unique_ptr<UniaxialMaterial> fiberCopy(section.getFiberMaterial(2)->getCopy());
    EXPECT_EQ(fiberCopy->getStress(), ref.mats[2]->getStress());
    fiberCopy->setTrialStrain(0.05);
    fiberCopy->commitState();
    EXPECT_EQ(section.getFiberMaterial(2)->getStress(), ref.mats[2]->getStress());

    // a fiber of another class added after the history: the steel runs are laid out again
    UniaxialFiber2d extra(n, concrete, 0.7, 3.0);
    ASSERT_EQ(section.addFiber(extra), 0);
    ref.mats.emplace_back(concrete.getCopy());
    ref.y.push_back(3.0);
    ref.A.push_back(0.7);
    ref.yBar = section.getCentroid();
    FiberByFiber refOfCopy;
    for (int i = 0; i <= n; i++) {
        refOfCopy.mats.emplace_back(ref.mats[i]->getCopy());
        refOfCopy.y.push_back(ref.y[i]);
        refOfCopy.A.push_back(ref.A[i]);
    }
    refOfCopy.yBar = ref.yBar;
    copy.reset(section.getCopy());
    drive(section, ref, 60, 100);
    drive(*copy, refOfCopy, 60, 100);

    // a material's own trial and revert act on the state the section commits
    UniaxialMaterial *m = section.getFiberMaterial(0);
    const double committed = m->getStress();
    m->setTrialStrain(m->getStrain() + 0.01);
    EXPECT_NE(m->getStress(), committed);
    m->revertToLastCommit();
    section.commitState();
    EXPECT_EQ(section.getFiberMaterial(0)->getStress(), committed);
}

TEST(FiberMaterialBatch, SectionFlexibilityIsTheInverseTangentAndAllocatesNothing) {
    Steel01 steel(1, 50.0, 29000.0, 0.01);
    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    for (int i = 0; i < 20; i++) {
        owned.emplace_back(new UniaxialFiber2d(i, steel, 0.6, -9.0 + 18.0 * (i + 0.5) / 20));
        fibers.push_back(owned.back().get());
    }
    FiberSection2d section(1, 20, fibers.data());
    Vector e(2);
    e(0) = 0.0002;
    e(1) = 0.0003;  // some fibers yield
    section.setTrialSectionDeformation(e);
    section.getSectionFlexibility();
    const long before = allocationCount();
    section.setTrialSectionDeformation(e);
    const Matrix &k = section.getSectionTangent();
    const Matrix &f = section.getSectionFlexibility();
    EXPECT_EQ(allocationCount(), before);
    EXPECT_EQ(section.getLastFlexibilityStatus(), 0);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
            EXPECT_NEAR(k(r, 0) * f(0, c) + k(r, 1) * f(1, c), r == c ? 1.0 : 0.0, 1e-12);
}

}  // namespace
