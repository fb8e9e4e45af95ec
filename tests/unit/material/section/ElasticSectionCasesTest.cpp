// The elastic, shear-flexible, tube and uniaxial sections: the replacement of properties that are
// not positive, copies, prints, parameters and the class-wide results they share, each against the
// rigidities worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Parameter.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticShearSection3d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/GenericSection1d.h"
#include "material/section/TagTranscript.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

std::string messagesOf(const std::function<void()> &make) {
    testing::internal::CaptureStderr();
    make();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// Properties that are not positive become 1.0, each after its message, in the order of the arguments.
TEST(ElasticSectionCases, PropertiesThatAreNotPositiveAreReplaced) {
    std::unique_ptr<SectionForceDeformation> s2, tube, shear;
    EXPECT_EQ(messagesOf([&] { s2.reset(new ElasticSection2d(1, 0.0, -2.0, 3.0)); }),
              "ElasticSection2d::ElasticSection2d -- Input E <= 0.0 ... setting E to 1.0\n"
              "ElasticSection2d::ElasticSection2d -- Input A <= 0.0 ... setting A to 1.0\n");
    s2->setTrialSectionDeformation(vec({1.0, 1.0}));
    EXPECT_EQ(s2->getStressResultant()(0), 1.0);  // E A = 1 1
    EXPECT_EQ(s2->getStressResultant()(1), 3.0);  // E I = 1 3
    EXPECT_EQ(messagesOf([&] { tube.reset(new ElasticTubeSection3d(1, -1, -1, -1, -1)); }),
              "ElasticTubeSection3d::ElasticTubeSection3d -- Input E <= 0.0 ... setting E to 1.0\n"
              "ElasticTubeSection3d::ElasticTubeSection3d -- Input G <= 0.0 ... setting G to 1.0\n"
              "ElasticTubeSection3d::ElasticTubeSection3d -- Input d <= 0.0 ... setting d to 1.0\n"
              "ElasticTubeSection3d::ElasticTubeSection3d -- Input tw <= 0.0 ... setting tw to 1.0\n");
    // G and alpha of the shear section are taken as given: no message, no shear stiffness
    EXPECT_EQ(messagesOf([&] { shear.reset(new ElasticShearSection2d(1, 1, 1, 1, 0, 0)); }), "");
    EXPECT_EQ(shear->getSectionTangent()(2, 2), 0.0);
}

// Commit, revert and copy: a copy carries the committed deformation and a zero trial deformation.
TEST(ElasticSectionCases, CommitRevertAndCopy) {
    ElasticSection2d s(1, 2.0, 3.0, 4.0);
    s.setTrialSectionDeformation(vec({0.001, 0.002}));
    s.commitState();
    s.setTrialSectionDeformation(vec({0.5, 0.5}));
    s.revertToLastCommit();
    EXPECT_NEAR(s.getStressResultant()(0), 0.006, 1e-15);
    EXPECT_NEAR(s.getStressResultant()(1), 0.016, 1e-15);
    std::unique_ptr<SectionForceDeformation> c(s.getCopy());
    EXPECT_EQ(c->getSectionDeformation()(0), 0.0);
    EXPECT_EQ(c->getSectionDeformation()(1), 0.0);
    c->revertToLastCommit();
    EXPECT_EQ(c->getSectionDeformation()(0), 0.001);
    EXPECT_EQ(c->getSectionDeformation()(1), 0.002);
}

// revertToStart zeroes the committed deformation and leaves the trial one: the resultant of the last
// trial stays until revertToLastCommit brings back the zeros.
TEST(ElasticSectionCases, RevertToStartKeepsTheTrialUntilARevert) {
    std::unique_ptr<SectionForceDeformation> sections[] = {
        std::make_unique<ElasticSection2d>(1, 2.0, 3.0, 4.0),
        std::make_unique<ElasticSection3d>(2, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0),
        std::make_unique<ElasticShearSection2d>(3, 2.0, 3.0, 4.0, 5.0, 0.8),
        std::make_unique<ElasticShearSection3d>(4, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 0.8),
        std::make_unique<ElasticTubeSection3d>(5, 2.0, 2.0, 0.1, 6.0)};
    for (auto &s : sections) {
        Vector e(s->getOrder());
        for (int i = 0; i < e.Size(); i++)
            e(i) = 0.01 * (i + 1);
        s->setTrialSectionDeformation(e);
        const Vector trial(s->getStressResultant());
        s->commitState();
        s->revertToStart();
        for (int i = 0; i < e.Size(); i++) {
            EXPECT_NE(trial(i), 0.0);
            EXPECT_EQ(s->getStressResultant()(i), trial(i)) << s->classTypeName() << " " << i;
        }
        s->revertToLastCommit();
        for (int i = 0; i < e.Size(); i++)
            EXPECT_EQ(s->getStressResultant()(i), 0.0) << s->classTypeName() << " " << i;
    }
}

// Print: flag 2 silences the space elastic and space shear sections only.
TEST(ElasticSectionCases, PrintAndItsFlagTwo) {
    ElasticSection2d s2(1, 2.0, 3.0, 4.0);
    ElasticSection3d s3(2, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
    ElasticShearSection2d h2(3, 2.0, 3.0, 4.0, 5.0, 0.8);
    ElasticShearSection3d h3(4, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 0.8);
    ElasticTubeSection3d t(5, 2.0, 2.0, 0.1, 6.0);
    ElasticMaterial m(9, 100.0);
    GenericSection1d g(6, m, 1);
    struct Case {
        SectionForceDeformation *s;
        std::string full;
        bool silentAtTwo;
    } cases[] = {
        {&s2, "ElasticSection2d, tag: 1\n\tE: 2\n\tA: 3\n\tI: 4\n", false},
        {&s3, "ElasticSection3d, tag: 2\n\t E: 2\n\t A: 3\n\tIz: 4\n\tIy: 5\n\t G: 6\n\t J: 7\n", true},
        {&h2, "ElasticShearSection2d, tag: 3\n\tE: 2\n\tA: 3\n\tI: 4\n\tG: 5\n\talpha: 0.80000000000000004\n", false},
        {&h3, "ElasticShearSection3d, tag: 4\n\t E: 2\n\t A: 3\n\tIz: 4\n\tIy: 5\n\t G: 6\n\t J: 7\n"
              "\talpha: 0.80000000000000004\n", true},
        {&t, "ElasticTubeSection3d, tag: 5\n\tE: 2\n\td: 2\n\ttw: 0.10000000000000001\n\tG: 6\n", false},
        {&g, "GenericSection1d (Uniaxial), tag: 6\n\tResponse code: 1\n\tUniaxialMaterial: 9\n", false},
    };
    for (const Case &c : cases) {
        TagTranscript zero, two;
        c.s->Print(zero, 0);
        c.s->Print(two, 2);
        EXPECT_EQ(zero.text, c.full) << c.s->classTypeName();
        EXPECT_EQ(two.text, c.silentAtTwo ? "" : c.full) << c.s->classTypeName();
    }
}

// The parameter names of each class: a name of another class is refused; the shear sections set
// the parameter's value first; ids and the resultant sensitivity of the active parameter.
TEST(ElasticSectionCases, ParametersAndSensitivities) {
    ElasticSection2d s2(1, 2.0, 3.0, 4.0);
    ElasticSection3d s3(2, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
    ElasticTubeSection3d t(5, 2.0, 2.0, 0.1, 6.0);
    ElasticShearSection2d h2(3, 2.0, 3.0, 4.0, 5.0, 0.8);
    struct Case {
        SectionForceDeformation *s;
        const char *name;
        int id;  // -1: refused
    } cases[] = {{&s2, "Iz", -1}, {&s2, "I", 3}, {&s3, "I", -1}, {&s3, "Iz", 3}, {&s3, "J", 6},
                 {&t, "tw", 2},   {&t, "d", 3},  {&t, "G", 4},   {&h2, "alpha", 5}};
    for (const Case &c : cases) {
        Parameter p;
        const char *argv[] = {c.name};
        int r = c.s->setParameter(argv, 1, p);
        if (c.id < 0) {
            EXPECT_EQ(r, -1) << c.s->classTypeName() << " " << c.name;
            EXPECT_EQ(p.getNumTargets(), 0);
        } else {
            EXPECT_GE(r, 0) << c.s->classTypeName() << " " << c.name;
            ASSERT_EQ(p.getNumTargets(), 1);
            EXPECT_EQ(p.getTargetID(0), c.id) << c.s->classTypeName() << " " << c.name;
        }
    }
    Parameter g;
    g.setValue(-99.0);
    const char *gWord[] = {"G"};
    ASSERT_GE(h2.setParameter(gWord, 1, g), 0);
    EXPECT_EQ(g.getValue(), 5.0);

    // J active: d(G J theta)/dJ = G theta = 5 0.1 = 0.5 for G = 5 (a 3-D section of G 5)
    ElasticSection3d twist(7, 2.0, 3.0, 4.0, 5.0, 5.0, 7.0);
    twist.activateParameter(6);
    twist.setTrialSectionDeformation(vec({0.0, 0.0, 0.0, 0.1}));
    const Vector &ds = twist.getStressResultantSensitivity(1, true);
    EXPECT_EQ(ds(0), 0.0);
    EXPECT_EQ(ds(1), 0.0);
    EXPECT_EQ(ds(2), 0.0);
    EXPECT_DOUBLE_EQ(ds(3), 0.5);
}

// A copy of the plane shear section keeps the active parameter; the copies of the elastic, space
// shear and tube sections have none.
TEST(ElasticSectionCases, CopiesAndTheActiveParameter) {
    ElasticShearSection2d h2(3, 2.0, 3.0, 4.0, 5.0, 0.8);
    ElasticShearSection3d h3(4, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 0.8);
    ElasticTubeSection3d t(5, 2.0, 2.0, 0.1, 6.0);
    ElasticSection2d s2(1, 2.0, 3.0, 4.0);
    struct Case {
        SectionForceDeformation *s;
        int id;
        bool kept;
    } cases[] = {{&h2, 1, true}, {&h3, 1, false}, {&t, 1, false}, {&s2, 1, false}};
    for (const Case &c : cases) {
        c.s->activateParameter(c.id);
        std::unique_ptr<SectionForceDeformation> copy(c.s->getCopy());
        Vector e(copy->getOrder());
        e(0) = 0.01;
        copy->setTrialSectionDeformation(e);
        const double dNdE = copy->getStressResultantSensitivity(1, true)(0);  // A e0 when E is active
        if (c.kept)
            EXPECT_DOUBLE_EQ(dNdE, 0.03) << c.s->classTypeName();
        else
            EXPECT_EQ(dNdE, 0.0) << c.s->classTypeName();
    }
}

// The uniaxial section: 1e12 for a zero tangent in silence, one code, entry 0 of a longer
// deformation, the class-wide matrix its tangent and flexibility share, and a receive that keeps a
// material of the same class.
TEST(GenericSectionCases, OneComponentSharedMatrixAndReceive) {
    ElasticMaterial none(1, 0.0), stiff(2, 50.0);
    GenericSection1d a(1, stiff, 1), b(2, stiff, 1), zero(3, none, 4);
    std::string said = messagesOf([&] { EXPECT_EQ(zero.getSectionFlexibility()(0, 0), 1.0e12); });
    EXPECT_EQ(said, "");
    EXPECT_EQ(a.getType().Size(), 1);
    EXPECT_EQ(a.getType()(0), 1);
    EXPECT_EQ(a.getOrder(), 1);
    ASSERT_EQ(a.setTrialSectionDeformation(vec({0.002, 7.0, 9.0})), 0);
    EXPECT_DOUBLE_EQ(a.getStressResultant()(0), 0.1);
    EXPECT_EQ(a.getSectionDeformation()(0), 0.002);

    ElasticMaterial soft(3, 4.0);
    GenericSection1d c(4, soft, 1);
    const Matrix &ka = a.getSectionTangent();
    EXPECT_EQ(ka(0, 0), 50.0);
    c.getSectionFlexibility();
    EXPECT_EQ(ka(0, 0), 0.25);  // the matrix first returned now holds c's flexibility

    ElasticPPMaterial epp(5, 100.0, 0.01);
    GenericSection1d sent(5, epp, 2), receiver(6, epp, 3);
    sent.setTrialSectionDeformation(vec({0.03}));
    sent.commitState();
    UniaxialMaterial *held = receiver.getMaterial();
    ByteChannel ch;
    ASSERT_GE(sent.sendSelf(0, ch), 0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(receiver.recvSelf(0, ch, broker), 0);
    EXPECT_EQ(receiver.getMaterial(), held);
    EXPECT_EQ(receiver.getType()(0), 2);
    receiver.setTrialSectionDeformation(vec({0.02}));
    sent.setTrialSectionDeformation(vec({0.02}));
    EXPECT_EQ(receiver.getStressResultant()(0), sent.getStressResultant()(0));  // the plastic strain came along
    EXPECT_DOUBLE_EQ(receiver.getStressResultant()(0), 0.0);                  // 100 (0.02 - 0.02)
}
