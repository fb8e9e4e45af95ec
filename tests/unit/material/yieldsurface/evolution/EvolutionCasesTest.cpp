// The yield-surface evolution models case by case: the freeze and its lifting, the flag of repeated
// steps, the isotropic floor, the shrink ratios, the messages and queries of the plastic-hardening
// models, and the back-force limit surface's directions, residual algorithms and queries.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../core/RecordingStream.h"
#include "../CountingRenderer.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D02.h"
#include "material/yieldsurface/evolution/Isotropic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D02.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/evolution/PeakOriented2D01.h"
#include "material/yieldsurface/evolution/PeakOriented2D02.h"
#include "material/yieldsurface/hardening/ExponReducing.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

Vector vec(double a, double b) {
    Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

MultiLinearKp constantKp(int tag, double kp) { return MultiLinearKp(tag, vec(0, 1), vec(kp, kp)); }

// A unit Orbison surface read directly as (x, y), the surface the models measure against.
std::unique_ptr<YieldSurface_BC2D> unitSurface() {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D proto(1, 1.0, 1.0, unit);
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(proto.getCopy()));
    ys->setTransformation(0, 1, 1, 1);
    return ys;
}

// Models with their trial isotropic factors set by hand.
class OpenCombined : public CombinedIsoKin2D01 {
  public:
    using CombinedIsoKin2D01::CombinedIsoKin2D01;
    void factors(double x, double y) {
        isotropicFactor(0) = x;
        isotropicFactor(1) = y;
    }
};
class OpenKinematic02 : public Kinematic2D02 {
  public:
    using Kinematic2D02::Kinematic2D02;
    void factors(double x, double y) {
        isotropicFactor(0) = x;
        isotropicFactor(1) = y;
    }
};

// The Orbison point (xP, 0.5) and its gradient.
const double yP = 0.5;
const double xP = std::sqrt((1 - 1.15 * 0.25 + 0.15 * std::pow(0.5, 6)) / (1 + 3.67 * 0.25));
const double gxP = 2 * xP + 7.34 * xP * yP * yP, gyP = 2.3 * yP - 0.9 * std::pow(yP, 5) + 7.34 * xP * xP * yP;

}  // namespace

// An isotropic model under two equal increments: flag 1 adds both (1 + 2 s), any other flag the
// second to the committed factor (1 + s); a frozen model leaves the surface but its laws take the
// flow, and a commit lifts the freeze.
TEST(EvolutionCases, RepeatedStepsAndTheFreeze) {
    auto ys = unitSurface();
    MultiLinearKp kp = constantKp(1, 1000.0);
    Vector F = vec(1.0, 0.0), G = vec(2.0, 0.0);
    const double lamda = 1e-4, s = lamda * 1000.0 * 2.0;  // dI = lamda Kp G / cap
    for (int flag : {1, 0}) {
        Isotropic2D01 iso(1, 0.1, kp, kp);
        iso.evolveSurface(ys.get(), lamda, G, F, flag);
        iso.evolveSurface(ys.get(), lamda, G, F, flag);
        EXPECT_NEAR(iso.getTrialIsotropicFactor(0), flag == 1 ? 1 + 2 * s : 1 + s, 1e-14) << "flag " << flag;
        EXPECT_NEAR(iso.getTrialIsotropicFactor(1), flag == 1 ? 1 + 2 * s : 1 + s, 1e-14) << "flag " << flag;
    }
    // frozen at its floor: nothing moves, the laws still take the flow
    MultiLinearKp soft = constantKp(2, -40000.0);
    Isotropic2D01 shrinking(3, 0.9, soft, soft);
    shrinking.evolveSurface(ys.get(), 5e-6, G, F, 0);  // shrinks by 0.2 (shrink ratio 0.5): below 0.9
    ASSERT_TRUE(shrinking.getFreezeEvolution());
    const double flow = shrinking.getTrialPlasticStrains(0);
    shrinking.evolveSurface(ys.get(), 0.01, G, F, 0);
    EXPECT_EQ(shrinking.getTrialIsotropicFactor(0), 1.0);
    EXPECT_EQ(shrinking.getTrialTranslation(0), 0.0);
    EXPECT_NEAR(shrinking.getTrialPlasticStrains(0), 0.01 * 2.0, 1e-15) << "from the committed 0, not " << flow;
    EXPECT_EQ(shrinking.getEquiPlasticStiffness()(0), 0.0);
    EXPECT_EQ(shrinking.getEquiPlasticStiffness()(1), 0.0);
    EXPECT_EQ(shrinking.commitState(), 0);
    EXPECT_FALSE(shrinking.getFreezeEvolution()) << "a commit lifts the freeze";
}

