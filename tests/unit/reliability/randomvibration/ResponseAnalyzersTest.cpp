// The select-load initial static analysis and the response analyzers on a spring k = 100 between
// a fixed node 1 and node 2, under three patterns of linear series on node 2 (loads 1, 2, 4):
// which patterns the Domain holds around a run, the constant loads afterwards, a run of no steps,
// a second recovery, a selected tag of no pattern, a failing static run; the analyzers' repeated
// runs from rest and their sensitivity switches.

#include <gtest/gtest.h>
#include <tcl.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/LoadPatternIter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/randomvibration/Analyzer.h"
#include "reliability/randomvibration/SelectLoadInitialStaticAnalysis.h"

namespace {

class ResponseAnalyzers : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_response_analyzers_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        run("model basic -ndm 1 -ndf 1; node 1 0.0; node 2 0.0; fix 1 1; mass 2 1.0\n"
            "uniaxialMaterial Elastic 1 100.0; element zeroLength 1 1 2 -mat 1 -dir 1\n"
            "reliability; randomVariable 1 normal -mean 1.0 -stdv 0.1; parameter 1 randomVariable 1\n"
            "performanceFunction 1 {0.1 - ${u_2_1}}\n");
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
    }
    void patterns() {
        run("timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }\n"
            "timeSeries Linear 2; pattern Plain 2 2 { load 2 2.0 }\n"
            "timeSeries Linear 3; pattern Plain 3 3 { load 2 4.0 }\n");
    }
    Domain *domain() { return ReliabilityCommandSet::current()->getStructuralDomain(); }
    ReliabilityDomain *rd() { return ReliabilityCommandSet::current()->getReliabilityDomain(); }
    std::vector<int> patternTags() {
        std::vector<int> tags;
        LoadPatternIter &it = domain()->getLoadPatterns();
        while (LoadPattern *p = it())
            tags.push_back(p->getTag());
        return tags;
    }
    double tip() { return domain()->getNode(2)->getDisp()(0); }
    Tcl_Interp *interp = nullptr;
    std::filesystem::path old, dir;
};

}  // namespace

TEST_F(ResponseAnalyzers, SelectLoadBadInputWithoutPatterns) {
    ErrorStreamCapture capture;
    SelectLoadInitialStaticAnalysis isa(rd(), domain(), 1, {1}, false);
    EXPECT_EQ(isa.getStatus(), -1);
    EXPECT_EQ(capture.text(), " FATAL error !! \n No loadpattern is defined before InitialStaticAnalysis\n");
}

