// The reinforcing-bar laws (ReinforcingSteel, Dodd_Restrepo) and the cast fuse against closed
// forms written out here: backbones in natural strain, the rule machine's targets and memory,
// buckling and fatigue, the command's options, and the transfer records.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "interpreter/material/uniaxial/SteelConcreteParsers.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Dodd_Restrepo.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

std::vector<double> committedRecord(UniaxialMaterial &m) {
    ByteChannel c;
    EXPECT_GE(m.sendSelf(0, c), 0);
    std::vector<double> v(c.bytes.size() / 8);
    memcpy(v.data(), c.bytes.data(), 8 * v.size());
    return v;
}

void commitAt(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        ASSERT_EQ(m.setTrialStrain(e), 0) << e;
        m.commitState();
    }
}

// ramps from the committed strain to each target in n commits
void ramp(UniaxialMaterial &m, const std::vector<double> &targets, int n) {
    for (double t : targets) {
        const double s = m.getStrain();
        for (int i = 1; i <= n; i++) {
            ASSERT_EQ(m.setTrialStrain(s + (t - s) * i / n), 0);
            m.commitState();
        }
    }
}

// Record positions of ReinforcingSteel.
enum : int {
    kR = 1, kGama = 2, kBeta = 3, kA1 = 20, kLimit = 21, kTtrial = 22, kTcommitted = 23, kDamage = 28, kLsr = 29,
    kCf = 30, kInvAlpha = 31, kK = 32, kOption = 33, kRule = 42, kShiftC = 44, kReachT = 45, kReachC = 46,
    kCurve = 49,  // R, sigStar, Q, Esec, eps0, sig0, E0, epsT, sigT, ET
    kRC = 69, kSlots = 72
};
double slotValue(const std::vector<double> &r, int slot, int j) { return r[kSlots + 12 * slot + j]; }

ReinforcingSteel *bar(int option = 0, double lsr = 0.0, double a1 = 0.0, double limit = 0.01) {
    return new ReinforcingSteel(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, option, lsr, 1.0, 0.4, 0.5, 0.0, -4.46,
                                0.0, 1.0 / 3.0, 18.0, 4.0, a1, limit);
}

}  // namespace

// The backbone factor T stays 1 without isotropic hardening and never falls below the limit with
// it; the backbone runs on beyond the ultimate point with the slope sigUN, continuously.
TEST(ReinforcingSteelCases, HardeningFactorAndTheUltimatePoint) {
    const std::vector<double> targets = {0.03, -0.03, 0.05, -0.05, 0.07, -0.07, 0.09, -0.09, 0.1};
    std::unique_ptr<ReinforcingSteel> plain(bar()), hard(bar(0, 0.0, 40.0, 0.6));
    double lowest = 1.0;
    for (double t : targets) {
        ramp(*plain, {t}, 10);
        ramp(*hard, {t}, 10);
        EXPECT_EQ(committedRecord(*plain)[kTcommitted], 1.0) << t;
        lowest = std::min(lowest, committedRecord(*hard)[kTcommitted]);
        EXPECT_GE(committedRecord(*hard)[kTcommitted], 0.6) << t;
    }
    EXPECT_EQ(lowest, 0.6) << "the factor reaches its limit";

    std::unique_ptr<ReinforcingSteel> m(bar());
    const double epsUN = std::log(1.15), sigUN = 90.0 * 1.15;
    m->setTrialStrain(std::expm1(epsUN - 1e-7));
    const double below = m->getTrueStress();
    m->setTrialStrain(std::expm1(epsUN));
    EXPECT_NEAR(m->getTrueStress(), sigUN, 1e-9);
    m->setTrialStrain(std::expm1(epsUN + 1e-7));
    const double above = m->getTrueStress();
    EXPECT_NEAR(above - sigUN, sigUN * 1e-7, 1e-11) << "the slope sigUN beyond";
    EXPECT_NEAR(sigUN - below, sigUN * 1e-7, 1e-11) << "and the same slope just below";
    m->setTrialStrain(std::expm1(epsUN + 0.05));
    EXPECT_NEAR(m->getTrueStress(), sigUN + 0.05 * sigUN, 1e-9);
}

