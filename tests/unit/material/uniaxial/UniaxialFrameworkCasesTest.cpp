// The defaults of the uniaxial interface: the secant at zero strain, a trial that fails, the
// sensitivity responses by gradient number, and the library's lookup of an absent tag.

#include <gtest/gtest.h>

#include <string>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "recorder/Response.h"

namespace {

// An elastic law of E 100 whose trials beyond a strain of 1 fail, and whose strain sensitivity for
// gradient g is 10 g (stress sensitivity 100 g).
class Probe : public UniaxialMaterial {
  public:
    Probe() : UniaxialMaterial(3, 9003) {}
    int setTrialStrain(double strain, double) override {
        if (strain > 1.0)
            return -1;
        eps = strain;
        return 0;
    }
    double getStrain() override { return eps; }
    double getStress() override { return 100.0 * eps; }
    double getTangent() override { return 100.0; }
    double getInitialTangent() override { return 100.0; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    UniaxialMaterial *getCopy() override { return new Probe(); }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    void Print(TVL_Stream &, int) override {}
    double getStrainSensitivity(int g) override { return 10.0 * g; }
    double getStressSensitivity(int g, bool) override { return 100.0 * g; }

  private:
    double eps = 0.0;
};

class NullStream : public TVL_Stream {
  public:
    NullStream() : TVL_Stream(0) {}
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

}  // namespace

TEST(UniaxialDefaults, SecantAtZeroStrainAndAFailedTrial) {
    Probe m;
    ASSERT_EQ(m.setTrialStrain(0.0, 0.0), 0);
    EXPECT_EQ(m.getSecant(), m.getTangent());
    ASSERT_EQ(m.setTrialStrain(0.5, 0.0), 0);
    EXPECT_EQ(m.getSecant(), 100.0);

    double stress = 7.0, tangent = 8.0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.setTrial(2.0, stress, tangent, 0.0), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n");
    EXPECT_EQ(stress, 7.0);
    EXPECT_EQ(tangent, 8.0);
    EXPECT_EQ(m.setTrial(0.25, stress, tangent, 0.0), 0);
    EXPECT_EQ(stress, 25.0);
    EXPECT_EQ(tangent, 100.0);
}

// One word of "strainSensitivity", a blank and 7 asks for gradient 7: id 20007 stores 70; the
// stress sensitivity of gradient 9999 through id 19999.
TEST(UniaxialDefaults, SensitivityResponsesByGradientNumber) {
    Probe m;
    NullStream out;
    const char *words[] = {"strainSensitivity 7"};
    Response *r = m.setResponse(words, 1, out);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getResponse(), 0);
    EXPECT_EQ(r->getInformation().theDouble, 70.0);
    delete r;
    Information info;
    ASSERT_EQ(m.getResponse(20007, info), 0);
    EXPECT_EQ(info.theDouble, 70.0);
    ASSERT_EQ(m.getResponse(19999, info), 0);
    EXPECT_EQ(info.theDouble, 999900.0);
}

TEST(UniaxialMaterialLibraryBadInput, AbsentTagIsNamed) {
    clearAllUniaxialMaterials();
    testing::internal::CaptureStderr();
    EXPECT_EQ(getUniaxialMaterial(4321), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "UniaxialMaterial *getUniaxialMaterial(int tag) - none found with tag: 4321\n");
}
