/*
 * Checks how request words become Response objects and how numbered parameters change a material.
 * The ask helper passes the words to setResponse, which writes its description to a
 * RecordingStream and returns either a response or null. A response reads its material when
 * getResponse is called, so the material must outlive it. The stream only appends, so a test
 * comparing the whole text needs a fresh one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "recorder/Response.h"

namespace {

// Writes the output description as text: <name a=v ...> ... </>, and name=text for complete tags.
class RecordingStream : public TVL_Stream {
  public:
    RecordingStream() : TVL_Stream(0) {}
    std::string text;
    int depth = 0;
    // A complete tag opens nothing, so depth stays as it is.
    int tag(const char *name, const char *value) override {
        text += std::string(name) + "=" + value + ";";
        return 0;
    }
    // Raises depth, which endTag lowers again; a balanced description therefore ends at 0, even
    // when the request is refused.
    int tag(const char *name) override {
        text += std::string("<") + name + ";";
        depth++;
        return 0;
    }
    int endTag() override {
        text += ">;";
        depth--;
        return 0;
    }
    int attr(const char *name, const char *value) override {
        text += std::string(name) + ":" + value + ";";
        return 0;
    }
    // Real-valued attributes leave no trace in the text, so expected strings cannot show them.
    int attr(const char *name, double value) override { return 0; }
    int attr(const char *name, int value) override {
        text += std::string(name) + ":" + std::to_string(value) + ";";
        return 0;
    }
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

// The caller owns the result, and a refused request gives an empty pointer. The word array lives
// only for this call.
std::unique_ptr<Response> ask(UniaxialMaterial &m, std::initializer_list<const char *> words, RecordingStream &out) {
    std::vector<const char *> argv(words);
    return std::unique_ptr<Response>(m.setResponse(argv.data(), static_cast<int>(argv.size()), out));
}

}  // namespace

TEST(UniaxialResponse, StandardWords) {
    ElasticPPMaterial m(4, 1000.0, 0.002);
    m.setTrialStrain(0.001);

    RecordingStream out;
    auto stress = ask(m, {"stress"}, out);
    ASSERT_NE(stress, nullptr);
    EXPECT_EQ(out.text, "<UniaxialMaterialOutput;matType:ElasticPPMaterial;matTag:4;ResponseType=sigma11;>;");
    // The strain moves after the response was made, and the answer follows it: 1000 * 0.0015 =
    // 1.5, still below the yield strain of 0.002.
    m.setTrialStrain(0.0015);
    EXPECT_EQ(stress->getResponse(), 0);
    EXPECT_DOUBLE_EQ(stress->getInformation().theDouble, 1.5);

    auto both = ask(m, {"stressStrainTangent"}, out);
    ASSERT_NE(both, nullptr);
    both->getResponse();
    const Vector &v = both->getInformation().getData();
    ASSERT_EQ(v.Size(), 3);
    EXPECT_DOUBLE_EQ(v(0), 1.5);
    EXPECT_DOUBLE_EQ(v(1), 0.0015);
    EXPECT_DOUBLE_EQ(v(2), 1000.0);

    auto sens = ask(m, {"strainSensitivity 7"}, out);
    ASSERT_NE(sens, nullptr);
    EXPECT_EQ(sens->getResponse(), 0);  // id 20007 answers the strain sensitivity (0 here)

    RecordingStream refused;
    // Words are case-sensitive. The refused request still writes the material's header and closes
    // it, but names no ResponseType.
    EXPECT_EQ(ask(m, {"Stress"}, refused), nullptr);
    EXPECT_EQ(refused.text, "<UniaxialMaterialOutput;matType:ElasticPPMaterial;matTag:4;>;");
    EXPECT_EQ(refused.depth, 0);
    EXPECT_EQ(ask(m, {"stresses"}, refused), nullptr);
    EXPECT_EQ(ask(m, {"stressSensitivity"}, refused), nullptr);  // no gradient number: no response

    // Sensitivity ids are a base of 10000 (stress) or 20000 (strain) plus the gradient number, so
    // the bare bases mean gradient 0 and are refused, while 19999 is stress gradient 9999.
    Information info;
    for (int id : {0, 6, 10000, 20000})
        EXPECT_EQ(m.getResponse(id, info), -1) << id;
    EXPECT_EQ(m.getResponse(19999, info), 0);
}

TEST(UniaxialResponse, CombinationsAnswerPerComponent) {
    ElasticMaterial a(1, 100.0), b(2, 50.0), c(3, 25.0);
    UniaxialMaterial *three[] = {&a, &b, &c};
    ParallelMaterial p(7, 3, three);
    p.setTrialStrain(0.01);

    RecordingStream out;
    auto stresses = ask(p, {"stresses"}, out);
    ASSERT_NE(stresses, nullptr);
    EXPECT_EQ(out.depth, 0);
    // Counts how often the parallel material's own header is directly followed by a stress entry;
    // one is expected per component.
    size_t nested = 0;
    for (size_t pos = out.text.find("matType:ParallelMaterial;matTag:7;ResponseType=sigma11"); pos != std::string::npos;
         pos = out.text.find("matType:ParallelMaterial;matTag:7;ResponseType=sigma11", pos + 1))
        nested++;
    EXPECT_EQ(nested, 3u);
    stresses->getResponse();
    const Vector &v = stresses->getInformation().getData();
    ASSERT_EQ(v.Size(), 3);
    EXPECT_DOUBLE_EQ(v(0), 1.0);
    EXPECT_DOUBLE_EQ(v(1), 0.5);
    EXPECT_DOUBLE_EQ(v(2), 0.25);

    // Component numbers start at 1, so "2" picks b with 50 * 0.01 = 0.5, and "4" is past the end
    // of three.
    auto second = ask(p, {"component", "2", "stress"}, out);
    ASSERT_NE(second, nullptr);
    second->getResponse();
    EXPECT_DOUBLE_EQ(second->getInformation().theDouble, 0.5);
    EXPECT_EQ(ask(p, {"component", "4", "stress"}, out), nullptr);
    EXPECT_EQ(ask(p, {"material"}, out), nullptr);

    // Two equal springs in series split the strain evenly, 0.02 into 0.01 each.
    UniaxialMaterial *two[] = {&a, &a};
    SeriesMaterial s(8, 2, two);
    s.setTrialStrain(0.01);
    s.setTrialStrain(0.02);
    auto strains = ask(s, {"strains"}, out);
    ASSERT_NE(strains, nullptr);
    strains->getResponse();
    const Vector &e = strains->getInformation().getData();
    ASSERT_EQ(e.Size(), 2);
    EXPECT_NEAR(e(0), 0.01, 1e-15);
    EXPECT_NEAR(e(1), 0.01, 1e-15);
}

#include "material/uniaxial/Elastic2Material.h"

TEST(UniaxialParameters, ElasticUpdatesAndTheSharedZeroESwitch) {
    ElasticMaterial el(1, 100.0, 0.0);
    Information value(250.0);
    EXPECT_EQ(el.updateParameter(1, value), 0);
    EXPECT_DOUBLE_EQ(el.getTangent(), 250.0);
    EXPECT_EQ(el.updateParameter(9, value), -1);
    // With E as the active parameter, the derivative of E * strain is the strain itself, 0.02.
    el.activateParameter(1);
    el.setTrialStrain(0.02);
    EXPECT_DOUBLE_EQ(el.getStressSensitivity(1, false), 0.02);

    Elastic2Material one(1, 100.0, 2.0), other(2, 50.0, 0.0);
    Information on;
    on.setInt(1);
    EXPECT_EQ(one.updateParameter(3, on), 0);
    EXPECT_DOUBLE_EQ(other.getTangent(), 0.0);  // every Elastic2Material at once
    EXPECT_DOUBLE_EQ(other.getInitialTangent(), 0.0);
    // The first trial fixes the strain from which later ones are measured. The second is then 0.01
    // away, which would add 100 * 0.01 = 1 if the switch were off; only 2.0 * 0.5 = 1 from the
    // strain rate remains.
    one.setTrialStrain(0.0, 0.5);
    one.setTrialStrain(0.01, 0.5);
    EXPECT_DOUBLE_EQ(one.getStress(), 1.0);  // the viscous part only
    // The switch is static and outlives both objects, so leaving it on would zero the stiffness of
    // Elastic2Material in tests that run later in the same process.
    Information off;
    off.setInt(0);
    one.updateParameter(3, off);
    EXPECT_DOUBLE_EQ(other.getTangent(), 50.0);
}