// A curve whose secant is E0 is fitted with a = 0.99999999: Q = 1 and sigStar from that a (a
// history reached by a random walk of reversals); a target closer than 1e-7 gets Q = 1.
TEST(ReinforcingSteelCases, CurveFitsOfTheLimitingCases) {
    std::unique_ptr<ReinforcingSteel> m(bar());
    const std::vector<double> targets = {-0.031899, -0.013516, -0.002177, -0.011652, -0.007783, 0.007089,
                                         0.033965,  0.001623,  -0.012053, -0.046293, -0.013574, -0.010762,
                                         -0.013615, 0.007464,  -0.002180, 0.042925,  -0.000530, -0.000140,
                                         0.019301,  0.003570,  0.005296,  0.004474,  0.009955};
    bool met = false;
    for (double t : targets) {
        const double s = m->getStrain();
        for (int i = 1; i <= 10 && !met; i++) {
            ASSERT_EQ(m->setTrialStrain(s + (t - s) * i / 10), 0);
            m->commitState();
            const std::vector<double> r = committedRecord(*m);
            const double *c = &r[kCurve];
            if (r[35] > 2 && c[3] == c[6]) {
                met = true;
                const double a = 0.99999999, R = c[0];
                EXPECT_EQ(c[2], 1.0) << "Q";
                EXPECT_NEAR(c[1], c[5] + c[6] * (c[7] - c[4]) * a / std::pow(1.0 - std::pow(a, R), 1.0 / R),
                            1e-9 * std::fabs(c[1]))
                    << "sigStar";
            }
        }
    }
    EXPECT_TRUE(met) << "the history meets a curve whose secant is its start slope";

    // rule 3 from the hardening branch, a reversal of 5e-8 (rule 5) and back (rule 7, aiming at
    // the start of rule 5, 5e-8 away)
    std::unique_ptr<ReinforcingSteel> q(bar());
    ramp(*q, {0.02, 0.0}, 10);
    ASSERT_EQ(q->getRule(), 3);
    commitAt(*q, {5.0e-8});
    ASSERT_EQ(q->getRule(), 5);
    commitAt(*q, {2.0e-8});
    ASSERT_EQ(q->getRule(), 7);
    const std::vector<double> r = committedRecord(*q);
    ASSERT_LT(std::fabs(r[kCurve + 7] - r[kCurve + 4]), 1e-7);
    EXPECT_EQ(r[kCurve + 2], 1.0);
}

// The rule machine: a trial at the committed natural strain runs no rule; the first strain picks
// rule 1 or 2; elastic unloading stays on rule 1 and hands over to rule 2 below zero; the
// targets of reversals on the plateau and on the hardening branch.
TEST(ReinforcingSteelCases, RulesAndReversalTargets) {
    const double epsYN = std::log(1.0 + 60.0 / 29000.0), epsShN = std::log(1.01);
    std::unique_ptr<ReinforcingSteel> m(bar());
    commitAt(*m, {0.02, 0.0});
    ASSERT_EQ(m->getRule(), 3);
    const double sC = m->getStress();
    m->setTrialStrain(0.01);
    ASSERT_EQ(m->getRule(), 5);
    m->setTrialStrain(0.0);
    EXPECT_EQ(m->getRule(), 3);
    EXPECT_EQ(m->getStress(), sC);

    for (double e : {0.001, -0.001}) {
        std::unique_ptr<ReinforcingSteel> f(bar());
        f->setTrialStrain(e);
        EXPECT_EQ(f->getRule(), e > 0.0 ? 1 : 2);
    }
    std::unique_ptr<ReinforcingSteel> el(bar()), twin(bar());
    commitAt(*el, {0.001});
    el->setTrialStrain(0.0005);
    EXPECT_EQ(el->getRule(), 1);
    twin->setTrialStrain(0.0005);
    EXPECT_EQ(el->getStress(), twin->getStress()) << "back along the backbone";
    el->setTrialStrain(-0.0005);
    EXPECT_EQ(el->getRule(), 2);
    twin->setTrialStrain(-0.0005);
    EXPECT_EQ(el->getStress(), twin->getStress());

    // reversals on the plateau: the compression target l = (epsYN - epsShN) g - epsYN from the
    // committed shift, g the plateau fraction walked; farther for the longer walk
    double previous = 0.0;
    for (double e : {0.004, 0.008}) {
        std::unique_ptr<ReinforcingSteel> p(bar());
        commitAt(*p, {e, e - 0.001});
        ASSERT_EQ(p->getRule(), 3) << e;
        const std::vector<double> r = committedRecord(*p);
        const double g = (std::log(1.0 + e) - epsYN) / (epsShN - epsYN);
        const double l = (epsYN - epsShN) * g - epsYN;
        EXPECT_NEAR(r[kCurve + 7] - r[kShiftC], l, 1e-15) << e;
        EXPECT_LT(l, previous);
        previous = l;
    }
    // a reversal on the hardening branch aims at the largest earlier compression excursion
    std::unique_ptr<ReinforcingSteel> h(bar());
    ramp(*h, {-0.04, 0.05}, 10);
    const std::vector<double> before = committedRecord(*h);
    ASSERT_EQ(h->getRule(), 1);
    ASSERT_LT(before[kReachC], -epsShN);
    commitAt(*h, {0.045});
    ASSERT_EQ(h->getRule(), 3);
    const std::vector<double> r = committedRecord(*h);
    EXPECT_NEAR(r[kCurve + 7], before[kShiftC] + before[kReachC], 1e-15);
}

