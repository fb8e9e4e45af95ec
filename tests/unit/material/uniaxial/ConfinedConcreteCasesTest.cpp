// ConfinedConcrete01: the law on its envelope table (trials, unloading, reloading, parameter
// updates), the envelope construction (strain steps, ultimate strains, iteration limits, the
// reinforcement sets) and the command that builds the sets.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "domain/Information.h"
#include "interpreter/material/uniaxial/TclUniaxialMaterialCommand.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

std::vector<double> committedRecord(UniaxialMaterial &m) {
    ByteChannel c;
    EXPECT_GE(m.sendSelf(0, c), 0);
    std::vector<double> v(c.bytes.size() / 8);
    memcpy(v.data(), c.bytes.data(), 8 * v.size());
    return v;
}

struct Sets {
    std::vector<double> L, phis, S, fyh, Es0, ha, mu, As, I;
    void add(double l, double phi, double s, double fy, double es, double h, double m, double as, double in) {
        L.push_back(l), phis.push_back(phi), S.push_back(s), fyh.push_back(fy), Es0.push_back(es), ha.push_back(h),
            mu.push_back(m), As.push_back(as), I.push_back(in);
    }
};

// a stirrup set of a 10 mm bar at 100 over a half-dimension of 150, fy 400
void stirrup(Sets &s, double l = 150.0, double mu = 10.0, double fyh = 400.0) {
    const double phi = 10.0;
    s.add(l, phi, 100.0, fyh, 200000.0, 0.01, mu, phi * phi * M_PI / 4.0, std::pow(phi, 4) * M_PI / 64.0);
}

std::unique_ptr<ConfinedConcrete01> build(int code, const Sets &s, double epscu = 0.02, int rule = 0,
                                          double limit = 0.05, double nu = 0.0, int nuRule = 1, double phiLon = 16.0,
                                          int maxNumIter = 500) {
    const double rho = 2.0 * s.As[0] / (s.S[0] * s.L[0]);
    return std::unique_ptr<ConfinedConcrete01>(new ConfinedConcrete01(
        1, code, static_cast<int>(s.L.size()), s.L, s.phis, s.S, s.fyh, s.Es0, s.ha, s.mu, s.As, s.I, rho, 30.0,
        1.0, 25000.0, rule, epscu, limit, nuRule, nu, phiLon, 0, 0, 1e-6, maxNumIter));
}

std::unique_ptr<ConfinedConcrete01> core() {
    Sets s;
    stirrup(s);
    return build(1, s);
}

}  // namespace

// The law on its table: a strain within eps of the committed one gives the committed state, the
// strain included; tension carries nothing; loading past the minimum strain takes the less
// compressive of the reloading line and the envelope; unloading from the envelope follows the
// slope E0 or sigma/temp1 to the end strain, and nothing beyond it.
TEST(ConfinedConcreteCases, TrialsOnTheTable) {
    std::unique_ptr<ConfinedConcrete01> m(core());
    const std::vector<double> &st = m->getStrainTable(), &sg = m->getStressTable();
    auto envelope = [&](double e) {
        for (size_t i = 1; i < st.size(); i++)
            if (e > st[i])
                return (e - st[i - 1]) * (sg[i] - sg[i - 1]) / (st[i] - st[i - 1]) + sg[i - 1];
        return 0.0;
    };
    m->setTrialStrain(-0.003);
    EXPECT_NEAR(m->getStress(), envelope(-0.003), 1e-12);
    m->commitState();
    m->setTrialStrain(-0.004);
    m->setTrialStrain(-0.003 + 1e-17);
    EXPECT_EQ(m->getStrain(), -0.003);
    EXPECT_EQ(m->getStress(), envelope(-0.003));
    m->setTrialStrain(0.001);
    EXPECT_EQ(m->getStress(), 0.0);
    EXPECT_EQ(m->getTangent(), 0.0);

    // the unloading rule from -0.003
    const double E0 = m->getInitialTangent(), sMin = envelope(-0.003);
    const double eta = -0.003 / m->getEpsc0();
    const double ratio = eta < 2.0 ? 0.145 * eta * eta + 0.13 * eta : 0.707 * (eta - 2.0) + 0.834;
    double end = m->getEpsc0() * ratio, slope;
    const double temp1 = -0.003 - end, temp2 = sMin / E0;
    if (temp1 <= temp2)
        slope = sMin / temp1;
    else
        end = -0.003 - temp2, slope = E0;
    std::vector<double> r = committedRecord(*m);
    EXPECT_NEAR(r[7], end, 1e-16);
    EXPECT_NEAR(r[6], slope, 1e-8);
    for (double e : {-0.0025, end + 1e-5, end - 1e-5 + 2e-5, -0.0001}) {
        m->setTrialStrain(e);
        EXPECT_NEAR(m->getStress(), e < end ? slope * (e - end) : 0.0, 1e-10) << e;
    }
    // back on the line to -0.002, then past the minimum: the envelope (less compressive than the line)
    m->setTrialStrain(-0.002);
    m->commitState();
    for (double e : {-0.0035, -0.006}) {
        m->setTrialStrain(e);
        const double line = slope * (-0.002 - end) + slope * (e + 0.002);  // the reloading line
        EXPECT_NEAR(m->getStress(), std::max(line, envelope(e)), 1e-10) << e;
        EXPECT_NEAR(m->getStress(), envelope(e), 1e-10) << e;
    }
}

