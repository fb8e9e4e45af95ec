#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "../../core/FloatingPointFlags.h"
#include "material/uniaxial/Bond_SP01.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Dodd_Restrepo.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel01.h"
#include "material/section/FiberSection2d.h"
#include "material/section/UniaxialFiber2d.h"
#include "core/Vector.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"
#include "core/DummyStream.h"
#include "recorder/Response.h"
#include "domain/StepState.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

namespace {

// An S1 column core, 300 wide, stirrups of 10 at 100, fy 400, with Scott's ultimate strain.
ConfinedConcrete01 *confinedCore() {
    const int n = 1;
    const double phis = 10.0;
    std::vector<double> L(n, 150.0), ph(n, phis), S(n, 100.0), fyh(n, 400.0), Es0(n, 200000.0), ha(n, 0.01),
        mu(n, 10.0), As(n, phis * phis * M_PI / 4.0), I(n, std::pow(phis, 4) * M_PI / 64.0);
    const double rho = 2.0 * As[0] / (S[0] * L[0]);
    return new ConfinedConcrete01(1, 1, n, L, ph, S, fyh, Es0, ha, mu, As, I, rho, 30.0, 1.0, 25000.0, 1,
                                  0.004 + 0.9 * rho * 400.0 / 300.0, 0.05, 1, 0.0, 16.0, 0, 0, 1e-6, 500);
}

enum class CopyKind { Whole, Committed, Virgin };

struct LawCase {
    std::string name;
    std::function<UniaxialMaterial *()> make;
    CopyKind copy;
    std::vector<double> history;  // committed strain by strain
    std::vector<double> after;    // strains driven on original and copy after the history
};

std::vector<LawCase> lawCases() {
    return {
        {"Steel01", [] { return new Steel01(1, 60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0); }, CopyKind::Whole,
         {0.001, 0.01, 0.004, -0.008, -0.003}, {0.002, 0.012, -0.01}},
        {"Steel02", [] { return new Steel02(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15); }, CopyKind::Virgin,
         {0.001, 0.01, 0.004, -0.008, -0.003}, {0.002, 0.012, -0.01}},
        {"Concrete01", [] { return new Concrete01(1, -30.0, -0.002, -25.0, -0.004); }, CopyKind::Committed,
         {-0.001, -0.003, -0.002, 0.0005, -0.0025}, {-0.0028, -0.0035, -0.001}},
        {"Concrete02", [] { return new Concrete02(1, -30.0, -0.002, -6.0, -0.006, 0.1, 3.0, 3000.0); },
         CopyKind::Virgin, {0.0002, -0.001, -0.003, -0.002, 0.0001}, {-0.0015, -0.004, 0.0003}},
        {"Concrete04", [] { return new Concrete04(1, -30.0, -0.002, -0.006, 25000.0, 3.0, 0.001); },
         CopyKind::Committed, {0.0003, -0.001, -0.003, -0.002, 0.0001}, {-0.0015, -0.004, 0.0002}},
        {"Steel03", [] { return new Steel03(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0); },
         CopyKind::Whole, {0.001, 0.01, 0.004, -0.008, -0.003}, {0.002, 0.012, -0.01}},
        {"Concrete06", [] { return new Concrete06(1, -30.0, -0.002, 2.0, 1.0, 0.32, 3.0, 0.0001, 0.4, 0.08); },
         CopyKind::Committed, {-0.001, -0.003, -0.002, 0.0003, 0.0001, -0.0025}, {-0.0028, -0.0035, 0.0004}},
        {"ReinforcingSteel", [] { return new ReinforcingSteel(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15); },
         CopyKind::Whole, {0.001, 0.02, 0.01, -0.01, -0.02, 0.0, 0.01, 0.005}, {0.03, 0.0, -0.025}},
        {"ReinforcingSteel -GABuck -IsoHard -CMFatigue",
         [] {
             return new ReinforcingSteel(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 1, 6.0, 1.0, 0.4, 0.5, 0.26,
                                         0.506, 0.389, 1.0 / 3.0, 18.0, 4.0, 4.3, 0.01);
         },
         CopyKind::Whole, {0.001, 0.02, 0.01, -0.01, -0.02, 0.0, 0.01, 0.005}, {0.03, 0.0, -0.025}},
        {"ReinforcingSteel -DMBuck",
         [] {
             return new ReinforcingSteel(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 2, 6.0, 1.0, 1.0, 0.5);
         },
         CopyKind::Whole, {0.001, 0.02, 0.01, -0.01, -0.02, 0.0, 0.01, 0.005}, {0.03, 0.0, -0.025}},
        {"Concrete01WithSITC", [] { return new Concrete01WithSITC(1, -30.0, -0.002, -25.0, -0.004); },
         CopyKind::Committed, {-0.001, -0.003, 0.04, 0.01, -0.001}, {0.02, -0.0035, 0.0}},
        {"ECC01",
         [] {
             return new ECC01(1, 3.0, 0.0001, 4.0, 0.02, 0.05, -30.0, -0.002, -0.01, 1.0, 1.0, 1.0, 1.0, 0.5, 0.5);
         },
         CopyKind::Committed, {0.01, 0.005, 0.008, -0.006, -0.004}, {-0.005, 0.012, 0.006}},
        {"Cast",
         [] { return new CastFuse(1, 2, 0.5, 1.0, 50.0, 29000.0, 4.0, 0.05, 20, 0.925, 0.15, 0.1, 1.0, 0.1, 1.0); },
         CopyKind::Virgin, {0.01, 0.1, 0.05, -0.1, -0.02}, {0.03, 0.15, -0.05}},
        {"SmoothPSConcrete", [] { return new SmoothPSConcrete(1, 30.0, 6.0, 30000.0); }, CopyKind::Virgin,
         {-0.001, -0.003, -0.0025, -0.0029, 0.0005, -0.002}, {-0.0035, -0.003, 0.0001}},
        {"Bond_SP01", [] { return new Bond_SP01(1, 65.0, 0.02, 97.5, 0.5, 0.4, 0.8); }, CopyKind::Whole,
         {0.01, 0.1, 0.3, 0.05, -0.05, -0.01}, {0.2, 0.0, -0.1}},
        {"SteelMP", [] { return new SteelMP(1, 60.0, 29000.0, 0.02, 20.0, 18.5, 0.15, 0.01, 2.0); },
         CopyKind::Whole, {0.001, 0.01, 0.004, -0.008, -0.003}, {0.002, 0.012, -0.01}},
        {"Dodd_Restrepo", [] { return new Dodd_Restrepo(1, 60.0, 90.0, 0.01, 0.15, 29000.0, 0.05, 80.0); },
         CopyKind::Virgin, {}, {0.002, 0.03, 0.01}},
        {"ConfinedConcrete01", [] { return confinedCore(); }, CopyKind::Committed,
         {-0.001, -0.003, -0.002, 0.0005, -0.0025}, {-0.0028, -0.0045, -0.001}},
        {"Concrete07", [] { return new Concrete07(1, -30.0, -0.002, 25000.0, 3.0, 0.0002, 2.0, 1.3, 4.0); },
         CopyKind::Whole, {-0.001, -0.003, -0.001, 0.0001, 0.0003, 0.0, -0.0025}, {-0.004, 0.0005, -0.001}},
        {"Hardening", [] { return new HardeningMaterial(1, 1000.0, 10.0, 50.0, 50.0); }, CopyKind::Whole,
         {0.005, 0.02, 0.0, -0.015}, {-0.02, 0.01, 0.03}},
        {"UniaxialJ2Plasticity", [] { return new UniaxialJ2Plasticity(1, 1000.0, 10.0, 50.0, 50.0); },
         CopyKind::Whole, {0.005, 0.02, 0.0, -0.015}, {-0.02, 0.01, 0.03}},
    };
}

void drive(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        m.setTrialStrain(e);
        m.commitState();
    }
}

}  // namespace