// A reversal is that of the point it starts from: unloading from the hardening branch or from the
// plateau past the yield strain in one step gives the reversal curve that small steps follow (not
// the virgin backbone's elastic branch at the trial strain), in tension and in compression.
TEST(ReinforcingSteelCases, AReversalInOneStepIsTheReversalOfSmallSteps) {
    for (double side : {1.0, -1.0}) {
        for (double from : {0.02, 0.005}) {
            for (double to : {0.003, 0.001, -0.001}) {
                SCOPED_TRACE(std::to_string(side * from) + " to " + std::to_string(side * to));
                std::unique_ptr<ReinforcingSteel> big(bar()), small(bar());
                commitAt(*big, {side * from});
                commitAt(*small, {side * from});
                ASSERT_EQ(big->setTrialStrain(side * to), 0);
                for (int i = 1; i <= 20; i++)
                    commitAt(*small, {side * (from + (to - from) * i / 20.0)});
                EXPECT_EQ(big->getRule(), small->getRule());
                EXPECT_EQ(big->getRule(), side > 0.0 ? 3 : 4);
                EXPECT_NEAR(big->getStress(), small->getStress(), 1e-9 * 60.0);
                if (from - to > 2.0 * 60.0 / 29000.0 + 1e-4)
                    EXPECT_LT(side * big->getStress(), 0.0) << "unloaded by more than twice the yield strain";
            }
        }
    }
}

// A small loop inside rule 3 (rules 5 and 7) returns to the rule-3 curve and goes on along it;
// nested loops climb to rule 19 (20), whose reversal makes rule 17 (18) aiming at eps0 of slot 8.
TEST(ReinforcingSteelCases, InnerLoopsAndTheDeepestRules) {
    std::unique_ptr<ReinforcingSteel> a(bar()), b(bar());
    ramp(*a, {0.03, 0.015}, 10);
    ramp(*b, {0.03, 0.015}, 10);
    ASSERT_EQ(a->getRule(), 3);
    ramp(*a, {0.0155}, 5);
    EXPECT_EQ(a->getRule(), 5);
    ramp(*a, {0.0145}, 5);
    EXPECT_EQ(a->getRule(), 3) << "back on the curve it left";
    ramp(*a, {0.01}, 10);
    ramp(*b, {0.01}, 10);
    EXPECT_EQ(a->getRule(), 3);
    EXPECT_NEAR(a->getStress(), b->getStress(), 1e-3 * 60.0) << "the rule-3 curve goes on";

    for (int side : {1, -1}) {
        SCOPED_TRACE(side > 0 ? "from rule 3" : "from rule 4");
        std::unique_ptr<ReinforcingSteel> m(bar());
        ramp(*m, {side * 0.04, side * 0.0}, 10);
        ASSERT_EQ(m->getRule(), side > 0 ? 3 : 4);
        // shrinking loops about 0.02 (side) until the rule count reaches 19 (20)
        double amp = 0.008;
        double centre = side * 0.012;
        int deepest = 0;
        for (int k = 0; k < 9 && m->getRule() < 19; k++) {
            ramp(*m, {centre + side * ((k % 2 == 0) ? amp : -amp)}, 4);
            amp *= 0.8;
            deepest = std::max(deepest, m->getRule());
        }
        const int top = side > 0 ? 19 : 20;
        ASSERT_EQ(m->getRule(), top) << "deepest " << deepest;
        const double slot8 = slotValue(committedRecord(*m), 8, 2 + 4);
        // the reversal on rule 19 (20)
        const double e = m->getStrain() + (top == 19 ? 1.0e-4 : -1.0e-4);
        ASSERT_EQ(m->setTrialStrain(e), 0);
        EXPECT_EQ(m->getRule(), top - 2);
        m->commitState();
        const std::vector<double> r = committedRecord(*m);
        EXPECT_EQ(r[kCurve + 7], slot8) << "the target is eps0 of slot 8";
    }
}

