// Round-trip cases of the reinforcing bar, the multi-dimensional wrappers and laws, and the
// isolator and torsion-carrying fiber sections.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/PlaneStrainMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "material/nd/PlateFromPlaneStressMaterial.h"
#include "material/nd/PlateRebarMaterial.h"
#include "material/nd/QuarnMaterial01.h"
#include "material/nd/QuarnMaterial02.h"
#include "material/nd/QuarnMaterial03.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/Isolator2spring.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/nd/user/PlaneStressUserMaterial.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/Steel02.h"

namespace {

// past yield into hardening both ways, with reversals inside the loop so that the bar's curve
// memory holds several half cycles
const std::vector<double> barCycle = {0.001, 0.02, 0.01, -0.01, -0.02, 0.0, 0.01, 0.005, 0.012};

ReinforcingSteel *gaBuckledBar() {
    // -GABuck, isotropic hardening and Coffin-Manson fatigue: damage and the backbone's T move
    return new ReinforcingSteel(70, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 1, 6.0, 1.0, 0.4, 0.5, 0.26, 0.506, 0.389,
                                1.0 / 3.0, 18.0, 4.0, 4.3, 0.01);
}

// a strain path of n components past first yield of the steel laws below and back
std::vector<std::vector<double>> path(int n, double scale = 1.0) {
    const double shape[6] = {1.0, -0.4, 0.7, 0.3, -0.5, 0.2};
    std::vector<std::vector<double>> out;
    for (double a : {0.0008, 0.004, 0.001, -0.003, -0.006, 0.002}) {
        std::vector<double> e(n);
        for (int i = 0; i < n; i++)
            e[i] = scale * a * shape[i];
        out.push_back(e);
    }
    return out;
}
std::vector<double> beyond(int n, double scale = 1.0) {
    std::vector<double> e = path(n, scale)[4];
    for (double &x : e)
        x *= 1.5;
    return e;
}

// a hardening J2 steel in three dimensions, the law the reductions wrap
J2ThreeDimensional *j2Steel(int tag) {
    return new J2ThreeDimensional(tag, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
}
template <class Wrapper>
NDMaterial *elasticReduction(int tag) {
    ElasticIsotropicThreeDimensional law(tag + 100, 30000.0, 0.2, 2.4e-9);
    return new Wrapper(tag, law);
}
template <class Wrapper>
NDMaterial *reduced(int tag) {
    std::unique_ptr<NDMaterial> law(j2Steel(tag + 100));
    return new Wrapper(tag, *law);
}
NDMaterial *rebarLayer() {
    std::unique_ptr<UniaxialMaterial> bar(
        new Steel02(180, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0, 5.0));
    return new PlateRebarMaterial(80, *bar, 30.0);
}
// a plate from a plane-stress reduction of the J2 steel: two wrappers deep
NDMaterial *plateFromPlaneStress() {
    std::unique_ptr<NDMaterial> planeStress(reduced<PlaneStressMaterial>(181));
    return new PlateFromPlaneStressMaterial(81, *planeStress, 76923.0);
}

// plane-stress concrete: compression, unloading, cracking in tension and back into compression
const std::vector<std::vector<double>> concretePath = {{-0.0005, -0.0002, 0.0001}, {-0.002, -0.0008, 0.0003},
                                                       {-0.0008, -0.0003, 0.0001}, {0.0002, 0.0001, 0.00005},
                                                       {0.0005, 0.0001, 0.0002},   {-0.001, -0.0003, 0.0}};
const std::vector<double> concreteNext = {-0.0025, -0.001, 0.0004};

// smeared-crack properties: fc, ft, fcu, eps0, epscu, etu, beta
const double crackProps[7] = {30.0, 3.0, 6.0, 0.002, 0.006, 0.002, 0.5};

// a contact that sticks, slides one way and back: (gap, slip increment(s), pressure)
const std::vector<std::vector<double>> contactPath2d = {
    {0.0, 0.001, 10.0}, {0.0, 0.02, 10.0}, {0.0, -0.004, 6.0}, {0.0, -0.03, 8.0}, {0.0, 0.002, 9.0}};
const std::vector<std::vector<double>> contactPath3d = {{0.0, 0.001, 0.0005, 10.0},
                                                        {0.0, 0.02, -0.01, 10.0},
                                                        {0.0, -0.004, 0.002, 6.0},
                                                        {0.0, -0.03, 0.01, 8.0},
                                                        {0.0, 0.002, 0.003, 9.0}};
ContactMaterial3D *contact3d() {
    auto *m = new ContactMaterial3D(96, 0.5, 1000.0, 2.0, 10.0);
    Matrix g(2, 2);
    g(0, 0) = 1.0;
    g(1, 1) = 1.5;
    g(0, 1) = g(1, 0) = 0.2;
    m->setSurfaceMetric(g);
    return m;
}

// a concrete column with two bars off both axes, and a torsional stiffness
SectionForceDeformation *torsionColumn(int tag) {
    Concrete02 concrete(182, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0);
    Steel02 steel(183, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
    Vector a(2), b(2), c(2), d(2);
    a(0) = -100.0, a(1) = -50.0, b(0) = 100.0, b(1) = 50.0, c(0) = -120.0, c(1) = 60.0, d(0) = 120.0, d(1) = -60.0;
    UniaxialFiber3d f[4] = {{1, concrete, 300.0, a}, {2, concrete, 300.0, b}, {3, steel, 10.0, c}, {4, steel, 10.0, d}};
    Fiber *fibers[4] = {&f[0], &f[1], &f[2], &f[3]};
    return new FiberSectionGJ(tag, 4, fibers, 2.5e9);
}
// axial strain, two curvatures and the rate of twist: cracking, crushing, yield of the bars
const std::vector<std::vector<double>> columnPath = {{-0.0003, 1.0e-6, -0.5e-6, 1e-5},
                                                     {-0.001, 1.2e-5, -0.6e-5, 2e-5},
                                                     {-0.0002, 0.3e-5, 0.2e-5, -1e-5},
                                                     {0.0005, -1.0e-5, 0.8e-5, 0.0},
                                                     {-0.0015, -2.0e-5, 1.0e-5, 3e-5}};
const std::vector<double> columnNext = {-0.002, 2.5e-5, -1.5e-5, 2e-5};

// an isolator with an axial load: shear past yield both ways
Isolator2spring *isolator(int tag) { return new Isolator2spring(tag, 1e-10, 10.0, 1.0, 1.0, 1000.0, 1.0, 100.0, 20.0); }
const std::vector<std::vector<double>> isolatorPath = {
    {0.05, -0.02, 0.0}, {0.5, -0.021, 0.001}, {0.1, -0.02, 0.0}, {-0.4, -0.02, -0.001}, {-0.8, -0.022, 0.0}};
const std::vector<double> isolatorNext = {0.6, -0.021, 0.0};

template <class T>
MovableObject *made(T *object) {
    return static_cast<MovableObject *>(object);
}

RoundTripEntry entries[] = {
    RoundTripEntry(sectionCase(
        11, "FiberSectionGJ", [] { return torsionColumn(97); }, columnPath, columnNext)),
    RoundTripEntry(sectionCase(
        18, "Isolator2spring", [] { return isolator(98); }, isolatorPath, isolatorNext)),
    RoundTripEntry(ndCase(
        6003, "ConcreteS", [] { return new ConcreteS(90, 30000.0, 0.2, 30.0, 3.0, 3000.0); }, concretePath,
        concreteNext)),
    RoundTripEntry(ndCase(
        6004, "PlaneStressUserMaterial", [] { return new PlaneStressUserMaterial(91, 40, 7, crackProps); },
        concretePath, concreteNext)),
    RoundTripEntry(ndCase(
        1001, "QuarnMaterial01", [] { return new QuarnMaterial01(92, 30000.0, 0.2, 2.4e-9); }, path(6), beyond(6))),
    RoundTripEntry(ndCase(
        1002, "QuarnMaterial02", [] { return new QuarnMaterial02(93, 20000.0, 10000.0, 0.5, 0.5, 2.0, 1.0, 0.5); },
        path(6), beyond(6))),
    RoundTripEntry(ndCase(
        1003, "QuarnMaterial03", [] { return new QuarnMaterial03(94, 166667.0, 76923.0, 250.0, 1500.0); }, path(6),
        beyond(6))),
    RoundTripEntry(ndCase(14001, "ContactMaterial2D", [] { return new ContactMaterial2D(95, 0.5, 1000.0, 2.0, 10.0); },
                          contactPath2d, {0.0, 0.005, 8.0})),
    RoundTripEntry(
        ndCase(14002, "ContactMaterial3D", [] { return contact3d(); }, contactPath3d, {0.0, 0.005, -0.002, 8.0})),
    RoundTripEntry(ndCase(
        2000, "PlaneStressMaterial", [] { return reduced<PlaneStressMaterial>(72); }, path(3), beyond(3))),
    RoundTripEntry(ndCase(
        2001, "PlateFiberMaterial", [] { return reduced<PlateFiberMaterial>(73); }, path(5), beyond(5))),
    RoundTripEntry(ndCase(
        2002, "BeamFiberMaterial", [] { return reduced<BeamFiberMaterial>(74); }, path(3), beyond(3))),
    RoundTripEntry(ndCase(
        2003, "PlaneStrainMaterial", [] { return reduced<PlaneStrainMaterial>(75); }, path(3), beyond(3))),
    RoundTripEntry(ndCase(6001, "PlateRebarMaterial", rebarLayer, path(5, 2.0), beyond(5, 2.0))),
    RoundTripEntry(ndCase(6002, "PlateFromPlaneStressMaterial", plateFromPlaneStress, path(5), beyond(5))),
    RoundTripEntry(uniaxialCase(
        24, "ReinforcingSteel", [] { return gaBuckledBar(); }, barCycle, 0.03)),
};

}  // namespace

// A received wrapper answers the sender's strain and stress before any new trial: the
// reductions take their imposed strains back from the wrapped law (here an elastic one, whose
// record carries its strain), the plate wrappers from their own record.
TEST(MaterialRecordRoundTripTest, ReceivedWrappersAnswerTheCommittedStrain) {
    FEM_ObjectBrokerAllClasses broker;
    struct Case {
        int classTag;
        NDMaterial *(*make)();
        int n;
    } cases[] = {{2000, [] { return elasticReduction<PlaneStressMaterial>(1); }, 3},
                 {2001, [] { return elasticReduction<PlateFiberMaterial>(2); }, 5},
                 {2002, [] { return elasticReduction<BeamFiberMaterial>(3); }, 3},
                 {2003, [] { return elasticReduction<PlaneStrainMaterial>(4); }, 3},
                 {6001, rebarLayer, 5},
                 {6002,
                  [] {
                      std::unique_ptr<NDMaterial> planeStress(elasticReduction<PlaneStressMaterial>(5));
                      return static_cast<NDMaterial *>(new PlateFromPlaneStressMaterial(6, *planeStress, 12500.0));
                  },
                  5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.classTag);
        std::unique_ptr<NDMaterial> sent(c.make());
        for (const auto &e : path(c.n)) {
            Vector v(c.n);
            for (int i = 0; i < c.n; i++)
                v(i) = e[i];
            ASSERT_EQ(sent->setTrialStrain(v), 0);
            ASSERT_EQ(sent->commitState(), 0);
        }
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(c.classTag));
        ASSERT_NE(received, nullptr);
        ASSERT_GE(received->recvSelf(1, bytes, broker), 0);
        const Vector &e0 = sent->getStrain();
        const Vector &e1 = received->getStrain();
        ASSERT_EQ(e1.Size(), c.n);
        for (int i = 0; i < c.n; i++)
            EXPECT_EQ(e1(i), e0(i)) << i;
        const Vector s0 = sent->getStress();
        const Vector &s1 = received->getStress();
        for (int i = 0; i < s0.Size(); i++)
            EXPECT_EQ(s1(i), s0(i)) << i;
    }
}

// A record naming a wrapped class the broker cannot make is refused with the broker's and the
// wrapper's messages.
TEST(MaterialRecordRoundTripTest, BadInputUnknownWrappedClassIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    const struct {
        int classTag;
        const char *message;
        const char *wrappedKind = "NDMaterial";
    } cases[] = {
        {2000, "PlaneStressMaterial::recvSelf() - failed to get a material of type: 987654\n"},
        {2001, "PlateFiberMaterial::recvSelf() - failed to get a material of type: 987654\n"},
        {2002, "BeamFiberMaterial::recvSelf() - failed to get a material of type: 987654\n"},
        {2003, "PlaneStrainMaterial::recvSelf() - failed to get a material of type: 987654\n"},
        {6001, "PlateRebarMaterial::recvSelf() - failed to get a material of type: 987654\n", "UniaxialMaterial"},
        {6002, "PlateFromPlaneStressMaterial::recvSelf() - failed to get a material of type: 987654\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.classTag);
        ByteChannel bytes;
        ID header(3);
        header(0) = 5;
        header(1) = 987654;
        header(2) = 9;
        ASSERT_GE(bytes.sendID(0, 1, header), 0);
        std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(c.classTag));
        ASSERT_NE(received, nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(received->recvSelf(1, bytes, broker), -1);
        const std::string kind = c.wrappedKind;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "FEM_ObjectBrokerAllClasses::getNew" + kind + " -  - no " +
                                                              kind + " type exists for class tag 987654\n" + c.message);
    }
}

// A Quarn record is read only into a material of its own routine: the counts of another one are
// refused before anything is read into the arrays they would size.
TEST(MaterialRecordRoundTripTest, BadInputQuarnRecordOfAnotherRoutineIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    QuarnMaterial01 elastic(1, 30000.0, 0.2);
    ByteChannel bytes;
    ASSERT_GE(elastic.sendSelf(1, bytes), 0);
    QuarnMaterial03 plastic;
    testing::internal::CaptureStderr();
    EXPECT_EQ(plastic.recvSelf(1, bytes, broker), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "QuarnMaterial::recvSelf() - the record (history 0, parameters 2, formulation 1) does not fit material "
              "subroutine 1003\n");
    EXPECT_EQ(plastic.getTag(), 0);
}

// A user-material record whose counts cannot be right is refused before it sizes any array.
TEST(MaterialRecordRoundTripTest, BadInputUserMaterialCountsAreChecked) {
    FEM_ObjectBrokerAllClasses broker;
    for (int statevs : {-1, 1 << 21}) {
        ByteChannel bytes;
        ID header(3);
        header(0) = 4;
        header(1) = statevs;
        header(2) = 7;
        ASSERT_GE(bytes.sendID(0, 1, header), 0);
        PlaneStressUserMaterial received;
        testing::internal::CaptureStderr();
        EXPECT_EQ(received.recvSelf(1, bytes, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "PlaneStressUserMaterial::recvSelf -- the record's counts cannot be right: nstatevs " +
                      std::to_string(statevs) + ", nprops 7\n");
        EXPECT_EQ(received.getTag(), 0);
    }
}

// A received isolator answers the sender's resultant and tangent before any new trial.
TEST(MaterialRecordRoundTripTest, ReceivedIsolatorAnswersTheLastEquilibrium) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Isolator2spring> sent(isolator(3));
    for (const auto &d : isolatorPath) {
        Vector v(3);
        for (int i = 0; i < 3; i++)
            v(i) = d[i];
        ASSERT_EQ(sent->setTrialSectionDeformation(v), 0);
        ASSERT_EQ(sent->commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_GE(sent->sendSelf(1, bytes), 0);
    std::unique_ptr<SectionForceDeformation> received(broker.getNewSection(18));
    ASSERT_NE(received, nullptr);
    ASSERT_GE(received->recvSelf(1, bytes, broker), 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(received->getStressResultant()(i), sent->getStressResultant()(i)) << i;
        EXPECT_EQ(received->getSectionDeformation()(i), sent->getSectionDeformation()(i)) << i;
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(received->getSectionTangent()(i, j), sent->getSectionTangent()(i, j)) << i << " " << j;
    }
    EXPECT_NE(sent->getStressResultant()(0), 0.0);
}

// The wrapper records in a stream cut short at each of their three parts: the receiver reports
// the part it could not read, with the wrapper's own message last and the wrapper's code. An
// empty form, which wraps nothing yet, refuses to send.
TEST(MaterialRecordRoundTripTest, BadInputWrapperRecordsCutShort) {
    FEM_ObjectBrokerAllClasses broker;
    Steel02 steel(184, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
    struct Case {
        const char *name;
        std::function<MovableObject *()> make;
        int classTag;
        bool uniaxial;
        int valueCount;  // doubles of the wrapper's own Vector
        int codes[3];    // results for a stream cut before the ID, the Vector and the wrapped record
    } cases[] = {
        {"InitStrainMaterial",
         [&] { return made(new InitStrainMaterial(1, steel, 0.001)); },
         47,
         true,
         1,
         {-1, -3, -4}},
        {"InitStressMaterial", [&] { return made(new InitStressMaterial(2, steel, 20.0)); }, 48, true, 2, {-1, -3, -4}},
        {"MinMaxMaterial", [&] { return made(new MinMaxMaterial(3, steel, -0.02, 0.02)); }, 16, true, 3, {-1, -3, -4}},
        {"PlaneStressMaterial", [] { return made(reduced<PlaneStressMaterial>(4)); }, 2000, false, 3, {-1, -1, -1}},
        {"PlateRebarMaterial", [] { return made(rebarLayer()); }, 6001, false, 6, {-1, -1, -1}},
    };
    const std::string part[3] = {"ID", "Vector", "Material"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MovableObject> sent(c.make());
        ByteChannel whole;
        ASSERT_GE(sent->sendSelf(1, whole), 0);
        const size_t cuts[3] = {0, 12, 12 + 8 * size_t(c.valueCount)};
        for (int k = 0; k < 3; k++) {
            ByteChannel cut;
            cut.bytes = whole.bytes.substr(0, cuts[k]);
            std::unique_ptr<MovableObject> received(c.uniaxial ? made(broker.getNewUniaxialMaterial(c.classTag))
                                                               : made(broker.getNewNDMaterial(c.classTag)));
            ASSERT_NE(received, nullptr);
            testing::internal::CaptureStderr();
            EXPECT_EQ(received->recvSelf(1, cut, broker), c.codes[k]) << part[k];
            const std::string err = testing::internal::GetCapturedStderr();
            const size_t lineStart = err.size() < 2 ? std::string::npos : err.rfind('\n', err.size() - 2);
            const std::string last = err.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
            if (c.uniaxial)
                EXPECT_EQ(last, std::string(c.name) + "::recvSelf() - failed to get the " + part[k] + "\n");
            else
                EXPECT_EQ(last.rfind(std::string(c.name) + "::recvSelf() - failed to recv ", 0), 0u) << last;
        }
        // an empty form has no wrapped material to send: refused, nothing written
        std::unique_ptr<MovableObject> empty(c.uniaxial ? made(broker.getNewUniaxialMaterial(c.classTag))
                                                        : made(broker.getNewNDMaterial(c.classTag)));
        ByteChannel nothing;
        testing::internal::CaptureStderr();
        EXPECT_EQ(empty->sendSelf(1, nothing), c.uniaxial ? -3 : -1);
        EXPECT_EQ(
            testing::internal::GetCapturedStderr().rfind(std::string(c.name) + "::sendSelf() - failed to send ", 0),
            0u);
        EXPECT_TRUE(nothing.bytes.empty());
    }
}

// The other buckling model, deep into compression and back: the received bar goes on with the
// same bits.
TEST(MaterialRecordRoundTripTest, DMBuckledBarResumes) {
    uniaxialCase(
        24, "ReinforcingSteel",
        [] { return new ReinforcingSteel(71, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 2, 6.0, 1.0, 1.0, 0.5); },
        {0.001, 0.02, 0.01, -0.01, -0.02, -0.03, 0.0, 0.01}, -0.025)
        .check();
}