// After a committed history, a trial, a second trial and revertToLastCommit restore exactly the
// committed state: the first trial repeated gives the same answer, and a trial at the committed
// strain gives the committed stress and tangent even after another trial moved away.
TEST(SteelConcreteState, RevertUndoesExactlyOneTrial) {
    for (const auto &c : lawCases()) {
        SCOPED_TRACE(c.name);
        Mat m(c.make());
        drive(*m, c.history);
        const double eC = m->getStrain(), sC = m->getStress(), tC = m->getTangent();
        m->setTrialStrain(c.after[0]);
        const double s1 = m->getStress(), t1 = m->getTangent();
        m->setTrialStrain(c.after[1]);
        m->revertToLastCommit();
        EXPECT_EQ(m->getStrain(), eC);
        EXPECT_EQ(m->getStress(), sC);
        EXPECT_EQ(m->getTangent(), tC);
        m->setTrialStrain(c.after[0]);
        EXPECT_EQ(m->getStress(), s1);
        EXPECT_EQ(m->getTangent(), t1);
        m->setTrialStrain(c.after[1]);
        m->setTrialStrain(eC);
        EXPECT_NEAR(m->getStress(), sC, 1e-12 * std::max(1.0, std::fabs(sC)));
        // Concrete06 has no no-change test: at the committed strain it starts a new elastic
        // branch from the committed point, same stress, initial tangent
        if (c.name != "Concrete06")
            EXPECT_EQ(m->getTangent(), tC);
    }
}

// A copy taken mid-history carries what its law keeps: the whole state (continues exactly like
// the original), the committed state (continues like the original from the next trial on), or
// nothing (continues like a new material).
TEST(SteelConcreteState, CopyMidHistoryCarriesItsState) {
    for (const auto &c : lawCases()) {
        SCOPED_TRACE(c.name);
        Mat m(c.make());
        drive(*m, c.history);
        Mat copy(m->getCopy());
        EXPECT_EQ(copy->getTag(), m->getTag());
        EXPECT_EQ(copy->getClassTag(), m->getClassTag());
        Mat reference(c.make());
        if (c.copy == CopyKind::Whole) {
            EXPECT_EQ(copy->getStress(), m->getStress());
            EXPECT_EQ(copy->getTangent(), m->getTangent());
        }
        UniaxialMaterial &expected = c.copy == CopyKind::Virgin ? *reference : *m;
        for (double e : c.after) {
            expected.setTrialStrain(e);
            copy->setTrialStrain(e);
            EXPECT_EQ(copy->getStress(), expected.getStress()) << "at strain " << e;
            EXPECT_EQ(copy->getTangent(), expected.getTangent()) << "at strain " << e;
            expected.commitState();
            copy->commitState();
        }
    }
}

// revertToStart gives the virgin response back.
TEST(SteelConcreteState, RevertToStartIsVirgin) {
    for (const auto &c : lawCases()) {
        SCOPED_TRACE(c.name);
        Mat m(c.make()), fresh(c.make());
        drive(*m, c.history);
        m->revertToStart();
        for (double e : c.after) {
            m->setTrialStrain(e);
            fresh->setTrialStrain(e);
            EXPECT_EQ(m->getStress(), fresh->getStress());
            EXPECT_EQ(m->getTangent(), fresh->getTangent());
            m->commitState();
            fresh->commitState();
        }
    }
}

// The empty Menegotto-Pinto steel the broker fills from a record (fy = E0 = 0) starts with yield
// strains of 0, not 0/0.
TEST(SteelConcreteState, EmptySteelMPFormsNoNaN) {
    FloatingPointFlags flags;
    SteelMP empty;
    EXPECT_EQ(flags.raised(FE_INVALID), "");
    EXPECT_EQ(empty.getStress(), 0.0);
    EXPECT_EQ(empty.getTangent(), 0.0);
}