// Fatigue and buckling on the output: without -CMFatigue the damage is the amplitude over 9.9e30;
// lsr = 0 leaves either model idle; -GABuck acts below eb only, psi cut to 1 just below it;
// -DMBuck acts once d passes -epsYN; the engineering tangent (E - sig)/(1 + eps)^2.
TEST(ReinforcingSteelCases, FatigueBucklingAndTheEngineeringTangent) {
    std::unique_ptr<ReinforcingSteel> f(bar());
    ramp(*f, {0.02, -0.02, 0.02}, 10);
    std::vector<double> r = committedRecord(*f);
    EXPECT_EQ(r[kCf], 9.9e30);
    EXPECT_EQ(r[kInvAlpha], 1.0);
    EXPECT_EQ(r[kK], 0.0);
    EXPECT_GT(r[kDamage], 0.0);
    EXPECT_LT(r[kDamage], 0.1 / 9.9e30);

    const std::vector<double> path = {-0.002, -0.004, -0.01, -0.02, -0.015, -0.03};
    for (int option : {1, 2}) {
        std::unique_ptr<ReinforcingSteel> idle(bar(option, 0.0)), plain(bar());
        for (double e : path) {
            idle->setTrialStrain(e);
            plain->setTrialStrain(e);
            EXPECT_EQ(idle->getStress(), plain->getStress()) << option << " " << e;
            EXPECT_EQ(idle->getTangent(), plain->getTangent()) << option << " " << e;
            idle->commitState();
            plain->commitState();
        }
    }

    // -GABuck, lsr 6, r 0.4, gama 0.5: eb = reachT - sigLineN/EN from the virgin state
    const double EN = 60.0 * (1.0 + 60.0 / 29000.0) / std::log(1.0 + 60.0 / 29000.0);
    const double epsUN = std::log(1.15), sigUN = 103.5, epsShN = std::log(1.01);
    const double sigLineN = sigUN - (epsUN - epsShN) * sigUN, eb = -sigLineN / EN;
    auto gaStress = [&](double eps, double sig) {
        const double psi = std::sqrt(32.0 / (eb - eps)) / (9.42477796076938 * 6.0);
        const double g = std::fabs(psi - 1.0) <= 0.25 ? 1.0 - 0.4 * (0.25 - std::fabs(psi - 1.0)) : 1.0;
        const double p = std::min(psi, 1.0) * g;
        return 0.5 * sigLineN - ((1.0 - 0.4) * p + 0.4 + 0.5) * (0.5 * sigLineN - sig) / 1.5;
    };
    for (double en : {eb + 1e-6, eb - 1e-6, -0.02, -0.05}) {
        std::unique_ptr<ReinforcingSteel> ga(bar(1, 6.0)), bare(bar());
        const double eps = std::expm1(en);
        ga->setTrialStrain(eps);
        bare->setTrialStrain(eps);
        const double sig = bare->getTrueStress();
        const double expected = en >= eb ? sig : gaStress(en, sig);
        EXPECT_NEAR(ga->getStress(), expected / std::exp(en), 1e-10) << en;
        if (en < eb && en > eb - 1e-5)
            EXPECT_NEAR(ga->getStress(), bare->getStress(), 1e-10) << "psi cut to 1 just below eb";
        if (en <= -0.05)
            EXPECT_GT(ga->getStress(), bare->getStress() + 1.0) << "a buckled bar carries less";
    }
    // -DMBuck: alone while d = eps - eb >= -epsYN
    const double epsYN = std::log(1.0 + 60.0 / 29000.0);
    for (double d : {-0.5 * epsYN, -0.9 * epsYN, -3.0 * epsYN}) {
        std::unique_ptr<ReinforcingSteel> dm(bar(2, 6.0)), bare(bar());
        const double eps = std::expm1(eb + d);
        dm->setTrialStrain(eps);
        bare->setTrialStrain(eps);
        if (d >= -epsYN)
            EXPECT_EQ(dm->getStress(), bare->getStress()) << d;
        else
            EXPECT_NE(dm->getStress(), bare->getStress()) << d;
    }

    std::unique_ptr<ReinforcingSteel> t(bar());
    EXPECT_EQ(t->getTangent(), EN);
    EXPECT_EQ(t->getInitialTangent(), EN);
    t->setTrialStrain(0.03);
    r = committedRecord(*t);  // positions 65 to 67 hold the trial natural strain, stress, tangent
    EXPECT_NEAR(t->getTangent(), (r[67] - r[66]) / std::pow(std::exp(r[65]), 2), 1e-12);
}