// minIsoFactor 0.5 and a trial factor 0.55 along x, a shrinking increment of 0.1 there: the model
// freezes; deformable, the x axis keeps its factor and the y axis still grows by |dI_y|; not
// deformable, nothing changes in that call.
TEST(EvolutionCases, IsotropicFloorPerAxis) {
    auto ys = unitSurface();
    MultiLinearKp softX = constantKp(1, -1.0), hardY = constantKp(2, 1.0);
    const double lamda = 0.1 / (0.5 * gxP);  // dI_x = lamda 0.5 (-1) gxP = -0.1
    const double dIy = lamda * 0.5 * 1.0 * gyP;
    for (bool deformable : {true, false}) {
        // the shrink ratios equal the ratios: step 6b is not taken
        OpenCombined m(1, 0.5, 0.5, 0.5, 0.5, 0.5, softX, softX, deformable ? hardY : softX, deformable ? hardY : softX,
                       deformable, 0.0);
        m.factors(0.55, 1.0);
        Vector F = vec(0.55 * xP, yP), G = vec(gxP, gyP);
        m.evolveSurface(ys.get(), lamda, G, F, 1);
        EXPECT_TRUE(m.getFreezeEvolution()) << deformable;
        EXPECT_EQ(m.getTrialIsotropicFactor(0), 0.55) << deformable;
        if (deformable)
            EXPECT_NEAR(m.getTrialIsotropicFactor(1), 1.0 + dIy, 1e-14);
        else {
            EXPECT_EQ(m.getTrialIsotropicFactor(1), 1.0);
            EXPECT_EQ(m.getTrialTranslation(0), 0.0);
            EXPECT_EQ(m.getTrialTranslation(1), 0.0);
        }
    }
}

// A softening step recomputes with the shrink ratios only when both differ from the ratios: a
// model whose kinematic shrink ratio alone differs evolves as the one whose shrink ratios equal
// the ratios, and the one whose two differ does not.
TEST(EvolutionCases, ShrinkRatiosOnlyWhenBothDiffer) {
    auto ys = unitSurface();
    MultiLinearKp soft = constantKp(1, -200.0);
    Vector G = vec(2.0, 0.0);
    double tx[3], fx[3];
    const double shrink[3][2] = {{0.5, 0.5}, {0.5, 0.2}, {0.3, 0.2}};  // (iso, kin)
    for (int k = 0; k < 3; k++) {
        CombinedIsoKin2D01 m(k, 0.5, 0.5, shrink[k][0], shrink[k][1], 0.1, soft, soft, soft, soft, false, 0.0);
        Vector F = vec(1.0, 0.0);
        m.evolveSurface(ys.get(), 1e-4, G, F, 0);
        tx[k] = m.getTrialTranslation(0);
        fx[k] = m.getTrialIsotropicFactor(0);
    }
    EXPECT_EQ(tx[1], tx[0]);
    EXPECT_EQ(fx[1], fx[0]);
    EXPECT_NE(fx[2], fx[0]);
}