// A concrete without tensile strength (fcr = 0) has no tension branch: it carries nothing beyond
// its zero-stress strain, forms no 0/0 doing so, and follows in compression the curve of the same
// concrete with a tensile strength up to its first tension.
// A concrete without tensile strength is the limit of the law as fcr -> 0: it carries no tension,
// and its tensile state moves as that of a small fcr, so after a tensile excursion it reloads in
// compression from its tensile plastic strain as any concrete of the law does. Along a cyclic path
// it answers the stresses of fcr = 1e-9 within 1e-6 (their difference is proportional to fcr), with
// no stress and no stiffness in tension and no invalid operation.
TEST(SteelConcreteState, Concrete06WithoutTensileStrengthIsTheLimitOfASmallOne) {
    FloatingPointFlags flags;
    Concrete06 plain(1, -30.0, -0.002, 2.0, 1.0, 0.32, 0.0, 0.0001, 0.4, 0.08);
    Concrete06 small(2, -30.0, -0.002, 2.0, 1.0, 0.32, 1.0e-9, 0.0001, 0.4, 0.08);
    Concrete06 cracking(3, -30.0, -0.002, 2.0, 1.0, 0.32, 3.0, 0.0001, 0.4, 0.08);
    const double path[] = {-0.001, -0.003, -0.0015, 0.0,    0.0005, 0.002, 0.001,
                           -0.0005, -0.001, -0.002, -0.0035, 0.003,  -0.0036};
    for (int i = 0; i < 13; i++) {
        const double eps = path[i];
        for (Concrete06 *m : {&plain, &small, &cracking}) {
            m->setTrialStrain(eps);
            m->commitState();
        }
        // back from 0.002 to 0.001 the zero-stress strain is the tensile plastic strain
        // (1 - exp(-0.08 x 20)) 0.002 = 0.0016: compression at a positive strain, as with fcr = 3
        if (i == 6) {
            EXPECT_NEAR(plain.getStress(), -3.59217, 1.0e-5);
            EXPECT_NEAR(plain.getStress(), cracking.getStress(), 1.0e-9);
        }
        EXPECT_NEAR(plain.getStress(), small.getStress(), 1.0e-6) << eps;
        EXPECT_NEAR(plain.getTangent(), small.getTangent(), 1.0e-3) << eps;
        if (plain.getStress() == 0.0)
            EXPECT_EQ(plain.getTangent(), 0.0) << eps;
        else
            EXPECT_LT(plain.getStress(), 0.0) << eps;
    }
    EXPECT_EQ(flags.raised(FE_INVALID), "");
}

// A closed loop of bilinear steel between +-epsA (after the first excursion) dissipates the
// parallelogram 4 fy (1 - b)(epsA - fy/E0).
TEST(SteelConcreteEnergy, ClosedBilinearLoop) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02, epsA = 0.01;
    Steel01 m(1, fy, E0, b);
    const int n = 20000;  // steps per half cycle
    auto ramp = [&](double from, double to, double *work) {
        double e0 = m.getStrain(), s0 = m.getStress();
        for (int i = 1; i <= n; i++) {
            double e = from + (to - from) * i / n;
            m.setTrialStrain(e);
            m.commitState();
            if (work != nullptr)
                *work += 0.5 * (m.getStress() + s0) * (e - e0);
            e0 = e;
            s0 = m.getStress();
        }
    };
    ramp(0.0, epsA, nullptr);
    double work = 0.0;
    ramp(epsA, -epsA, &work);
    ramp(-epsA, epsA, &work);
    EXPECT_NEAR(work, 4.0 * fy * (1.0 - b) * (epsA - fy / E0), 1e-6);
    EXPECT_NEAR(work, 1.86538, 1e-5);
}

// A symmetric cycle of the symmetric steels is point-symmetric: the negated history gives the
// negated stresses and the same tangents.
TEST(SteelConcreteEnergy, SymmetricCycleIsPointSymmetric) {
    std::vector<std::function<UniaxialMaterial *()>> makers = {
        [] { return new Steel01(1, 60.0, 29000.0, 0.02); },
        [] { return new Steel01(1, 60.0, 29000.0, 0.02, 0.2, 2.0, 0.2, 2.0); },
        [] { return new Steel02(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15); },
        [] { return new Steel02(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0); },
        [] { return new Steel03(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15); },
        [] { return new SteelMP(1, 60.0, 29000.0, 0.02); },
        [] { return new SteelMP(1, 60.0, 29000.0, 0.02, 20.0, 18.5, 0.15, 0.01, 2.0); },
        [] { return new Steel03(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0); },
    };
    std::vector<double> h;
    for (int cycle = 1; cycle <= 3; cycle++)
        for (int i = 0; i < 80; i++)
            h.push_back(0.004 * cycle * std::sin(2.0 * M_PI * i / 80.0 + 0.1));
    for (size_t k = 0; k < makers.size(); k++) {
        SCOPED_TRACE(k);
        Mat p(makers[k]()), q(makers[k]());
        for (double e : h) {
            p->setTrialStrain(e);
            q->setTrialStrain(-e);
            EXPECT_NEAR(p->getStress(), -q->getStress(), 1e-12 * 60.0);
            EXPECT_NEAR(p->getTangent(), q->getTangent(), 1e-9 * 29000.0);
            p->commitState();
            q->commitState();
        }
    }
}

namespace {

struct SensitivityCase {
    std::string name;
    // builds the material with parameter `id` changed by `delta`
    std::function<UniaxialMaterial *(int id, double delta)> make;
    std::vector<int> ids;
    std::vector<double> size;  // perturbation per id
    std::vector<double> history;
};

// Direct differentiation along a strain history (strain sensitivity 0: the strains are imposed)
// against central finite differences of the stress, at every step. The histories keep clear of
// the kinks of each law (Concrete01 avoids epscu/epsc0 = 2, where its end-strain rule jumps).
void checkSensitivity(const SensitivityCase &c) {
    for (size_t k = 0; k < c.ids.size(); k++) {
        const int id = c.ids[k];
        SCOPED_TRACE(c.name + " parameter " + std::to_string(id));
        Mat m(c.make(id, 0.0)), plus(c.make(id, c.size[k])), minus(c.make(id, -c.size[k]));
        m->activateParameter(id);
        for (double e : c.history) {
            m->setTrialStrain(e);
            plus->setTrialStrain(e);
            minus->setTrialStrain(e);
            const double fd = (plus->getStress() - minus->getStress()) / (2.0 * c.size[k]);
            const double dd = m->getStressSensitivity(0, true);
            EXPECT_NEAR(dd, fd, 1e-5 * std::max(1.0, std::fabs(fd))) << "at strain " << e;
            m->commitSensitivity(0.0, 0, 1);
            m->commitState();
            plus->commitState();
            minus->commitState();
        }
    }
}

}  // namespace

