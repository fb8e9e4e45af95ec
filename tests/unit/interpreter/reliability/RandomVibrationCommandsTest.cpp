// The random-vibration commands as the command set holds their objects: which analyzer each
// reliability analysis gives, the load tags and flags the initial analyses and builders take, the
// refusals with their whole text, and the pieces each analysis command needs.
#include <gtest/gtest.h>
#include <tcl.h>

#include <string>

#include "core/StandardStream.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/randomvibration/CrossingRateAnalyzer.h"
#include "reliability/randomvibration/DynamicAnalyzer.h"
#include "reliability/randomvibration/SelectLoadInitialStaticAnalysis.h"
#include "reliability/randomvibration/StaticAnalyzer.h"
#include "reliability/randomvibration/ThresholdIncInitialPointBuilder.h"

namespace {

// Runs scripts against the global commands and then inspects the resulting objects through set().
// Tests that need a complete model call oscillator() first, which wipes and rebuilds everything,
// so it can be called again within a test to change the kind of analysis. run() is for scripts
// that must succeed, refused() for those that must fail.
class RandomVibrationCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        // The catch lets wipe go ahead even if wipeReliability raises an error. Both need the
        // interpreter, so they come before its deletion.
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
    }
    // the command fails; what it wrote
    std::string refused(const std::string &script) {
        // The capture lasts until the return, so the text holds only what this script wrote.
        // EXPECT is used because gtest's ASSERT cannot stand in a function that returns a value.
        ErrorStreamCapture said;
        EXPECT_EQ(Tcl_Eval(interp, script.c_str()), TCL_ERROR) << script;
        return said.text();
    }
    // an oscillator under five white-noise pulses, with its pieces up to the analysis given
    void oscillator(const char *analysis) {
        // Stiffness 157.9 on unit mass gives a circular frequency of sqrt(157.9), about 12.57
        // rad/s, or a period of about 0.5 s. Random variables 1 to 5 become pulses at times 0.01
        // to 0.05. The backslash before ${u_2_1} keeps Tcl from substituting the variable while it
        // reads the command, so the expression arrives with the name still in it. It reaches zero
        // when the displacement is 0.01. The analysis text is appended last, after the solver
        // pieces.
        run(std::string("catch wipeReliability; wipe; model basic -ndm 1 -ndf 1\n"
                        "node 1 0.0; node 2 0.0; fix 1 1; mass 2 1.0\n"
                        "uniaxialMaterial Elastic 1 157.9; element zeroLength 1 1 2 -mat 1 -dir 1\n"
                        "reliability\n"
                        "for {set j 1} {$j <= 5} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }\n"
                        "filter 1 whitenoise 1.0; modulatingFunction 1 constant 1 1.0\n"
                        "pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}\n"
                        "for {set j 1} {$j <= 5} {incr j} {\n"
                        "    parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]\n"
                        "}\n"
                        "performanceFunction 1 \"0.01 - \\${u_2_1}\"\n"
                        "constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10\n"
                        "algorithm Linear\n") +
            analysis);
    }
    // Looks up the current set on each call, because oscillator() wipes the reliability part and
    // starts it again; a reference kept across that call could be stale. The pointer is not
    // checked, and the uses here all come after a script that runs reliability.
    ReliabilityCommandSet &set() { return *ReliabilityCommandSet::current(); }
    Tcl_Interp *interp = nullptr;
};

// Appended by oscillator(). The closing analysis word is what decides the analyzer:
// ReliabilityTransient leads to a DynamicAnalyzer, ReliabilityStatic to a StaticAnalyzer.
const char *transient = "integrator NewmarkWithSensitivity 0.5 0.25; sensitivityIntegrator -definedAbove\n"
                        "sensitivityAlgorithm -computeAtEachStep; analysis ReliabilityTransient";
const char *statics = "integrator LoadControl 0.1; sensitivityIntegrator -static\n"
                      "sensitivityAlgorithm -computeAtEachStep; analysis ReliabilityStatic";

}  // namespace

