#ifndef ReliabilityCommandSet_h
#define ReliabilityCommandSet_h

#include <tcl.h>

class Domain;

// The reliability command set made by `reliability` and deleted by `wipeReliability`. Its
// existence is what the sensitivity commands require; the reliability model commands register
// through it as they arrive (none are available yet).
class ReliabilityCommandSet {
  public:
    ReliabilityCommandSet(Domain &theDomain, Tcl_Interp *interp);
    ReliabilityCommandSet(const ReliabilityCommandSet &) = delete;
    ReliabilityCommandSet &operator=(const ReliabilityCommandSet &) = delete;
    ~ReliabilityCommandSet();

    Domain &getStructuralDomain() { return theStructuralDomain; }
    Tcl_Interp *getInterpreter() { return theInterp; }

  private:
    Domain &theStructuralDomain;
    Tcl_Interp *theInterp;
};

extern ReliabilityCommandSet *theReliabilityCommands;

int TclCommand_reliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_wipeReliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
