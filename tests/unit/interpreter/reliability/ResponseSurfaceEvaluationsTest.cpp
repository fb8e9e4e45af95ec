// Limit-state evaluations of one response-surface fit against the count of its experimental
// points: N_fit = N_H + sum_k (n_k - z_k) [+ sum_planes (n_a - z_a)(n_b - z_b)] [+ (m + 1)],
// z = 1 for a rule with a point at the design point (never analysed), N_H = (n + 1)(1 + n) for
// the Hessian's n + 1 forward-difference gradients over all n variables, the last term the
// time-variant G2 at the design point of each axis.
#include <gtest/gtest.h>
#include <tcl.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/FunctionEvaluator.h"

namespace {

class ResponseSurfaceEvaluations : public ::testing::Test {
  protected:
    // The script's files (dp.txt, r.out, hessian_restart_.out) have relative names, so each test
    // works in a directory of its own; the process id keeps test processes running side by side
    // apart. The old path has to be read before the change of directory.
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_rsm_eval_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        // The wipe is itself a Tcl command, so it must run while the interpreter still exists;
        // catch lets the plain wipe follow even if wipeReliability fails.
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        // Step out of the directory before it is removed, so the process is not left in a path
        // that no longer exists.
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void run(const std::string &script) {
        // A failed ASSERT returns from run only; the calling test body goes on to its next
        // statement.
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
    }
    // n standard normal variables, g = 3 - x_n + 0.1 sum_{i<n} x_i^2; u* = (0, ..., 3).
    void buildModel(int n) {
        std::ostringstream s;
        s << "catch wipeReliability; wipe; model basic -ndm 1 -ndf 1; reliability\n";
        std::ostringstream g, dp;
        // For n = 2 this builds "3.0 - $par(2) + 0.1 * $par(1) * $par(1)" and the design point
        // "0.0 3.0", where g = 3 - 3 + 0 = 0.
        g << "3.0 - $par(" << n << ")";
        for (int i = 1; i <= n; i++) {
            s << "randomVariable " << i << " normal -mean 0 -stdv 1; parameter " << i << " randomVariable " << i
              << "\n";
            if (i < n)
                g << " + 0.1 * $par(" << i << ") * $par(" << i << ")";
            dp << (i < n ? "0.0 " : "3.0");
        }
        s << "performanceFunction 1 {" << g.str() << "}\n";
        s << "functionEvaluator Tcl; gradientEvaluator FiniteDifference; probabilityTransformation AllIndependent\n"
         "randomNumberGenerator CStdLib\n";
        s << "set f [open dp.txt w]; puts $f {" << dp.str() << "}; close $f\n";
        // Every case starts without this file from the case before, as the expected count includes
        // all the Hessian's gradients each time.
        s << "file delete -force hessian_restart_.out\n";
        run(s.str());
    }
    // Looked up on each call, because buildModel wipes the model and sets up the evaluator again.
    int evaluations() { return ReliabilityCommandSet::current()->theGFunEvaluator->getNumEvaluations(); }

    std::filesystem::path old, dir;
    Tcl_Interp *interp = nullptr;
};

}  // namespace

TEST_F(ResponseSurfaceEvaluations, EvaluationsPerFitEqualTheExperimentalPoints) {
    for (int n : {2, 5, 10})
        for (int m : {1, 2, 3}) {
            // At most n - 1 directions are left beside that of the design point: n = 2 runs with m
            // = 1 only.
            if (m > n - 1)
                continue;
            for (int points : {5, 11})
                for (const char *design : {"UnivariateDecomposition", "BivariateDecomposition"})
                    for (bool timeVariant : {false, true}) {
                        buildModel(n);
                        // Reset after buildModel, so that only the analysis command is counted.
                        ReliabilityCommandSet::current()->theGFunEvaluator->resetNumEvaluations();
                        std::ostringstream cmd;
                        double half = points == 5 ? 2.0 : 1.0;
                        // The 10 simulations add no term to the expected count.
                        cmd << (timeVariant ? "runDP_RSM_SimTimeVariantAnalysis" : "runDP_RSM_SimTimeInvariantAnalysis")
                            << " -designPt dp.txt -output r.out -ndir " << m << " -surfaceDesign " << design
                            << " -numSimulation 10 -gridInfo {-1 " << -half << " " << half << " " << points << "}";
                        if (timeVariant)
                            cmd << " -littleDt 0.01 -ImpulseInterval 0.02";
                        run(cmd.str());
                        int perAxis = points - 1;  // both rules hold the design point
                        // For n = 2, m = 1 and 5 points: 3 * 3 + 2 * 4 = 17; the bivariate design
                        // adds 1 * 4 * 4 for 33, and the time-variant run 2 more for 35.
                        int expected = (n + 1) * (1 + n) + (m + 1) * perAxis;
                        // The m + 1 axes form m (m + 1) / 2 planes, 6 for m = 3.
                        if (std::string(design) == "BivariateDecomposition")
                            expected += (m * (m + 1) / 2) * perAxis * perAxis;
                        if (timeVariant)
                            expected += m + 1;
                        EXPECT_EQ(evaluations(), expected) << "n " << n << ", m " << m << ", " << points << " points, "
                                                           << design << (timeVariant ? ", time-variant" : "");
                    }
        }
}
