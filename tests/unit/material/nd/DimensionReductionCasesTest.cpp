// The plane-stress, plane-strain, plate-fiber and beam-fiber reductions of a three-dimensional law
// and the plate-fiber wrappers of a rebar and a plane-stress law: condensed stresses, strains and
// tangents against the isotropic closed forms, the passes of the condensation, copies, reverts and
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/PlaneStrainMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "material/nd/PlateFromPlaneStressMaterial.h"
#include "material/nd/PlateRebarMaterial.h"
#include "material/section/TagTranscript.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

const double E = 200.0, nu = 0.25, G = E / (2.0 * (1.0 + nu)), d = E / (1.0 - nu * nu);

// An isotropic three-dimensional law that counts its trial strains; it may refuse them, or hold
// sigma33 at a value no strain changes (its tangent still says otherwise), so that no condensation
// of sigma33 converges. Copies share the counter.
class CountingLaw : public NDMaterial {
  public:
    enum Mode { Plain, Refuses, Stubborn };
    CountingLaw(Mode m, int *counter) : NDMaterial(9, 9999), mode(m), count(counter), e(6), s(6), D(6, 6) {
        const double lam = E * nu / ((1 + nu) * (1 - 2 * nu));
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                D(i, j) = lam + (i == j ? 2 * G : 0.0);
        for (int i = 3; i < 6; i++)
            D(i, i) = G;
    }
    int setTrialStrain(const Vector &strain) override {
        (*count)++;
        if (mode == Refuses)
            return -1;
        e = strain;
        s.addMatrixVector(0.0, D, e, 1.0);
        if (mode == Stubborn)
            s(2) = 5.0;
        return 0;
    }
    const Vector &getStress() override { return s; }
    const Vector &getStrain() override { return e; }
    const Matrix &getTangent() override { return D; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    NDMaterial *getCopy() override { return new CountingLaw(mode, count); }
    NDMaterial *getCopy(const char *) override { return getCopy(); }
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    Mode mode;
    int *count;
    Vector e, s;
    Matrix D;
};

}  // namespace

// Plane stress of an isotropic law: d (e0 + nu e1, nu e0 + e1, (1 - nu)/2 e2), eps33 = -nu/(1 - nu)
// (e0 + e1), in two evaluations; a zero strain on a fresh material makes one and leaves the
// out-of-plane strains at 0.
TEST(ReductionCases, PlaneStressOfAnIsotropicLaw) {
    int count = 0;
    CountingLaw law(CountingLaw::Plain, &count);
    PlaneStressMaterial ps(1, law);
    count = 0;
    ASSERT_EQ(ps.setTrialStrain(vec({0.0, 0.0, 0.0})), 0);
    EXPECT_EQ(count, 1);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(ps.getCondensedStrain(i), 0.0);
    const Vector e = vec({0.001, 0.0004, 0.002});
    count = 0;
    ASSERT_EQ(ps.setTrialStrain(e), 0);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(ps.getStress()(0), d * (e(0) + nu * e(1)), 1e-12);
    EXPECT_NEAR(ps.getStress()(1), d * (nu * e(0) + e(1)), 1e-12);
    EXPECT_NEAR(ps.getStress()(2), d * (1 - nu) / 2 * e(2), 1e-12);
    EXPECT_NEAR(ps.getCondensedStrain(0), -nu / (1 - nu) * (e(0) + e(1)), 1e-14);
    const Matrix &k = ps.getTangent();
    EXPECT_NEAR(k(0, 0), d, 1e-9);
    EXPECT_NEAR(k(0, 1), nu * d, 1e-9);
    EXPECT_NEAR(k(2, 2), d * (1 - nu) / 2, 1e-9);
    EXPECT_NEAR(k(0, 2), 0.0, 1e-12);

    // copies carry the out-of-plane strains, not the in-plane ones; revertToStart zeroes getStrain
    ps.commitState();
    std::unique_ptr<NDMaterial> c(ps.getCopy("anything"));
    auto *copy = dynamic_cast<PlaneStressMaterial *>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCondensedStrain(0), ps.getCondensedStrain(0));
    EXPECT_EQ(copy->getStrain()(0), 0.0);
    ps.revertToStart();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(ps.getStrain()(i), 0.0);
}

// The initial tangent of a reduction is the condensation of the wrapped law's initial tangent, not
// its current one: a yielded J2 law condensed to plane stress answers d, nu d, (1 - nu)/2 d.
TEST(ReductionCases, InitialTangentOfAYieldedLaw) {
    const double K = E / (3 * (1 - 2 * nu));
    J2Plasticity proto(1, 0, K, G, 0.1, 0.1, 0.0, 0.0);
    PlaneStressMaterial ps(1, proto);
    PlateFiberMaterial pf(2, proto);
    ASSERT_EQ(ps.setTrialStrain(vec({0.01, 0.0, 0.0})), 0);
    ASSERT_EQ(pf.setTrialStrain(vec({0.01, 0.0, 0.0, 0.0, 0.0})), 0);
    EXPECT_LT(ps.getTangent()(0, 0), 0.5 * d);  // yielded
    testing::internal::CaptureStderr();
    const Matrix k0(ps.getInitialTangent());
    const Matrix p0(pf.getInitialTangent());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NEAR(k0(0, 0), d, 1e-9);
    EXPECT_NEAR(k0(0, 1), nu * d, 1e-9);
    EXPECT_NEAR(p0(0, 0), d, 1e-9);
    EXPECT_NEAR(p0(3, 3), G, 1e-9);
}