// updateParameter, whatever the id, sets the four unloading slopes and tangents to E0 and negates
// positive parameters; a copy shares the tables and answers the same envelope.
TEST(ConfinedConcreteCases, UpdatesAndCopies) {
    std::unique_ptr<ConfinedConcrete01> m(core());
    m->setTrialStrain(-0.004);
    m->commitState();
    const double E0 = m->getInitialTangent();
    for (int id : {9, 1, 3}) {
        Information info(id == 9 ? 1.0 : 40.0);
        EXPECT_EQ(m->updateParameter(id, info), 0);
        const std::vector<double> r = committedRecord(*m);
        EXPECT_EQ(r[6], E0) << id;
        EXPECT_EQ(r[10], E0) << id;
        EXPECT_EQ(m->getTangent(), E0) << id;
        EXPECT_LT(r[1], 0.0);
        EXPECT_LT(r[3], 0.0);
    }
    EXPECT_EQ(m->getFpc(), -40.0);
    EXPECT_EQ(m->getFpcu(), -40.0);
    std::unique_ptr<ConfinedConcrete01> fresh(core());
    std::unique_ptr<UniaxialMaterial> copy(fresh->getCopy());
    EXPECT_EQ(&static_cast<ConfinedConcrete01 *>(copy.get())->getStressTable(), &fresh->getStressTable());
    for (double e : {-0.001, -0.004, -0.009}) {
        copy->setTrialStrain(e);
        fresh->setTrialStrain(e);
        EXPECT_EQ(copy->getStress(), fresh->getStress()) << e;
        copy->commitState();
        fresh->commitState();
    }
}

// The envelope construction: points every 0.0005 from (0, 0), the last clamped to the ultimate
// strain; the gamma rule's end at gamma times the peak or at the limit; the warning of each point
// that used the iteration limit.
TEST(ConfinedConcreteCases, EnvelopePointsAndUltimateStrains) {
    Sets s;
    stirrup(s);
    std::unique_ptr<ConfinedConcrete01> a(build(1, s, 0.0123)), b(build(1, s, 0.01249));
    const std::vector<double> &ta = a->getStrainTable(), &tb = b->getStrainTable();
    EXPECT_EQ(ta[0], 0.0);
    EXPECT_EQ(a->getStressTable()[0], 0.0);
    for (size_t i = 1; i < ta.size(); i++)
        EXPECT_NEAR(ta[i] - ta[i - 1], -0.0005, 1e-15) << i;
    EXPECT_NEAR(ta.back(), -0.012, 1e-15);
    ASSERT_GE(tb.size(), 2u);
    EXPECT_NEAR(tb[tb.size() - 2], -0.012, 1e-15);
    EXPECT_EQ(tb.back(), -0.01249);
    EXPECT_EQ(tb.size(), 26u);

    // the gamma rule: the table stops where the descending branch reaches gamma times the peak
    std::unique_ptr<ConfinedConcrete01> g(build(1, s, 0.6, 2, 0.05));
    EXPECT_NEAR(g->getFpcu() / g->getFpc(), 0.6, 0.01);
    EXPECT_GT(g->getEpscu(), -0.05);
    std::unique_ptr<ConfinedConcrete01> cut(build(1, s, 0.1, 2, 0.006));
    EXPECT_NEAR(cut->getEpscu(), -0.006, 1e-15) << "the limit comes first";
    EXPECT_GT(cut->getFpcu() / cut->getFpc(), 0.1);

    // maxNumIter 1: every point uses the limit, each writes the warning on the standard output
    testing::internal::CaptureStdout();
    std::unique_ptr<ConfinedConcrete01> one(build(1, s, 0.005, 0, 0.05, 0.0, 1, 16.0, 1));
    const std::string out = testing::internal::GetCapturedStdout();
    size_t count = 0;
    for (size_t at = out.find("WARNING: Does not converge with specified maximum number of iterations.\n");
         at != std::string::npos; at = out.find("WARNING: Does not converge", at + 1))
        count++;
    EXPECT_EQ(count, one->getStrainTable().size());
}

