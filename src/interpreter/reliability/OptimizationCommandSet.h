#ifndef OptimizationCommandSet_h
#define OptimizationCommandSet_h

#include <tcl.h>

#include <memory>

class Domain;
class OptimizationDomain;
class ScriptHost;

// The design-optimization commands of one interpreter (designVariable,
// designVariablePositioner, objectiveFunction, constraintFunction, runSNOPTAnalysis) and the
// optimization domain they fill. Made once by `optimization`; it lives until the process ends.
class OptimizationCommandSet {
  public:
    OptimizationCommandSet(Domain &structuralDomain, Tcl_Interp *interp);
    ~OptimizationCommandSet();
    OptimizationCommandSet(const OptimizationCommandSet &) = delete;
    OptimizationCommandSet &operator=(const OptimizationCommandSet &) = delete;

    OptimizationDomain *getOptimizationDomain() { return theOptimizationDomain.get(); }
    Domain *getStructuralDomain() { return theStructuralDomain; }
    ScriptHost &getScriptHost() { return *host; }

  private:
    Domain *theStructuralDomain;
    std::unique_ptr<OptimizationDomain> theOptimizationDomain;
    std::unique_ptr<ScriptHost> host;
};

int TclCommand_optimization(ClientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
