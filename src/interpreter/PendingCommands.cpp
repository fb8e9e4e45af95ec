#include "interpreter/GlobalCommands.h"
#include "core/StandardStream.h"

// Commands whose implementation has not landed yet. Each says so clearly and fails, so a script
// that uses one stops with a readable error. Delete a line when its command is implemented.

static int notAvailable(Tcl_Interp *interp, const char *name) {
    errorStream << "WARNING " << name << " - command not available yet in this build\n";
    Tcl_AppendResult(interp, name, " - command not available yet", nullptr);
    return TCL_ERROR;
}

#define PENDING(proc) \
    int TclCommand_##proc(ClientData, Tcl_Interp *interp, int, const char **) { return notAvailable(interp, #proc); }

// builder
// Until the model-side `source` lands: evaluate the file as Tcl's own source would.
int TclCommand_source(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "fileName");
        return TCL_ERROR;
    }
    return Tcl_EvalFile(interp, Tcl_GetString(objv[1]));
}
PENDING(wipe)
PENDING(wipeAnalysis)
PENDING(print)
PENDING(remove)
PENDING(eleForce)
PENDING(eleResponse)
PENDING(nodeDisp)
PENDING(nodeReaction)
PENDING(nodeEigenvector)
PENDING(nodeVel)
PENDING(nodeAccel)
PENDING(nodeResponse)
PENDING(reactions)
PENDING(nodeCoord)
PENDING(eleNodes)
PENDING(nodeMass)
PENDING(nodeBounds)
PENDING(start)
PENDING(stop)
PENDING(rayleigh)
PENDING(setElementRayleighDampingFactors)
PENDING(logFile)
PENDING(setPrecision)
PENDING(getNP)
PENDING(getPID)
PENDING(stripXML)
PENDING(getEleTags)
PENDING(getNodeTags)
PENDING(getParamTags)
PENDING(getParamValue)
PENDING(sectionForce)
PENDING(sectionDeformation)
PENDING(sectionLocation)
PENDING(sectionWeight)
PENDING(InitialStateAnalysis)
PENDING(setParameter)
PENDING(model)

// analysis
PENDING(reset)
PENDING(initialize)
PENDING(loadConst)
PENDING(setTime)
PENDING(getTime)
PENDING(getLoadFactor)
PENDING(build)
PENDING(analyze)
PENDING(analysis)
PENDING(system)
PENDING(numberer)
PENDING(constraints)
PENDING(algorithm)
PENDING(test)
PENDING(testNorms)
PENDING(testIter)
PENDING(eigen)

// integrators
PENDING(integrator)

// recorders
PENDING(recorder)
PENDING(algorithmRecorder)

// domain
PENDING(region)

// shell
PENDING(domainChange)
PENDING(record)