// The base print, a translation of too many entries, the class tags, the queries' messages, the
// headers, a null model's fixed size and the direction warning.
TEST(EvolutionCases, MessagesQueriesAndHeaders) {
    NullEvolution null2(7, 1.5, 1.5);
    RecordingStream base;
    null2.Print(base, 3);
    EXPECT_EQ(base.text, " YS_Evolution - tag = 7\n");
    {
        ErrorStreamCapture said;
        Vector three(3);
        three(2) = 0.4;
        null2.setInitTranslation(three);
        EXPECT_EQ(said.text().rfind("WARNING -  newTranslate", 0), 0u) << said.text();
        EXPECT_NE(said.text().find(" outside the dimensions\n"), std::string::npos);
        EXPECT_EQ(null2.getInitTranslation().Size(), 3);
    }
    // the null model: 1.5 times the surface for ever, no plastic stiffness, a revert changes nothing
    NullEvolution big(8, 1.5, 1.5);
    EXPECT_EQ(big.getEquiPlasticStiffness()(0), 0.0);
    EXPECT_EQ(big.getEquiPlasticStiffness()(1), 0.0);
    double x = 1.0, y = 0.0;
    big.toDeformedCoord(x, y);
    EXPECT_EQ(x, 1.5);
    big.commitState();
    big.revertToLastCommit();
    EXPECT_EQ(big.getTrialIsotropicFactor(0), 1.5);
    EXPECT_EQ(big.getCommitIsotropicFactor(1), 1.5);

    MultiLinearKp kp = constantKp(1, 1000.0);
    {
        ErrorStreamCapture said;
        Kinematic2D01 wide(1, 0.1, kp, kp, 1.5);
        EXPECT_EQ(said.text(), "WARNING: PlasticHardening2D() - Dir should be between -1 and +1\nSet to 0 \n");
        Vector point = vec(0.3, 0.8);
        EXPECT_EQ(wide.getEvolDirection(point)(1), 0.0) << "behaves as direction 0";
    }
    Isotropic2D01 iso(2, 0.1, kp, kp);
    Kinematic2D01 kin(3, 0.1, kp, kp, 0.0);
    PeakOriented2D01 peak(4, 0.1, kp, kp);
    CombinedIsoKin2D01 comb(5, 0.5, 0.5, 0.5, 0.5, 0.1, kp, kp, kp, kp, false, 0.0);
    EXPECT_EQ(iso.getClassTag(), 1);
    EXPECT_EQ(kin.getClassTag(), -1);
    EXPECT_EQ(peak.getClassTag(), -1);
    EXPECT_EQ(comb.getClassTag(), -1);
    RecordingStream p;
    peak.Print(p, 0);
    EXPECT_EQ(p.text.rfind("PeakOriented2D \n", 0), 0u) << p.text;
    // the laws all commit: 0
    Vector f = vec(1.0, 0.0), g = vec(1.0, 0.0);
    kin.setTrialPlasticStrains(0.01, f, g);
    EXPECT_EQ(kin.commitState(), 0);
    {
        ErrorStreamCapture said;
        EXPECT_EQ(kin.getTrialPlasticStrains(2), 0.0);
        EXPECT_EQ(said.text(), "PlasticHardening2D::getTrialPlasticStrains(double dir) - incorrect dir||condition \n");
    }
    {
        ErrorStreamCapture said;
        EXPECT_EQ(kin.getCommitPlasticStrains(0), 0.0) << "the laws hold 0.01";
        EXPECT_EQ(said.text(), "PlasticHardening2D::getCommitPlasticStrains(double dir) - not yet implemented \n");
    }
}

// The flow's sign picks the law: a negative flow along x makes the negative-x law the active one,
// which grows by |lamda g|, while the positive-x law falls by as much, not below 0; a zero flow
// counts as positive.
TEST(EvolutionCases, FlowSignPicksTheLaw) {
    MultiLinearKp pos(1, vec(0, 1), vec(100, 200)), neg(2, vec(0, 1), vec(300, 400));
    struct Probe : public CombinedIsoKin2D01 {
        using CombinedIsoKin2D01::CombinedIsoKin2D01;
        double value(bool positive) const { return (positive ? kpx_pos : kpx_neg)->getTrialValue(); }
    };
    Probe m(1, 0.5, 0.5, 0.5, 0.5, 0.1, pos, neg, pos, pos, false, 0.0);
    Vector f = vec(1.0, 0.0);
    m.setTrialPlasticStrains(0.1, f, vec(1.0, 0.0));
    m.commitState();
    EXPECT_NEAR(m.value(true), 0.1, 1e-15);
    m.setTrialPlasticStrains(0.04, f, vec(-1.0, 0.0));
    EXPECT_NEAR(m.value(false), 0.04, 1e-15) << "the negative-x law grows by |lamda g|";
    EXPECT_NEAR(m.value(true), 0.06, 1e-15) << "the positive-x law falls by as much";
    EXPECT_NEAR(m.getIsoPlasticStiffness(0), 300 + 100 * 0.04, 1e-12);
    m.setTrialPlasticStrains(0.5, f, vec(-1.0, 0.0));
    EXPECT_EQ(m.value(true), 0.0) << "not below 0";
    m.setTrialPlasticStrains(0.3, f, vec(0.0, 1.0));
    EXPECT_NEAR(m.getIsoPlasticStiffness(0), 100 + 100 * 0.1, 1e-12) << "a zero flow counts as positive";
}

