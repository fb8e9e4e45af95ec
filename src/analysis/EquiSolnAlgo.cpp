#include "analysis/EquiSolnAlgo.h"

EquiSolnAlgo::EquiSolnAlgo(int clasTag) : SolutionAlgorithm(clasTag) {}

EquiSolnAlgo::~EquiSolnAlgo() = default;

int EquiSolnAlgo::setLinks(AnalysisModel &theNewModel, IncrementalIntegrator &theNewIntegrator,
                           LinearSOE &theSOE, ConvergenceTest *theConvergenceTest) {
    theModel = &theNewModel;
    theIntegrator = &theNewIntegrator;
    theSysOfEqn = &theSOE;
    return this->setConvergenceTest(theConvergenceTest);
}

int EquiSolnAlgo::setConvergenceTest(ConvergenceTest *theNewTest) {
    theTest = theNewTest;
    return 0;
}

ConvergenceTest *EquiSolnAlgo::getConvergenceTest() { return theTest; }

int EquiSolnAlgo::getNumFactorizations() { return 0; }
int EquiSolnAlgo::getNumIterations() { return 0; }
double EquiSolnAlgo::getTotalTimeCPU() { return 0.0; }
double EquiSolnAlgo::getTotalTimeReal() { return 0.0; }
double EquiSolnAlgo::getSolveTimeCPU() { return 0.0; }
double EquiSolnAlgo::getSolveTimeReal() { return 0.0; }
double EquiSolnAlgo::getAccelTimeCPU() { return 0.0; }
double EquiSolnAlgo::getAccelTimeReal() { return 0.0; }
