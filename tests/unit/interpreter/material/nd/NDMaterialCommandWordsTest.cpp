// The nDMaterial command through a real interpreter and model builder: the keywords and their
// aliases, the optional words and their defaults, the fallbacks for a word no table knows, and the
// message of each refusal. What a soil law received is read from its record.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/NDMaterial.h"
#include "material/section/TagTranscript.h"

namespace {

class NDMaterialCommandWords : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        model(3);
    }
    void TearDown() override {
        builder.reset();
        Tcl_DeleteInterp(interp);
    }
    void model(int ndm) {
        builder.reset();
        builder.reset(new TclModelBuilder(domain, interp, ndm, ndm));
    }
    int run(const std::string &script) {
        testing::internal::CaptureStderr();
        int code = Tcl_Eval(interp, script.c_str());
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    bool saidText(const std::string &t) const { return said.find(t) != std::string::npos; }
    NDMaterial *material(int tag) { return builder->getNDMaterial(tag); }
    // the bytes of a material's record
    std::string record(int tag) {
        ByteChannel c;
        EXPECT_GE(material(tag)->sendSelf(0, c), 0) << tag;
        return c.bytes;
    }
    double recordDouble(int tag, size_t offset) {
        std::string r = record(tag);
        double v = 0.0;
        if (r.size() >= offset + 8)
            memcpy(&v, r.data() + offset, 8);
        return v;
    }
    int recordInt(int tag, size_t offset) {
        std::string r = record(tag);
        int v = 0;
        if (r.size() >= offset + 4)
            memcpy(&v, r.data() + offset, 4);
        return v;
    }
    std::string printed(int tag) {
        TagTranscript out;
        material(tag)->Print(out, 0);
        return out.text;
    }
    Tcl_Interp *interp;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
    std::string said;
};

const char *clay = "2 1.8 1.0e4 3.0e4 40.0 0.1";  // nd rho G K cohesion peak strain

}  // namespace

