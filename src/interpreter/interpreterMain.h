#ifndef interpreterMain_h
#define interpreterMain_h

#include <tcl.h>

// The whole run: banner, interpreter, options, the script (once or once per sweep combination)
// or the interactive loop, then "quit". Does not return once "quit" has run.
int interpreterMain(int argc, char **argv, Tcl_AppInitProc *appInit);

// Application initialisation: Tcl's own library, the program's commands, the rc file name.
// Returns 0, or 1 when Tcl's library or the command registration fails.
int initInterpreter(Tcl_Interp *interp);

// Runs the script once for every combination of the sweep parameters, the first parameter
// varying slowest. Returns 0 at the levels that loop and the script's result at the level that
// runs it. A failed combination is reported on the interpreter's error channel and counted.
int evalScriptForParameterSets(Tcl_Interp *interp, const char *scriptFile, int entry, int depth,
                               int processNumber, int processCount);

// Number of sweep combinations whose script failed.
int sweepFailureCount();

#endif