// A bar sent in rule 3 and received into an empty one (the broker's form) goes on bit for bit.
TEST(ReinforcingSteelCases, TransferInRule3ContinuesIdentically) {
    std::unique_ptr<ReinforcingSteel> m(new ReinforcingSteel(4, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 1, 6.0,
                                                             1.0, 0.4, 0.5, 0.26, 0.506, 0.389, 1.0 / 3.0, 18.0,
                                                             4.0, 4.3, 0.01));
    ramp(*m, {0.03, 0.01}, 10);
    ASSERT_EQ(m->getRule(), 3);
    ByteChannel c;
    ASSERT_EQ(m->sendSelf(0, c), 0);
    ReinforcingSteel received(0);
    FEM_ObjectBroker broker;
    ASSERT_EQ(received.recvSelf(0, c, broker), 0);
    EXPECT_EQ(received.getTag(), 4);
    for (double e : {0.005, -0.01, 0.0, 0.02, -0.03}) {
        m->setTrialStrain(e);
        received.setTrialStrain(e);
        EXPECT_EQ(received.getStress(), m->getStress()) << e;
        EXPECT_EQ(received.getTangent(), m->getTangent()) << e;
        EXPECT_EQ(received.getRule(), m->getRule()) << e;
        m->commitState();
        received.commitState();
    }
}

namespace {

class ReinforcingSteelCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        clearAllUniaxialMaterials();
        interp = Tcl_CreateInterp();
    }
    void TearDown() override {
        clearAllUniaxialMaterials();
        Tcl_DeleteInterp(interp);
    }
    // runs the command and gives the record of the material it made (empty when refused)
    std::vector<double> built(const std::string &options, std::string *errors = nullptr) {
        std::string line = "uniaxialMaterial ReinforcingSteel 1 60 90 29000 1000 0.01 0.15 " + options;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        std::vector<const char *> argv;
        for (auto &w : words)
            argv.push_back(w.c_str());
        clearAllUniaxialMaterials();
        testing::internal::CaptureStderr();
        const int rc = TVL_ReinforcingSteel(nullptr, interp, static_cast<int>(argv.size()), argv.data());
        const std::string text = testing::internal::GetCapturedStderr();
        if (errors != nullptr)
            *errors = text;
        if (rc != TCL_OK)
            return {};
        return committedRecord(*getUniaxialMaterial(1));
    }
    Tcl_Interp *interp = nullptr;
};

}  // namespace

