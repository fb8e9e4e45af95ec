#ifndef AnalysisSupport_h
#define AnalysisSupport_h

// Shared steps of the analysis drivers: the rebuild of the analysis model after a change of the
// Domain, and the assembly of the eigenproblem.

class Analysis;
class Domain;
class ConstraintHandler;
class DOF_Numberer;
class AnalysisModel;
class EquiSolnAlgo;
class LinearSOE;
class EigenSOE;
class ArithmeticRangeCheck;
class IncrementalIntegrator;
class SensitivityAlgorithm;

// Handler, numberer, system sizes, integrator and algorithm in turn; 0 or -1 ... -5.
// who names the driver in the messages ("StaticAnalysis::handle() - ").
int rebuildAnalysisModel(const char *who, ConstraintHandler &handler, DOF_Numberer &numberer,
                         AnalysisModel &model, LinearSOE &soe, EigenSOE *eigenSOE,
                         IncrementalIntegrator &integrator, EquiSolnAlgo &algorithm);

// The stamp check of every step: the analysis rebuilds (domainChanged()) when the Domain's change
// stamp differs from domainStamp, the one it last built for, or when it never built (0). A failed
// rebuild leaves domainStamp at 0, so that the next step rebuilds again instead of running on a
// half-built model. 0, or -1 when the rebuild failed (the caller reports it).
int rebuildIfDomainChanged(Analysis &analysis, int &domainStamp);

// Assembles K (and M when generalized) into the eigen system, solves and stores the modes.
// who is the head of the messages ("StaticAnalysis::eigen() -"). 0, -4 when the solve failed, or -5
// when a mode asked for has no finite eigenvalue (no mass to vibrate, or not a number); no modes are
// stored then.
int solveEigenproblem(const char *who, AnalysisModel &model, EigenSOE &eigenSOE, int numModes,
                      bool generalized);

// True when the handler adds multiplier unknowns (the eigen analyses refuse them).
bool handlerHasMultipliers(ConstraintHandler &handler);

// The check between a converged step and its commit (IncrementalIntegrator::checkConvergedState):
// 0 when the step's state may be committed; otherwise -3, with who, " - the converged state is not
// finite: " and what is not written to the error stream (the caller ends the line with where the
// step stood, then reverts the Domain and the integrator). A step whose arithmetic left the range
// of a double (stepRange, opened at the start of the step) is not committed either: -3 with who and
// " - the step's values left the range of a double ...".
int checkConvergedStep(const char *who, IncrementalIntegrator &integrator, const ArithmeticRangeCheck &stepRange);

// After a step whose algorithm failed, before the Domain is reverted: when the last unbalance of the
// equations (the system's right-hand side) is many orders of magnitude above the largest nodal load
// the patterns apply, writes one line on what that points to (a model that cannot carry its loads as
// given: a missing support, a mechanism, units mixed), headed by who; nothing otherwise, nor when
// the loads' scale is not known (no nodal load, or element loads beside them).
void describeFailedStepUnbalance(const char *who, LinearSOE &soe, Domain &domain);

// Runs the sensitivity algorithm a driver holds after a converged step (0 when it holds none).
// The driver does not own the algorithm: the shell that made it deletes it after detaching it.
int computeSensitivities(SensitivityAlgorithm *theAlgorithm);

// The load patterns' check before the steps of a transient analysis (LoadPattern::checkForTransient):
// 0, or -1 when a pattern cannot drive one (it has said why, headed by who).
int checkPatternsForTransient(const char *who, Domain &domain);

// True when some node or element of the domain carries mass, or, failing that, some element damps
// (its damping matrix is not zero). Without either a transient analysis has no inertia or rate
// forces, and every step gives the static response to the loads at its time.
bool domainHasMassOrDamping(Domain &domain);

#endif
