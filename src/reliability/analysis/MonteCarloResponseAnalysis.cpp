/*
 * Draws standard normal vectors, maps them to the physical variables and runs an optional script
 * once for each realization. analyze() does all the work in one loop: draw, transform, write to
 * the output file, update the model parameters, source the script, then record progress. The
 * members seed and the local count k are the state that print flag 2 saves in the restart file. A
 * failure of the generator, transformation, script or restart write ends the run at once with -1,
 * leaving the samples already written in the output file.
 */
#include "reliability/analysis/MonteCarloResponseAnalysis.h"

#include <fstream>
#include <iomanip>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/RestartFile.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

MonteCarloResponseAnalysis::MonteCarloResponseAnalysis(ReliabilityDomain *rd, Domain *domain, ScriptHost &h,
                                                       std::shared_ptr<ProbabilityTransformation> transformation,
                                                       RandomNumberGenerator *generator, int maxNum, int print,
                                                       const std::string &output, const std::string &script,
                                                       int firstSeed)
    : theReliabilityDomain(rd), theDomain(domain), host(h), theTransformation(std::move(transformation)),
      theGenerator(generator), numberOfSimulations(maxNum), printFlag(print), outputFileName(output),
      scriptFileName(script), seed(firstSeed) {}

// Random variables without a model parameter keep index -1; their values are still drawn and
// written, but the update loop passes over them.
int MonteCarloResponseAnalysis::analyze() {
    errorStream << "Monte Carlo Response Analysis is running ... " << "\n";
    int n = theReliabilityDomain->getNumberOfRandomVariables();
    std::vector<int> parameterIndex(n, -1);
    for (int i = 0; i < n; i++)
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);

    // k counts finished samples. With a stored count of 100 and numberOfSimulations = 150, the
    // loop takes samples 100 to 149; a stored count of 150 or more takes none and still returns 0.
    int k = 0;
    bool firstDraw = true;
    if (printFlag == 2) {
        std::vector<double> v;
        if (RestartFile::read("_restart.tmp", 2, v) == 1) {
            // Both values must pass before either is cast or assigned, so a rejected file leaves
            // seed and k at their starting values.
            if (RestartFile::isCount(v[0], 0) && RestartFile::isCount(v[1], 1)) {
                seed = static_cast<int>(v[0]);
                k = static_cast<int>(v[1]);
                firstDraw = false;
            } else {
                errorStream << "WARNING: the restart file _restart.tmp does not fit this analysis and is ignored"
                            << "\n";
            }
        }
    }
    std::ofstream out(outputFileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "MonteCarloResponseAnalysis::analyze() - could not open the output file "
                    << outputFileName.c_str() << "\n";
        return -1;
    }
    out << std::setprecision(15);
    Vector x(n);
    while (k < numberOfSimulations) {
        if (printFlag == 1 || printFlag == 2)
            errorStream << "Sample #" << k << ":" << "\n";
        // A vector of the wrong length counts as a failure like a negative return, because the
        // loops below read n components.
        if (theGenerator->generateStandardNormals(n, firstDraw ? seed : 0) < 0 ||
            theGenerator->getGeneratedNumbers().Size() != n) {
            errorStream << "MonteCarloResponseAnalysis::analyze() - could not generate" << "\n"
                        << " random numbers for simulation." << "\n";
            return -1;
        }
        seed = theGenerator->getSeed();
        if (theTransformation->transform_u_to_x(theGenerator->getGeneratedNumbers(), x) < 0) {
            errorStream << "MonteCarloResponseAnalysis::analyze() - could not " << "\n"
                        << " transform u to x. " << "\n";
            return -1;
        }
        for (int i = 0; i < n; i++)
            out << x(i) << "\n";
        if (!scriptFileName.empty())
            out.flush();  // the script may read the file
        // the realization goes into the model, where the script finds it
        for (int i = 0; i < n; i++)
            if (parameterIndex[i] >= 0)
                theDomain->getParameterFromIndex(parameterIndex[i])->update(x(i));
        // The results of the two preparatory commands are not examined; only a nonzero return from
        // the script file itself stops the run.
        if (!scriptFileName.empty()) {
            host.evaluateScript("reset");
            host.evaluateScript("wipeAnalysis");
            if (host.evaluateFile(scriptFileName) != 0) {
                errorStream << "MonteCarloResponseAnalysis: the file " << scriptFileName.c_str() << " can not be run!"
                            << "\n"
                            << host.lastResult().c_str() << "\n";
                return -1;
            }
        }
        // The count goes up before the restart file is written, so the file holds the number of
        // completed samples and an interrupted sample is not counted.
        k++;
        firstDraw = false;
        if (printFlag == 2) {
            std::string text = std::to_string(seed) + "\n" + std::to_string(k) + "\n";
            if (RestartFile::write("_restart.tmp", text) < 0)
                return -1;
        }
    }
    errorStream << "\n" << "Simulation Analysis completed." << "\n";
    return 0;
}
