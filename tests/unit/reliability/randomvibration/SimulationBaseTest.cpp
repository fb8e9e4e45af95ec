// The base of the random-vibration simulations on the white-noise oscillator of 20 pulses: which
// variants analyze runs for the instantaneous and first-passage settings and what it returns,
// and the fragility thresholds it forms.

#include <gtest/gtest.h>
#include <tcl.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Vector.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/randomvibration/RandomVibrationSimulation.h"

namespace {

// Records the variants analyze calls; the sampling instantaneous variant returns 0 here, the
// crude first-passage variant 7.
class RecordingSimulation : public RandomVibrationSimulation {
  public:
    using RandomVibrationSimulation::RandomVibrationSimulation;
    std::vector<std::string> calls;
    int crudeInstantaneousSimulation() override { return calls.push_back("crude instantaneous"), 0; }
    int crudeFisrtpassageSimulation() override { return calls.push_back("crude first passage"), 7; }
    int samplingInstantaneousSimulation() override { return calls.push_back("sampling instantaneous"), 0; }
    int samplingFisrtpassageSimulation() override { return calls.push_back("sampling first passage"), 9; }
    const Vector &thresholds() const { return fragility; }
};

class SimulationBase : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_simulation_base_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        // m = 1, k = (4 pi)^2, a pulse per step of 0.01 through a white-noise filter
        ASSERT_EQ(Tcl_Eval(interp, R"(
            model basic -ndm 1 -ndf 1
            node 1 0.0; node 2 0.0; fix 1 1; mass 2 1.0
            uniaxialMaterial Elastic 1 [expr {pow(4.0 * acos(-1.0), 2)}]
            element zeroLength 1 1 2 -mat 1 -dir 1
            reliability
            for {set j 1} {$j <= 20} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
            filter 1 whitenoise 1.0
            modulatingFunction 1 constant 1 1.0
            pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
            for {set j 1} {$j <= 20} {incr j} {
                parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]
            }
            performanceFunction 1 {0.01 - ${u_2_1}}
            constraints Plain; numberer Plain; system BandGeneral
            test NormDispIncr 1e-12 10; algorithm Linear
            integrator NewmarkWithSensitivity 0.5 0.25
            sensitivityIntegrator -definedAbove; sensitivityAlgorithm -computeAtEachStep
            analysis ReliabilityTransient
            analyzer -definedabove -step 10 -delta 0.01
            functionEvaluator Analyzer
            probabilityTransformation AllIndependent
        )"),
                  TCL_OK)
            << Tcl_GetStringResult(interp);
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<RecordingSimulation> simulation(int instantaneous, int firstpassage) {
        ReliabilityCommandSet *set = ReliabilityCommandSet::current();
        return std::make_unique<RecordingSimulation>(
            set->getReliabilityDomain(), set->getStructuralDomain(), set->theGFunEvaluator,
            set->theProbabilityTransformation, 0.1, 0.05, 3, false, false, 10, 5, 0.05, instantaneous, firstpassage,
            "sim.out", "", set->getScriptHost(), 3);
    }
    Tcl_Interp *interp = nullptr;
    std::filesystem::path old, dir;
};

}  // namespace

// Neither variant: analyze returns 0 and runs none. Instantaneous 2 and first passage 1: the
// sampling instantaneous variant, then the crude first passage, whose result is returned. The
// thresholds of minimum 0.1, increment 0.05 and count 3 are 0.1, 0.15, 0.2.
TEST_F(SimulationBase, VariantsAndThresholds) {
    auto none = simulation(0, 0);
    ASSERT_EQ(none->getStatus(), 0);
    EXPECT_EQ(none->analyze(), 0);
    EXPECT_TRUE(none->calls.empty());

    auto both = simulation(2, 1);
    EXPECT_EQ(both->analyze(), 7);
    EXPECT_EQ(both->calls, (std::vector<std::string>{"sampling instantaneous", "crude first passage"}));
    auto crude = simulation(1, 3);
    EXPECT_EQ(crude->analyze(), 9);
    EXPECT_EQ(crude->calls, (std::vector<std::string>{"crude instantaneous", "sampling first passage"}));

    const Vector &t = both->thresholds();
    ASSERT_EQ(t.Size(), 3);
    EXPECT_DOUBLE_EQ(t(0), 0.1);
    EXPECT_DOUBLE_EQ(t(1), 0.15);
    EXPECT_DOUBLE_EQ(t(2), 0.2);
}
