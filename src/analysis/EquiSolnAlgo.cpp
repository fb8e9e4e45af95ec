/*
 * Holds the links a step solver works with (model, integrator, system of equations and convergence
 * test) and gives its subclasses a check that the links are set and a translation of the test's
 * verdict.
 */
#include "analysis/EquiSolnAlgo.h"

#include "core/StandardStream.h"

EquiSolnAlgo::EquiSolnAlgo(int clasTag) : SolutionAlgorithm(clasTag) {}

EquiSolnAlgo::~EquiSolnAlgo() = default;

int EquiSolnAlgo::setLinks(AnalysisModel &theNewModel, IncrementalIntegrator &theNewIntegrator,
                           LinearSOE &theSOE, ConvergenceTest *theConvergenceTest) {
    theModel = &theNewModel;
    theIntegrator = &theNewIntegrator;
    theSysOfEqn = &theSOE;
    // Goes through the virtual setter, so a subclass that overrides it also sees a test handed
    // over here, and its code becomes the result.
    return this->setConvergenceTest(theConvergenceTest);
}

int EquiSolnAlgo::setConvergenceTest(ConvergenceTest *theNewTest) {
    theTest = theNewTest;
    return 0;
}

ConvergenceTest *EquiSolnAlgo::getConvergenceTest() { return theTest; }

// Defaults for algorithms that keep no counts or timings; each getter is virtual.
int EquiSolnAlgo::getNumFactorizations() { return 0; }
int EquiSolnAlgo::getNumIterations() { return 0; }
double EquiSolnAlgo::getTotalTimeCPU() { return 0.0; }
double EquiSolnAlgo::getTotalTimeReal() { return 0.0; }
double EquiSolnAlgo::getSolveTimeCPU() { return 0.0; }
double EquiSolnAlgo::getSolveTimeReal() { return 0.0; }
double EquiSolnAlgo::getAccelTimeCPU() { return 0.0; }
double EquiSolnAlgo::getAccelTimeReal() { return 0.0; }

bool EquiSolnAlgo::linksAndTestSet(const char *who) const {
    if (theModel == nullptr || theIntegrator == nullptr || theSysOfEqn == nullptr || theTest == nullptr) {
        errorStream << "WARNING " << who << "::solveCurrentStep() - setLinks() has"
                    << " not been called - or no ConvergenceTest has been set\n";
        return false;
    }
    return true;
}

// For example, a verdict of -2 becomes -3, while 4 or -1 passes through unchanged.
int EquiSolnAlgo::stepResult(const char *who, int result) {
    if (result == -2) {
        errorStream << who << "::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in test()\n";
        return -3;
    }
    return result;
}
