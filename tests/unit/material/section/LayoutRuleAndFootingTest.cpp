// The fiber-layout rules of the reinforced-concrete and wide-flange sections, and the soil footing
// section's interface under its first increments, against the layouts and springs worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/section/RCSectionIntegration.h"
#include "material/section/SoilFootingSection2d.h"
#include "material/section/TagTranscript.h"
#include "material/section/WideFlangeSectionIntegration.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

struct Layout {
    std::vector<double> y, w, dy, dw;
};

Layout layoutOf(SectionIntegration &rule) {
    const int n = rule.getNumFibers(0);
    Layout l{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    rule.getFiberLocations(n, l.y.data());
    rule.getFiberWeights(n, l.w.data());
    rule.getLocationsDeriv(n, l.dy.data());
    rule.getWeightsDeriv(n, l.dw.data());
    return l;
}

}  // namespace

// The counts are raised to 1, 1 and 2; the concrete weights add up to b d; the top and bottom steel
// weigh their total areas Atop and Abottom (not Nfs times them); with two steel layers there is no
// side steel.
TEST(LayoutRuleCases, ReinforcedConcreteCountsAndWeights) {
    RCSectionIntegration raised(20.0, 12.0, 1.5, 2.0, 0.4, 2.0, 0, -3, 1);
    EXPECT_EQ(raised.getNumFibers(0), 6);
    EXPECT_EQ(raised.getNumFibers(1), 4);
    EXPECT_EQ(raised.getNumFibers(2), 2);
    EXPECT_EQ(raised.getNumFibers(3), 0);
    struct Case {
        int nfcore, nfcover, nfs;
    } cases[] = {{1, 1, 2}, {10, 2, 4}, {7, 3, 5}, {3, 1, 2}};
    for (const Case &c : cases) {
        RCSectionIntegration rule(20.0, 12.0, 1.5, 2.0, 0.4, 2.0, c.nfcore, c.nfcover, c.nfs);
        Layout l = layoutOf(rule);
        const int nc = rule.getNumFibers(1);
        ASSERT_EQ(static_cast<int>(l.w.size()), nc + c.nfs);
        double concrete = 0.0;
        for (int i = 0; i < nc; i++)
            concrete += l.w[i];
        EXPECT_NEAR(concrete, 20.0 * 12.0, 1e-12) << c.nfcore;
        EXPECT_EQ(l.w[nc], 1.5);
        EXPECT_EQ(l.w[nc + 1], 2.0);
        EXPECT_EQ(l.y[nc], 8.0);    // d/2 - cover
        EXPECT_EQ(l.y[nc + 1], -8.0);
        for (int k = 2; k < c.nfs; k++) {
            EXPECT_EQ(l.w[nc + k], 0.8);
            EXPECT_NEAR(l.y[nc + k], -8.0 + (k - 1) * 16.0 / (c.nfs - 1), 1e-14);
        }
        // the materials: core, cover, then steel
        ElasticMaterial core(1, 1.0), cover(2, 1.0), steel(3, 1.0);
        std::vector<UniaxialMaterial *> mats(l.w.size());
        rule.arrangeFibers(mats.data(), &core, &cover, &steel);
        for (int i = 0; i < static_cast<int>(mats.size()); i++)
            EXPECT_EQ(mats[i], i < c.nfcore ? &core : i < nc ? &cover : &steel) << i;
    }
}

