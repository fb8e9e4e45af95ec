#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/MaterialRoutineRecord.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"
#include "material/uniaxial/WrapperUniaxialMaterial.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

TEST(ElasticMultiLinear, SegmentsAndExtension) {
    double e[] = {0.0, 0.01, 0.02}, s[] = {0.0, 1.0, 1.5};
    ElasticMultiLinear m(1, Vector(e, 3), Vector(s, 3));
    EXPECT_DOUBLE_EQ(m.getInitialTangent(), 100.0);
    struct { double eps, stress, tangent; } cases[] = {
        {0.015, 1.25, 50.0}, {0.03, 2.0, 50.0}, {-0.01, -1.0, 100.0}, {0.005, 0.5, 100.0}};
    for (auto &c : cases) {
        m.setTrialStrain(c.eps);
        EXPECT_NEAR(m.getStress(), c.stress, 1e-12) << c.eps;
        EXPECT_NEAR(m.getTangent(), c.tangent, 1e-9) << c.eps;
    }
    // a point reached from below starts the upper segment, from above it ends the lower one
    m.setTrialStrain(0.0);
    m.setTrialStrain(0.01);
    EXPECT_NEAR(m.getTangent(), 50.0, 1e-9);
    m.setTrialStrain(0.03);
    m.setTrialStrain(0.01);
    EXPECT_NEAR(m.getTangent(), 50.0, 1e-9);
    EXPECT_NEAR(m.getStress(), 1.0, 1e-12);
}