// The options: repeated ones (the last wins), -GABuck and -DMBuck sharing lsr and beta, -DMBuck's
// optional alpha, -IsoHard's optional values, negative values taken for options, whole words.
TEST_F(ReinforcingSteelCommand, OptionsAndTheirDefaults) {
    std::string errors;
    std::vector<double> r = built("", &errors);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[kOption], 0.0);
    EXPECT_EQ(r[kLsr], 0.0);
    EXPECT_EQ(r[kBeta], 1.0);
    EXPECT_EQ(r[kR], 1.0);
    EXPECT_EQ(r[kGama], 0.5);
    EXPECT_EQ(r[kA1], 0.0);
    EXPECT_EQ(r[kLimit], 0.01);
    EXPECT_EQ(std::vector<double>(r.begin() + kRC, r.begin() + kRC + 3), (std::vector<double>{1.0 / 3.0, 18.0, 4.0}));

    r = built("-MPCurveParams 0.3 20 5 -MPCurveParams 0.4 19 3");
    EXPECT_EQ(std::vector<double>(r.begin() + kRC, r.begin() + kRC + 3), (std::vector<double>{0.4, 19.0, 3.0}));
    r = built("-GABuck 6 0.9 0.4 0.3 -DMBuck 8 0.8");
    EXPECT_EQ(r[kOption], 2.0);
    EXPECT_EQ(r[kLsr], 8.0);
    EXPECT_EQ(r[kBeta], 0.8);
    EXPECT_EQ(r[kGama], 0.3);
    r = built("-DMBuck 8 0.8 -GABuck 6 0.9 0.4 0.3");
    EXPECT_EQ(r[kOption], 1.0);
    EXPECT_EQ(r[kLsr], 6.0);
    EXPECT_EQ(r[kBeta], 0.9);

    // -DMBuck with its lsr alone at the end: beta 1.0, whatever came before
    r = built("-GABuck 6 0.9 0.4 0.3 -DMBuck 8");
    EXPECT_EQ(r[kOption], 2.0);
    EXPECT_EQ(r[kBeta], 1.0);
    // followed by another option: beta kept, and checked against 0.75 to 1.0
    r = built("-GABuck 6 0.5 0.4 0.3 -DMBuck 8 -IsoHard 2.0", &errors);
    EXPECT_EQ(r[kBeta], 0.5);
    EXPECT_NE(errors.find("WARNING alpha usually is between 0.75 and 1.0"), std::string::npos) << errors;
    r = built("-GABuck 6 0.9 0.4 0.3 -DMBuck 8 -IsoHard 2.0", &errors);
    EXPECT_EQ(r[kBeta], 0.9);
    EXPECT_EQ(errors.find("usually"), std::string::npos) << errors;

    // -IsoHard: alone at the end 4.3 with the notice; before an option 4.3 silently; a value kept
    r = built("-IsoHard", &errors);
    EXPECT_EQ(r[kA1], 4.3);
    EXPECT_NE(errors.find("uniaxialMaterial ReinforcingSteel -IsoHard: defaut values used"), std::string::npos);
    r = built("-IsoHard -MPCurveParams 0.3 20 5", &errors);
    EXPECT_EQ(r[kA1], 4.3);
    EXPECT_EQ(errors.find("defaut"), std::string::npos) << errors;
    r = built("-IsoHard 2.0 -MPCurveParams 0.3 20 5");
    EXPECT_EQ(r[kA1], 2.0);
    EXPECT_EQ(r[kLimit], 0.01);
    r = built("-IsoHard 2.0 0.3");
    EXPECT_EQ(r[kLimit], 0.3);

    // a negative value after -DMBuck or -IsoHard is the next option word, and no option
    for (const char *options : {"-DMBuck 8 -0.9", "-IsoHard -2.0", "-IsoHard 2.0 -0.3", "-GABuckle 6 1 0.4 0.5",
                                "-GABuck"}) {
        EXPECT_TRUE(built(options, &errors).empty()) << options;
        EXPECT_EQ(getUniaxialMaterial(1), nullptr);
    }
    EXPECT_TRUE(built("-DMBuck 8 -0.9", &errors).empty());
    EXPECT_NE(errors.find("WARNING did not recognize optional flag"), std::string::npos) << errors;
}

namespace {

// Dodd_Restrepo's Bauschinger curve (single-precision constants as their double values).
double bauschinger(double e, double ea, double fa, double eb, double fb, double E0, double Eh, double p) {
    const double df = fb - fa, de = eb - ea;
    Eh = std::min(Eh, 0.800000011920929 * df / de);
    const double A = df - E0 * de, C = A / (df - de * Eh), u = e - ea;
    const double D = (E0 - Eh) * u / (df - Eh * de);
    double x = u / de;
    auto g = [&](double z) { return std::pow(1.0 - (1.0 - z) * (1.0 - z), p) - D - C * z; };
    for (int k = 0; k < 10; k++) {
        const double gx = g(x);
        const double dg = 2.0 * p * (1.0 - x) * std::pow(1.0 - (1.0 - x) * (1.0 - x), p - 1.0) - C;
        const double next = x - gx / dg;
        if (next <= 0.019999999552965164) {
            // regula falsi on [0, x]
            double x0 = 0.0, g0 = -D, x1 = x, g1 = g(x1), xn = 0.0;
            for (int i = 0; i < 10; i++) {
                xn = std::max(x0 - (x1 - x0) * g0 / (g1 - g0), 0.0);
                const double gn = g(xn);
                if (gn <= 0.0)
                    x0 = xn, g0 = gn;
                else
                    x1 = xn, g1 = gn;
            }
            x = xn;
            break;
        }
        x = next;
        if (!(std::fabs(gx) > 0.0010000000474974513))
            break;
    }
    return fa + E0 * u + A * x;
}

}  // namespace

