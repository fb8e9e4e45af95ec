// The plane-stress concrete ConcreteS and the three-dimensional contact law: the branches of their
// updates against stresses worked out by hand, reverts, copies and records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/section/TagTranscript.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// E 30000, nu 0.2, fc 30, ft 3, Es 3000: Ce = 31250 [[1, 0.2, 0], [0.2, 1, 0], [0, 0, 0.4]]
const double Ec = 30000.0, nuc = 0.2, fc = 30.0, ft = 3.0, Es = 3000.0, ce = Ec / (1 - nuc * nuc);

// the strain whose elastic trial stress is (s0, s1, s2)
Vector strainOf(double s0, double s1, double s2) {
    return vec({(s0 - nuc * s1) / Ec, (s1 - nuc * s0) / Ec, s2 / (ce * (1 - nuc) * 0.5)});
}

}  // namespace

// Elastic: reported = history = predictor, Ct = Ce. Tension to (2 ft, 0, 0): kappa ft/(11 E), the
// history (21/11 ft, 0, 0) shows as the elastic start of the next step, the reported stress is
// softened by exp(-(Es/E + 10/11)). Biaxial tension above ft: no von Mises correction.
TEST(ConcreteSCases, ElasticTensionAndBiaxialTension) {
    ConcreteS c(1, Ec, nuc, fc, ft, Es);
    ASSERT_EQ(c.setTrialStrain(strainOf(1.0, -2.0, 0.5)), 0);
    EXPECT_NEAR(c.getStress()(0), 1.0, 1e-12);
    EXPECT_NEAR(c.getStress()(1), -2.0, 1e-12);
    EXPECT_NEAR(c.getStress()(2), 0.5, 1e-12);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(c.getTangent()(i, j), c.getInitialTangent()(i, j));

    ConcreteS t(2, Ec, nuc, fc, ft, Es);
    ASSERT_EQ(t.setTrialStrain(strainOf(2 * ft, 0.0, 0.0)), 0);
    EXPECT_NEAR(t.getTrialKappa(), ft / (11 * Ec), 1e-18);
    EXPECT_NEAR(t.getStress()(0), 21.0 / 11.0 * ft * std::exp(-(Es / Ec + 10.0 / 11.0)), 1e-12);
    EXPECT_NEAR(t.getStress()(1), 0.0, 1e-12);
    t.commitState();
    // the committed history stress plus an elastic unloading increment of -1 in sigma11
    const Vector e = strainOf(2 * ft, 0.0, 0.0);
    Vector back(e);
    back(0) -= 1.0 / Ec;
    back(1) += nuc / Ec;
    ASSERT_EQ(t.setTrialStrain(back), 0);
    const double history = 21.0 / 11.0 * ft - 1.0;  // below the threshold H kappa + ft: no new cracking
    EXPECT_NEAR(t.getStress()(0), history * std::exp(-(Es / Ec + 10.0 / 11.0)), 1e-12);

    // biaxial tension (40, 35): q = 37.7 > fc, but p1 = 40 > ft: no correction, Ct stays Ce
    ConcreteS b(3, Ec, nuc, fc, ft, Es);
    ASSERT_EQ(b.setTrialStrain(strainOf(40.0, 35.0, 0.0)), 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(b.getTangent()(i, j), b.getInitialTangent()(i, j));
}

// Uniaxial compression past fc: one von Mises correction (Ct below Ce), both principal stresses then
// negative, no cap. The correction s - ((q - fc)/D) Ce n along n = (1, -0.5, 0) for s = (-60, 0, 0).
TEST(ConcreteSCases, CompressionPastTheStrength) {
    ConcreteS c(1, Ec, nuc, fc, ft, Es);
    ASSERT_EQ(c.setTrialStrain(strainOf(-60.0, 0.0, 0.0)), 0);
    const double n[2] = {-1.0, 0.5};  // (s0 - s1/2)/q, (s1 - s0/2)/q with q = 60
    const double b0 = ce * (n[0] + nuc * n[1]), b1 = ce * (nuc * n[0] + n[1]);
    const double D = n[0] * b0 + n[1] * b1, lambda = (60.0 - fc) / D;
    EXPECT_NEAR(c.getStress()(0), -60.0 - lambda * b0, 1e-9);
    EXPECT_NEAR(c.getStress()(1), -lambda * b1, 1e-9);
    EXPECT_LT(c.getStress()(0), 0.0);
    EXPECT_LT(c.getStress()(1), 0.0);
    EXPECT_NEAR(c.getTangent()(0, 0), ce - b0 * b0 / (0.001 * Ec + D), 1e-6);
}

// revertToLastCommit leaves the trial's reported stress; the next trial starts from the committed
// state; negative fc and Es count as their sizes; a received material has the sender's committed
// state and its own Ce.
TEST(ConcreteSCases, RevertAbsoluteValuesAndRecord) {
    ConcreteS c(1, Ec, nuc, -fc, ft, -Es);
    TagTranscript out;
    c.Print(out, 0);
    EXPECT_EQ(out.text, "ConcreteS Material tag: 1\n  E:  30000   nu: 0.20000000000000001   fc: 30   ft: 3   Es: 3000 ");
    ASSERT_EQ(c.setTrialStrain(strainOf(2 * ft, 0.0, 0.0)), 0);
    const Vector reported(c.getStress());
    ASSERT_EQ(c.revertToLastCommit(), 0);
    EXPECT_EQ(c.getStress()(0), reported(0));
    ASSERT_EQ(c.setTrialStrain(strainOf(1.0, 0.0, 0.0)), 0);
    EXPECT_NEAR(c.getStress()(0), 1.0, 1e-12);  // from the uncracked committed state

    ConcreteS sent(2, Ec, nuc, fc, ft, Es);
    sent.setTrialStrain(strainOf(2 * ft, 0.0, 0.0));
    sent.commitState();
    ByteChannel ch;
    ASSERT_GE(sent.sendSelf(0, ch), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(6003));
    ASSERT_NE(got, nullptr);
    ASSERT_GE(got->recvSelf(0, ch, broker), 0);
    EXPECT_NEAR(got->getInitialTangent()(0, 0), ce, 1e-9);
    const Vector next = strainOf(2.5 * ft, 0.0, 0.0);
    sent.setTrialStrain(next);
    got->setTrialStrain(next);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(got->getStress()(i), sent.getStress()(i)) << i;
}

// A trial given up does not leave its tension variable behind: a trial that cracks, then one below
// the strength from the same committed state, answers the elastic stress, and a commit then keeps no
// cracking.
TEST(ConcreteSCases, AGivenUpTrialLeavesNoCracking) {
    ConcreteS c(1, Ec, nuc, fc, ft, Es);
    ASSERT_EQ(c.setTrialStrain(strainOf(2 * ft, 0.0, 0.0)), 0);
    EXPECT_GT(c.getTrialKappa(), 0.0);
    ASSERT_EQ(c.setTrialStrain(strainOf(1.5, 0.0, 0.0)), 0);
    EXPECT_EQ(c.getTrialKappa(), 0.0);
    EXPECT_NEAR(c.getStress()(0), 1.5, 1e-12);
    c.commitState();
    ASSERT_EQ(c.setTrialStrain(strainOf(2.0, 0.0, 0.0)), 0);
    EXPECT_NEAR(c.getStress()(0), 2.0, 1e-12);
}

namespace {
Vector contact(double gap, double s1, double s2, double lambda) { return vec({gap, s1, s2, lambda}); }
Matrix identityMetric() {
    Matrix g(2, 2);
    g(0, 0) = g(1, 1) = 1.0;
    return g;
}
}  // namespace

// With friction switched off any slip slips keeping 1e-12 of its traction, and lambda = 0 is
// separated; a revert leaves the trial stress in place.
TEST(ContactMaterial3DCases, SwitchOffLambdaZeroAndRevert) {
    ContactMaterial3D m(1, 0.5, 100.0, 0.0, 0.0);
    m.setSurfaceMetric(identityMetric());
    Information off(0.0), on(1.0);
    ASSERT_EQ(m.updateParameter(1, off), 0);
    m.setTrialStrain(contact(0.0, 0.01, 0.0, 10.0));
    EXPECT_TRUE(m.isSlipping());
    EXPECT_NEAR(m.getStress()(1), 1e-12, 1e-15);
    m.setTrialStrain(contact(0.25, 0.01, 0.0, 0.0));
    EXPECT_EQ(m.getStress()(1), 0.0);
    EXPECT_EQ(m.getStress()(3), 0.25);
    ASSERT_EQ(m.updateParameter(1, on), 0);

    ContactMaterial3D r(2, 0.5, 100.0, 0.0, 0.0);
    r.setSurfaceMetric(identityMetric());
    r.setTrialStrain(contact(0.0, 0.01, 0.0, 10.0));
    const Vector trial(r.getStress());
    ASSERT_EQ(r.revertToLastCommit(), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(r.getStress()(i), trial(i)) << i;
    EXPECT_EQ(r.getTensileStrength(), 0.0);
}