// Patterns 1 and 3 of 1, 2, 3: the run holds 1 and 3 (load 5: 0.05); recovered at time 0, all
// three are back, 1 and 3 constant at their factor 1 (at time 5 pattern 2 reads 5, 1 and 3 still
// 1), the time 0 (the committed one has no query). A second recovery is refused with the FATAL text. A selected tag without a
// pattern adds nothing.
TEST_F(ResponseAnalyzers, SelectLoadPatternsAroundARun) {
    patterns();
    SelectLoadInitialStaticAnalysis isa(rd(), domain(), 1, {1, 3, 9}, false);
    ASSERT_EQ(isa.getStatus(), 0);
    ASSERT_EQ(isa.analyzeMean(), 0);
    EXPECT_EQ(patternTags(), (std::vector<int>{1, 3}));
    EXPECT_NEAR(tip(), 5.0 / 100.0, 1e-12);
    ASSERT_EQ(isa.setLoadsConstantAndRecover(0.0), 0);
    EXPECT_EQ(patternTags(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(domain()->getCurrentTime(), 0.0);
    domain()->getLoadPattern(1)->applyLoad(5.0);
    domain()->getLoadPattern(2)->applyLoad(5.0);
    domain()->getLoadPattern(3)->applyLoad(5.0);
    EXPECT_EQ(domain()->getLoadPattern(1)->getLoadFactor(), 1.0);
    EXPECT_EQ(domain()->getLoadPattern(2)->getLoadFactor(), 5.0);
    EXPECT_EQ(domain()->getLoadPattern(3)->getLoadFactor(), 1.0);
    ErrorStreamCapture capture;
    EXPECT_EQ(isa.recoverLoads(), -1);
    EXPECT_EQ(capture.text(),
              "===== FATAL Error =====\nIt is attemped to recover loads\nalthough they are not modified \n");
    EXPECT_EQ(patternTags(), (std::vector<int>{1, 2, 3}));
}

// No steps: the run only rearranges the patterns and reverts the model; the load factor stays 0.
// Recovering twice: the second is refused.
TEST_F(ResponseAnalyzers, SelectLoadRunOfNoStepsAndTwoRecoveries) {
    patterns();
    SelectLoadInitialStaticAnalysis isa(rd(), domain(), 0, {2}, false);
    ASSERT_EQ(isa.analyzeMean(), 0);
    EXPECT_EQ(patternTags(), (std::vector<int>{2}));
    EXPECT_EQ(domain()->getLoadPattern(2)->getLoadFactor(), 0.0);
    EXPECT_EQ(tip(), 0.0);
    EXPECT_EQ(isa.recoverLoads(), 0);
    EXPECT_EQ(patternTags(), (std::vector<int>{1, 2, 3}));
    ErrorStreamCapture capture;
    EXPECT_EQ(isa.recoverLoads(), -1);
    EXPECT_NE(capture.text().find("===== FATAL Error =====\n"), std::string::npos);
}

// A static run that fails (a free node of no stiffness takes a load) writes its message and the
// run's result code; the patterns come back.
TEST_F(ResponseAnalyzers, SelectLoadFailingRun) {
    run("node 3 0.0; timeSeries Linear 4; pattern Plain 4 4 { load 3 1.0 }");
    SelectLoadInitialStaticAnalysis isa(rd(), domain(), 1, {4}, false);
    ErrorStreamCapture capture;
    EXPECT_EQ(isa.analyzeMean(), -1);
    EXPECT_NE(capture.text().find("Error in SelectLoadStaticAnalysis::analyzenreturn code"), std::string::npos)
        << capture.text();
    EXPECT_EQ(patternTags(), (std::vector<int>{4}));
}

// The dynamic analyzer without an initial static analysis: two runs at the same values give the
// same tip (each starts from rest). Its sensitivity switches: on twice, off twice, quietly. The
// static analyzer has no per-step results.
TEST_F(ResponseAnalyzers, AnalyzerRunsFromRestAndSwitchesQuietly) {
    patterns();
    run("constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10\n"
        "algorithm Linear; integrator NewmarkWithSensitivity 0.5 0.25\n"
        "sensitivityIntegrator -definedAbove; sensitivityAlgorithm -computeAtEachStep\n"
        "analysis ReliabilityTransient; analyzer -definedabove -step 5 -delta 0.01");
    Analyzer &analyzer = *ReliabilityCommandSet::current()->theAnalyzer;
    ASSERT_EQ(analyzer.analyzeMean(), 0);
    double first = tip();
    EXPECT_NE(first, 0.0);
    ASSERT_EQ(analyzer.analyzeMean(), 0);
    EXPECT_EQ(tip(), first);
    ErrorStreamCapture capture;
    EXPECT_EQ(analyzer.activateSensitivity(), 0);
    EXPECT_EQ(analyzer.activateSensitivity(), 0);
    EXPECT_TRUE(analyzer.isSensitivityActive());
    EXPECT_EQ(analyzer.inactivateSensitivity(), 0);
    EXPECT_EQ(analyzer.inactivateSensitivity(), 0);
    EXPECT_FALSE(analyzer.isSensitivityActive());
    EXPECT_EQ(capture.text(), "");

    run("wipeAnalysis; constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10\n"
        "algorithm Newton; integrator LoadControl 1.0\n"
        "sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep\n"
        "analysis ReliabilityStatic; analyzer -definedabove -step 1 -delta 0.01");
    Analyzer &statics = *ReliabilityCommandSet::current()->theAnalyzer;
    ErrorStreamCapture refusal;
    EXPECT_EQ(statics.getEachStepResult(), nullptr);
    EXPECT_EQ(refusal.text(), "ERROR StaticAnalyzer::getEachStepResult\nThis is not implemented yet\n");
}

// With an initial static analysis of pattern 1, the response analysis runs with all three
// patterns back, pattern 1 constant at its static factor 1.
TEST_F(ResponseAnalyzers, AnalyzerAfterAnInitialStaticAnalysis) {
    patterns();
    run("initialstaticanalysis -selectLoad -loads 1 -nstep 1\n"
        "constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10\n"
        "algorithm Linear; integrator NewmarkWithSensitivity 0.5 0.25\n"
        "sensitivityIntegrator -definedAbove; sensitivityAlgorithm -computeAtEachStep\n"
        "analysis ReliabilityTransient; analyzer -definedabove -initialstatic -step 5 -delta 0.01");
    Analyzer &analyzer = *ReliabilityCommandSet::current()->theAnalyzer;
    ASSERT_EQ(analyzer.analyzeMean(), 0);
    EXPECT_EQ(patternTags(), (std::vector<int>{1, 2, 3}));
    domain()->getLoadPattern(1)->applyLoad(7.0);
    domain()->getLoadPattern(2)->applyLoad(7.0);
    EXPECT_EQ(domain()->getLoadPattern(1)->getLoadFactor(), 1.0);
    EXPECT_EQ(domain()->getLoadPattern(2)->getLoadFactor(), 7.0);
}
