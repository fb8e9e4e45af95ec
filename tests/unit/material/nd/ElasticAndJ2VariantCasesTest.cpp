// The elastic isotropic and J2 families through their dimension variants: the layouts each copy
// gives, commits and reverts, records, parameters, and the return mapping and out-of-plane
// condensation against the closed forms of an isotropic solid (K, G) worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2PlaneStrain.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2PlateFiber.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/section/TagTranscript.h"
#include "recorder/Response.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// K and G of E = 2e5, nu = 0.3
const double E = 2.0e5, nu = 0.3;
const double K = E / (3.0 * (1.0 - 2.0 * nu)), G = E / (2.0 * (1.0 + nu));

struct FlagGuard {
    bool saved = theInitialStateAnalysisFlag;
    ~FlagGuard() { theInitialStateAnalysisFlag = saved; }
};

double deviatorNorm(const Vector &s3d) {  // s = (s11, s22, s33, s12, s23, s31)
    const double p = (s3d(0) + s3d(1) + s3d(2)) / 3.0;
    double n = 0.0;
    for (int i = 0; i < 3; i++)
        n += (s3d(i) - p) * (s3d(i) - p);
    for (int i = 3; i < 6; i++)
        n += 2.0 * s3d(i) * s3d(i);
    return std::sqrt(n);
}

}  // namespace

// Copies for a layout: "3D" as "ThreeDimensional", "AxiSymmetric2D" the axisymmetric variant,
// another letter case null, "TimoshenkoFiber" a beam-fiber wrapper.
TEST(ElasticIsotropicCases, CopiesForALayout) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    struct Case {
        const char *type;
        int classTag;  // 0: null
    } cases[] = {{"3D", 16}, {"ThreeDimensional", 16}, {"AxiSymmetric2D", 13}, {"AxiSymmetric", 13},
                 {"planestrain", 0}, {"PLANESTRAIN", 0}, {"TimoshenkoFiber", 2002}, {"BeamFiber", 15},
                 {"BeamFiber2d", 18}};
    for (const Case &c : cases) {
        std::unique_ptr<NDMaterial> m(proto.getCopy(c.type));
        if (c.classTag == 0)
            EXPECT_EQ(m, nullptr) << c.type;
        else {
            ASSERT_NE(m, nullptr) << c.type;
            EXPECT_EQ(m->getClassTag(), c.classTag) << c.type;
        }
    }
    // the three-dimensional variant's stress labels
    std::unique_ptr<NDMaterial> three(proto.getCopy("3D"));
    TagTranscript out;
    const char *stress[] = {"stress"};
    std::unique_ptr<Response> r(three->setResponse(stress, 1, out));
    ASSERT_NE(r, nullptr);
    EXPECT_NE(out.tags.find("[ResponseType=sigma11] [ResponseType=sigma22] [ResponseType=sigma33] "
                            "[ResponseType=sigma12] [ResponseType=sigma13] [ResponseType=sigma23]"),
              std::string::npos)
        << out.tags;
}

// Increments add; commit and revert keep the committed strain; the axisymmetric variant keeps only
// its trial strain (revert leaves it, revertToStart zeroes it).
TEST(ElasticIsotropicCases, IncrementsCommitsAndReverts) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    std::unique_ptr<NDMaterial> pe(proto.getCopy("PlaneStrain"));
    pe->setTrialStrainIncr(vec({0.001, 0.0, 0.0}));
    pe->setTrialStrainIncr(vec({0.002, 0.001, 0.0}));
    EXPECT_DOUBLE_EQ(pe->getStrain()(0), 0.003);
    EXPECT_DOUBLE_EQ(pe->getStrain()(1), 0.001);
    pe->commitState();
    pe->setTrialStrain(vec({0.5, 0.5, 0.5}));
    pe->revertToLastCommit();
    EXPECT_DOUBLE_EQ(pe->getStrain()(0), 0.003);
    EXPECT_NEAR(pe->getStress()(0), 240.0 * 0.003 + 80.0 * 0.001, 1e-12);

    std::unique_ptr<NDMaterial> ax(proto.getCopy("AxiSymmetric"));
    ax->setTrialStrain(vec({0.001, 0.002, 0.003, 0.004}));
    ax->commitState();
    ax->setTrialStrain(vec({0.01, 0.0, 0.0, 0.0}));
    ax->revertToLastCommit();
    EXPECT_EQ(ax->getStrain()(0), 0.01);
    ax->revertToStart();
    EXPECT_EQ(ax->getStrain()(0), 0.0);
}