// A wrapped law that refuses the strain: the message with its six strains and -1. A law whose
// sigma33 cannot vanish: the plate fiber stops after 10 evaluations and fails with its message.
TEST(ReductionCases, RefusedStrainsAndAnIterationThatCannotConverge) {
    int count = 0;
    CountingLaw refuses(CountingLaw::Refuses, &count);
    PlaneStressMaterial ps(1, refuses);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ps.setTrialStrain(vec({0.001, 0.002, 0.003})), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("PlaneStressMaterial::setTrialStrain() - setTrialStrain in material failed with strain "
                        "0.001 0.002 0 0.003 0 0"),
              std::string::npos)
        << said;

    CountingLaw stubborn(CountingLaw::Stubborn, &count);
    PlateFiberMaterial pf(2, stubborn);
    count = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(pf.setTrialStrain(vec({0.001, 0.0, 0.0, 0.0, 0.0})), -1);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count, 10);
    EXPECT_NE(said.find("PlateFiberMaterial::setTrialStrain - the condensed stresses did not vanish after 10 passes"),
              std::string::npos)
        << said;
}

// The broker makes the wrapped law of a received reduction from its class tag; a class it does not
// know fails with the message.
TEST(ReductionCases, ReceivedReductionsAndAnUnknownWrappedClass) {
    ElasticIsotropicMaterial law(3, E, nu, 0.0);
    PlaneStressMaterial sent(1, law);
    sent.setTrialStrain(vec({0.001, 0.0004, 0.002}));
    sent.commitState();
    ByteChannel c;
    ASSERT_GE(sent.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(2000));
    ASSERT_NE(got, nullptr);
    ASSERT_GE(got->recvSelf(0, c, broker), 0);
    ASSERT_EQ(got->setTrialStrain(vec({0.001, 0.0004, 0.002})), 0);
    EXPECT_NEAR(got->getStress()(0), d * (0.001 + nu * 0.0004), 1e-12);

    // the record with the wrapped class tag changed to one the broker does not know
    ByteChannel forged;
    forged.bytes = c.bytes;
    const int unknown = 4242;
    memcpy(&forged.bytes[4], &unknown, 4);
    std::unique_ptr<NDMaterial> empty(broker.getNewNDMaterial(2000));
    testing::internal::CaptureStderr();
    EXPECT_LT(empty->recvSelf(0, forged, broker), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("failed to get a material of type: 4242"), std::string::npos) << said;
}

// Plane strain: E/((1 + nu)(1 - 2nu)) [[1 - nu, nu, 0], [nu, 1 - nu, 0], [0, 0, (1 - 2nu)/2]]; a law
// without a three-dimensional copy is wrapped through its getCopy(); any type gives the copy; the
// initial and current tangents are one matrix.
TEST(ReductionCases, PlaneStrainExtraction) {
    ElasticIsotropicMaterial law(3, E, nu, 0.0);
    PlaneStrainMaterial pe(1, law);
    const Vector e = vec({0.001, 0.0004, 0.002});
    ASSERT_EQ(pe.setTrialStrain(e), 0);
    const double c = E / ((1 + nu) * (1 - 2 * nu));
    EXPECT_NEAR(pe.getTangent()(0, 0), c * (1 - nu), 1e-9);
    EXPECT_NEAR(pe.getTangent()(0, 1), c * nu, 1e-9);
    EXPECT_NEAR(pe.getTangent()(2, 2), c * (1 - 2 * nu) / 2, 1e-9);
    EXPECT_NEAR(pe.getStress()(1), c * (nu * e(0) + (1 - nu) * e(1)), 1e-12);
    const Matrix &k0 = pe.getInitialTangent();
    const Matrix &k = pe.getTangent();
    EXPECT_EQ(&k0, &k);
    std::unique_ptr<NDMaterial> any(pe.getCopy("PlaneStress"));
    EXPECT_EQ(any->getClassTag(), 2003);

    int count = 0;
    CountingLaw only(CountingLaw::Plain, &count);  // answers every type with itself
    PlaneStrainMaterial wrapped(2, only);
    ASSERT_EQ(wrapped.setTrialStrain(e), 0);
    EXPECT_NEAR(wrapped.getStress()(0), c * ((1 - nu) * e(0) + nu * e(1)), 1e-12);
}

