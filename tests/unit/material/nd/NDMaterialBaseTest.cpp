// What the ND material base gives every law: the stress and strain recorder output with the labels
// of each layout, the defaults of the operations a law leaves out, and the dimension wrappers of
// the default copy for a layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "material/section/TagTranscript.h"
#include "recorder/Response.h"

namespace {

// A law of any layout name and order that supplies only what the base leaves pure, and, when asked,
// a stress and strain of its own.
class LayoutProbe : public NDMaterial {
  public:
    LayoutProbe(const char *type, int n, bool answers) : NDMaterial(4, 999), type(type), stress(n), strain(n), answers(answers) {
        for (int i = 0; i < n; i++)
            stress(i) = 10.0 * (i + 1), strain(i) = 0.1 * (i + 1);
    }
    void Print(TVL_Stream &, int) override {}
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    NDMaterial *getCopy() override { return nullptr; }
    const char *getType() const override { return type; }
    const char *classTypeName() const override { return "LayoutProbe"; }
    const Vector &getStress() override { return answers ? stress : NDMaterial::getStress(); }
    const Vector &getStrain() override { return answers ? strain : NDMaterial::getStrain(); }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    const char *type;
    Vector stress, strain;
    bool answers;
};

std::unique_ptr<Response> ask(NDMaterial &m, std::vector<const char *> words, TagTranscript &out) {
    return std::unique_ptr<Response>(m.setResponse(words.data(), static_cast<int>(words.size()), out));
}

std::string labels(const std::string &tags) {
    std::string out;
    for (size_t at = tags.find("[ResponseType="); at != std::string::npos; at = tags.find("[ResponseType=", at + 1))
        out += tags.substr(at + 14, tags.find(']', at) - at - 14) + " ";
    return out;
}

}  // namespace

// The stress and strain words, the labels of each layout, and the element written for any word.
TEST(NDMaterialBase, ResponseWordsAndLabels) {
    struct Case {
        const char *type;
        int n;
        const char *word;
        const char *labels;
    } cases[] = {
        {"PlaneStress", 3, "stress", "sigma11 sigma22 sigma12 "},
        {"PlaneStrain", 3, "stresses", "sigma11 sigma22 sigma12 "},
        {"PlaneStress", 3, "strain", "eta11 eta22 eta12 "},
        {"ThreeDimensional", 6, "stress", "sigma11 sigma22 sigma33 sigma12 sigma13 sigma23 "},
        {"ThreeDimensional", 6, "strains", "eps11 eps22 eps33 eps12 eps13 eps23 "},
        {"PlaneStress", 4, "stress", "UnknownStress UnknownStress UnknownStress UnknownStress "},
        {"AxiSymmetric", 4, "stress", "UnknownStress UnknownStress UnknownStress UnknownStress "},
        {"PlateFiber", 5, "stress", "UnknownStress UnknownStress UnknownStress UnknownStress UnknownStress "},
        {"BeamFiber", 3, "strain", "UnknownStrain UnknownStrain UnknownStrain "},
    };
    for (const Case &c : cases) {
        LayoutProbe m(c.type, c.n, true);
        TagTranscript out;
        std::unique_ptr<Response> r = ask(m, {c.word}, out);
        ASSERT_NE(r, nullptr) << c.type << " " << c.word;
        EXPECT_EQ(labels(out.tags), c.labels) << c.type << " " << c.word;
        EXPECT_EQ(out.tags.substr(0, 48), " <NdMaterialOutput matType=LayoutProbe matTag=4 ") << out.tags;
        EXPECT_EQ(out.open, 0);
    }
    LayoutProbe m("PlaneStress", 3, true);
    for (std::vector<const char *> words : std::vector<std::vector<const char *>>{{"Stress"}, {}}) {
        TagTranscript out;
        EXPECT_EQ(ask(m, words, out), nullptr);
        EXPECT_EQ(out.tags, " <NdMaterialOutput matType=LayoutProbe matTag=4 >");
    }
    // response 2 reports the current strain; an id of 3 is no response
    TagTranscript out;
    std::unique_ptr<Response> strain = ask(m, {"strain"}, out);
    m.strain(1) = 0.75;
    ASSERT_EQ(strain->getResponse(), 0);
    EXPECT_EQ((*strain->getInformation().theVector)(1), 0.75);
    Information info(Vector(3));
    EXPECT_EQ(m.getResponse(3, info), -1);
    EXPECT_EQ((*info.theVector)(0), 0.0);
}