// The wide flange: antisymmetric locations, weights 2 bf tf + (d - 2 tf) tw, no concrete.
TEST(LayoutRuleCases, WideFlangeLayout) {
    WideFlangeSectionIntegration rule(12.0, 0.3, 8.0, 0.5, 8, 3);
    Layout l = layoutOf(rule);
    const int n = rule.getNumFibers(0);
    ASSERT_EQ(n, 14);
    EXPECT_EQ(rule.getNumFibers(2), 14);
    EXPECT_EQ(rule.getNumFibers(1), 0);
    EXPECT_EQ(rule.getNumFibers(3), 0);
    double total = 0.0;
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR(l.y[n - 1 - i], -l.y[i], 1e-14) << i;
        total += l.w[i];
    }
    EXPECT_NEAR(total, 2 * 8.0 * 0.5 + (12.0 - 1.0) * 0.3, 1e-13);
    EXPECT_NEAR(l.y[0], 0.5 * (12.0 - 0.5 / 3), 1e-14);
}

// Parameters: "db" is the depth; RC "As" sets the three steel areas, its weight rates are 1 for the
// top and bottom bars (their weights are the areas) and 2 for each side bar; no active parameter and
// a fresh copy give zero rates.
TEST(LayoutRuleCases, ParametersAndRates) {
    WideFlangeSectionIntegration wf(12.0, 0.3, 8.0, 0.5, 8, 3);
    Parameter pd, pdb;
    const char *d[] = {"d"}, *db[] = {"db"};
    ASSERT_GE(wf.setParameter(d, 1, pd), 0);
    ASSERT_GE(wf.setParameter(db, 1, pdb), 0);
    EXPECT_EQ(pd.getTargetID(0), 1);
    EXPECT_EQ(pdb.getTargetID(0), 1);

    RCSectionIntegration rc(20.0, 12.0, 1.5, 2.0, 0.4, 2.0, 4, 2, 5);
    Layout still = layoutOf(rc);
    for (size_t i = 0; i < still.dy.size(); i++) {
        EXPECT_EQ(still.dy[i], 0.0);
        EXPECT_EQ(still.dw[i], 0.0);
    }
    Parameter as;
    const char *asWord[] = {"As"};
    ASSERT_GE(rc.setParameter(asWord, 1, as), 0);
    EXPECT_EQ(as.getTargetID(0), 5);
    Information v(0.7);
    ASSERT_EQ(rc.updateParameter(5, v), 0);
    rc.activateParameter(5);
    Layout l = layoutOf(rc);
    const int nc = rc.getNumFibers(1);
    EXPECT_EQ(l.w[nc], 0.7);
    EXPECT_EQ(l.w[nc + 1], 0.7);
    EXPECT_EQ(l.w[nc + 2], 2 * 0.7);
    EXPECT_EQ(l.dw[nc], 1.0);
    EXPECT_EQ(l.dw[nc + 1], 1.0);
    for (int k = 2; k < 5; k++)
        EXPECT_EQ(l.dw[nc + k], 2.0);
    for (int i = 0; i < nc; i++)
        EXPECT_EQ(l.dw[i], 0.0);
    std::unique_ptr<SectionIntegration> copy(rc.getCopy());
    Layout c = layoutOf(*copy);
    for (size_t i = 0; i < c.dw.size(); i++)
        EXPECT_EQ(c.dw[i], 0.0);
}

// A received RC record keeps counts below the constructor's clamps.
TEST(LayoutRuleCases, ReceivedCountsAreNotClamped) {
    Vector record = vec({20.0, 12.0, 1.5, 0.4, 2.0, 0.0, 0.0, 1.0, 2.0});  // d b Atop Aside cover Nfcore Nfcover Nfs Abottom
    ByteChannel c;
    c.sendVector(0, 0, record);
    RCSectionIntegration rule(1.0, 1.0, 1.0, 1.0, 1.0, 0.1, 3, 3, 3);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(rule.recvSelf(0, c, broker), 0);
    EXPECT_EQ(rule.getNumFibers(0), 1);  // 2 0 + 2 0 + 1
    EXPECT_EQ(rule.getNumFibers(2), 1);
    TagTranscript out;
    rule.Print(out, 0);
    EXPECT_NE(out.text.find(" Nfcore = 0 Nfcover = 0 Nfs = 1"), std::string::npos) << out.text;
}