TEST(SteelConcreteSensitivity, Steel01MatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new Steel01(1, 60.0 + (id == 1 ? d : 0.0), 29000.0 + (id == 2 ? d : 0.0), 0.02 + (id == 3 ? d : 0.0));
    };
    checkSensitivity({"Steel01", make, {1, 2, 3}, {1e-4, 1e-2, 1e-7},
                      {0.001, 0.005, 0.01, 0.008, 0.002, -0.004, -0.01, -0.006, 0.0, 0.012}});
}

// A fiber yielded on a bound and held at that strain (a step without load increment) stays on the
// bound: its stress derivative at fixed strain is the bound's, d(b E0 eps +/- fy (1 - b)), whatever
// its strain derivative, and a commit there moves the stress derivative with the hardening slope.
// A trial unloading from the bound by round-off only is elastic. The one-gradient routines and the
// batch routines must agree.
TEST(SteelConcreteSensitivity, Steel01HeldOnABoundStaysOnIt) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02, Esh = b * E0;
    const double Se = 3e-4, Se2 = -2e-4;  // strain derivatives of the push and of the held commit
    for (double eps : {0.01, -0.01}) {
        const double side = eps > 0.0 ? 1.0 : -1.0;
        for (int id : {1, 2, 3}) {
            SCOPED_TRACE("strain " + std::to_string(eps) + " parameter " + std::to_string(id));
            // the bound's derivative at fixed strain
            const double dBound = id == 1 ? side * (1.0 - b) : (id == 2 ? b * eps : E0 * eps - side * fy);
            const double dE = id == 2 ? 1.0 : 0.0;
            Steel01 one(1, fy, E0, b), batch(2, fy, E0, b);
            one.activateParameter(id);
            batch.activateParameterForGradient(id, 0);
            UniaxialMaterial *group[1] = {&batch};
            const int grads[1] = {0};
            double out = 0.0;
            auto commitBoth = [&](double de) {
                ASSERT_EQ(one.commitSensitivity(de, 0, 1), 0);
                ASSERT_EQ(batch.commitSensitivityBatch(group, 1, &de, grads, 1, 1), 0);
                one.commitState();
                batch.commitState();
            };
            auto stressBoth = [&](double strain) {
                one.setTrialStrain(strain);
                batch.setTrialStrain(strain);
                batch.getStressSensitivityBatch(group, 1, grads, 1, &out);
                const double d = one.getStressSensitivity(0, false);
                EXPECT_EQ(d, out);
                return d;
            };

            one.setTrialStrain(eps);
            batch.setTrialStrain(eps);
            ASSERT_EQ(one.getTangent(), Esh);
            commitBoth(Se);
            for (int step = 0; step < 2; step++)
                EXPECT_NEAR(stressBoth(eps), dBound, 1e-12 * std::fabs(dBound)) << "held step " << step;
            commitBoth(Se2);
            EXPECT_NEAR(stressBoth(eps), dBound, 1e-12 * std::fabs(dBound)) << "after the held commit";

            // the committed stress derivative is now dBound + Esh Se2; an unloading trial reads it
            const double Ss2 = dBound + Esh * Se2;
            const double tiny = -side * 1e-12, unload = -side * 1e-4;
            const double dTiny = stressBoth(eps + tiny), dUnload = stressBoth(eps + unload);
            EXPECT_EQ(one.getTangent(), E0);
            EXPECT_NEAR(dTiny, Ss2 + dE * tiny - E0 * Se2, 1e-9 * std::max(1.0, std::fabs(Ss2)));
            EXPECT_NEAR(dUnload, Ss2 + dE * unload - E0 * Se2, 1e-9 * std::max(1.0, std::fabs(Ss2)));
        }
    }
}

TEST(SteelConcreteSensitivity, Concrete01MatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new Concrete01(1, -30.0 + (id == 1 ? d : 0.0), -0.002 + (id == 2 ? d : 0.0),
                              -25.0 + (id == 3 ? d : 0.0), -0.0045 + (id == 4 ? d : 0.0));
    };
    checkSensitivity({"Concrete01", make, {1, 2, 3, 4}, {1e-4, 1e-9, 1e-4, 1e-9},
                      {-0.0005, -0.001, -0.0015, -0.0025, -0.002, -0.0018, -0.0022, -0.003, -0.0035, -0.0032,
                       -0.0042, -0.005, -0.0046, -0.0044, -0.0055}});
}

TEST(SteelConcreteSensitivity, SteelMPMatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new SteelMP(1, 60.0 + (id == 1 ? d : 0.0), 29000.0 + (id == 2 ? d : 0.0), 0.02 + (id == 3 ? d : 0.0),
                           20.0, 18.5, 0.15, 0.01, 2.0);
    };
    // first loading, a reversal from tension, a reversal from compression with the stress shift
    checkSensitivity({"SteelMP", make, {1, 2, 3}, {1e-4, 1e-2, 1e-7},
                      {0.001, 0.004, 0.012, 0.008, 0.0, -0.006, -0.011, -0.004, 0.003, 0.015, 0.01}});
}

