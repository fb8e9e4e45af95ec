// The uniaxialMaterial keywords word by word: the counts each form takes, the defaults of the
// values a form leaves out (read back from the material's record or its printout), the options
// read and skipped, and the messages of the refusals.

#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "core/StandardStream.h"
#include "interpreter/material/uniaxial/TclUniaxialMaterialCommand.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

int run(Tcl_Interp *interp, const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    std::vector<const char *> argv;
    for (auto &w : words)
        argv.push_back(w.c_str());
    return TclUniaxialMaterialCommand(nullptr, interp, static_cast<int>(argv.size()), argv.data(), nullptr);
}

// The first n doubles of a material's record.
std::vector<double> record(UniaxialMaterial &m, int n) {
    ByteChannel ch;
    EXPECT_GE(m.sendSelf(0, ch), 0);
    std::vector<double> v(n);
    EXPECT_GE(ch.bytes.size(), n * sizeof(double));
    std::memcpy(v.data(), ch.bytes.data(), std::min(ch.bytes.size(), n * sizeof(double)));
    return v;
}

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

class UniaxialKeywords : public ::testing::Test {
  protected:
    void SetUp() override {
        clearAllUniaxialMaterials();
        interp = Tcl_CreateInterp();
    }
    void TearDown() override {
        clearAllUniaxialMaterials();
        Tcl_DeleteInterp(interp);
    }
    // runs the command, returning its status; what it wrote goes to `said`
    int say(const std::string &line) {
        testing::internal::CaptureStderr();
        int result = run(interp, line);
        said = testing::internal::GetCapturedStderr();
        return result;
    }
    Tcl_Interp *interp = nullptr;
    std::string said;
};

}  // namespace

// ---- the command's own keywords --------------------------------------------------------------