TEST_F(RandomVibrationCommands, AnalyzerOfEachAnalysisAndItsRefusals) {
    run("model basic -ndm 1 -ndf 1; reliability");
    // Must come before oscillator(), whose script ends by defining an analysis and would take away
    // the reason for this refusal.
    EXPECT_NE(refused("analyzer -definedabove -step 100 -delta 0.01").find("Need Analysis before an Analyzer can be created"),
              std::string::npos);
    oscillator(transient);
    run("analyzer -definedabove -step 100 -delta 0.01");
    EXPECT_NE(dynamic_cast<DynamicAnalyzer *>(set().theAnalyzer.get()), nullptr);
    // The transient analysis is still in place here, so the refusal can only concern the absent
    // -definedabove.
    const std::string noWord = refused("analyzer -step 100 -delta 0.01");
    EXPECT_NE(noWord.find("ERROR: Invalid argument to Analyzer \n-definedabove is required"), std::string::npos) << noWord;
    const std::string noInitial = refused("analyzer -definedabove -initialstatic -step 100 -delta 0.01");
    EXPECT_NE(noInitial.find("Need to define InitialShapeAnalysis \nbefore defining Analyzer with -initialstat"),
              std::string::npos)
        << noInitial;
    // Starts over with the static analysis; the same analyzer words now have to give the other
    // class.
    oscillator(statics);
    run("analyzer -definedabove -step 10 -delta 0.01");
    EXPECT_NE(dynamic_cast<StaticAnalyzer *>(set().theAnalyzer.get()), nullptr);
}

// -loads 1 7 with pattern 1 alone passes the one tag 1; the threshold builder takes start-point flag
// 0, at most 10 divisions and eps 0.01; -mirror is refused.
TEST_F(RandomVibrationCommands, InitialAnalysisAndPointBuilderWords) {
    oscillator(transient);
    // The load is zero, so pattern 2 adds a tag to select without adding any force.
    run("timeSeries Constant 5; pattern Plain 2 5 { load 2 0.0 }");
    // Patterns 1 and 2 exist and 7 does not. The tag 7 is dropped without failing the command, and
    // pattern 1 is not taken because it was not asked for, which leaves {2}.
    run("initialstaticanalysis -selectLoad -loads 2 7 -print");
    auto *initial = dynamic_cast<SelectLoadInitialStaticAnalysis *>(set().theInitialStaticAnalysis.get());
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->getSelectedTags(), (std::vector<int>{2}));
    EXPECT_TRUE(initial->printsItsRuns());
    // The same words are refused twice for different reasons: here no function evaluator exists
    // yet, while after the next script one does and -mirror itself is turned down.
    EXPECT_EQ(refused("initialpoint -mirror"), "Need to define GFunEvaluator \nbefore defining MirrorImageBuilder\n");
    run("analyzer -definedabove -step 5 -delta 0.01; functionEvaluator Analyzer");
    EXPECT_EQ(refused("initialpoint -mirror"), "Invalid Input for Initialpoint \n-mirror can not be selected \n");
    run("gradientEvaluator FiniteDifference\n"
        "searchDirection iHLRF; stepSizeRule Fixed; reliabilityConvergenceCheck Standard -print 0\n"
        "findDesignPoint StepSearch -maxNumIter 20\n"
        "initialpoint -threshold -startpoint none");
    auto *builder = dynamic_cast<ThresholdIncInitialPointBuilder *>(set().theInitialPointBuilder.get());
    ASSERT_NE(builder, nullptr);
    // Neither the number of divisions nor eps appears in the command, so 10 and 0.01 are the
    // defaults. Only the start-point flag comes from a word, none giving false.
    EXPECT_EQ(builder->getMaxDivide(), 10);
    EXPECT_EQ(builder->getEps(), 0.01);
    EXPECT_FALSE(builder->getStartPoint());
}