TEST(SteelConcreteSensitivity, HardeningMatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new HardeningMaterial(1, 1000.0 + (id == 2 ? d : 0.0), 10.0 + (id == 1 ? d : 0.0),
                                     40.0 + (id == 4 ? d : 0.0), 60.0 + (id == 3 ? d : 0.0));
    };
    checkSensitivity({"Hardening", make, {1, 2, 3, 4}, {1e-5, 1e-3, 1e-5, 1e-5},
                      {0.005, 0.015, 0.03, 0.02, 0.0, -0.02, -0.035, -0.01, 0.025}});
}

TEST(SteelConcreteSensitivity, UniaxialJ2PlasticityMatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new UniaxialJ2Plasticity(1, 1000.0 + (id == 2 ? d : 0.0), 10.0 + (id == 1 ? d : 0.0),
                                        60.0 + (id == 3 ? d : 0.0), 40.0 + (id == 4 ? d : 0.0));
    };
    const std::vector<double> h = {0.005, 0.015, 0.03, 0.02, 0.0, -0.02, -0.035, -0.01, 0.025};
    checkSensitivity({"UniaxialJ2Plasticity", make, {1, 2, 3, 4}, {1e-5, 1e-3, 1e-5, 1e-5}, h});
    // the recorded (unconditional) sensitivity of the first gradient (the recorders' gradient 1,
    // committed as gradient index 0) is the committed one
    for (int id = 1; id <= 4; id++) {
        Mat m(make(id, 0.0)), plus(make(id, 1e-5)), minus(make(id, -1e-5));
        m->activateParameter(id);
        for (double e : h) {
            for (auto *x : {m.get(), plus.get(), minus.get()})
                x->setTrialStrain(e);
            m->commitSensitivity(0.0, 0, 1);
            for (auto *x : {m.get(), plus.get(), minus.get()})
                x->commitState();
            const double fd = (plus->getStress() - minus->getStress()) / 2e-5;
            EXPECT_NEAR(m->getStressSensitivity(1, false), fd, 1e-5 * std::max(1.0, std::fabs(fd)));
            EXPECT_EQ(m->getStrainSensitivity(1), 0.0);
        }
        // no gradient 0 or past the last is read
        EXPECT_EQ(m->getStressSensitivity(0, false), 0.0);
        EXPECT_EQ(m->getStressSensitivity(2, false), 0.0);
        EXPECT_EQ(m->getStrainSensitivity(0), 0.0);
        EXPECT_EQ(m->getStrainSensitivity(2), 0.0);
    }
}

// The responses "stressSensitivity k" and "strainSensitivity k" number the gradients from 1, as
// the sensitivity recorders do: with two gradients committed in an elastic state (sigmaY, then E,
// each with its own strain derivative), gradient 1 answers the first, d sigma = E de = 10 and
// de = 0.01, and gradient 2 the second, E de + eps = 20.005 and 0.02; gradient 3 answers 0.
TEST(SteelConcreteSensitivity, UniaxialJ2PlasticityResponsesNumberGradientsFromOne) {
    UniaxialJ2Plasticity m(1, 1000.0, 10.0, 50.0, 50.0);
    ASSERT_EQ(m.setTrialStrain(0.005), 0);
    m.activateParameter(1);
    ASSERT_EQ(m.commitSensitivity(0.01, 0, 2), 0);
    m.activateParameter(2);
    ASSERT_EQ(m.commitSensitivity(0.02, 1, 2), 0);
    m.commitState();
    const struct {
        const char *word;
        double value;
    } rows[] = {{"stressSensitivity 1", 10.0},  {"strainSensitivity 1", 0.01}, {"stressSensitivity 2", 20.005},
                {"strainSensitivity 2", 0.02}, {"stressSensitivity 3", 0.0},   {"strainSensitivity 3", 0.0}};
    DummyStream out;
    for (const auto &row : rows) {
        const char *argv[] = {row.word};
        std::unique_ptr<Response> r(m.setResponse(argv, 1, out));
        ASSERT_NE(r, nullptr) << row.word;
        ASSERT_EQ(r->getResponse(), 0) << row.word;
        EXPECT_NEAR(r->getInformation().theDouble, row.value, 1e-12) << row.word;
    }
}

TEST(SteelConcreteSensitivity, SmoothPSConcreteMatchesFiniteDifferences) {
    auto make = [](int id, double d) -> UniaxialMaterial * {
        return new SmoothPSConcrete(1, 30.0 + (id == 1 ? d : 0.0), 12.0 + (id == 4 ? d : 0.0),
                                    30000.0 + (id == 5 ? d : 0.0), 0.002 + (id == 2 ? d : 0.0),
                                    0.005 + (id == 3 ? d : 0.0), 0.2 + (id == 6 ? d : 0.0));
    };
    // origin zone, envelope before and after the peak, a reversal on the unloading line (3),
    // the reload transition, unloading through the parabola to zero stress, back to the envelope
    const std::vector<double> h = {-0.00005, -0.0003, -0.001, -0.0025, -0.0024, -0.0026, -0.0031, -0.0027,
                                   -0.0015, -0.0008, 0.0002, -0.0012, -0.0028, -0.0034, -0.0045};
    checkSensitivity({"SmoothPSConcrete", make, {1, 2, 3, 4, 5, 6}, {1e-4, 1e-9, 1e-9, 1e-4, 1e-2, 1e-6}, h});
    // the history visits every branch of the law
    SmoothPSConcrete m(1, 30.0, 12.0, 30000.0, 0.002, 0.005, 0.2);
    std::set<int> branches;
    for (double e : h) {
        m.setTrialStrain(e);
        branches.insert(m.getBranch());
        m.commitState();
    }
    EXPECT_EQ(branches, (std::set<int>{-3, 0, 1, 2, 3}));
}