TEST_F(UniaxialKeywords, ElasticCountsAndTheRefusalsOfOtherFamilies) {
    ASSERT_EQ(say("uniaxialMaterial Elastic 1 200.0"), TCL_OK);
    EXPECT_EQ(getUniaxialMaterial(1)->getDampingTangent(), 0.0) << "eta 0 by default";
    EXPECT_EQ(getUniaxialMaterial(1)->getInitialTangent(), 200.0);
    EXPECT_EQ(say("uniaxialMaterial Elastic 2 200.0 0.1 7"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid number of arguments\nInput command: uniaxialMaterial Elastic 2 200.0 0.1 7 \n"
                          "Want: uniaxialMaterial Elastic tag? E? <eta?>"))
        << said;

    // no option is parsed among the components
    EXPECT_EQ(say("uniaxialMaterial Parallel 5 1 -min"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid component tag\nuniaxialMaterial Parallel: 5")) << said;

    // a type of no family with a tag that is no integer: each family that reads the tag before
    // the type says so (the Kalvex, Sluvan, snap and soil-spring parsers), then the final line
    EXPECT_EQ(say("uniaxialMaterial fooType bar 1.0"), TCL_ERROR);
    int tagLines = 0;
    for (size_t at = said.find("WARNING invalid uniaxialMaterial tag\n"); at != std::string::npos;
         at = said.find("WARNING invalid uniaxialMaterial tag\n", at + 1))
        tagLines++;
    EXPECT_EQ(tagLines, 4) << said;
    EXPECT_TRUE(has(said, "WARNING could not create uniaxialMaterial fooType\n")) << said;
    EXPECT_LT(said.find("WARNING invalid uniaxialMaterial tag"), said.find("could not create")) << said;
}

// ---- the keywords of the steel and concrete families ------------------------------------------

TEST_F(UniaxialKeywords, SteelFormsAndDefaults) {
    // Steel01: 6 words take a1 = a3 = 0, a2 = a4 = 55 (record: tag, fy, E0, b, a1 .. a4)
    ASSERT_EQ(say("uniaxialMaterial Steel01 1 400 2e5 0.01"), TCL_OK);
    std::vector<double> r = record(*getUniaxialMaterial(1), 8);
    EXPECT_EQ(std::vector<double>(r.begin() + 4, r.end()), std::vector<double>({0.0, 55.0, 0.0, 55.0}));
    // 8 words: fy, E0 and b are read first, then the missing hardening values are reported
    EXPECT_EQ(say("uniaxialMaterial Steel01 2 400 2e5 0.01 0.1 0.2"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING insufficient number of hardening parameters\nuniaxialMaterial Steel01: 2")) << said;
    EXPECT_EQ(say("uniaxialMaterial Steel01 2 x 2e5 0.01 0.1 0.2"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid fy")) << said;
    EXPECT_FALSE(has(said, "hardening parameters")) << said;

    // Steel02: 5 words the count message; 10 words the seven-value form (word 9 ignored); 13 words
    // an initial stress of 0 (record: fy E0 b R0 cR1 cR2 a1 a2 a3 a4 ... sigini last of 23)
    EXPECT_EQ(say("uniaxialMaterial Steel02 3 400 2e5"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid number of arguments\nInput command: uniaxialMaterial Steel02 3 400 2e5 \n"
                          "Want: uniaxialMaterial Steel02 tag? fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>"))
        << said;
    ASSERT_EQ(say("uniaxialMaterial Steel02 4 400 2e5 0.01 18 0.9 0.1 0.5"), TCL_OK);
    r = record(*getUniaxialMaterial(4), 23);
    EXPECT_EQ(r[3], 18.0);
    EXPECT_EQ(r[4], 0.9);
    EXPECT_EQ(r[5], 0.1);
    EXPECT_EQ(r[6], 0.0) << "a1 keeps its default: word 9 is not read";
    ASSERT_EQ(say("uniaxialMaterial Steel02 5 400 2e5 0.01 18 0.9 0.1 0.1 1.0 0.1 1.0"), TCL_OK);
    r = record(*getUniaxialMaterial(5), 23);
    EXPECT_EQ(r[6], 0.1);
    EXPECT_EQ(r[22], 0.0) << "no initial stress";

    // SteelMP: 6 words take r 20, CR1 18.5, CR2 0.15; 8 words report the missing values
    ASSERT_EQ(say("uniaxialMaterial SteelMP 6 400 2e5 0.01"), TCL_OK);
    r = record(*getUniaxialMaterial(6), 7);
    EXPECT_EQ(std::vector<double>(r.begin() + 4, r.end()), std::vector<double>({20.0, 18.5, 0.15}));
    EXPECT_EQ(say("uniaxialMaterial SteelMP 7 400 2e5 0.01 20 18"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING insufficient number of hardening parameters\nuniaxialMaterial SteelMP: 7")) << said;
}

TEST_F(UniaxialKeywords, ConcreteForms) {
    EXPECT_EQ(say("uniaxialMaterial Concrete02 1 -30 -0.002 -20 x 0.1 3 1000"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid epscu\nInput command: uniaxialMaterial Concrete02 1 -30 -0.002 -20 x")) << said;
    EXPECT_EQ(say("uniaxialMaterial Concrete04 2 -30 -0.002 -0.006 30000 3"), TCL_ERROR);  // 8 words
    EXPECT_TRUE(has(said, "WARNING insufficient arguments\n")) << said;
    // SmoothPSConcrete: 10 words a count error; 7 words read eps0 alone (record: tag fc eps0 fcu epsu eta)
    EXPECT_EQ(say("uniaxialMaterial SmoothPSConcrete 3 30 5 3000 0.002 0.005 0.2 9"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid number of arguments\n")) << said;
    ASSERT_EQ(say("uniaxialMaterial SmoothPSConcrete 4 30 5 30000 0.0025"), TCL_OK);
    std::vector<double> r = record(*getUniaxialMaterial(4), 6);
    EXPECT_EQ(r[2], 0.0025);
    EXPECT_EQ(r[4], 0.005);
    EXPECT_EQ(r[5], 0.2);
    // ECC01 with 16 words
    EXPECT_EQ(say("uniaxialMaterial ECC01 5 3 0.0002 4 0.02 0.05 -40 -0.004 -0.008 1 1 1 1 1"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING insufficient arguments\n")) << said;
}

// ---- the keywords of the hysteretic family --------------------------------------------------------

TEST_F(UniaxialKeywords, HystereticFamilyCounts) {
    std::string two = "uniaxialMaterial Hysteretic 1 10 0.01 12 0.02 -10 -0.01 -12 -0.02 0.8 0.2 0.0 0.0";
    ASSERT_EQ(say(two), TCL_OK);
    for (const char *extra : {" 0.0 1", " 0.0 1 2"}) {  // 17 and 18 words
        EXPECT_EQ(say("uniaxialMaterial Hysteretic 2" + two.substr(std::string("uniaxialMaterial Hysteretic 1").size()) + extra),
                  TCL_ERROR)
            << extra;
        EXPECT_TRUE(has(said, "WARNING insufficient arguments\n")) << said;
    }

    // Pinching4: the eight damage words, and nothing else; 30, 32 and 41 words
    std::string env = " 10 0.01 12 0.02 14 0.03 15 0.04";
    std::string pinch = env + " 0.5 0.25 0.05 0.1 0 0.1 0 0.5 0.1 0 0.1 0 0.5 0.1 0 0.1 0 0.5 1.0";  // ... gammaE
    const char *damage[] = {"cycle", "Cycle", "DamageCycle", "damageCycle", "energy", "Energy", "DamageEnergy", "damageEnergy"};
    int tag = 10;
    for (const char *d : damage)
        EXPECT_EQ(say("uniaxialMaterial Pinching4 " + std::to_string(tag++) + pinch + " " + d), TCL_OK) << d << said;
    EXPECT_EQ(say("uniaxialMaterial Pinching4 30" + pinch + " cycles"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid type of damage calculation specified\nPinching4 material: 30")) << said;
    EXPECT_EQ(say("uniaxialMaterial Pinching4 31" + pinch), TCL_ERROR) << "30 words";
    EXPECT_EQ(say("uniaxialMaterial Pinching4 32" + pinch + " cycle 1"), TCL_ERROR) << "32 words";
    EXPECT_EQ(say("uniaxialMaterial Pinching4 33" + env + pinch + " 0.5 0.25"), TCL_ERROR) << "41 words";
    EXPECT_TRUE(has(said, "WARNING insufficient arguments\n")) << said;

    // BarSlip: 15 words read no damage or unit word; 16 words are a count error
    std::string bar = "uniaxialMaterial BarSlip 40 30 400 2e5 600 2e3 20 500 4 300 500 Strong beamtop";
    ASSERT_EQ(say(bar), TCL_OK) << said;
    EXPECT_EQ(say("uniaxialMaterial BarSlip 41 30 400 2e5 600 2e3 20 500 4 300 500 Strong beamtop damage1"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING insufficient arguments\n")) << said;
}

// Fatigue options in pairs: a known name takes the next word; another word is skipped with the
// word after it; a name without a value is refused.
TEST_F(UniaxialKeywords, FatigueOptionPairs) {
    ASSERT_EQ(say("uniaxialMaterial Elastic 2 1000.0"), TCL_OK);
    ASSERT_EQ(say("uniaxialMaterial Fatigue 1 2 -m 0.3 -Dmax 0.5"), TCL_OK) << said;
    testing::internal::CaptureStderr();
    getUniaxialMaterial(1)->Print(errorStream, 0);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(printed, "Dmax: 0.5")) << printed;
    EXPECT_TRUE(has(printed, "m: 0.3")) << printed;
    EXPECT_TRUE(has(printed, "E0: 0.191")) << printed;

    // -x 5 is passed over (with a word that says so); min becomes -3: a strain below it breaks the
    // material, one above it does not
    ASSERT_EQ(say("uniaxialMaterial Fatigue 3 2 -x 5 -min -3"), TCL_OK) << said;
    UniaxialMaterial *f = getUniaxialMaterial(3);
    f->setTrialStrain(-2.0);
    EXPECT_EQ(f->getStress(), -2000.0);
    f->commitState();
    testing::internal::CaptureStderr();
    f->setTrialStrain(-3.5);
    f->commitState();
    f->setTrialStrain(-3.5);
    std::string broke = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(broke, "failed from excessive strain")) << broke;
    EXPECT_LT(std::fabs(f->getStress()), 1e-3) << "below min: failed, a residual stiffness only";

    EXPECT_EQ(say("uniaxialMaterial Fatigue 4 2 -max"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid -max")) << said;
}

// Impact: four values are a count error; a gap or a yield displacement of 0 is refused with the
// constructor's reason (and the program goes on).
TEST_F(UniaxialKeywords, ImpactCountsAndItsImpossibleValues) {
    EXPECT_EQ(say("uniaxialMaterial Impact 1 1000 100 -0.01"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING incorrect num args want: uniaxialMaterial ImpactMaterial ?tag $K1 $K2 $Delta_y $gap"))
        << said;
    EXPECT_EQ(say("uniaxialMaterial Impact 2 1000 100 -0.01 0.0"), TCL_ERROR);
    EXPECT_TRUE(has(said, "Initial gap size must be negative for compression-only material")) << said;
    EXPECT_EQ(say("uniaxialMaterial Impact 3 1000 100 0.0 -0.02"), TCL_ERROR);
    EXPECT_TRUE(has(said, "Yield displacement must be negative for compression-only material")) << said;
    EXPECT_EQ(getUniaxialMaterial(2), nullptr);
    ASSERT_EQ(say("uniaxialMaterial Impact 4 1000 100 -0.01 -0.02"), TCL_OK) << said;
}

// MinMax options in either spelling; a misspelt option and a value that is no number after -max
// (the value message names min); InitStress over a law too weak for it is refused after the
// search's warning.
TEST_F(UniaxialKeywords, WrapperWords) {
    ASSERT_EQ(say("uniaxialMaterial Elastic 1 100.0"), TCL_OK);
    ASSERT_EQ(say("uniaxialMaterial MinMax 2 1 -max 0.05 -MIN -0.02"), TCL_OK) << said;
    UniaxialMaterial *m = getUniaxialMaterial(2);
    m->setTrialStrain(0.04);
    EXPECT_NEAR(m->getStress(), 4.0, 1e-12);
    m->setTrialStrain(-0.019);
    EXPECT_NEAR(m->getStress(), -1.9, 1e-12);
    m->setTrialStrain(-0.021);
    EXPECT_EQ(m->getStress(), 0.0) << "beyond -MIN";
    EXPECT_EQ(say("uniaxialMaterial MinMax 3 1 -maximum 0.01"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid option:")) << said;
    EXPECT_EQ(say("uniaxialMaterial MinMax 4 1 -max x"), TCL_ERROR);
    EXPECT_TRUE(has(said, "WARNING invalid min value")) << said;

    ASSERT_EQ(say("uniaxialMaterial ElasticPP 5 1000.0 0.002"), TCL_OK);
    EXPECT_EQ(say("uniaxialMaterial InitStress 6 5 5.0"), TCL_ERROR) << said;
    EXPECT_TRUE(has(said, "could not find initStrain to within tol for material: 6 wanted sigInit: 5")) << said;
    EXPECT_EQ(getUniaxialMaterial(6), nullptr);
}

// ---- the routine families ---------------------------------------------------------------------

// The library-routine keywords check their count and their values in order before the refusal
// (the optional groups of Steel1 and steel2 only from the counts that read them); the Sluvan
// snap routines give their usage line for too few numbers. Nothing is added.
TEST_F(UniaxialKeywords, RoutineLibraryWordsBeforeTheRefusal) {
    const std::string absent = "the KalvexMaterial library routine is not available in this build";
    struct Case {
        const char *line;
        const char *message;
    } cases[] = {
        {"uniaxialMaterial Concrete1 1 -30 -0.002 -20", "Want: uniaxialMaterial Concrete01 tag? fpc? epsc0? fpcu? epscu?"},
        {"uniaxialMaterial Concrete1 1 x -0.002 -20 -0.006", "WARNING invalid fpc\nInput command: uniaxialMaterial "},
        {"uniaxialMaterial concr2 1 -30 -0.002 -20 -0.006 0.1 3 x", "WARNING invalid Ets\n"},
        {"uniaxialMaterial Bond02 1 0.1 10 0.5 1 5 -0.1 -10 -0.5 -1 -5 0 0 0 y", "WARNING invalid aln\n"},
        {"uniaxialMaterial Hysteretic01 1 60 0.002 70 0.02 -60 -0.002 -70 -0.02 0.8 0.2 0 d", "WARNING invalid d2\n"},
        {"uniaxialMaterial steel2 1 400 200000 0.01", absent.c_str()},
        {"uniaxialMaterial steel2 1 400 200000 0.01 15 0.925 x", "WARNING invalid cR2\n"},
        {"uniaxialMaterial steel2 1 400 200000 0.01 15 0.925 0.15 x", absent.c_str()},  // a-values from 13 words
        {"uniaxialMaterial steel2 1 400 200000 0.01 15 0.925 0.15 0 1 0 x", "WARNING invalid a4\n"},
        {"uniaxialMaterial Steel1 1 400 200000 0.01 x 1 0", absent.c_str()},  // a-values from 10 words
        {"uniaxialMaterial Steel1 1 400 200000 0.01 x 1 0 1", "WARNING invalid a1\n"},
        {"uniaxialMaterial Hardening01 1 200 10 0 0", absent.c_str()},
        {"uniaxialMaterial Clough1 1 1 2 3", "WARNING insufficient arguments\nInput command: uniaxialMaterial Clough1 1 1 2 "
                                           "3 \nWant: uniaxialMaterial Clough1 tag? ...\n"},
        {"uniaxialMaterial Pinch1 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 x 18 19", "WARNING invalid input, data 19\n"},
        {"uniaxialMaterial BiLinear 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
         "SluvanMaterial::invokeSubroutine -- Bilinear subroutine not yet linked\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(say(c.line), TCL_ERROR) << c.line;
        EXPECT_TRUE(has(said, c.message)) << c.line << "\n" << said;
        if (std::strstr(c.message, "WARNING invalid ") == c.message)
            EXPECT_FALSE(has(said, absent)) << "a bad value is reported before the refusal: " << c.line;
        EXPECT_EQ(getUniaxialMaterial(1), nullptr) << c.line;
    }
    // the family's built routine: a parsed Hardening02 has no damping, its committed tangent 200
    ASSERT_EQ(say("uniaxialMaterial Hardening02 7 200 10 0 0"), TCL_OK) << said;
    UniaxialMaterial *hardening = getUniaxialMaterial(7);
    hardening->setTrialStrain(0.01);
    hardening->commitState();
    EXPECT_EQ(hardening->getTangent(), 200.0);
    EXPECT_EQ(hardening->getDampingTangent(), 0.0);
}