// Plate fiber of an isotropic law: the in-plane block d [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]],
// transverse shears G, eps33 = -nu/(1 - nu)(e0 + e1); revertToStart keeps getStrain and zeroes eps33;
// its class name.
TEST(ReductionCases, PlateFiberOfAnIsotropicLaw) {
    ElasticIsotropicMaterial law(3, E, nu, 0.0);
    PlateFiberMaterial pf(1, law);
    const Vector e = vec({0.001, 0.0004, 0.002, 0.0003, 0.0001});
    ASSERT_EQ(pf.setTrialStrain(e), 0);
    const Matrix &k = pf.getTangent();
    EXPECT_NEAR(k(0, 0), d, 1e-9);
    EXPECT_NEAR(k(0, 1), nu * d, 1e-9);
    EXPECT_NEAR(k(2, 2), d * (1 - nu) / 2, 1e-9);
    EXPECT_NEAR(k(3, 3), G, 1e-9);
    EXPECT_NEAR(k(4, 4), G, 1e-9);
    EXPECT_NEAR(pf.getCondensedStrain(0), -nu / (1 - nu) * (e(0) + e(1)), 1e-14);
    pf.revertToStart();
    EXPECT_EQ(pf.getCondensedStrain(0), 0.0);
    EXPECT_EQ(pf.getStrain()(0), 0.001);
    EXPECT_STREQ(pf.classTypeName(), "PlateFiberMAterial");
}

// Beam fiber of an isotropic law: diag(E, G, G) and eps22 = eps33 = -nu eps11; "BeamFiber" gives a
// copy and "TimoshenkoFiber" asked of the reduction null; the initial tangent condenses the initial one.
TEST(ReductionCases, BeamFiberOfAnIsotropicLaw) {
    ElasticIsotropicMaterial law(3, E, nu, 0.0);
    BeamFiberMaterial bf(1, law);
    ASSERT_EQ(bf.setTrialStrain(vec({0.001, 0.0, 0.0})), 0);
    const Matrix &k = bf.getTangent();
    EXPECT_NEAR(k(0, 0), E, 1e-9);
    EXPECT_NEAR(k(1, 1), G, 1e-9);
    EXPECT_NEAR(k(2, 2), G, 1e-9);
    EXPECT_NEAR(k(0, 1), 0.0, 1e-12);
    EXPECT_NEAR(bf.getCondensedStrain(0), -nu * 0.001, 1e-15);
    EXPECT_NEAR(bf.getCondensedStrain(1), -nu * 0.001, 1e-15);
    std::unique_ptr<NDMaterial> copy(bf.getCopy("BeamFiber"));
    EXPECT_NE(copy, nullptr);
    EXPECT_EQ(bf.getCopy("TimoshenkoFiber"), nullptr);

    const double K = E / (3 * (1 - 2 * nu));
    J2Plasticity steel(2, 0, K, G, 0.1, 0.1, 0.0, 0.0);
    BeamFiberMaterial yielded(2, steel);
    ASSERT_EQ(yielded.setTrialStrain(vec({0.01, 0.0, 0.0})), 0);
    EXPECT_LT(yielded.getTangent()(0, 0), 0.5 * E);
    EXPECT_NEAR(yielded.getInitialTangent()(0, 0), E, 1e-9);
}

// The rebar along the 1-axis: its strain is strain0, its stress (sig, 0, 0, 0, 0), its only tangent
// entry E; both wrappers copy themselves for "PlateFiber"; a received rebar has the sender's
// direction (the 30-degree stress components agree bit for bit).
TEST(PlateWrapperCases, RebarAlongTheAxisCopiesAndRecord) {
    ElasticMaterial bar(1, 29000.0);
    PlateRebarMaterial r(2, bar, 0.0);
    ASSERT_EQ(r.setTrialStrain(vec({0.001, 0.002, 0.003, 0.004, 0.005})), 0);
    const Vector &s = r.getStress();
    EXPECT_DOUBLE_EQ(s(0), 29.0);
    for (int i = 1; i < 5; i++)
        EXPECT_EQ(s(i), 0.0) << i;
    const Matrix &D = r.getTangent();
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++)
            EXPECT_EQ(D(i, j), i == 0 && j == 0 ? 29000.0 : 0.0) << i << j;

    ElasticIsotropicMaterial concrete(3, 30000.0, 0.2, 0.0);
    PlateFromPlaneStressMaterial p(4, concrete, 12500.0);
    std::unique_ptr<NDMaterial> pc(p.getCopy("PlateFiber"));
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->getClassTag(), 6002);

    PlateRebarMaterial sent(5, bar, 30.0);
    ByteChannel c;
    ASSERT_GE(sent.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(6001));
    ASSERT_NE(got, nullptr);
    ASSERT_GE(got->recvSelf(0, c, broker), 0);
    const Vector e = vec({0.001, 0.0004, 0.002, 0.0, 0.0});
    sent.setTrialStrain(e);
    const Vector expected(sent.getStress());
    got->setTrialStrain(e);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(got->getStress()(i), expected(i)) << i;
}