// J2 and J2Plasticity build the same law; j2 is no keyword; a tag given twice is refused and the
// first material stays; Bidirectional is a section now.
TEST_F(NDMaterialCommandWords, KeywordsAliasesAndTheTagGivenTwice) {
    ASSERT_EQ(run("nDMaterial J2 1 100 50 1 1.5 10 0.5"), TCL_OK) << said;
    ASSERT_EQ(run("nDMaterial J2Plasticity 2 100 50 1 1.5 10 0.5"), TCL_OK) << said;
    EXPECT_NE(dynamic_cast<J2Plasticity *>(material(1)), nullptr);
    EXPECT_EQ(printed(1).substr(printed(1).find('\n')), printed(2).substr(printed(2).find('\n')));
    EXPECT_EQ(run("nDMaterial j2 3 100 50 1 1.5 10 0.5"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING could not create nDMaterial: j2")) << said;
    EXPECT_EQ(material(3), nullptr);

    EXPECT_EQ(run("nDMaterial J2 1 999 50 1 1.5 10 0.5"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING nDMaterial J2 1: an nDMaterial with tag 1 already exists")) << said;
    EXPECT_NE(printed(1).find("Bulk Modulus =   100"), std::string::npos) << printed(1);

    for (const char *script : {"nDMaterial Bidirectional 8 1 2 3 4", "nDMaterial Bidirectional 8"}) {
        EXPECT_EQ(run(script), TCL_ERROR);
        EXPECT_TRUE(saidText("nDMaterial Bidirectional is now a section model, please change to 'section Bidirectional'\n"))
            << script << said;
    }
}

// The refusals of the frame and of the inline branches, each with its message.
TEST_F(NDMaterialCommandWords, RefusalsWriteTheirMessages) {
    struct Case {
        const char *script;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    } cases[] = {
        {"nDMaterial ElasticIsotropic",
         {"WARNING insufficient number of ND material arguments\nWant: nDMaterial type? tag? <specific material args>\n"},
         {"Input command"}},
        {"nDMaterial PlaneStress 5 99",
         {"WARNING nDMaterial PlaneStress 5: no nDMaterial with tag 99 exists"}, {}},
        {"nDMaterial PlaneStrain 5 99", {"WARNING nDMaterial PlaneStrain 5: no nDMaterial with tag 99 exists"}, {}},
        {"nDMaterial BeamFiber 5 x", {"WARNING invalid matTag\nBeamFiber: 5\n"}, {}},
        {"nDMaterial PlateFiber x 1", {"WARNING invalid nDMaterial PlateFiber tag\n"}, {}},
        {"nDMaterial PlateFiber 5", {"WARNING insufficient arguments\nInput command: nDMaterial PlateFiber 5 \n"
                                     "Want: nDMaterial PlateFiber tag? matTag?\n"}, {}},
        {"nDMaterial PlateRebar 5 99 90",
         {"WARNING nDMaterial PlateRebar 5: no uniaxial material with tag 99 exists"}, {}},
        {"nDMaterial PlateFromPlaneStress 5 99 10",
         {"WARNING nDMaterial PlateFromPlaneStress 5: no nDMaterial with tag 99 exists"}, {}},
        {"nDMaterial J2Plasticity 6 100 50 1 1.5 10 0.5 x", {"WARNING invalid eta\nnDMaterial J2Plasticity: 6\n"}, {}},
        {"nDMaterial J2Plasticity 6 100 g 1 1.5 10 0.5", {"WARNING invalid G\nnDMaterial J2Plasticity: 6\n"}, {}},
        {"nDMaterial J2Plasticity 6 100 50 1 1.5 10",
         {"Want: nDMaterial J2Plasticity tag? K? G? sig0? sigInf? delta? H? <eta?>\n"}, {}},
        {"nDMaterial MCP 6 1.8 100 50 1 10 1 1 0.5 1 e", {"WARNING invalid eta\nnDMaterial MultiaxialCyclicPlasticity: 6\n"}, {}},
        {"nDMaterial ConcreteS 6 30000 0.2 -30 3 x", {"WARNING invalid Es\nConcreteS: 6\n"}, {}},
        {"nDMaterial foo x 1", {"WARNING invalid uniaxialMaterial tag\n", "WARNING could not create nDMaterial: foo"}, {}},
        {"nDMaterial PressureDependentElastic3D x 100 0.3 1.8", {"WARNING invalid PressureDependentElastic3D tag\n"}, {}},
        {"nDMaterial PressureDependentElastic3D 6 100 0.3 1.8 e", {"nDMaterial PressureDependentElastic3D: 6\n"}, {"WARNING"}},
        {"nDMaterial PressureDependentElastic3D 6 100 0.3 1.8 0.6 p", {"nDMaterial PressureDependentElastic3D: prp 6\n"}, {}},
        {"nDMaterial PressureDependentElastic3D 6 100 0.3 1.8 0.6 80 p", {"nDMaterial PressureDependentElastic3D: pop6\n"}, {}},
        {"nDMaterial PressureDependentElastic3D 6 e 0.3 1.8", {"WARNING invalid E\nnDMaterial PressureDependentElastic3D: E6\n"}, {}},
        {"nDMaterial PressureDependentElastic3D 6 100 0.3 r", {"nDMaterial PressureDependentElastic3D: rho6\n"}, {"WARNING"}},
        {"nDMaterial PressureIndependMultiYield 6 2 1.8 1e4 3e4 40",
         {"Want: nDMaterial PressureIndependMultiYield tag? nd? \nrho? refShearModul? refBulkModul? \ncohesi? "
          "peakShearStra? frictionAng (=0)? \nrefPress (=100)? pressDependCoe (=0.0)? numberOfYieldSurf (=20)? \n"}, {}},
        {"nDMaterial PressureIndependMultiYield x 2 1.8 1e4 3e4 40 0.1", {"WARNING invalid PressureIndependMultiYield tag\n"}, {}},
        {"nDMaterial PressureIndependMultiYield 6 2 1.8 g 3e4 40 0.1",
         {"WARNING invalid refShearModul\nnDMaterial PressureIndependMultiYield: 6\n"}, {}},
        {"nDMaterial FluidSolidPorous 6 2 99 2e6", {"WARNING nDMaterial FluidSolidPorous 6: no nDMaterial with tag 99 exists"}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(run(c.script), TCL_ERROR) << c.script;
        for (const std::string &t : c.texts)
            EXPECT_TRUE(saidText(t)) << c.script << "\nwant: " << t << "\nsaid: " << said;
        for (const std::string &t : c.absent)
            EXPECT_FALSE(saidText(t)) << c.script << "\nsaid: " << said;
        EXPECT_EQ(material(5), nullptr) << c.script;
        EXPECT_EQ(material(6), nullptr) << c.script;
    }
}

// The optional words: eta of J2 (0 unless a tenth word), the exponent, reference and cut-off
// pressures of the pressure-dependent elastic law.
TEST_F(NDMaterialCommandWords, OptionalWordsAndTheirDefaults) {
    ASSERT_EQ(run("nDMaterial J2Plasticity 1 100 50 1 1.5 10 0.5"), TCL_OK);
    EXPECT_NE(printed(1).find("Eta =            0\n"), std::string::npos) << printed(1);
    ASSERT_EQ(run("nDMaterial J2Plasticity 2 100 50 1 1.5 10 0.5 3"), TCL_OK);
    EXPECT_NE(printed(2).find("Eta =            3\n"), std::string::npos) << printed(2);

    struct Case {
        const char *script;
        int tag;
        const char *values;
    } elastic[] = {
        {"nDMaterial PressureDependentElastic3D 3 100 0.3 1.8", 3, "exp: 0.59999999999999998\np_ref: 100\np_cutoff: 0.5\n"},
        {"nDMaterial PressureDependentElastic3D 4 100 0.3 1.8 0.7", 4, "exp: 0.69999999999999996\np_ref: 100\np_cutoff: 0.5\n"},
        {"nDMaterial PressureDependentElastic3D 5 100 0.3 1.8 0.7 80", 5, "exp: 0.69999999999999996\np_ref: 80\np_cutoff: 0.5\n"},
        {"nDMaterial PressureDependentElastic3D 6 100 0.3 1.8 0.7 80 2 9", 6, "exp: 0.69999999999999996\np_ref: 80\np_cutoff: 2\n"},
    };
    for (const Case &c : elastic) {
        ASSERT_EQ(run(c.script), TCL_OK) << c.script << said;
        EXPECT_NE(printed(c.tag).find(c.values), std::string::npos) << c.script << "\n" << printed(c.tag);
    }
}

// The total-stress multi-yield words: nine words take the defaults 0, 100, 0, 20; a count of -3
// reads six curve words after the twelfth; -40 reads none; a curve that fails leaves nothing for
// the next command. The record's head is (tag, surfaces, stage, nd, row).
TEST_F(NDMaterialCommandWords, MultiYieldCountsAndCurves) {
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 1 ") + clay), TCL_OK) << said;
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 2 ") + clay + " 0 100 0 20"), TCL_OK) << said;
    EXPECT_EQ(record(1).substr(20), record(2).substr(20));  // the same law
    EXPECT_EQ(recordInt(1, 4), 20);
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 3 ") + clay +
                  " 30 100 0 -3 0.001 0.9 0.01 0.5 0.1 0.2"),
              TCL_OK)
        << said;
    EXPECT_EQ(recordInt(3, 4), 3);
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 4 ") + clay + " 30 100 0 -40"), TCL_OK) << said;
    EXPECT_NE(recordInt(4, 4), 40);  // -40 is no curve request: the law's own handling of the count
    // a curve with a word that is not a number fails; the next command has no curve of it
    EXPECT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 5 ") + clay + " 0 100 0 -2 0.001 0.9 x 0.5"),
              TCL_ERROR);
    EXPECT_EQ(material(5), nullptr);
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 6 ") + clay), TCL_OK) << said;
    EXPECT_EQ(record(6).substr(20), record(1).substr(20));
    // fewer curve words than the count asks: refused, nothing read beyond the command
    EXPECT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 7 ") + clay + " 0 100 0 -3 0.001 0.9"), TCL_ERROR);
    EXPECT_EQ(material(7), nullptr);
}

// The pressure-dependent sands: -50 is a curve request of the second generation only (100 words),
// the defaults of the first generation's optional words are e 0.6 ... cohesion 0.3, Hv 0, Pv 1.
TEST_F(NDMaterialCommandWords, PressureDependentSandsCurvesAndDefaults) {
    const std::string sand = "3 2.0 9.0e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 0.27";  // to dilationParam3 (PDMY02)
    std::string curve;
    for (int i = 0; i < 50; i++) {  // a hyperbolic backbone G/Gmax = 1 / (1 + gamma / 0.001)
        const double gamma = 1.0e-5 * std::pow(1.15, i);
        char pair[64];
        snprintf(pair, sizeof pair, " %.10g %.10g", gamma, 1.0 / (1.0 + gamma / 0.001));
        curve += pair;
    }
    EXPECT_EQ(run("nDMaterial PressureDependMultiYield02 1 " + sand + " -50"), TCL_ERROR);  // no curve words
    EXPECT_EQ(material(1), nullptr);
    ASSERT_EQ(run("nDMaterial PressureDependMultiYield02 1 " + sand + " -50" + curve), TCL_OK) << said;
    EXPECT_EQ(recordInt(1, 4), 50);

    const std::string first = "3 2.0 9.0e4 2.2e5 32 0.1 80 0.5 26 0.21 0 0 10 0.02 1";  // to liquefactionParam4
    ASSERT_EQ(run("nDMaterial PressureDependMultiYield 2 " + first), TCL_OK) << said;
    ASSERT_EQ(run("nDMaterial PressureDependMultiYield 3 " + first + " 20 0.6 0.9 0.02 0.7 101 0.3 0 1"), TCL_OK)
        << said;
    EXPECT_EQ(record(2).substr(20), record(3).substr(20));
    EXPECT_EQ(recordDouble(2, 20 + 8 * 7), 0.3);  // the cohesion
    ASSERT_EQ(run("nDMaterial PressureDependMultiYield 4 " + first + " -50"), TCL_OK) << said;  // no curve read
}

// FluidSolidPorous reads the atmospheric pressure from a seventh word only: with eight words it
// keeps 101.
TEST_F(NDMaterialCommandWords, FluidSolidPorousAtmosphericPressure) {
    ASSERT_EQ(run(std::string("nDMaterial PressureIndependMultiYield 1 ") + clay), TCL_OK) << said;
    struct Case {
        const char *script;
        int tag;
        double pAtm;
    } cases[] = {{"nDMaterial FluidSolidPorous 2 2 1 2.2e6", 2, 101.0},
                 {"nDMaterial FluidSolidPorous 3 2 1 2.2e6 90", 3, 90.0},
                 {"nDMaterial FluidSolidPorous 4 2 1 2.2e6 90 80", 4, 101.0}};
    for (const Case &c : cases) {
        ASSERT_EQ(run(c.script), TCL_OK) << c.script << said;
        EXPECT_EQ(recordDouble(c.tag, 8 * 9), c.pAtm) << c.script;
    }
}

// ElasticIsotropic: three values give rho 0, a fourth is rho; the tag and E alone give the usage
// line and nothing.
TEST_F(NDMaterialCommandWords, ElasticIsotropicWords) {
    ASSERT_EQ(run("nDMaterial ElasticIsotropic 1 200 0.25"), TCL_OK) << said;
    EXPECT_EQ(material(1)->getRho(), 0.0);
    ASSERT_EQ(run("nDMaterial ElasticIsotropic3D 2 200 0.25 1.8"), TCL_OK) << said;
    EXPECT_EQ(material(2)->getRho(), 1.8);
    EXPECT_EQ(printed(2), "Elastic Isotropic Material Model\n\tE:  200\n\tv:  0.25\n\trho:  1.8\n");
    EXPECT_EQ(run("nDMaterial ElasticIsotropic 3 200"), TCL_ERROR);
    EXPECT_TRUE(saidText("Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>\n")) << said;
    EXPECT_EQ(material(3), nullptr);
    EXPECT_EQ(run("nDMaterial ElasticIsotropic x 200 0.25"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING invalid integer tag: nDMaterial EasticIsotropic \n")) << said;
    EXPECT_EQ(run("nDMaterial ElasticIsotropic 3 200 nu"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING invalid data: nDMaterial EasticIsotropic : 3\n")) << said;
}

// J2Quarn: the four numbers in the order K G sigY Hiso (the record: ID of 4, then 7 history values
// and the parameters), the class named QuarnMaterial03, a copy the base class's text.
TEST_F(NDMaterialCommandWords, QuarnJ2ParametersAndNames) {
    ASSERT_EQ(run("nDMaterial J2Quarn 5 1000 500 10 2"), TCL_OK) << said;
    EXPECT_STREQ(material(5)->classTypeName(), "QuarnMaterial03");
    const double want[4] = {1000.0, 500.0, 10.0, 2.0};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(recordDouble(5, 16 + 8 * (7 + i)), want[i]) << i;
    std::unique_ptr<NDMaterial> copy(material(5)->getCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_STRNE(copy->classTypeName(), "QuarnMaterial03");
}