// L = 1 and deltaL = 0.1: 11 intervals of 1/11, middle point 5. FS 2, Vult 100, Kv 1200: V0 = 50,
// Kr = L^3 Kv / 12 = 100, settlements 50/1200, pressures 0.5, uplift rotation (50/6)/100.
TEST(FootingCases, InterfaceAtRest) {
    SoilFootingSection2d f(1, 2.0, 100.0, 1.0, 1200.0, 500.0, 0.1, 0.1);
    EXPECT_EQ(f.getNumIntervals(), 11);
    EXPECT_EQ(f.getMiddlePoint(), 5);
    for (int i = 0; i <= 11; i++) {
        EXPECT_DOUBLE_EQ(f.getSettlement(i), 50.0 / 1200.0) << i;
        EXPECT_EQ(f.getContactPressure(i), 0.5) << i;
    }
    EXPECT_DOUBLE_EQ(f.getUpliftRotation(), (50.0 / 6.0) / 100.0);
    EXPECT_DOUBLE_EQ(f.getSectionTangent()(2, 2), 100.0);
    // FS = 1: both messages, and the section is built
    testing::internal::CaptureStderr();
    SoilFootingSection2d weak(2, 1.0, 100.0, 1.0, 1200.0, 500.0, 0.1, 0.1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SoilFootingSection:: Invalid input for FS\nFS should satisfy: FS > 1.0\n");
    EXPECT_EQ(weak.getOrder(), 3);
}

// A first vertical increment: dV = dv Kv, capped at 0.99 Vult; after a commit an increment whose
// elastic force change is vertical alone is answered elastically and leaves the interface as it was.
TEST(FootingCases, VerticalIncrements) {
    SoilFootingSection2d f(1, 2.0, 100.0, 1.0, 1200.0, 500.0, 0.1, 0.1);
    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.01, 0.0, 0.0})), 0);
    EXPECT_NEAR(f.getStressResultant()(0), 12.0, 1e-12);
    EXPECT_EQ(f.getStressResultant()(1), 0.0);
    EXPECT_EQ(f.getStressResultant()(2), 0.0);
    EXPECT_NEAR(f.getSectionTangent()(0, 0), 1200.0, 1e-9);
    EXPECT_EQ(f.getSectionTangent()(1, 1), 500.0);
    EXPECT_EQ(f.getSectionTangent()(2, 2), 100.0);
    ASSERT_EQ(f.setTrialSectionDeformation(vec({1.0, 0.0, 0.0})), 0);
    EXPECT_NEAR(f.getStressResultant()(0), 99.0, 1e-12);
    EXPECT_NEAR(f.getSectionTangent()(0, 0), 99.0, 1e-12);  // dV / dv

    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.04, 0.0, 0.0})), 0);
    f.commitState();
    std::vector<double> pressures, settlements;
    for (int i = 0; i <= f.getNumIntervals(); i++) {
        pressures.push_back(f.getContactPressure(i));
        settlements.push_back(f.getSettlement(i));
    }
    const double V = f.getStressResultant()(0);
    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.041, 0.0, 0.0})), 0);
    EXPECT_NEAR(f.getStressResultant()(0), V + 1200.0 * 0.001, 1e-9);
    EXPECT_EQ(f.getSectionTangent()(0, 0), 1200.0);
    EXPECT_EQ(f.getSectionTangent()(1, 1), 500.0);
    EXPECT_EQ(f.getSectionTangent()(2, 2), 100.0);
    for (int i = 0; i <= f.getNumIntervals(); i++) {
        EXPECT_EQ(f.getContactPressure(i), pressures[i]) << i;
        EXPECT_EQ(f.getSettlement(i), settlements[i]) << i;
    }
    // a pure rotation with no shear increment leaves the shear where it was
    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.04, 0.0, 0.002})), 0);
    EXPECT_EQ(f.getStressResultant()(1), 0.0);
}