// A received plane-strain record sets trial = committed = the sender's committed strain.
TEST(ElasticIsotropicCases, ReceivedPlaneStrainStrains) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    std::unique_ptr<NDMaterial> sent(proto.getCopy("PlaneStrain"));
    sent->setTrialStrain(vec({0.001, 0.002, 0.003}));
    sent->commitState();
    sent->setTrialStrain(vec({0.9, 0.9, 0.9}));  // not carried
    ByteChannel c;
    ASSERT_GE(sent->sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(11));
    ASSERT_NE(got, nullptr);
    ASSERT_GE(got->recvSelf(0, c, broker), 0);
    EXPECT_EQ(got->getStrain()(0), 0.001);
    got->setTrialStrain(vec({0.5, 0.5, 0.5}));
    got->revertToLastCommit();
    EXPECT_EQ(got->getStrain()(2), 0.003);
}

// Parameters: "nu" and "v" are id 2, "G" nothing; an update of v changes the next tangent; the beam
// fiber's sensitivity to E is (eps11, gamma12/(2(1+v)), gamma31/(2(1+v))).
TEST(ElasticIsotropicCases, ParametersAndBeamFiberSensitivity) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    for (const char *name : {"nu", "v"}) {
        Parameter p;
        EXPECT_GE(proto.setParameter(&name, 1, p), 0) << name;
        ASSERT_EQ(p.getNumTargets(), 1);
        EXPECT_EQ(p.getTargetID(0), 2) << name;
    }
    Parameter none;
    const char *g = "G";
    EXPECT_EQ(proto.setParameter(&g, 1, none), -1);
    EXPECT_EQ(none.getNumTargets(), 0);
    std::unique_ptr<NDMaterial> pe(proto.getCopy("PlaneStrain"));
    EXPECT_DOUBLE_EQ(pe->getTangent()(2, 2), 80.0);
    Information v(0.3);
    ASSERT_EQ(pe->updateParameter(2, v), 0);
    EXPECT_DOUBLE_EQ(pe->getTangent()(2, 2), 200.0 / 2.6);

    std::unique_ptr<NDMaterial> bf(proto.getCopy("BeamFiber"));
    bf->setTrialStrain(vec({0.001, 0.002, 0.0}));
    const Vector &zero = bf->getStressSensitivity(1, true);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(zero(i), 0.0);
    bf->activateParameter(1);
    const Vector &ds = bf->getStressSensitivity(1, true);
    EXPECT_DOUBLE_EQ(ds(0), 0.001);
    EXPECT_DOUBLE_EQ(ds(1), 0.0008);
    EXPECT_EQ(ds(2), 0.0);
}

// The general form is a prototype: a response asked of it writes getType's message and gives a
// response of unknown labels; the program goes on.
TEST(ElasticIsotropicCases, GeneralFormAskedForAResponse) {
    ElasticIsotropicMaterial proto(1, 200.0, 0.25, 0.0);
    TagTranscript out;
    const char *stress[] = {"stress"};
    testing::internal::CaptureStderr();
    std::unique_ptr<Response> r(proto.setResponse(stress, 1, out));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ElasticIsotropicMaterial::getType -- subclass responsibility\n"), std::string::npos) << said;
    EXPECT_EQ(out.open, 0);
}

