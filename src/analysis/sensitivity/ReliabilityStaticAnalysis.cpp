/*
 * Hands every piece straight to the StaticAnalysis constructor and adds no state of its own, so
 * the load-step loop and its sensitivity step run entirely in the base class.
 */
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"

ReliabilityStaticAnalysis::ReliabilityStaticAnalysis(Domain &theDomain, ConstraintHandler &theHandler,
                                                     DOF_Numberer &theNumberer, AnalysisModel &theModel,
                                                     EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                                                     StaticIntegrator &theIntegrator, ConvergenceTest *theTest)
    : StaticAnalysis(theDomain, theHandler, theNumberer, theModel, theSolnAlgo, theSOE, theIntegrator, theTest) {}

ReliabilityStaticAnalysis::~ReliabilityStaticAnalysis() = default;
