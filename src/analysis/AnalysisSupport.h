#ifndef AnalysisSupport_h
#define AnalysisSupport_h

// Shared steps of the analysis drivers: the rebuild of the analysis model after a change of the
// Domain, and the assembly of the eigenproblem.

class Domain;
class ConstraintHandler;
class DOF_Numberer;
class AnalysisModel;
class EquiSolnAlgo;
class LinearSOE;
class EigenSOE;
class IncrementalIntegrator;
class SensitivityAlgorithm;

// Handler, numberer, system sizes, integrator and algorithm in turn; 0 or -1 ... -5.
// who names the driver in the messages ("StaticAnalysis::handle() - ").
int rebuildAnalysisModel(const char *who, ConstraintHandler &handler, DOF_Numberer &numberer,
                         AnalysisModel &model, LinearSOE &soe, EigenSOE *eigenSOE,
                         IncrementalIntegrator &integrator, EquiSolnAlgo &algorithm);

// Assembles K (and M when generalized) into the eigen system, solves and stores the modes.
// who is the head of the messages ("StaticAnalysis::eigen() -"). 0, or -4 when the solve failed.
int solveEigenproblem(const char *who, AnalysisModel &model, EigenSOE &eigenSOE, int numModes,
                      bool generalized);

// True when the handler adds multiplier unknowns (the eigen analyses refuse them).
bool handlerHasMultipliers(ConstraintHandler &handler);

// The sensitivity algorithm hooks of the drivers (sensitivity analysis is not built yet: a driver
// never holds one). refuseSensitivityAlgorithm reports a non-null algorithm and answers -1.
int computeSensitivities(SensitivityAlgorithm *theAlgorithm);
void deleteSensitivityAlgorithm(SensitivityAlgorithm *theAlgorithm);
int refuseSensitivityAlgorithm(const char *who, SensitivityAlgorithm *theAlgorithm);

#endif
