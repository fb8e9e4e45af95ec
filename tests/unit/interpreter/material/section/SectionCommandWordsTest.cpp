// The section command and the fiber-section body through a real interpreter and model builder:
// which class each keyword builds in which dimension, the fibers a body lays out, and the message
// each refusal writes.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/GenericSection1d.h"
#include "material/section/SectionAggregator.h"

namespace {

// Fixture holding one interpreter per test, with a builder that stays empty until the test calls
// model(). A test then feeds scripts through run(), which keeps the error text in said, and reads
// the sections back from the builder by tag.
class SectionCommandWords : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override {
        // The builder works on the interpreter it was given, so it is destroyed while that
        // interpreter still exists. Left to the unique_ptr's own destructor, it would go only
        // after Tcl_DeleteInterp.
        builder.reset();
        Tcl_DeleteInterp(interp);
    }
    // Starts a fresh model: 3 degrees of freedom per node in the plane, 6 otherwise, and elastic
    // materials 1, 7 and 8 of modulus 1000, 200 and 100. A test may call it again to change
    // dimension; sections of the earlier builder are then gone and their tags can be reused. Tags
    // 42, 98 and 99 are left undefined for the refusals that need a missing material.
    void model(int ndm) {
        // The empty reset comes first because reset(new ...) constructs the new builder before it
        // deletes the old one. The old destructor would then run after the new commands were
        // registered in the same interpreter and could take them away.
        builder.reset();
        builder.reset(new TclModelBuilder(domain, interp, ndm, ndm == 2 ? 3 : 6));
        ASSERT_EQ(Tcl_Eval(interp, "uniaxialMaterial Elastic 1 1000; uniaxialMaterial Elastic 7 200;"
                                   " uniaxialMaterial Elastic 8 100"),
                  TCL_OK);
    }
    // Runs the script; returns its code and leaves what the error stream received in said.
    int run(const std::string &script) {
        // Capture redirects the stderr of the whole process and cannot be nested, so it is closed
        // right after the evaluation and before any assertion. Each call overwrites said; check
        // the text before the next run. In a script of several commands, Tcl stops at the first
        // that fails, and the code returned is that one's.
        testing::internal::CaptureStderr();
        int code = Tcl_Eval(interp, script.c_str());
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    // A plain substring search: an expected text may be just the beginning or the middle of what
    // was written, but its blanks and line breaks must match exactly.
    bool saidText(const std::string &text) const { return said.find(text) != std::string::npos; }
    Tcl_Interp *interp;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
    std::string said;
};

// Lets a deformation be written inline as a braced list; the entries keep their order, and the
// length sets the Vector's size.
Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// The keywords and the class each builds: Elastic by dimension and word count, Uniaxial under its
// code, an aggregator on a section, an empty body.
TEST_F(SectionCommandWords, KeywordsBuildTheirClasses) {
    model(2);
    // One row per script. The rows run in order on the same builder, so tags must differ, and the
    // aggregator row works only because the first row has already built section 1.
    struct Case {
        const char *script;
        int tag;
        const char *className;
        // The number of resultants the section reports. Elastic with 6 or 7 words has 2, and the
        // eighth word selects the shear class with 3. The aggregator has 4: two from section 1 and
        // one for each of its two materials. With -GJ a plane fiber section still has 2.
        int order;
    } plane[] = {
        {"section Elastic 1 200 10 100", 1, "ElasticSection2d", 2},
        {"section Elastic 2 200 10 100 80", 2, "ElasticSection2d", 2},
        {"section Elastic 3 200 10 100 80 0.8", 3, "ElasticShearSection2d", 3},
        {"section Uniaxial 4 7 Mz", 4, "GenericSection1d", 1},
        {"section Aggregator 5 7 P 8 Vy -section 1", 5, "SectionAggregator", 4},
        {"section Fiber 6 { }", 6, "FiberSection2d", 2},
        {"section Fiber 7 -GJ 2.0 { patch rect 1 2 2 -1 -1 1 1 }", 7, "FiberSection2d", 2},
        {"section Fiber 8 { layer straight 1 0 0.5 0 0 0 2; fiber 0 0 1 1 }", 8, "FiberSection2d", 2},
    };
    for (const Case &c : plane) {
        // Fatal on failure, because the checks after the loop dereference the sections built here.
        // The streamed said is read only once the comparison has failed, so it holds this script's
        // output.
        ASSERT_EQ(run(c.script), TCL_OK) << c.script << said;
        SectionForceDeformation *s = builder->getSection(c.tag);
        ASSERT_NE(s, nullptr) << c.script;
        EXPECT_STREQ(s->classTypeName(), c.className) << c.script;
        EXPECT_EQ(s->getOrder(), c.order) << c.script;
    }
    // Code 1 stands for Mz, the word given in the Uniaxial row.
    EXPECT_EQ(builder->getSection(4)->getType()(0), 1);
    // the aggregate: section 1 (P, Mz) and the springs of materials 7 (P) and 8 (Vy) after it
    const ID &codes = builder->getSection(5)->getType();
    // With P = 2, Mz = 1 and Vy = 3, the section contributes 2, 1 and the added materials 2, 3. P
    // occurs twice: the aggregator keeps both entries and does not merge them.
    const int want[4] = {2, 1, 2, 3};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(codes(i), want[i]) << i;
    EXPECT_EQ(dynamic_cast<FiberSection2d *>(builder->getSection(6))->getNumFibers(), 0);
    // a layer without bars adds nothing: the one fiber of the body
    EXPECT_EQ(dynamic_cast<FiberSection2d *>(builder->getSection(8))->getNumFibers(), 1);

    model(3);
    // The same keywords in space. Elastic takes 9 words for the class of order 4, and a tenth
    // selects the shear class of order 6. Here -GJ does matter: it changes the class and raises
    // the order of a fiber section from 3 to 4.
    struct Case space[] = {
        {"section Elastic 1 200 10 100 50 80 3", 1, "ElasticSection3d", 4},
        {"section Elastic 2 200 10 100 50 80 3 0.8", 2, "ElasticShearSection3d", 6},
        {"section Fiber 3 { }", 3, "FiberSection3d", 3},
        {"section Fiber 5 -GJ 2.0 { patch rect 1 2 2 -1 -1 1 1 }", 5, "FiberSectionGJ", 4},
        {"section Fiber 6 { layer circ 1 0 0.5 0 0 1 }", 6, "FiberSection3d", 3},
    };
    for (const Case &c : space) {
        ASSERT_EQ(run(c.script), TCL_OK) << c.script << said;
        SectionForceDeformation *s = builder->getSection(c.tag);
        ASSERT_NE(s, nullptr) << c.script;
        EXPECT_STREQ(s->classTypeName(), c.className) << c.script;
        EXPECT_EQ(s->getOrder(), c.order) << c.script;
    }
    // An exact comparison is fine: 2.0 has an exact double value and is only handed through from
    // the option word.
    EXPECT_EQ(dynamic_cast<FiberSectionGJ *>(builder->getSection(5))->getGJ(), 2.0);
    // A circular layer of zero bars is accepted and adds no fibers, unlike the full circle of one
    // bar, which is refused.
    EXPECT_EQ(dynamic_cast<FiberSection3d *>(builder->getSection(6))->getNumFibers(), 0);
}

// A circular layer of nine words is a full circle (the ninth word is not read); of one bar it gives
// no bars, and the build fails.
TEST_F(SectionCommandWords, CircularLayerOfNineWordsIsAFullCircle) {
    model(3);
    // Four bars on a full circle stand 360/4 = 90 degrees apart, starting at angle 0. Were the
    // last word, 45, taken as a start angle, the first bar would not lie at (1, 0).
    ASSERT_EQ(run("section Fiber 1 { layer circ 1 4 0.5 0 0 1 45 }"), TCL_OK) << said;
    // The cast gives null both when no section was stored and when it is of another class, so the
    // one check below covers both.
    auto *s = dynamic_cast<FiberSection3d *>(builder->getSection(1));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getNumFibers(), 4);
    const double want[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; i++) {
        double y, z, A;
        s->getFiber(i, y, z, A);
        // cos and sin of multiples of pi/2: a few ulps of the radius 1
        EXPECT_NEAR(y, want[i][0], 4e-16) << i;
        // Exact equality would fail here: in doubles, sin(pi) is about 1.2e-16 and not 0.
        EXPECT_NEAR(z, want[i][1], 4e-16) << i;
        EXPECT_EQ(A, 0.5);
    }
    EXPECT_EQ(run("section Fiber 2 { layer circ 1 1 0.5 0 0 1 }"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING out of run to create fibers\n")) << said;
    // The failed build must leave nothing under its tag.
    EXPECT_EQ(builder->getSection(2), nullptr);
}

// The refusals of the subcommands and of the section command, each with the message it writes.
TEST_F(SectionCommandWords, RefusalsWriteTheirMessages) {
    model(3);
    ASSERT_EQ(run("section Fiber 1 { }"), TCL_OK);
    // One refused script per row. Rows share tags because a refusal stores nothing. The exception
    // is the row that builds section 10 and then repeats it: section 10 stays in the builder, so
    // rows using tag 10 for another refusal belong before it.
    struct Case {
        const char *script;
        // Every text listed must appear. The message may name another keyword than the one typed:
        // Generic1d reports as Uniaxial, AddDeformation as Aggregator, and patch rect as patch
        // quad.
        std::vector<std::string> texts;
    } cases[] = {
        // the subcommands inside a body
        {"section Fiber 10 { fiber 0 0 1 99 }",
         {"WARNING section 10 fiber 0 0 1 99: no uniaxial material with tag 99 exists"}},
        {"section Fiber 10 { Hfiber 0 0 1 99 }", {"WARNING section 10 Hfiber 0 0 1 99: no uniaxial material with tag 99 exists"}},
        {"section Fiber 10 { patch }", {"WARNING need to specify a patch type \n"}},
        {"section Fiber 10 { layer }", {"WARNING need to specify a layer type \n"}},
        {"section Fiber 10 { patch hex 1 }", {"WARNING patch type is not available\n"}},
        {"section Fiber 10 { layer spiral 1 }", {"WARNING reinforcing layer type is not available\n"}},
        {"section Fiber 10 { fiber 0 0 1 }", {"WARNING invalid num args: fiber yLoc zLoc area matTag\n"}},
        {"section Fiber 10 { Hfiber 0 0 1 }", {"WARNING invalid num args: Hfiber yLoc zLoc area matTag\n"}},
        {"section Fiber 10 { patch quadr 1 2 2 0 0 1 0 1 1 0 }",
         {"WARNING invalid number of parameters: patch quad matTag numSubdivIJ numSubdivJK yVertI zVertI yVertJ "
          "zVertJ yVertK zVertK yVertL zVertL\n"}},
        {"section Fiber 10 { patch rectangular 1 2 2 0 0 1 }",
         {"WARNING invalid number of parameters: patch quad matTag numSubdivIJ numSubdivJK yVertI zVertI yVertK "
          "zVertK\n"}},
        {"section Fiber 10 { patch circ 1 2 2 0 0 0 1 0 }",
         {"WARNING invalid number of parameters: patch circ matTag numSubdivCirc numSubdivRad yCenter zCenter intRad "
          "extRad startAng endAng\n"}},
        {"section Fiber 10 { layer straight 1 2 1 0 0 1 }",
         {"WARNING invalid number of parameters: layer straight matTag numReinfBars reinfBarArea yStartPt zStartPt "
          "yEndPt zEndPt\n"}},
        {"section Fiber 10 { layer circ 1 2 1 0 0 }",
         {"WARNING invalid number of parameters: layer circ matTag numReinfBars reinfBarArea yCenter zCenter "
          "arcRadius <startAng endAng>\n"}},
        {"section Fiber 10 { patch rect x 2 2 0 0 1 1 }",
         {"WARNING invalid matTag: patch quad matTag numSubdivIJ numSubdivJK yVertI zVertI yVertJ zVertJ yVertK "
          "zVertK yVertL zVertL\n"}},
        {"section Fiber 10 { patch quad 1 2 2 0 0 1 0 1 x 0 1 }",
         {"WARNING invalid Coordinate z: patch quad"}},
        {"section Fiber 10 { patch circ 1 2 2 0 0 0 1 x 90 }", {"WARNING invalid startAng: patch circ matTag"}},
        {"section Fiber 10 { layer straight 1 2 x 0 0 1 1 }",
         {"WARNING invalid reinfBarArea: layer straight matTag numReinfBars reinfBarArea  yStartPt zStartPt yEndPt "
          "zEndPt\n"}},
        {"section Fiber 10 { layer circ 1 2 1 0 0 r }",
         {"WARNING invalid radius: layer circ matTag numReinfBars reinfBarArea yCenter zCenter radius startAng "
          "endAng\n"}},
        {"section Fiber 10 { layer circ 1 2 1 0 0 1 0 e }", {"WARNING invalid endAng: layer circ"}},
        {"section Fiber 10 { fiber 0 z 1 1 }", {"WARNING invalid zLoc: fiber yLoc zLoc area matTag\n"}},
        {"section Fiber 10 { Hfiber 0 0 a 1 }", {"WARNING invalid area: Hfiber yLoc zLoc area matTag\n"}},
        {"section Fiber 10 { patch rect 1 2 2 -1 -1 1 1 }; section Fiber 10 { }",
         {"WARNING section Fiber 10: a section with tag 10 already exists"}},
        {"section Fiber 11 { error stop }", {"WARNING - error reading information in { } \n"}},
        {"section Fiber 12 { patch rect 42 2 2 -1 -1 1 1 }",
         {"WARNING section Fiber 12, a patch or layer: no uniaxial material with tag 42 exists"}},
        {"section fiberSec x { }", {"WARNING bad command - want: \nsection fiberSec secTag { \n\tpatch <patch "
                                    "arguments> \n\tlayer <layer arguments> \n}\n"}},
        // the section command's own words
        {"section Elastic 20 200 10 100", {"WARNING insufficient arguments\nWant: section Elastic tag? E? A? Iz? Iy? G? J?\n"}},
        {"section Elastic 20 200 10 100 50 80", {"WARNING insufficient arguments\nWant: section Elastic tag? E? A? Iz? Iy? G? J?\n"}},
        {"section Elastic 20 200 10", {"WARNING insufficient arguments\nWant: section Elastic tag? E? A? Iz? <Iy? G? J?>\n"}},
        {"section Elastic x 200 10 100 50 80 3", {"WARNING invalid section Elastic tag\n"}},
        {"section Elastic 20 200 10 100 50 g 3", {"WARNING invalid G\nElastic section: 20\n"}},
        {"section ElasticTube 20 200 2 t 80", {"WARNING invalid tw\nElasticTube section: 20\n"}},
        {"section Uniaxial 20 7 mz", {"WARNING invalid code\nUniaxial section: 20\n"}},
        {"section Generic1d 20 x Mz", {"WARNING invalid 1DTag\nUniaxial section: 20\n"}},
        {"section Generic1D 20 99 Mz",
         {"WARNING section Uniaxial 20: no uniaxial material with tag 99 exists"}},
        {"section Aggregator 20 7 P 8 Vy -section 99",
         {"WARNING section Aggregator 20: no section with tag 99 exists"}},
        {"section Aggregator 20 7 P 8", {"WARNING improper number of arguments for Aggregator\n"}},
        {"section AddDeformation 20 7 Q", {"WARNING invalid code\n\nsection Aggregator: 20\n"}},
        {"section Aggregator 20 x P", {"WARNING invalid Aggregator matTag\n"}},
        {"section Aggregator 20 7 P -section y", {"WARNING invalid Aggregator tag\n"}},
        {"section GenericND 4", {"section GenericND is no longer available\n"}},
        {"section GenericNd 4", {"section GenericND is no longer available\n"}},
        {"section WFSection2d 20 99 10 1 5 1 8 2",
         {"WARNING section WFSection2d 20: no uniaxial material with tag 99 exists"}},
        {"section WFSection2d 20 1 10 1 5 1 8 x", {"WARNING invalid nftf\nWSection2d section: 20\n"}},
        {"section WSection2d 20 x 10 1 5 1 8 2", {"WARNING invalid section WSection2d matTag\n"}},
        {"section WSection2d 20 99 10 1 5 1 8 2 s", {"WARNING invalid shapeFactor\nWSection2d section: 20\n"}},
        {"section WSection2d 20 99 10 1 5 1 8 2",
         {"WARNING section WSection2d 20: no nDMaterial with tag 99 exists"}},
        {"section RCSection2d 20 1 1 x 20 10 2 3 3 1 10 2 4", {"WARNING invalid section RCSection2d steelTag\n"}},
        {"section RCSection2d 20 1 1 1 20 10 2 3 3 1 10 2 n", {"WARNING invalid nfs\nRCSection2d section: 20\n"}},
        {"section RCSection2d 20 1 98 1 20 10 2 3 3 1 10 2 4",
         {"WARNING section RCSection2d 20: no uniaxial material with tag 98 exists"}},
        {"section ElasticPlateSection 20 200 nu 1", {"WARNING invalid nu\nElasticPlateSection section: 20\n"}},
        {"section ElasticMembranePlateSection 20 200 0.3 1 r", {"WARNING invalid rho\nElasticMembranePlateSection section: 20\n"}},
        {"section PlateFiber 20 99 1",
         {"WARNING section PlateFiber 20: no nDMaterial with tag 99 exists"}},
        {"section LayeredShell 20 2 1 0.1 1 0.1", {"ERROR number of layers must be larger than 2\nLayeredShell section: 20\n"}},
        {"section LayeredShell 20 3 1 0.1 1 0.1",
         {"WARNING insufficient arguments\nWant: section LayeredShell tag? nLayers? matTag1? h1? ... matTagn? hn? \n"}},
        {"section Bidirectional 20 100 s 0 0", {"WARNING invalid sigY\nsection Bidirectional: 20\n"}},
        {"section Iso2spring 20 1e-8 10 1 1 100 1 100 p", {"WARNING invalid Po\nsection Iso2spring: 20\n"}},
        {"section Foo 20", {"WARNING could not create section Foo\n"}},
        {"section", {"WARNING insufficient arguments\n"}},
    };
    // Some rows hold two errors and so fix the order of the checks. WSection2d with material 99
    // and shape factor s reports the shape factor: the numbers are read before the material is
    // looked up.
    for (const Case &c : cases) {
        // Not fatal, so one wrong row does not hide the results of the rows after it.
        EXPECT_EQ(run(c.script), TCL_ERROR) << c.script;
        for (const std::string &t : c.texts)
            EXPECT_TRUE(saidText(t)) << c.script << "\nwant: " << t << "\nsaid: " << said;
        // Tag 20 is the one most section-command rows try to use. Looking after each row names the
        // script that left a section there, before later rows could fail on a duplicate tag.
        EXPECT_EQ(builder->getSection(20), nullptr) << c.script;
    }
    // a bad GJ or strip value is the interpreter's result
    EXPECT_EQ(run("section Fiber 30 -GJ g { }"), TCL_ERROR);
    // Read from the interpreter and not from said. The string belongs to the interpreter and is
    // replaced by the next evaluation, so it is compared before another script runs.
    EXPECT_STREQ(Tcl_GetStringResult(interp), "WARNING invalid GJ");
    model(2);
    // The words after -NStrip go in pairs, a count and then a t value, numbered by pair. The bad
    // second word is therefore t1, and in the next script the bad fifth word is NStrip3.
    EXPECT_EQ(run("section FiberInt 31 -NStrip 2 t 2 0.5 2 0.5 { }"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "WARNING invalid t1");
    EXPECT_EQ(run("section FiberInt 31 -NStrip 2 0.5 2 0.5 n 0.5 { }"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "WARNING invalid NStrip3");
}

// A section tag given twice: the builder's message and "could not add", and the first section stays.
TEST_F(SectionCommandWords, SecondSectionOfATagLeavesTheFirst) {
    model(2);
    ASSERT_EQ(run("section Elastic 1 200 10 100"), TCL_OK);
    // E and A both differ from the first section's, so the axial force below can tell which of the
    // two is stored.
    EXPECT_EQ(run("section Elastic 1 300 20 100"), TCL_ERROR);
    EXPECT_TRUE(saidText("WARNING section Elastic 1: a section with tag 1 already exists")) << said;
    SectionForceDeformation *s = builder->getSection(1);
    ASSERT_NE(s, nullptr);
    // Axial strain only, with zero curvature. The refused section would give 300 * 20 * 0.001 = 6
    // in place of 2.
    s->setTrialSectionDeformation(vec({0.001, 0.0}));
    EXPECT_DOUBLE_EQ(s->getStressResultant()(0), 2.0);  // E A eps of the first: 200 10 0.001
}

}  // namespace