// ConfinedConcrete01: copies share the envelope tables; the sensitivities (column gradIndex, no
// column -1) differentiate the law the material evaluates, checked against the same law with
// epsc0 or epscu moved by updateParameter.
TEST(SteelConcreteSensitivity, ConfinedConcrete01TablesAndSensitivity) {
    std::unique_ptr<ConfinedConcrete01> m(confinedCore());
    std::unique_ptr<UniaxialMaterial> copy(m->getCopy());
    EXPECT_EQ(&static_cast<ConfinedConcrete01 *>(copy.get())->getStrainTable(), &m->getStrainTable());
    EXPECT_LT(m->getFpc(), -30.0);
    EXPECT_NEAR(m->getStrainTable()[1], -0.0005, 1e-15);

    for (int id : {2, 4}) {
        SCOPED_TRACE(id);
        const double base = id == 2 ? m->getEpsc0() : m->getEpscu();
        const double h = 1e-7;
        std::unique_ptr<UniaxialMaterial> a(m->getCopy()), plus(m->getCopy()), minus(m->getCopy());
        Information up(base + h), down(base - h);
        plus->updateParameter(id, up);
        minus->updateParameter(id, down);
        a->activateParameter(id);
        for (double e : {-0.001, -0.0035, -0.0025, -0.003, -0.005, -0.004, 0.0002, -0.0045}) {
            for (auto *x : {a.get(), plus.get(), minus.get()})
                x->setTrialStrain(e);
            const double fd = (plus->getStress() - minus->getStress()) / (2.0 * h);
            EXPECT_NEAR(a->getStressSensitivity(0, true), fd, 1e-5 * std::max(1.0, std::fabs(fd))) << e;
            EXPECT_EQ(a->commitSensitivity(0.0, 0, 1), 0);
            for (auto *x : {a.get(), plus.get(), minus.get()})
                x->commitState();
        }
        EXPECT_EQ(a->commitSensitivity(0.0, -1, 1), -1);
    }
}

// Concrete07: with r = 1 the envelope near zero strain is finite (x ln x -> 0) and starts with
// the initial modulus; a long cyclic history stays finite and bounded by the strengths.
TEST(SteelConcreteState, Concrete07LogarithmicFormAndCycles) {
    Concrete07 m(1, -30.0, -0.002, 25000.0, 3.0, 0.0002, 2.0, 1.3, 1.0);
    m.setTrialStrain(-1.0e-12);
    EXPECT_NEAR(m.getStress(), -25000.0 * 1.0e-12, 1e-14);
    EXPECT_TRUE(std::isfinite(m.getTangent()));
    Concrete07 c(1, -30.0, -0.002, 25000.0, 3.0, 0.0002, 2.0, 1.3, 4.0);
    for (int i = 0; i < 600; i++) {
        const double e = -0.003 * (0.2 + i / 300.0) * std::sin(0.07 * i) - 0.0005 * std::sin(0.5 * i);
        c.setTrialStrain(e);
        ASSERT_TRUE(std::isfinite(c.getStress()) && std::isfinite(c.getTangent())) << i;
        EXPECT_LE(c.getStress(), 3.0 + 1e-9) << i;
        EXPECT_GE(c.getStress(), -30.0 - 1e-9) << i;
        c.commitState();
    }
}

// Hardening with viscosity: the plastic tangent grows with eta/dt; at dt = 0 the limit of an
// unbounded eta/dt is the elastic predictor (no flow), never a NaN.
TEST(SteelConcreteState, HardeningViscosityAndZeroTimeStep) {
    const double saved = ops_Dt;
    ops_Dt = 0.5;
    HardeningMaterial m(1, 1000.0, 10.0, 100.0, 0.0, 5.0);
    m.setTrialStrain(0.02);
    EXPECT_NEAR(m.getTangent(), 1000.0 * 110.0 / 1110.0, 1e-9);
    EXPECT_NEAR(m.getStress(), 20.0 - 1000.0 * 10.0 / 1110.0, 1e-9);
    ops_Dt = 0.0;
    m.revertToStart();
    m.setTrialStrain(0.02);
    EXPECT_EQ(m.getStress(), 20.0);
    EXPECT_EQ(m.getTangent(), 1000.0);
    ops_Dt = saved;
}

// Reinforcing steel, monotonic: the natural-strain backbone converted to engineering values
// reaches exactly fu at eult with a zero tangent; the plateau sits at fy.
TEST(SteelConcreteReinforcingSteel, MonotonicBackbone) {
    ReinforcingSteel m(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15);
    EXPECT_NEAR(m.getInitialTangent(), 60.0 * (1.0 + 60.0 / 29000.0) / std::log(1.0 + 60.0 / 29000.0), 1e-6);
    m.setTrialStrain(0.005);
    EXPECT_NEAR(m.getStress(), 60.0, 1e-3);
    m.setTrialStrain(0.15);
    EXPECT_NEAR(m.getStress(), 90.0, 1e-10);
    EXPECT_NEAR(m.getTangent(), 0.0, 1e-9);
    EXPECT_NEAR(m.getStrain(), 0.15, 1e-14);
    EXPECT_EQ(m.setTrialStrain(-0.95), 0);
    EXPECT_EQ(m.setTrialStrain(-0.951), -1);
}