// Hardening routine: tangent E, yield at sigY, plastic tangent E H / (E + H).
TEST(SluvanHardening, YieldAndHardening) {
    SluvanHardeningMaterial perfect(1, 200.0, 10.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(perfect.getInitialTangent(), 200.0);
    perfect.setTrialStrain(0.1);
    EXPECT_NEAR(perfect.getStress(), 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(perfect.getTangent(), 0.0);

    SluvanHardeningMaterial iso(1, 200.0, 10.0, 20.0, 0.0);
    iso.setTrialStrain(0.1);
    EXPECT_NEAR(iso.getTangent(), 200.0 * 20.0 / 220.0, 1e-12);
    double sigma = iso.getStress();
    EXPECT_NEAR(sigma, 10.0 + (200.0 * 0.1 - 10.0) * 20.0 / 220.0, 1e-12);
    iso.setTrialStrain(0.1);  // repeated trials start from the same committed history
    EXPECT_DOUBLE_EQ(iso.getStress(), sigma);

    iso.commitState();
    iso.setTrialStrain(0.0);  // elastic unloading from the committed plastic strain
    EXPECT_DOUBLE_EQ(iso.getTangent(), 200.0);
    EXPECT_NEAR(iso.getStress(), sigma - 200.0 * 0.1, 1e-12);
    Mat copy(iso.getCopy());  // the copy carries the committed history
    copy->setTrialStrain(0.0);
    EXPECT_NEAR(copy->getStress(), sigma - 200.0 * 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(copy->getDampingTangent(), 0.0);

    iso.revertToStart();
    iso.setTrialStrain(0.01);
    EXPECT_NEAR(iso.getStress(), 2.0, 1e-12);
}

TEST(PlasticDamage, ElasticTensionSofteningAndState) {
    // Ec Gf Gc ft fcy fc ktcr relax
    PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0);
    EXPECT_DOUBLE_EQ(m.getInitialTangent(), 30000.0);
    m.setTrialStrain(5.0e-5);  // below ft/Ec
    EXPECT_NEAR(m.getStress(), 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(m.getTangent(), 30000.0);

    // past the tensile strength the stress falls below ft and keeps falling with more strain
    ASSERT_EQ(m.setTrialStrain(2.0e-4), 0);
    double s1 = m.getStress();
    EXPECT_LT(s1, 3.0);
    EXPECT_GT(s1, 0.0);
    m.commitState();
    ASSERT_EQ(m.setTrialStrain(4.0e-4), 0);
    double s2 = m.getStress();
    EXPECT_LT(s2, s1);
    EXPECT_LT(m.getTangent(), 0.0);  // softening branch
    m.revertToLastCommit();
    EXPECT_DOUBLE_EQ(m.getStress(), s1);

    // elastic compression is undamaged by the tensile crack (separate damage variables)
    m.setTrialStrain(-1.0e-4);
    EXPECT_LT(m.getStress(), 0.0);

    // a copy taken here carries the committed state
    Mat copy(m.getCopy());
    EXPECT_DOUBLE_EQ(copy->getStress(), s1);
    copy->setTrialStrain(4.0e-4);
    EXPECT_NEAR(copy->getStress(), s2, 1e-12);

    m.revertToStart();
    m.setTrialStrain(5.0e-5);
    EXPECT_NEAR(m.getStress(), 1.5, 1e-12);
}

// The tangent is the derivative of the stress of one trial from the committed state, on every
// branch (elastic, tensile return, compressive return) and with or without viscous averaging.
TEST(PlasticDamage, TangentIsTheDerivativeOfTheStress) {
    for (double relax : {0.0, 0.5}) {
        PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, relax);
        double path[] = {5e-5, 1.2e-4, 2.0e-4, 3.0e-4, 1.0e-4, -3.0e-4, -8.0e-4, -1.2e-3, -2.0e-3};
        for (double eps : path) {
            ASSERT_EQ(m.setTrialStrain(eps), 0);
            double s = m.getStress(), t = m.getTangent();
            const double h = 1e-10 * (eps < 0 ? -1 : 1);
            m.setTrialStrain(eps + h);
            double numeric = (m.getStress() - s) / h;
            EXPECT_NEAR(t, numeric, 1e-3 * std::fabs(numeric) + 1e-2) << "relax " << relax << " eps " << eps;
            m.setTrialStrain(eps);
            m.commitState();
        }
    }
}

TEST(PlasticDamage, CompressionYieldsAtFcy) {
    PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0);
    m.setTrialStrain(-20.0 / 30000.0 * 0.5);
    EXPECT_NEAR(m.getStress(), -10.0, 1e-9);
    // past fcy the strength first hardens towards fc: stress beyond -20, not beyond -30
    for (double eps = -8.0e-4; eps >= -2.0e-3; eps -= 2.0e-4) {
        ASSERT_EQ(m.setTrialStrain(eps), 0);
        m.commitState();
    }
    EXPECT_LT(m.getStress(), -20.0);
    EXPECT_GT(m.getStress(), -30.0 - 1e-9);
    EXPECT_TRUE(PlasticDamageMaterial::validCompressionParameters(-20.0, -30.0));
    EXPECT_FALSE(PlasticDamageMaterial::validCompressionParameters(-30.0, -20.0));
    EXPECT_FALSE(PlasticDamageMaterial::validCompressionParameters(-20.0, -20.0));
}

namespace {

// Elastic-perfectly-plastic routine with one history value (plastic strain), params E, fy.
void eppRoutine(MaterialRoutineRecord *rec, ModelStateRecord *, double *strain, double *tangent, double *stress,
                int *request, int *flag) {
    const double E = rec->params[0], fy = rec->params[1];
    switch (*request) {
    case ROUTINE_TRIAL: {
        double s = E * (*strain - rec->committedState[0]);
        rec->trialState[0] = rec->committedState[0];
        *tangent = E;
        if (std::fabs(s) > fy) {
            double sign = s > 0 ? 1.0 : -1.0;
            rec->trialState[0] += (std::fabs(s) - fy) / E * sign;
            s = sign * fy;
            *tangent = 0.0;
        }
        *stress = s;
        break;
    }
    case ROUTINE_COMMIT: rec->committedState[0] = rec->trialState[0]; break;
    case ROUTINE_REVERT: rec->trialState[0] = rec->committedState[0]; break;
    case ROUTINE_REVERT_TO_START: rec->trialState[0] = rec->committedState[0] = 0.0; break;
    default: *flag = -1;
    }
}

MaterialRoutineRecord *eppRecord(int tag) {
    auto *rec = new MaterialRoutineRecord();
    rec->tag = tag;
    rec->paramCount = 2;
    rec->stateCount = 1;
    allocateRoutineArrays(*rec);
    rec->params[0] = 1000.0;
    rec->params[1] = 2.0;
    rec->routine = eppRoutine;
    return rec;
}

}  // namespace

TEST(WrapperUniaxial, CompiledRoutineDrivesTheState) {
    WrapperUniaxialMaterial m("epp", eppRecord(5));
    EXPECT_EQ(m.getTag(), 5);
    EXPECT_DOUBLE_EQ(m.getInitialTangent(), 1000.0);
    EXPECT_DOUBLE_EQ(m.getTangent(), 1000.0);
    m.setTrialStrain(0.003);
    EXPECT_DOUBLE_EQ(m.getStress(), 2.0);
    EXPECT_EQ(m.commitState(), 0);
    m.setTrialStrain(0.0);
    EXPECT_NEAR(m.getStress(), -1.0, 1e-12);

    Mat copy(m.getCopy());  // own history, copied
    copy->setTrialStrain(0.0);
    EXPECT_NEAR(copy->getStress(), -1.0, 1e-12);
    m.revertToStart();
    m.setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(m.getStress(), 1.0);
    copy->setTrialStrain(0.001);
    EXPECT_DOUBLE_EQ(copy->getStress(), 0.0);
}

TEST(WrapperUniaxial, EmptyRecordCopies) {
    MaterialRoutineRecord rec{};
    allocateRoutineArrays(rec);
    EXPECT_EQ(rec.params, nullptr);
    EXPECT_EQ(rec.committedState, nullptr);
    EXPECT_EQ(rec.trialState, nullptr);
    MaterialRoutineRecord *copy = copyRoutineRecord(rec);
    EXPECT_EQ(copy->params, nullptr);
    deleteRoutineRecord(copy);
}

// Cycles through tension cracking and compression crushing: every step is accepted and the
// stress stays finite; without viscous averaging it stays within the tensile strength and the
// compressive strength fc.
TEST(PlasticDamage, CyclicHistoryStaysBounded) {
    for (double relax : {0.0, 0.3}) {
        PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, relax);
        for (int cycle = 0; cycle < 4; cycle++) {
            for (int i = 0; i <= 200; i++) {
                double eps = -3.0e-3 * std::sin(M_PI * i / 100.0) + 2.0e-4;
                ASSERT_EQ(m.setTrialStrain(eps), 0) << "relax " << relax << " cycle " << cycle << " step " << i;
                double s = m.getStress();
                ASSERT_TRUE(std::isfinite(s) && std::isfinite(m.getTangent()));
                if (relax == 0.0) {
                    EXPECT_LE(s, 3.0 + 1e-9);
                    EXPECT_GE(s, -30.0 - 1e-9);
                }
                m.commitState();
            }
        }
    }
}