// Dodd_Restrepo (Fy 60, Fsu 90, ESH 0.01, ESU 0.15, Youngs 29000, ESHI 0.05, FSHI 80): a trial
// within eps of the current one changes nothing; linear before yielding; the first plateau at
// Fy exp(|en|) true either way; a reversal on the plateau (offsets 0.0029 apart, below the
// plateau length) runs on a curve of exponent 0.35; OmegaFac clamped; fracture past limE.
TEST(DoddRestrepoCases, SkeletonPlateauCurvesAndFracture) {
    const double Fy = 60.0, E = 29000.0;
    Dodd_Restrepo m(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0, 1.0, 1.0);
    m.setTrialStrain(0.001);
    const double s = m.getStress();
    EXPECT_NEAR(s, E * std::log(1.001) / 1.001, 1e-10);
    m.setTrialStrain(0.001 + 1e-16);
    EXPECT_EQ(m.getStress(), s);
    m.setTrialStrain(-0.001);
    EXPECT_NEAR(m.getStress(), E * std::log(0.999) / 0.999, 1e-10);
    EXPECT_NEAR(m.getTangent(), (E - E * std::log(0.999)) / (0.999 * 0.999), 1e-6);
    for (double e : {0.004, 0.008}) {
        Dodd_Restrepo t(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0, 1.0, 1.0), c(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0);
        t.setTrialStrain(e);
        EXPECT_EQ(t.getStress(), Fy) << e;
        c.setTrialStrain(-e);
        EXPECT_NEAR(c.getStress() * (1.0 - e), -Fy * std::exp(std::fabs(std::log(1.0 - e))), 1e-9)
            << "true stress -Fy exp(|en|) at " << -e;
        EXPECT_NEAR(t.getStress() * (1.0 + e), Fy * std::exp(std::log(1.0 + e)), 1e-9) << "true stress at " << e;
    }

    // the plateau reversal at 0.005
    Dodd_Restrepo r(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0, 1.0, 1.0);
    commitAt(r, {0.005});
    const double prevE = std::log(1.005), prevF = Fy * 1.005;
    const double c0 = prevE - prevF / E;
    const double Eun = E * (0.8199999928474426 + 1.0 / (5.550000190734863 + 1000.0 * std::fabs(c0)));
    const double yldE = prevE - Fy / Eun, yldF = prevF - Fy;
    ASSERT_LT(c0, std::log(1.01) - Fy / E) << "offsets apart by less than the plateau length";
    for (double eps : {-0.0005, -0.0012, -0.0018}) {
        r.setTrialStrain(eps);
        const double en = std::log(1.0 + eps);
        ASSERT_LT(en, yldE);
        ASSERT_GT(en, -Fy / Eun + 1e-5);
        for (double p : {0.35, 0.5}) {
            const double sigma = bauschinger(en, yldE, yldF, -Fy / Eun, -Fy * (1.0 + eps), Eun, Fy,
                                             p == 0.35 ? 0.3499999940395355 : p);
            if (p == 0.35)
                EXPECT_NEAR(r.getStress(), sigma / (1.0 + eps), 1e-9) << eps;
            else
                EXPECT_GT(std::fabs(r.getStress() - sigma / (1.0 + eps)), 1e-3) << eps;
        }
    }

    // OmegaFac 0.5 acts as 0.75, 2.0 as 1.15: the same response along a history with major curves
    const std::vector<double> h = {0.03, -0.02, 0.04, -0.03, 0.02};
    for (auto pair : {std::pair<double, double>{0.5, 0.75}, {2.0, 1.15}}) {
        Dodd_Restrepo a(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0, pair.first), b(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0,
                                                                                 pair.second);
        Dodd_Restrepo other(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0, 1.0);
        bool differs = false;
        for (double e0 : h)
            for (int i = 1; i <= 10; i++) {
                const double e = e0 * i / 10.0;
                a.setTrialStrain(e);
                b.setTrialStrain(e);
                other.setTrialStrain(e);
                EXPECT_EQ(a.getStress(), b.getStress()) << pair.first << " at " << e;
                differs = differs || a.getStress() != other.getStress();
                a.commitState();
                b.commitState();
                other.commitState();
            }
        EXPECT_TRUE(differs) << "OmegaFac acts on the curves";
    }

    // fracture just past esuN: zero stress and the text on the standard output
    Dodd_Restrepo f(1, Fy, 90.0, 0.01, 0.15, E, 0.05, 80.0);
    commitAt(f, {0.1});
    testing::internal::CaptureStdout();
    f.setTrialStrain(0.1501);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(f.getStress(), 0.0);
    EXPECT_NE(out.find(" The peak strain has been exceeded, REBAR FRACTURE!"), std::string::npos);
    f.setTrialStrain(0.1499);
    EXPECT_GT(f.getStress(), 80.0) << "just before the limit the bar holds";
}