// A reversal-heavy history of shrinking loops walks the rule machine through its inner
// curves (rules 5 to 20) and back: every trial succeeds and every stress is finite and bounded
// by the ultimate stress; a small loop inside a major curve returns to that curve.
TEST(SteelConcreteReinforcingSteel, InnerLoopsStayBoundedAndReturn) {
    ReinforcingSteel m(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15);
    std::vector<double> targets = {0.03, -0.02};
    for (int k = 0; k < 12; k++)
        targets.push_back(targets.back() + (k % 2 == 0 ? 1 : -1) * 0.045 * std::pow(0.8, k));
    targets.push_back(0.04);
    targets.push_back(-0.03);
    int maxRule = 0;
    double e = 0.0;
    for (double t : targets) {
        const int n = 40;
        const double start = e;
        for (int i = 1; i <= n; i++) {
            e = start + (t - start) * i / n;
            ASSERT_EQ(m.setTrialStrain(e), 0) << "at strain " << e;
            const double s = m.getStress(), k = m.getTangent();
            ASSERT_TRUE(std::isfinite(s) && std::isfinite(k)) << "at strain " << e;
            EXPECT_LT(std::fabs(s), 1.2 * 90.0) << "at strain " << e;
            m.commitState();
            maxRule = std::max(maxRule, m.getRule());
        }
    }
    EXPECT_GE(maxRule, 9);

    // tension backbone to 0.02, unload onto the major compression curve (rule 3), a small
    // reversal (rule 5) and back: the curve of rule 3 is met again where it was left
    ReinforcingSteel a(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15), b(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15);
    for (double x : {0.01, 0.02, 0.015, 0.01}) {
        a.setTrialStrain(x);
        a.commitState();
        b.setTrialStrain(x);
        b.commitState();
    }
    EXPECT_EQ(a.getRule(), 3);
    for (double x : {0.0105, 0.011, 0.0105, 0.01, 0.0095})
        a.setTrialStrain(x), a.commitState();
    b.setTrialStrain(0.0095);
    b.commitState();
    EXPECT_NEAR(a.getStress(), b.getStress(), 0.005 * 60.0);
}

// Dodd_Restrepo keeps a step memory that moves at commit: a trial reverted and retried, or a
// trial that breaks the bar and is reverted, leaves the committed response as it was.
TEST(SteelConcreteState, DoddRestrepoTrialsLeaveTheCommittedHistory) {
    Dodd_Restrepo a(1, 60.0, 90.0, 0.01, 0.15, 29000.0, 0.05, 80.0), b(1, 60.0, 90.0, 0.01, 0.15, 29000.0, 0.05, 80.0);
    const std::vector<double> h = {0.001, 0.02, 0.05, 0.01, -0.01, -0.02, 0.0, 0.02};
    for (double e : h) {
        a.setTrialStrain(e);
        a.setTrialStrain(0.3);  // beyond fracture, then given up
        EXPECT_TRUE(a.hasFractured());
        a.revertToLastCommit();
        EXPECT_FALSE(a.hasFractured());
        a.setTrialStrain(e);
        b.setTrialStrain(e);
        EXPECT_EQ(a.getStress(), b.getStress()) << "at strain " << e;
        EXPECT_EQ(a.getTangent(), b.getTangent()) << "at strain " << e;
        EXPECT_TRUE(std::isfinite(a.getStress()));
        a.commitState();
        b.commitState();
    }
    a.setTrialStrain(0.3);
    a.commitState();
    a.setTrialStrain(0.1);
    EXPECT_EQ(a.getStress(), 0.0);
    a.revertToStart();
    a.setTrialStrain(0.001);
    EXPECT_NEAR(a.getStress(), 28.9565531060, 1e-8);
}

// Steel01 with isotropic hardening: trials that reverse the committed direction and are then given
// up for one that does not (or for the committed strain itself) leave no trace; the committed
// history follows the kept trials exactly, as that of a twin that saw only them.
TEST(SteelConcreteState, Steel01DiscardedReversalsLeaveTheHistory) {
    Steel01 a(1, 60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0), b(1, 60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0);
    const std::vector<double> h = {0.004, 0.01, 0.016, 0.002, -0.006, -0.012, -0.018, 0.0, 0.008, 0.015, -0.004};
    for (double e : h) {
        const double eC = a.getStrain(), sC = a.getStress();
        a.setTrialStrain(eC + 0.003);
        a.setTrialStrain(eC - 0.003);  // one of the two reverses the committed direction
        a.setTrialStrain(eC);
        EXPECT_EQ(a.getStress(), sC) << "back at the committed strain " << eC;
        a.setTrialStrain(eC - 0.003);
        a.setTrialStrain(eC + 0.003);
        a.setTrialStrain(e);
        b.setTrialStrain(e);
        EXPECT_EQ(a.getStress(), b.getStress()) << "at strain " << e;
        EXPECT_EQ(a.getTangent(), b.getTangent()) << "at strain " << e;
        a.commitState();
        b.commitState();
    }
    // the hardened bounds are the twin's too
    for (double e : {0.03, -0.03}) {
        a.setTrialStrain(e);
        b.setTrialStrain(e);
        EXPECT_EQ(a.getStress(), b.getStress()) << "at strain " << e;
    }
}

// Steel01's isotropic hardening in closed form: yielded in tension to eps1 and reversed, the
// compressive bound moves to b E0 eps - shift fy (1 - b) with shift = 1 + a1 (eps1 / (2 a2 fy/E0))^0.8
// once the reversal is committed; the trial of the reversal itself still meets the committed bound,
// while its fy sensitivity on that bound is -shift (1 - b). The same for a material standing alone
// and for the fiber of a section, whose state the section holds.
TEST(SteelConcreteState, Steel01IsotropicShiftAfterAReversal) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02, a1 = 0.3, a2 = 1.0, eps1 = 0.01;
    const double shift = 1.0 + a1 * std::pow(eps1 / (2.0 * a2 * fy / E0), 0.8);
    Steel01 proto(1, fy, E0, b, a1, a2, 0.3, 1.0);
    UniaxialFiber2d fiber(1, proto, 1.0, 0.0);
    Fiber *fibers[1] = {&fiber};
    FiberSection2d section(1, 1, fibers);
    Mat alone(proto.getCopy());
    Vector e(2);
    auto driven = [&](bool inSection, double strain) -> UniaxialMaterial * {
        if (!inSection) {
            alone->setTrialStrain(strain);
            return alone.get();
        }
        e(0) = strain;
        section.setTrialSectionDeformation(e);
        return section.getFiberMaterial(0);
    };
    for (bool inSection : {false, true}) {
        SCOPED_TRACE(inSection ? "fiber of a section" : "material alone");
        UniaxialMaterial *m = driven(inSection, eps1);
        m->activateParameter(1);
        EXPECT_NEAR(m->getStress(), b * E0 * eps1 + fy * (1.0 - b), 1e-12);
        m->commitState();
        m = driven(inSection, -eps1);
        EXPECT_NEAR(m->getStress(), -b * E0 * eps1 - fy * (1.0 - b), 1e-12);
        EXPECT_NEAR(m->getStressSensitivity(0, true), -shift * (1.0 - b), 1e-12);
        if (inSection)
            section.commitState();
        else
            m->commitState();
        m = driven(inSection, -1.5 * eps1);
        EXPECT_NEAR(m->getStress(), -1.5 * b * E0 * eps1 - shift * fy * (1.0 - b), 1e-10);
        EXPECT_EQ(m->getTangent(), b * E0);
    }
}