// The reinforcement sets seen through the table: a set past mu times its yield strain keeps its
// secant modulus (like one that never yields); a wrap (no bar diameter) has k = 1, whatever the
// longitudinal bars; with a wrap the first set's contribution is scaled by (L0/L1)^2.
TEST(ConfinedConcreteCases, ReinforcementSetsThroughTheTable) {
    Sets brittle, elastic;
    stirrup(brittle, 150.0, 1.0e-6, 400.0);
    stirrup(elastic, 150.0, 10.0, 1.0e12);
    std::unique_ptr<ConfinedConcrete01> a(build(1, brittle)), b(build(1, elastic));
    EXPECT_EQ(a->getStressTable(), b->getStressTable());
    Sets yielding;
    stirrup(yielding);
    std::unique_ptr<ConfinedConcrete01> y(build(1, yielding));
    EXPECT_NE(y->getStressTable(), b->getStressTable()) << "a set that yields loses stiffness";

    // a set without a bar diameter: k = 1, so phiLon changes nothing; with a bar it does
    Sets wrap;
    wrap.add(150.0, 0.0, 100.0, 400.0, 200000.0, 0.01, 10.0, 78.5, 0.0);
    std::unique_ptr<ConfinedConcrete01> w16(build(1, wrap, 0.02, 0, 0.05, 0.0, 1, 16.0)),
        w30(build(1, wrap, 0.02, 0, 0.05, 0.0, 1, 30.0));
    EXPECT_EQ(w16->getStressTable(), w30->getStressTable());
    std::unique_ptr<ConfinedConcrete01> s16(build(1, yielding, 0.02, 0, 0.05, 0.0, 1, 16.0)),
        s30(build(1, yielding, 0.02, 0, 0.05, 0.0, 1, 30.0));
    EXPECT_NE(s16->getStressTable(), s30->getStressTable());

    // S1 with a wrap of vanishing area: sigma_l = (L0/L1)^2 c0. k enters the pressure through c
    // alone and phiLon enters nothing but k, so the same table comes from S1 alone with a phiLon
    // whose k is (L0/L1)^2 times as large (k = r = 45 h^3/(phis^2/(L phiLon) + 45 h^3), h = phiLon/S,
    // above f = (1 - S/(4L))^2 = 0.25 at S 300)
    auto r = [](double phiLon) {
        const double h = phiLon / 300.0, h3 = 45.0 * h * h * h;
        return h3 / (100.0 / (150.0 * phiLon) + h3);
    };
    const double L1 = 150.0 + 5.0 + 20.0, target = (150.0 / L1) * (150.0 / L1) * r(40.0);
    ASSERT_GT(target, 0.25);
    double lo = 1.0, hi = 40.0;
    for (int k = 0; k < 200; k++) {
        const double mid = 0.5 * (lo + hi);
        (r(mid) < target ? lo : hi) = mid;
    }
    Sets wrapped, alone;
    wrapped.add(150.0, 10.0, 300.0, 400.0, 200000.0, 0.01, 10.0, 78.54, 490.87);
    wrapped.add(L1, 0.0, 100.0, 400.0, 200000.0, 1.0, 1.0, 1.0e-9, 0.0);
    alone.add(150.0, 10.0, 300.0, 400.0, 200000.0, 0.01, 10.0, 78.54, 490.87);
    std::unique_ptr<ConfinedConcrete01> sw(build(1, wrapped, 0.02, 0, 0.05, 0.0, 1, 40.0)),
        sa(build(1, alone, 0.02, 0, 0.05, 0.0, 1, 0.5 * (lo + hi))),
        unscaled(build(1, alone, 0.02, 0, 0.05, 0.0, 1, 40.0));
    const std::vector<double> &with = sw->getStressTable(), &scaled = sa->getStressTable(),
                              &plain = unscaled->getStressTable();
    ASSERT_EQ(with.size(), scaled.size());
    for (size_t i = 1; i < with.size(); i++)
        EXPECT_NEAR(with[i], scaled[i], 1e-5 * 30.0) << i;
    EXPECT_GT(std::fabs(with[20] - plain[20]), 0.1) << "the scaling matters";
}