TEST(ElasticMultiLinearBadInput, MismatchedOrTooFewPointsStayInBounds) {
    double e[] = {0.0, 0.01, 0.02}, s[] = {0.0, 1.0};
    ElasticMultiLinear shorter(1, Vector(e, 3), Vector(s, 2));  // uses the two complete points
    shorter.setTrialStrain(0.03);
    EXPECT_NEAR(shorter.getStress(), 3.0, 1e-12);
    ElasticMultiLinear single(2, Vector(e, 1), Vector(s, 1));
    single.setTrialStrain(0.01);
    EXPECT_DOUBLE_EQ(single.getStress(), 0.0);
}

// A state update that cannot be completed (here: a positive compressive yield stress, which the
// command refuses) fails the trial instead of ending the program, and leaves the state as it was.
TEST(PlasticDamageBadInput, FailedUpdateRefusesTheTrial) {
    PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, 20.0, 30.0, 0.9, 0.0);
    EXPECT_EQ(m.setTrialStrain(-1e-4), -1);
    EXPECT_EQ(m.setTrialStrain(-1e-4), -1);  // not taken as the current strain
    EXPECT_DOUBLE_EQ(m.getStrain(), 0.0);
    EXPECT_DOUBLE_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.commitState(), 0);  // commits the unchanged virgin state
    EXPECT_DOUBLE_EQ(m.getStress(), 0.0);
}