// J2 at zero strain: zero stress and the elastic tangent, normal block K + 4G/3 and K - 2G/3, shear
// G; a volumetric strain does not yield; the plane-stress variant condenses its tangent to
// 4G(K + G/3)/(K + 4G/3) and 2G(K - 2G/3)/(K + 4G/3).
TEST(J2Cases, ElasticTangentsAndVolumetricStrain) {
    J2Plasticity proto(1, 0, K, G, 250.0, 250.0, 0.0, 0.0);
    std::unique_ptr<NDMaterial> pe(proto.getCopy("PlaneStrain")), ps(proto.getCopy("PlaneStress"));
    ASSERT_EQ(pe->setTrialStrain(vec({0.0, 0.0, 0.0})), 0);
    ASSERT_EQ(ps->setTrialStrain(vec({0.0, 0.0, 0.0})), 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(pe->getStress()(i), 0.0);
        EXPECT_EQ(ps->getStress()(i), 0.0);
    }
    const Matrix De(pe->getTangent());
    EXPECT_NEAR(De(0, 0), K + 4.0 * G / 3.0, 1e-9);
    EXPECT_NEAR(De(0, 1), K - 2.0 * G / 3.0, 1e-9);
    EXPECT_NEAR(De(2, 2), G, 1e-9);
    const Matrix &Ds = ps->getTangent();
    EXPECT_NEAR(Ds(0, 0), 4.0 * G * (K + G / 3.0) / (K + 4.0 * G / 3.0), 1e-9);
    EXPECT_NEAR(Ds(0, 1), 2.0 * G * (K - 2.0 * G / 3.0) / (K + 4.0 * G / 3.0), 1e-9);
    EXPECT_NEAR(Ds(2, 2), G, 1e-9);

    std::unique_ptr<NDMaterial> three(proto.getCopy("ThreeDimensional"));
    ASSERT_EQ(three->setTrialStrain(vec({0.01, 0.01, 0.01, 0.0, 0.0, 0.0})), 0);  // 3 K 0.01 = 5000 >> sigma0
    EXPECT_NEAR(three->getStress()(0), 3.0 * K * 0.01, 1e-7);
    EXPECT_NEAR(three->getTangent()(0, 0), K + 4.0 * G / 3.0, 1e-9);  // elastic: no plastic flow
    three->commitState();
    three->setTrialStrain(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(three->getStress()(0), 0.0);  // no plastic strain was committed
}

// Perfect plasticity: the factor 0.99999999 on the multiplier leaves the deviatoric stress
// sqrt(2/3) sigma0 + 1e-8 f from the origin; in SI units (sigma0 2.5e8) it still returns; viscosity
// adds (eta/dt) gamma, more for a smaller dt.
TEST(J2Cases, ReturnMappingPerfectAndViscous) {
    const double s0 = 250.0;
    J2ThreeDimensional m(1, K, G, s0, s0, 0.0, 0.0, 0.0, 0.0);
    const Vector e = vec({0.004, -0.002, -0.002, 0.0, 0.0, 0.0});
    ASSERT_EQ(m.setTrialStrain(e), 0);
    // trial deviator: 2G e (e deviatoric here), f = |s_tr| - sqrt(2/3) s0
    const double strTrial = 2.0 * G * std::sqrt(0.004 * 0.004 + 2 * 0.002 * 0.002);
    const double f = strTrial - std::sqrt(2.0 / 3.0) * s0;
    ASSERT_GT(f, 0.0);
    EXPECT_NEAR(deviatorNorm(m.getStress()), std::sqrt(2.0 / 3.0) * s0 + 1.0e-8 * f, 1e-9);

    const double big = 2.5e8, Es = 2.0e11, Ks = Es / (3.0 * (1 - 2 * nu)), Gs = Es / (2.0 * (1 + nu));
    J2ThreeDimensional si(2, Ks, Gs, big, big, 0.0, 0.0, 0.0, 0.0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(si.setTrialStrain(e), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const double fSI = 2.0 * Gs * std::sqrt(0.004 * 0.004 + 2 * 0.002 * 0.002) - std::sqrt(2.0 / 3.0) * big;
    // within the tolerance 1e-8 sigma0 = 2.5 of the multiplier's residual
    EXPECT_NEAR(deviatorNorm(si.getStress()), std::sqrt(2.0 / 3.0) * big + 1.0e-8 * fSI, 2.5);

    const double savedDt = ops_Dt;
    double over[2];
    const double dts[2] = {0.1, 0.05};
    for (int k = 0; k < 2; k++) {
        ops_Dt = dts[k];
        J2ThreeDimensional visc(3, K, G, s0, s0, 0.0, 0.0, 100.0, 0.0);
        visc.setTrialStrain(e);
        over[k] = deviatorNorm(visc.getStress()) - std::sqrt(2.0 / 3.0) * s0;
        // the multiplier from the returned norm: |s| = |s_tr| - 2G gamma
        const double gamma = (strTrial - deviatorNorm(visc.getStress())) / (2.0 * G);
        EXPECT_NEAR(over[k], 100.0 / dts[k] * gamma, 1e-6 * over[k] + 1e-8 * f);
    }
    ops_Dt = savedDt;
    EXPECT_GT(over[1], over[0]);
}

// More than 25 Newton passes: one message, the 26th iterate kept. A yield stress of 1e-300 gives a
// tolerance 1e-308 that the residual, rounded at about 1e-13 of the trial stress, never meets.
TEST(J2Cases, PassLimitWritesOnce) {
    J2ThreeDimensional m(1, K, G, 1.0e-300, 1.0e-300, 0.0, 0.0, 0.0, 0.0);
    testing::internal::CaptureStderr();
    m.setTrialStrain(vec({0.01, -0.005, -0.005, 0.0, 0.0, 0.0}));
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string msg = "More than 25 iterations in constituive subroutine J2-plasticity \n";
    ASSERT_NE(said.find(msg), std::string::npos) << said;
    EXPECT_EQ(said.find(msg, said.find(msg) + 1), std::string::npos) << said;
    // back to the vanishing yield surface but for the factor 0.99999999: 1e-8 |s_tr|
    EXPECT_NEAR(deviatorNorm(m.getStress()), 1.0e-8 * 2.0 * G * std::sqrt(1.5e-4), 1e-12);
}

// revertToStart under the initial-state switch: the three-dimensional variant keeps its plastic
// strain, the other variants reset theirs.
TEST(J2Cases, RevertToStartAndTheInitialStateSwitch) {
    FlagGuard guard;
    const Vector plastic2 = vec({0.01, -0.004, 0.0});
    const Vector plastic6 = vec({0.01, -0.005, -0.005, 0.0, 0.0, 0.0});
    for (bool on : {false, true}) {
        theInitialStateAnalysisFlag = on;
        J2ThreeDimensional three(1, K, G, 250.0, 250.0, 0.0, 0.0);
        J2PlaneStrain plane(2, K, G, 250.0, 250.0, 0.0, 0.0);
        three.setTrialStrain(plastic6);
        three.commitState();
        plane.setTrialStrain(plastic2);
        plane.commitState();
        three.revertToStart();
        plane.revertToStart();
        three.setTrialStrain(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
        plane.setTrialStrain(vec({0.0, 0.0, 0.0}));
        // a plastic strain left behind shows as a stress at zero strain
        EXPECT_EQ(three.getStress()(0) != 0.0, on) << on;
        EXPECT_EQ(plane.getStress()(0), 0.0) << on;
    }
}

// The layouts of the variants: axisymmetric "AxiSymmetric2D"; increments added by plane stress,
// refused by the plate fiber; a plate-fiber shear strain alone gives only its shear stress; the
// plane-stress revert restores the out-of-plane strain; the plane-strain revert changes nothing.
TEST(J2Cases, VariantLayoutsIncrementsAndReverts) {
    J2Plasticity proto(1, 0, K, G, 250.0, 250.0, 0.0, 0.0);
    std::unique_ptr<NDMaterial> ax(proto.getCopy("AxiSymmetric")), ps(proto.getCopy("PlaneStress")),
        pf(proto.getCopy("PlateFiber")), pe(proto.getCopy("PlaneStrain"));
    EXPECT_STREQ(ax->getType(), "AxiSymmetric2D");
    EXPECT_EQ(ax->setTrialStrainIncr(vec({0.0, 0.0, 0.0, 0.0})), -1);
    EXPECT_EQ(pf->setTrialStrainIncr(vec({0.0, 0.0, 0.0, 0.0, 0.0})), -1);
    ASSERT_EQ(ps->setTrialStrainIncr(vec({0.0005, 0.0, 0.0})), 0);
    ASSERT_EQ(ps->setTrialStrainIncr(vec({0.0005, 0.0, 0.0})), 0);
    EXPECT_DOUBLE_EQ(ps->getStrain()(0), 0.001);

    ASSERT_EQ(pf->setTrialStrain(vec({0.0, 0.0, 0.0, 0.0004, 0.0})), 0);
    const Vector &s = pf->getStress();
    EXPECT_NEAR(s(3), G * 0.0004, 1e-9);
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(s(i), 0.0) << i;

    // plane stress: commit at a uniaxial strain, then a trial, a revert and the same trial again
    auto *planeStress = dynamic_cast<J2PlaneStress *>(ps.get());
    ASSERT_NE(planeStress, nullptr);
    ps->setTrialStrain(vec({0.001, 0.0, 0.0}));
    ps->commitState();
    const Vector committed(ps->getStress());
    ps->setTrialStrain(vec({0.004, 0.001, 0.0}));
    const Vector first(ps->getStress());
    ps->revertToLastCommit();
    ps->setTrialStrain(vec({0.001, 0.0, 0.0}));
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(ps->getStress()(i), committed(i), 1e-9 * 250.0);
    pe->setTrialStrain(vec({0.004, 0.001, 0.0}));
    const Vector once(pe->getStress());
    pe->setTrialStrain(vec({0.008, 0.0, 0.0}));
    pe->revertToLastCommit();
    pe->setTrialStrain(vec({0.004, 0.001, 0.0}));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(pe->getStress()(i), once(i));
}

// Records: the plane-stress record has 20 entries, entry 10 the committed out-of-plane strain; a
// copy of a loaded variant answers its source's stress, tangent and plastic state.
TEST(J2Cases, RecordsAndCopies) {
    J2PlaneStress ps(1, K, G, 250.0, 250.0, 0.0, 1000.0);
    ps.setTrialStrain(vec({0.004, 0.0, 0.0}));
    ps.commitState();
    const double strain33 = ps.getOutOfPlaneStrain();
    ByteChannel c;
    ASSERT_GE(ps.sendSelf(0, c), 0);
    ASSERT_GE(c.bytes.size(), 20u * 8u);
    double entries[20];
    memcpy(entries, c.bytes.data(), sizeof entries);
    EXPECT_EQ(entries[0], 1.0);
    EXPECT_EQ(entries[1], K);
    EXPECT_EQ(entries[10], strain33);
    EXPECT_LT(strain33, 0.0);  // a uniaxial pull contracts the thickness

    J2ThreeDimensional three(2, K, G, 250.0, 250.0, 0.0, 1000.0);
    three.setTrialStrain(vec({0.004, -0.001, -0.001, 0.002, 0.0, 0.0}));
    std::unique_ptr<NDMaterial> copy(three.getCopy());
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(copy->getStress()(i), three.getStress()(i)) << i;
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(copy->getTangent()(i, j), three.getTangent()(i, j)) << i << j;
    }
    three.commitState();
    copy->commitState();
    three.setTrialStrain(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    copy->setTrialStrain(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(copy->getStress()(i), three.getStress()(i)) << i;  // the same plastic strain
}

// Right after construction the plane-stress and plate-fiber variants answer the unreduced tangent of
// the constructor's integrator call; after a trial the condensed one. The initial tangent of the
// plane-stress variant is condensed too (E/(1 - nu^2), not the plane-strain K + 4G/3).
TEST(J2Cases, TangentsBeforeTheFirstTrialAndTheInitialTangent) {
    J2PlaneStress ps(1, K, G, 250.0, 250.0, 0.0, 0.0);
    J2PlateFiber pf(2, K, G, 250.0, 250.0, 0.0, 0.0);
    EXPECT_NEAR(ps.getTangent()(0, 0), K + 4.0 * G / 3.0, 1e-9);
    EXPECT_NEAR(pf.getTangent()(0, 0), K + 4.0 * G / 3.0, 1e-9);
    ps.setTrialStrain(vec({0.0, 0.0, 0.0}));
    EXPECT_NEAR(ps.getTangent()(0, 0), E / (1.0 - nu * nu), 1e-9);
    EXPECT_NEAR(ps.getInitialTangent()(0, 0), E / (1.0 - nu * nu), 1e-9);
    EXPECT_NEAR(ps.getInitialTangent()(0, 1), nu * E / (1.0 - nu * nu), 1e-9);
}

// The out-of-plane iteration at SI magnitudes converges without the pass-limit message; the
// out-of-plane strain is no part of getStrain and a revert takes it back to the committed value.
TEST(J2Cases, OutOfPlaneStrainOfThePlaneStressVariant) {
    const double Es = 2.0e11, Ks = Es / (3.0 * (1 - 2 * nu)), Gs = Es / (2.0 * (1 + nu));
    J2PlaneStress si(1, Ks, Gs, 2.5e8, 2.5e8, 0.0, 0.0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(si.setTrialStrain(vec({0.001, -0.0003, 0.0})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(si.getStrain().Size(), 3);
    EXPECT_NEAR(si.getStress()(0), Es / (1 - nu * nu) * (0.001 - nu * 0.0003), 1e-3);

    J2PlaneStress ps(2, K, G, 250.0, 250.0, 0.0, 1000.0);
    ps.setTrialStrain(vec({0.0005, 0.0, 0.0}));
    ps.commitState();
    const double committed33 = ps.getOutOfPlaneStrain();
    ps.setTrialStrain(vec({0.006, 0.002, 0.001}));
    EXPECT_NE(ps.getOutOfPlaneStrain(), committed33);
    ps.revertToLastCommit();
    EXPECT_EQ(ps.getOutOfPlaneStrain(), committed33);
}

// A variant received into an empty object answers the sender's tangent before any trial (the
// record carries the state it answers with); "BeamFiber" gives the wrapper of a three-dimensional
// copy, another letter case null.
TEST(J2Cases, ReceivedTangentAndTheBeamFiberCopy) {
    J2ThreeDimensional sent(1, K, G, 250.0, 250.0, 0.0, 1000.0);
    sent.setTrialStrain(vec({0.004, -0.001, -0.001, 0.002, 0.0, 0.0}));
    sent.commitState();
    const Matrix k(sent.getTangent());
    ByteChannel c;
    ASSERT_GE(sent.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(3009));
    ASSERT_NE(got, nullptr);
    ASSERT_GE(got->recvSelf(0, c, broker), 0);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(got->getTangent()(i, j), k(i, j)) << i << j;

    J2Plasticity proto(2, 0, K, G, 250.0, 250.0, 0.0, 0.0);
    std::unique_ptr<NDMaterial> bf(proto.getCopy("BeamFiber"));
    ASSERT_NE(bf, nullptr);
    EXPECT_EQ(bf->getClassTag(), 2002);
    EXPECT_EQ(proto.getCopy("beamfiber"), nullptr);
    EXPECT_EQ(proto.getCopy("planestrain"), nullptr);
}
