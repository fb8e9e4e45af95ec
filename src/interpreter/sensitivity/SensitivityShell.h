#ifndef SensitivityShell_h
#define SensitivityShell_h

#include <tcl.h>

#include <string>
#include <vector>

// Shell state of the sensitivity commands. The shell owns the sensitivity algorithm and the
// static sensitivity integrators it makes; an analysis only holds the algorithm, so every piece
// is detached from the analyses before it is deleted and relinked when `algorithm`, `system` or
// `analysis` replace what it points to.

class Parameter;
class SensitivityAlgorithm;
class SensitivityIntegrator;

extern SensitivityAlgorithm *theSensitivityAlgorithm;
extern SensitivityIntegrator *theSensitivityIntegrator;

void registerSensitivityCommands(Tcl_Interp *interp);
// The names registerSensitivityCommands registers, in its order.
std::vector<std::string> sensitivityCommandNames();

// While a sensitivity algorithm exists, a parameter direct differentiation cannot follow (some
// object it reaches gives no derivative) is refused: the message names the command, the parameter
// and the object, and the result is true. False otherwise, with nothing written.
// With a mark, only what the parameter took since is checked.
bool refuseUndifferentiable(Parameter &theParam, const char *command);
bool refuseUndifferentiable(Parameter &theParam, const char *command, int sinceComponents, int sinceTargets);

// After `algorithm`, `system` or `analysis`: point the sensitivity pieces at the current
// algorithm, model and system, and hand an each-step algorithm to the current analysis.
void renewSensitivityLinks();

// Before the analysis pieces go (`wipe`, `wipeAnalysis`): detach and delete the sensitivity
// algorithm and the shell's sensitivity integrator.
void dropSensitivityObjects();

// `remove sensitivityAlgorithm`: detach it from the analyses and delete it. The derivatives it
// left in the model answer the sensitivity queries only until the model moves on.
void removeSensitivityAlgorithm();
// `wipe`: the model whose derivatives the removed algorithm left is gone.
void forgetRemovedSensitivityAlgorithm();

// For the length of one reliability command: the analyses run without the sensitivity
// algorithm, which stays defined; resuming hands it back to the analyses that take it.
void suspendSensitivityAlgorithm();
void resumeSensitivityAlgorithm();

#endif