// Cast fuse (2 fingers, bo 0.5, h 1, Fy 50, E 29000, L 4, b 0.05): K0 = (h/L)^3 n bo E/6, Py = h^2 n bo
// Fy/(4 L); a first increment below 2.2e-15 leaves it virgin; the cosine factor only past epsY;
// the asymptotes fixed with a1 = a3 = 0; a copy is virgin.
TEST(CastFuseCases, FirstIncrementCosineFactorAndCopies) {
    auto make = [](double a1, double a3) {
        return new CastFuse(1, 2, 0.5, 1.0, 50.0, 29000.0, 4.0, 0.05, 20, 0.925, 0.15, a1, 1.0, a3, 1.0);
    };
    const double K0 = std::pow(0.25, 3) * 2 * 0.5 * 29000.0 / 6.0, Py = 2 * 0.5 * 50.0 / 16.0, epsY = Py / K0;
    std::unique_ptr<CastFuse> m(make(0.0, 0.0)), fresh(make(0.0, 0.0));
    EXPECT_NEAR(m->getInitialTangent(), K0, 1e-12);
    EXPECT_NEAR(m->getYieldForce(), Py, 1e-15);
    m->setTrialStrain(1.0e-15);
    EXPECT_EQ(m->getStress(), 0.0);
    EXPECT_EQ(m->getTangent(), m->getInitialTangent());
    m->commitState();
    EXPECT_EQ(committedRecord(*m)[22], 0.0) << "still virgin";
    for (double x : {-0.3 * epsY, epsY, -3.0 * epsY}) {
        m->setTrialStrain(x);
        fresh->setTrialStrain(x);
        EXPECT_EQ(m->getStress(), fresh->getStress()) << x;
    }
    // the first branch: r = x/epsY, f = (b r + (1 - b) r/u) Py, divided by cos(1.5 x/L) past epsY
    auto branch = [&](double x) {
        const double r = x / epsY, u = std::pow(1.0 + std::pow(std::fabs(r), 20.0), 1.0 / 20.0);
        return (0.05 * r + 0.95 * r / u) * Py;
    };
    for (double x : {0.5 * epsY, epsY, epsY * (1.0 + 1e-9), 3.0 * epsY}) {
        std::unique_ptr<CastFuse> c(make(0.0, 0.0));
        c->setTrialStrain(x);
        const double expected = x > epsY ? branch(x) / std::cos(1.5 * x / 4.0) : branch(x);
        EXPECT_NEAR(c->getStress(), expected, 1e-12) << x;
    }
    // a1 = a3 = 0: every committed target on the asymptotes +-Py + Esh (x -+ epsY)
    std::unique_ptr<CastFuse> cyc(make(0.0, 0.0));
    const double Esh = 0.05 * K0;
    for (double x : {0.2, -0.2, 0.4, -0.4}) {
        commitAt(*cyc, {x, 0.8 * x});
        const std::vector<double> rec = committedRecord(*cyc);
        const double expected = x > 0.0 ? Esh * (rec[18] + epsY) - Py : Py + Esh * (rec[18] - epsY);
        EXPECT_NEAR(rec[19], expected, 1e-12) << x;
    }
    std::unique_ptr<UniaxialMaterial> copy(cyc->getCopy());
    std::unique_ptr<CastFuse> virgin(make(0.0, 0.0));
    for (double x : {0.1, -0.05}) {
        copy->setTrialStrain(x);
        virgin->setTrialStrain(x);
        EXPECT_EQ(copy->getStress(), virgin->getStress()) << x;
        copy->commitState();
        virgin->commitState();
    }
    RecordingStream s;
    cyc->Print(s, 0);
    EXPECT_EQ(s.text, "Cast Fuse tag: 1\n  Finger Yield Strength: 50\n  Finger height: 1\n  Number of fingers: 2\n"
                      "  Finger Length: 4\n");
}