// Parameters reach the laws through Parameter::update: the names each law accepts, the refusals,
// and what an update does to the state.
TEST(SteelConcreteParameters, NamesUpdatesAndRefusals) {
    Steel01 steel(1, 60.0, 29000.0, 0.02);
    Concrete01 concrete(2, -30.0, -0.002, -25.0, -0.004);
    SmoothPSConcrete smooth(3, 30.0, 6.0, 30000.0);
    HardeningMaterial hardening(4, 1000.0, 10.0, 100.0, 0.0);
    const char *fy[] = {"fy"}, *E[] = {"E"}, *fc[] = {"fc"}, *Ec[] = {"Ec"}, *bad[] = {"nonsense"},
               *hkin[] = {"H_kin"};
    Parameter pFy(1, 0), pE(2, 0), pFc(3, 0), pEc(4, 0), pH(5, 0), pBad(6, 0);
    EXPECT_EQ(steel.setParameter(fy, 1, pFy), 0);
    EXPECT_EQ(steel.setParameter(E, 1, pE), 0);
    EXPECT_EQ(concrete.setParameter(fc, 1, pFc), 0);
    EXPECT_EQ(smooth.setParameter(Ec, 1, pEc), 0);
    EXPECT_EQ(hardening.setParameter(hkin, 1, pH), 0);
    EXPECT_EQ(steel.setParameter(bad, 1, pBad), -1);
    EXPECT_EQ(concrete.setParameter(bad, 1, pBad), -1);

    pE.update(20000.0);
    EXPECT_EQ(steel.getInitialTangent(), 20000.0);
    steel.setTrialStrain(0.001);
    EXPECT_NEAR(steel.getStress(), 20.0, 1e-12);
    pFy.update(40.0);
    steel.setTrialStrain(0.01);
    EXPECT_NEAR(steel.getStress(), 40.0 + 400.0 * (0.01 - 40.0 / 20000.0), 1e-9);
    Information info(1.0);
    EXPECT_EQ(steel.updateParameter(99, info), -1);

    // a positive strength is stored negative; the unloading slopes take the new 2 fc/epsc0
    pFc.update(40.0);
    EXPECT_NEAR(concrete.getInitialTangent(), 40000.0, 1e-9);
    concrete.setTrialStrain(-0.002);
    EXPECT_NEAR(concrete.getStress(), -40.0, 1e-12);

    // an update restarts the smooth concrete
    smooth.setTrialStrain(-0.001);
    smooth.commitState();
    pEc.update(36000.0);
    EXPECT_EQ(smooth.getStress(), 0.0);
    EXPECT_EQ(smooth.getInitialTangent(), 36000.0);

    pH.update(100.0);
    hardening.setTrialStrain(0.02);
    EXPECT_NEAR(hardening.getTangent(), 1000.0 * 200.0 / 1200.0, 1e-9);
}

// The class names the recorders write as the material type, and the class tags.
TEST(SteelConcreteState, ClassNamesAndTags) {
    const std::vector<std::pair<std::string, std::pair<const char *, int>>> expected = {
        {"Steel01", {"Steel01", 5}},
        {"Steel02", {"Steel02", 26}},
        {"Steel03", {"Steel03", 23}},
        {"SteelMP", {"UnknownMovableObject", 1989}},
        {"Hardening", {"HardeningMaterial", 6}},
        {"UniaxialJ2Plasticity", {"UniaxialJ2Plasticity", 102}},
        {"Concrete01", {"Concrete01", 4}},
        {"Concrete02", {"Concrete02", 25}},
        {"Concrete04", {"Concrete04", 30}},
        {"Concrete06", {"UnknownMovableObject", 34}},
        {"Concrete07", {"UnknownMovableObject", 37}},
        {"Concrete01WithSITC", {"UnknownMovableObject", 3011}},
        {"ECC01", {"UnknownMovableObject", 3010}},
        {"ReinforcingSteel", {"ReinforcingSteel", 24}},
        {"Dodd_Restrepo", {"UnknownMovableObject", 0}},
        {"Cast", {"Cast", 51}},
        {"ConfinedConcrete01", {"ConfinedConcrete01", 53}},
        {"SmoothPSConcrete", {"UnknownMovableObject", 35457}},
        {"Bond_SP01", {"Bond_SP01", 27}},
    };
    for (const auto &c : lawCases()) {
        for (const auto &e : expected) {
            if (e.first != c.name)
                continue;
            Mat m(c.make());
            EXPECT_STREQ(m->classTypeName(), e.second.first) << c.name;
            EXPECT_EQ(m->getClassTag(), e.second.second) << c.name;
        }
    }
}

// The state updates of the laws run without a heap allocation.
TEST(SteelConcreteAllocation, StateUpdatesAllocateNothing) {
    for (const auto &c : lawCases()) {
        SCOPED_TRACE(c.name);
        Mat m(c.make());
        double sum = 0.0;
        long before = allocationCount();
        for (int i = 0; i < 400; i++) {
            m->setTrialStrain(0.006 * std::sin(0.05 * i) * (c.name.find("Concrete") == 0 ? -0.5 : 1.0));
            sum += m->getStress() + m->getTangent();
            m->commitState();
            m->revertToLastCommit();
        }
        EXPECT_EQ(allocationCount(), before);
        EXPECT_TRUE(std::isfinite(sum));
    }
}