// The back-force limit surface: the directions (-2 variable after its lines, 3 variable without
// them, 0.2 fixed until |by| reaches 0.8, then 1 for good), a copy keeps the variable direction.
TEST(EvolutionCases, LimitSurfaceDirections) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D limit(9, 1.0, 1.0, unit);
    MultiLinearKp kin = constantKp(1, 800.0);
    Vector f = vec(0.0, 1.0), g = vec(1.0, 0.0);
    {
        ErrorStreamCapture said;
        Kinematic2D02 m(1, 0.1, limit, kin, kin, 3, 0.25, 0.75, -2.0);
        EXPECT_EQ(said.text(), "WARNING: BkStressLimSurface2D() - Dir should be between -1 and +1\nSet to variable \n");
        m.setInitTranslation(vec(0.0, 0.5));
        m.setTrialPlasticStrains(0.001, f, g);
        EXPECT_NEAR(m.getEvolDirection(f)(1), 0.5, 1e-15) << "|by|";
        m.setInitTranslation(vec(0.0, 0.9));
        m.setTrialPlasticStrains(0.001, f, g);
        EXPECT_EQ(m.getEvolDirection(f)(1), 1.0);
        std::unique_ptr<YS_Evolution> copy(m.getCopy());
        auto &c = static_cast<Kinematic2D02 &>(*copy);
        c.setInitTranslation(vec(0.0, 0.3));
        c.setTrialPlasticStrains(0.001, f, g);
        EXPECT_NEAR(c.getEvolDirection(f)(1), 0.3, 1e-15) << "the copy is variable too";
    }
    {
        ErrorStreamCapture said;
        Kinematic2D02 m(2, 0.1, limit, kin, kin, 3, 0.25, 0.75, 3.0);
        EXPECT_EQ(said.text(), "");
        m.setInitTranslation(vec(0.0, -0.4));
        m.setTrialPlasticStrains(0.001, f, g);
        EXPECT_NEAR(m.getEvolDirection(f)(1), 0.4, 1e-15);
    }
    Kinematic2D02 fixed(3, 0.1, limit, kin, kin, 3, 0.25, 0.75, 0.2);
    fixed.setInitTranslation(vec(0.0, 0.5));
    fixed.setTrialPlasticStrains(0.001, f, g);
    EXPECT_NEAR(fixed.getEvolDirection(f)(1), 0.2, 1e-15);
    fixed.setInitTranslation(vec(0.0, 0.85));
    fixed.setTrialPlasticStrains(0.001, f, g);
    EXPECT_EQ(fixed.getEvolDirection(f)(1), 1.0);
    fixed.setInitTranslation(vec(0.0, 0.5));
    fixed.setTrialPlasticStrains(0.001, f, g);
    EXPECT_EQ(fixed.getEvolDirection(f)(1), 1.0) << "once raised, it stays 1";
}

