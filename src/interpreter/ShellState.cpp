/*
 * Storage for the process-wide shell state: one Domain that lives as long as the program, beside
 * pointers and a flag that commands fill in later. The pointers start as null, so a command can
 * test whether its piece has been set up before using it.
 */
#include "interpreter/ShellState.h"
#include "domain/Domain.h"

// The one model of the process.
Domain theDomain;

ModelBuilder *theModelBuilder = nullptr;
bool theModelBuilt = false;

AnalysisModel *theAnalysisModel = nullptr;
ConstraintHandler *theHandler = nullptr;
DOF_Numberer *theNumberer = nullptr;
LinearSOE *theSOE = nullptr;
EigenSOE *theEigenSOE = nullptr;
EquiSolnAlgo *theAlgorithm = nullptr;
ConvergenceTest *theTest = nullptr;
StaticIntegrator *theStaticIntegrator = nullptr;
TransientIntegrator *theTransientIntegrator = nullptr;
StaticAnalysis *theStaticAnalysis = nullptr;
DirectIntegrationAnalysis *theTransientAnalysis = nullptr;
VariableTimeStepDirectIntegrationAnalysis *theVariableTimeStepAnalysis = nullptr;
ReliabilityStaticAnalysis *theReliabilityStaticAnalysis = nullptr;
ReliabilityDirectIntegrationAnalysis *theReliabilityTransientAnalysis = nullptr;

SimulationInformation *theSimulationInfoPtr = nullptr;
Timer *theTimer = nullptr;