// A law that supplies no stress: the message and one zero entry; the initial tangent of a law that
// does not give its own is its current one.
TEST(NDMaterialBase, DefaultsOfTheOperationsALawLeavesOut) {
    LayoutProbe m("ThreeDimensional", 6, false);
    testing::internal::CaptureStderr();
    const Vector &s = m.getStress();
    const Vector &e = m.getStrain();
    const Matrix &k = m.getTangent();
    Vector strain(6);
    const int r1 = m.setTrialStrain(strain), r2 = m.setTrialStrainIncr(strain);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "NDMaterial::getStress -- subclass responsibility\nNDMaterial::getStrain -- subclass responsibility\n"
              "NDMaterial::getTangent -- subclass responsibility\nNDMaterial::setTrialStrain -- subclass responsibility\n"
              "NDMaterial::setTrialStrainIncr -- subclass responsibility\n");
    ASSERT_EQ(s.Size(), 1);
    EXPECT_EQ(s(0), 0.0);
    EXPECT_EQ(e.Size(), 1);
    EXPECT_EQ(k.noRows(), 1);
    EXPECT_EQ(r1, -1);
    EXPECT_EQ(r2, -1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(&m.getInitialTangent(), &m.getTangent());
    testing::internal::GetCapturedStderr();
}

// The default copy for a layout: the plane-stress, beam-fiber and plate-fiber wrappers for their
// names and aliases, null for "ThreeDimensional" and other letter cases; the wrapper works on a copy
// of its own.
TEST(NDMaterialBase, DefaultCopyForALayout) {
    // J2-like probes are not needed: the elastic law answers its own layouts, so its base form is
    // asked directly
    ElasticIsotropicMaterial law(3, 200.0, 0.25, 0.0);
    struct Case {
        const char *type;
        int classTag;  // 0: null (2000 plane stress, 2001 plate fiber, 2002 beam fiber)
        const char *layout;
        int order;
    } cases[] = {{"PlaneStress", 2000, "PlaneStress", 3}, {"PlaneStress2D", 2000, "PlaneStress", 3},
                 {"BeamFiber", 2002, "BeamFiber", 3},     {"TimoshenkoFiber", 2002, "BeamFiber", 3},
                 {"PlateFiber", 2001, "PlateFiber", 5},   {"planestress", 0, "", 0},
                 {"ThreeDimensional", 0, "", 0},          {"PlaneStrain", 0, "", 0}};
    for (const Case &c : cases) {
        std::unique_ptr<NDMaterial> w(law.NDMaterial::getCopy(c.type));
        if (c.classTag == 0) {
            EXPECT_EQ(w, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(w, nullptr) << c.type;
        EXPECT_EQ(w->getClassTag(), c.classTag) << c.type;
        EXPECT_STREQ(w->getType(), c.layout) << c.type;
        EXPECT_EQ(w->getOrder(), c.order) << c.type;
        EXPECT_EQ(w->getTag(), 3);
    }
    // the wrapper strains its own copy: the law it came from stays at zero strain
    std::unique_ptr<NDMaterial> w(law.NDMaterial::getCopy("PlaneStress"));
    Vector e(3);
    e(0) = 0.001;
    ASSERT_EQ(w->setTrialStrain(e), 0);
    EXPECT_NEAR(w->getStress()(0), 200.0 / (1 - 0.0625) * 0.001, 1e-9);
    w.reset();
    std::unique_ptr<NDMaterial> three(law.getCopy("ThreeDimensional"));
    EXPECT_EQ(three->getStrain()(0), 0.0);
}