namespace {

class ConfinedConcreteCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        clearAllUniaxialMaterials();
        interp = Tcl_CreateInterp();
    }
    void TearDown() override {
        clearAllUniaxialMaterials();
        Tcl_DeleteInterp(interp);
    }
    // the words after "uniaxialMaterial ConfinedConcrete01 <tag>"; the material, or null
    ConfinedConcrete01 *run(int tag, const std::string &words, std::string *errors = nullptr) {
        std::istringstream in("uniaxialMaterial ConfinedConcrete01 " + std::to_string(tag) + " " + words);
        std::vector<std::string> w;
        for (std::string x; in >> x;)
            w.push_back(x);
        std::vector<const char *> argv;
        for (auto &x : w)
            argv.push_back(x.c_str());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int rc = TclUniaxialMaterialCommand(nullptr, interp, static_cast<int>(argv.size()), argv.data(), nullptr);
        testing::internal::GetCapturedStdout();
        const std::string text = testing::internal::GetCapturedStderr();
        if (errors != nullptr)
            *errors = text;
        return rc == TCL_OK ? dynamic_cast<ConfinedConcrete01 *>(getUniaxialMaterial(tag)) : nullptr;
    }
    Tcl_Interp *interp = nullptr;
};

}  // namespace

// The command's word positions, section words, options and the sets it builds.
TEST_F(ConfinedConcreteCommand, WordsOptionsAndSets) {
    const std::string bars = " 300 10 100 400 200000 0.01 10 16";
    std::string errors;
    // the shortest form: 14 words after the keyword; one fewer fails at the missing value
    ASSERT_NE(run(1, "S1 30 25000 -scott -varUB" + bars), nullptr);
    EXPECT_EQ(run(2, "S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10", &errors), nullptr);
    EXPECT_NE(errors.find("WARNING invalid phiLon"), std::string::npos) << errors;
    // numbers in the rule positions are rule words; the value is the next word
    ConfinedConcrete01 *named = run(3, "S1 30 25000 -epscu 0.0123 -nu 0.2" + bars);
    ConfinedConcrete01 *numbers = run(4, "S1 30 25000 7 0.0123 8 0.2" + bars);
    ASSERT_NE(named, nullptr);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->getStressTable(), named->getStressTable());
    EXPECT_EQ(numbers->getEpscu(), -0.0123);
    // lower-case section words; no other mixture of case
    ConfinedConcrete01 *lower = run(5, "s1 30 25000 -epscu 0.0123 -nu 0.2" + bars);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->getStressTable(), named->getStressTable());
    const std::string rest = " 10 100 400 200000 0.01 10 16";
    EXPECT_NE(run(6, "s4b 30 25000 -epscu 0.0123 -nu 0.2 300 200" + rest), nullptr);
    EXPECT_EQ(run(7, "s4A 30 25000 -epscu 0.0123 -nu 0.2 300 200 150" + rest, &errors), nullptr);
    EXPECT_NE(errors.find("WARNING invalid section type"), std::string::npos) << errors;
    // -stRatio: 1 accepted, 1.0000001 not (0 is refused here: README impossible-values-refused)
    EXPECT_NE(run(8, "S1 30 25000 -epscu 0.0123 -nu 0.2" + bars + " -stRatio 1"), nullptr);
    EXPECT_NE(run(9, "S1 30 25000 -epscu 0.0123 -nu 0.2" + bars + " -stRatio 0.5"), nullptr);
    EXPECT_EQ(run(10, "S1 30 25000 -epscu 0.0123 -nu 0.2" + bars + " -stRatio 1.0000001", &errors), nullptr);
    EXPECT_NE(errors.find("WARNING invalid stRatio"), std::string::npos) << errors;
    EXPECT_EQ(run(10, "S1 30 25000 -epscu 0.0123 -nu 0.2" + bars + " -stRatio 0", &errors), nullptr);
    EXPECT_NE(errors.find("WARNING invalid stRatio"), std::string::npos) << errors;
    // -internal on S1, C or R fails after reading its six values (a seventh word is then no option)
    for (const char *dims : {"S1|300", "C|300", "R|300 200"}) {
        const std::string d(dims), type = d.substr(0, d.find('|')), sizes = d.substr(d.find('|') + 1);
        EXPECT_EQ(run(11, type + " 30 25000 -epscu 0.0123 -nu 0.2 " + sizes + rest + " -internal 8 100 400 200000 0.01 10",
                      &errors),
                  nullptr)
            << type;
        EXPECT_NE(errors.find("WARNING Stirrups only valid for section types S2, S3, S4a, S4b, S5"), std::string::npos)
            << type << ": " << errors;
    }
    // a section of another type takes them
    EXPECT_NE(run(11, "S2 30 25000 -epscu 0.0123 -nu 0.2 300" + rest + " -internal 8 100 400 200000 0.01 10"), nullptr);
    // -wrap appends two sets on R, one elsewhere: the tables of the constructor given those sets
    const double phi = 10.0, As = phi * phi * M_PI / 4.0, I = std::pow(phi, 4) * M_PI / 64.0;
    for (int code : {1, 7}) {
        SCOPED_TRACE(code);
        ConfinedConcrete01 *w = run(12 + code, std::string(code == 7 ? "R 300 200" : "S1 300") +
                                                   " 30 25000 -epscu 0.0123 -nu 0.2" + bars + " -wrap 20 5 50 400 200000");
        ASSERT_EQ(w, nullptr) << "dimensions come after the rules";
        clearAllUniaxialMaterials();
        w = run(12 + code, std::string(code == 7 ? "R" : "S1") + " 30 25000 -epscu 0.0123 -nu 0.2 " +
                               (code == 7 ? "300 200" : "300") + " 10 100 400 200000 0.01 10 16 -wrap 20 5 50 400 200000");
        ASSERT_NE(w, nullptr);
        Sets s;
        s.add(150.0, phi, 100.0, 400.0, 200000.0, 0.01, 10.0, As, I);
        if (code == 7)
            s.add(100.0, phi, 100.0, 400.0, 200000.0, 0.01, 10.0, As, I);
        s.add(150.0 + 5.0 + 20.0, 0.0, 50.0, 400.0, 200000.0, 1.0, 1.0, 5.0, 0.0);
        if (code == 7)
            s.add(100.0 + 5.0 + 20.0, 0.0, 50.0, 400.0, 200000.0, 1.0, 1.0, 5.0, 0.0);
        const double rho = code == 7 ? (150.0 + 100.0) * As / (100.0 * 150.0 * 100.0) : 2.0 * As / (100.0 * 150.0);
        ConfinedConcrete01 direct(1, code, static_cast<int>(s.L.size()), s.L, s.phis, s.S, s.fyh, s.Es0, s.ha, s.mu,
                                  s.As, s.I, rho, 30.0, 1.0, 25000.0, 0, 0.0123, 0.05, 0, 0.2, 16.0, 0, 0, 1e-6, 500);
        EXPECT_EQ(w->getStressTable(), direct.getStressTable());
    }
}
