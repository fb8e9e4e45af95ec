#ifndef ShellState_h
#define ShellState_h

// Process-wide shell state: the one Domain, the current model builder and the analysis pieces
// that the set-up commands fill, the analysis commands read and the wipe commands clear.
// Once an analysis is built, the pieces linked into it belong to that analysis.

#include "domain/StepState.h"  // the step time increment and the initial-state flag

class Domain;
class ModelBuilder;
class AnalysisModel;
class ConstraintHandler;
class DOF_Numberer;
class LinearSOE;
class EigenSOE;
class EquiSolnAlgo;
class ConvergenceTest;
class StaticIntegrator;
class TransientIntegrator;
class StaticAnalysis;
class DirectIntegrationAnalysis;
class VariableTimeStepDirectIntegrationAnalysis;
class ReliabilityStaticAnalysis;
class ReliabilityDirectIntegrationAnalysis;
class SimulationInformation;
class Timer;

extern Domain theDomain;  // the one model of the process (defined with the domain)

extern ModelBuilder *theModelBuilder;
extern bool theModelBuilt;

extern AnalysisModel *theAnalysisModel;
extern ConstraintHandler *theHandler;
extern DOF_Numberer *theNumberer;
extern LinearSOE *theSOE;
extern EigenSOE *theEigenSOE;
extern EquiSolnAlgo *theAlgorithm;
extern ConvergenceTest *theTest;
extern StaticIntegrator *theStaticIntegrator;
extern TransientIntegrator *theTransientIntegrator;
extern StaticAnalysis *theStaticAnalysis;
extern DirectIntegrationAnalysis *theTransientAnalysis;
extern VariableTimeStepDirectIntegrationAnalysis *theVariableTimeStepAnalysis;
// `analysis ReliabilityStatic` / `ReliabilityTransient`: drivers for the reliability tools. They only
// refer to the shell's pieces, so the shell deletes them (never their pieces) before any piece they
// refer to goes.
extern ReliabilityStaticAnalysis *theReliabilityStaticAnalysis;
extern ReliabilityDirectIntegrationAnalysis *theReliabilityTransientAnalysis;

extern SimulationInformation *theSimulationInfoPtr;  // the run record, set at registration
extern Timer *theTimer;                              // created by the first `start`

#endif