// The crossing-rate analyzer without options is of type 2 and needs nothing; with -twosearches it
// needs the search. foseries needs its analysis type; firstpassage its kind; the simulation its
// instantaneous or first-passage choice and a stationary time.
TEST_F(RandomVibrationCommands, ComponentWordsAndTheirRefusals) {
    oscillator(transient);
    // No analyzer, function evaluator or design-point search has been defined since the wipe, so
    // success here shows that the plain form depends on none of them.
    run("crossingrateanalyzer");
    ASSERT_NE(set().theCrossingRateAnalyzer, nullptr);
    EXPECT_EQ(set().theCrossingRateAnalyzer->getAnalysisType(), 2);
    EXPECT_NE(refused("crossingrateanalyzer -twosearches")
                  .find("Need FindDesignPointAlgorithm before a CrossingRateAnalyzer can be created"),
              std::string::npos);
    run("analyzer -definedabove -step 5 -delta 0.01; functionEvaluator Analyzer");
    // Leaving -analysis out and giving a value just past the accepted range end in the same
    // message.
    for (const char *words : {"foseries", "foseries -analysis 3"})
        EXPECT_NE(refused(words).find("ERROR: analysisType must be either of 0, 1, or 2"), std::string::npos) << words;
    EXPECT_NE(refused("firstpassage -analysis 2").find("ERROR: Need to specify stationary/nonstationary\nfor FirstPassageAnalyzer"),
              std::string::npos);
    EXPECT_NE(refused("randomvibrationsimulation out.txt -stationary").find("Need to specify either instantaneous or firstpassage"),
              std::string::npos);
    // The value -1 is what gets refused: the run below leaves -stationarytime out altogether and
    // succeeds.
    EXPECT_NE(refused("randomvibrationsimulation out.txt -stationary -instantaneous 1 -stationarytime -1")
                  .find("ERROR: Need to specify stationaryTime"),
              std::string::npos);
    ErrorStreamCapture said;
    // Start and end are both 0.05, the time reached by five analyzer steps of 0.01, so a single
    // time point is simulated, with at most 4 samples.
    run("randomvibrationsimulation out.txt -stationary -instantaneous 1 -starttime 0.05 -endtime 0.05 -interval 1 "
        "-maxsim 4 -intervalsim 2");
    EXPECT_NE(said.text().find("StartTime"), std::string::npos) << said.text();  // the parameter block
}

// randomvibrationanalysis with its defaults needs the search, the gradient evaluator and the
// first-passage analyzer; -designpoint 0 -firstpassage 0 needs none of them.
TEST_F(RandomVibrationCommands, PiecesTheAnalysisNeeds) {
    oscillator(transient);
    run("analyzer -definedabove -step 5 -delta 0.01; functionEvaluator Analyzer");
    // The pieces are supplied one group at a time, so each refusal names what is still absent. At
    // this point only the analyzer and the function evaluator are there.
    EXPECT_NE(refused("randomvibrationanalysis out.txt")
                  .find("Need theFindDesignPointAlgorithm before an OutCrossingAnalysis can be created"),
              std::string::npos);
    run("gradientEvaluator FiniteDifference; searchDirection iHLRF; stepSizeRule Fixed\n"
        "reliabilityConvergenceCheck Standard -print 0; findDesignPoint StepSearch -maxNumIter 20");
    // One failing run writes both messages, so its text is kept and searched twice.
    const std::string noPassage = refused("randomvibrationanalysis out.txt");
    EXPECT_NE(noPassage.find("InitialPointBuilder is not specified before randomvibration"), std::string::npos) << noPassage;
    EXPECT_NE(noPassage.find("Need FirstPassageAnalyzer before a RANDOMVIBRATION can be created"), std::string::npos);
    // The role is filled by the command and then emptied directly through the set, so the analysis
    // meets a null crossing-rate analyzer. With -firstpassage 0 the first-passage piece is not
    // asked for and cannot be the cause of the refusal.
    run("crossingrateanalyzer");
    set().theCrossingRateAnalyzer.reset();
    EXPECT_NE(refused("randomvibrationanalysis out.txt -designpoint 2 -firstpassage 0").find("CrossingRateAnalyzer"),
              std::string::npos);
    // Succeeds although the crossing-rate role is still empty and no first-passage analyzer was
    // defined, because the zeros switch those parts off.
    run("randomvibrationanalysis out.txt -startanalysis 0.05 -starttime 0.05 -endtime 0.05 -interval 1 "
        "-designpoint 0 -firstpassage 0 -initialpoint 0");
}