// The residual algorithms beyond the limit surface, the zero-flow sign, the floor in the
// equivalent stiffness, the residual inside and beyond, the committed-strain query and drawing.
TEST(EvolutionCases, LimitSurfaceResidualsAndQueries) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D limit(9, 1.0, 1.0, unit);
    MultiLinearKp kin(1, vec(0, 10), vec(800, 0));  // Kp = 800 (1 - h / 10)
    MultiLinearKp isoA(2, vec(0, 1), vec(100, 100)), isoB(3, vec(0, 1), vec(300, 300));
    ExponReducing floored(4, 10.0, 100.0, 0.3);
    Vector f = vec(1.0, 0.0);
    // algorithm 2 on the limit surface, the factor 0: 0, or the floor 3 of an ExponReducing law
    PeakOriented2D02 onLimit(1, 0.1, limit, kin, kin, isoA, isoA, 2);
    onLimit.setInitTranslation(vec(1.0 + 1e-6, 0.0));
    onLimit.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
    EXPECT_EQ(onLimit.getKinPlasticStiffness(0), 0.0);
    PeakOriented2D02 onLimitFloor(2, 0.1, limit, floored, floored, isoA, isoA, 2);
    onLimitFloor.setInitTranslation(vec(1.0 + 1e-6, 0.0));
    onLimitFloor.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
    EXPECT_NEAR(onLimitFloor.getKinPlasticStiffness(1), 3.0, 1e-15);
    // algorithm 1: factor 1; pulled back from beyond, the input is e + 1.5 (e the drift, 0.5 at 1.5)
    Kinematic2D02 one(3, 0.1, limit, kin, kin, 1, 0.25, 0.75, 0.0);
    one.setInitTranslation(vec(1.5, 0.0));
    one.setTrialPlasticStrains(0.001, f, vec(-1.0, 0.0));
    EXPECT_NEAR(one.getKinPlasticStiffness(0), 800 * (1 - 2.0 / 10), 1e-3);
    // algorithm 5: its warning and the model's print at every call
    {
        Kinematic2D02 five(4, 0.1, limit, kin, kin, 5, 0.25, 0.75, 0.0);
        RecordingStream own;
        five.Print(own, 0);
        ErrorStreamCapture said;
        five.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
        five.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
        const std::string once = std::string("WARNING - Unknown residual algo\n") + own.text;
        EXPECT_EQ(said.text(), once + once);
    }
    // a zero flow along x makes the negative-x isotropic law the active one
    CombinedIsoKin2D02 comb(5, 0.1, 0.5, 0.5, limit, kin, kin, isoA, isoB, isoA, isoA, false, 3, 0.25, 0.75, 0.0);
    comb.setTrialPlasticStrains(0.001, f, vec(0.0, 1.0));
    EXPECT_EQ(comb.getIsoPlasticStiffness(0), 300.0);
    {
        ErrorStreamCapture said;
        EXPECT_EQ(comb.getCommitPlasticStrains(1), comb.getTrialPlasticStrains(1));
        EXPECT_NEAR(comb.getCommitPlasticStrains(1), 0.001, 1e-15);
        EXPECT_EQ(said.text().rfind("WARNING: BkStressLimSurface2D::getCommitPlasticStrains(.)  not yet implemented\n", 0),
                  0u);
    }
    // the floor: a trial factor at minIsoFactor along x zeroes that entry only
    OpenKinematic02 low(6, 0.5, limit, kin, kin, 3, 0.25, 0.75, 0.0);
    low.factors(0.5, 1.0);
    low.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
    EXPECT_EQ(low.getEquiPlasticStiffness()(0), 0.0);
    EXPECT_GT(low.getEquiPlasticStiffness()(1), 0.0);
    // setResidual 0.5 halves the kinematic stiffness inside the limit surface (factor 1), and does
    // nothing beyond it, where the factor resFactor stands
    for (double back : {0.5, 1.5}) {
        Kinematic2D02 r(7, 0.1, limit, kin, kin, 3, 0.25, 0.75, 0.0);
        r.setInitTranslation(vec(back, 0.0));
        r.setTrialPlasticStrains(0.001, f, vec(1.0, 0.0));
        const double full = r.getKinPlasticStiffness(0);
        r.setResidual(0.5);
        EXPECT_NEAR(r.getKinPlasticStiffness(0), back < 1 ? 0.5 * full : full, 1e-12) << back;
    }
    // drawing: the limit surface's outline alone (Orbison's 44 segments)
    CountingRenderer renderer;
    EXPECT_EQ(comb.displaySelf(renderer, 1, 1.0f), 0);
    EXPECT_EQ(renderer.lines, 44);
    EXPECT_EQ(renderer.points, 0);
}
