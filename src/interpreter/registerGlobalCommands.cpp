#include "interpreter/analysis/decomposition/TclServeSubdomainCommand.h"
#include "interpreter/visualization/VideoCommands.h"
#include "interpreter/GlobalCommands.h"

#include "core/SimulationInformation.h"
#include "interpreter/ShellState.h"
#include "interpreter/database/TclDatabaseCommands.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "interpreter/reliability/OptimizationCommandSet.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"

// Registers the global commands in their fixed order; `model` comes last.
int registerGlobalCommands(Tcl_Interp *interp) {
    theSimulationInfoPtr = &theSimulationInfo;
    Tcl_CreateObjCommand(interp, "source", TclCommand_source, nullptr, nullptr);
    Tcl_CreateCommand(interp, "wipe", TclCommand_wipe, nullptr, nullptr);
    Tcl_CreateCommand(interp, "video", TclCommand_video, nullptr, nullptr);
    Tcl_CreateCommand(interp, "wipeAnalysis", TclCommand_wipeAnalysis, nullptr, nullptr);
    Tcl_CreateCommand(interp, "reset", TclCommand_reset, nullptr, nullptr);
    Tcl_CreateCommand(interp, "initialize", TclCommand_initialize, nullptr, nullptr);
    Tcl_CreateCommand(interp, "loadConst", TclCommand_loadConst, nullptr, nullptr);
    Tcl_CreateCommand(interp, "setTime", TclCommand_setTime, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getTime", TclCommand_getTime, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getLoadFactor", TclCommand_getLoadFactor, nullptr, nullptr);
    Tcl_CreateCommand(interp, "build", TclCommand_build, nullptr, nullptr);
    Tcl_CreateCommand(interp, "analyze", TclCommand_analyze, nullptr, nullptr);
    Tcl_CreateCommand(interp, "print", TclCommand_print, nullptr, nullptr);
    Tcl_CreateCommand(interp, "analysis", TclCommand_analysis, nullptr, nullptr);
    Tcl_CreateCommand(interp, "system", TclCommand_system, nullptr, nullptr);
    Tcl_CreateCommand(interp, "numberer", TclCommand_numberer, nullptr, nullptr);
    Tcl_CreateCommand(interp, "constraints", TclCommand_constraints, nullptr, nullptr);
    Tcl_CreateCommand(interp, "algorithm", TclCommand_algorithm, nullptr, nullptr);
    Tcl_CreateCommand(interp, "test", TclCommand_test, nullptr, nullptr);
    Tcl_CreateCommand(interp, "testNorms", TclCommand_testNorms, nullptr, nullptr);
    Tcl_CreateCommand(interp, "testIter", TclCommand_testIter, nullptr, nullptr);
    Tcl_CreateCommand(interp, "integrator", TclCommand_integrator, nullptr, nullptr);
    Tcl_CreateCommand(interp, "recorder", TclCommand_recorder, nullptr, nullptr);
    Tcl_CreateCommand(interp, "algorithmRecorder", TclCommand_algorithmRecorder, nullptr, nullptr);
    Tcl_CreateCommand(interp, "database", TclCommand_database, nullptr, nullptr);
    Tcl_CreateCommand(interp, "eigen", TclCommand_eigen, nullptr, nullptr);
    Tcl_CreateCommand(interp, "remove", TclCommand_remove, nullptr, nullptr);
    Tcl_CreateCommand(interp, "eleForce", TclCommand_eleForce, nullptr, nullptr);
    Tcl_CreateCommand(interp, "eleResponse", TclCommand_eleResponse, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeDisp", TclCommand_nodeDisp, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeReaction", TclCommand_nodeReaction, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeEigenvector", TclCommand_nodeEigenvector, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeVel", TclCommand_nodeVel, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeAccel", TclCommand_nodeAccel, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeResponse", TclCommand_nodeResponse, nullptr, nullptr);
    Tcl_CreateCommand(interp, "reactions", TclCommand_reactions, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeCoord", TclCommand_nodeCoord, nullptr, nullptr);
    Tcl_CreateCommand(interp, "eleNodes", TclCommand_eleNodes, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeMass", TclCommand_nodeMass, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nodeBounds", TclCommand_nodeBounds, nullptr, nullptr);
    Tcl_CreateCommand(interp, "start", TclCommand_start, nullptr, nullptr);
    Tcl_CreateCommand(interp, "stop", TclCommand_stop, nullptr, nullptr);
    Tcl_CreateCommand(interp, "rayleigh", TclCommand_rayleigh, nullptr, nullptr);
    Tcl_CreateCommand(interp, "setElementRayleighDampingFactors", TclCommand_setElementRayleighDampingFactors, nullptr, nullptr);
    Tcl_CreateCommand(interp, "region", TclCommand_region, nullptr, nullptr);
    Tcl_CreateCommand(interp, "logFile", TclCommand_logFile, nullptr, nullptr);
    Tcl_CreateCommand(interp, "setPrecision", TclCommand_setPrecision, nullptr, nullptr);
    Tcl_CreateCommand(interp, "exit", TclCommand_exit, nullptr, nullptr);
    Tcl_CreateCommand(interp, "quit", TclCommand_exit, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getNP", TclCommand_getNP, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getPID", TclCommand_getPID, nullptr, nullptr);
    Tcl_CreateCommand(interp, "barrier", TclCommand_barrier, nullptr, nullptr);
    Tcl_CreateCommand(interp, "send", TclCommand_barrier, nullptr, nullptr);
    Tcl_CreateCommand(interp, "recv", TclCommand_barrier, nullptr, nullptr);
    Tcl_CreateCommand(interp, "searchVeskHVT", TclCommand_searchVeskHVT, nullptr, nullptr);
    Tcl_CreateCommand(interp, "serveSubdomain", TclCommand_serveSubdomain, nullptr, nullptr);
    Tcl_CreateCommand(interp, "domainChange", TclCommand_domainChange, nullptr, nullptr);
    Tcl_CreateCommand(interp, "record", TclCommand_record, nullptr, nullptr);
    Tcl_CreateCommand(interp, "metaData", TclCommand_metaData, nullptr, nullptr);
    Tcl_CreateCommand(interp, "defaultUnits", TclCommand_defaultUnits, nullptr, nullptr);
    Tcl_CreateCommand(interp, "nivraUpload", TclCommand_nivraUpload, nullptr, nullptr);
    Tcl_CreateCommand(interp, "stripXML", TclCommand_stripXML, nullptr, nullptr);
    Tcl_CreateCommand(interp, "convertBinaryToText", TclCommand_convertBinaryToText, nullptr, nullptr);
    Tcl_CreateCommand(interp, "convertTextToBinary", TclCommand_convertTextToBinary, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getEleTags", TclCommand_getEleTags, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getNodeTags", TclCommand_getNodeTags, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getParamTags", TclCommand_getParamTags, nullptr, nullptr);
    Tcl_CreateCommand(interp, "getParamValue", TclCommand_getParamValue, nullptr, nullptr);
    Tcl_CreateCommand(interp, "sectionForce", TclCommand_sectionForce, nullptr, nullptr);
    Tcl_CreateCommand(interp, "sectionDeformation", TclCommand_sectionDeformation, nullptr, nullptr);
    Tcl_CreateCommand(interp, "sectionLocation", TclCommand_sectionLocation, nullptr, nullptr);
    Tcl_CreateCommand(interp, "sectionWeight", TclCommand_sectionWeight, nullptr, nullptr);
    Tcl_CreateCommand(interp, "InitialStateAnalysis", TclCommand_InitialStateAnalysis, nullptr, nullptr);
    Tcl_CreateCommand(interp, "totalCPU", TclCommand_totalCPU, nullptr, nullptr);
    Tcl_CreateCommand(interp, "solveCPU", TclCommand_solveCPU, nullptr, nullptr);
    Tcl_CreateCommand(interp, "accelCPU", TclCommand_accelCPU, nullptr, nullptr);
    Tcl_CreateCommand(interp, "numFact", TclCommand_numFact, nullptr, nullptr);
    Tcl_CreateCommand(interp, "numIter", TclCommand_numIter, nullptr, nullptr);
    Tcl_CreateCommand(interp, "version", TclCommand_version, nullptr, nullptr);
    Tcl_CreateCommand(interp, "setParameter", TclCommand_setParameter, nullptr, nullptr);
    registerSensitivityCommands(interp);
    Tcl_CreateCommand(interp, "wipeReliability", TclCommand_wipeReliability, nullptr, nullptr);
    Tcl_CreateCommand(interp, "reliability", TclCommand_reliability, nullptr, nullptr);
    Tcl_CreateCommand(interp, "optimization", TclCommand_optimization, nullptr, nullptr);

    // a fresh shell: no analysis pieces yet
    theAnalysisModel = nullptr;
    theAlgorithm = nullptr;
    theHandler = nullptr;
    theNumberer = nullptr;
    theSOE = nullptr;
    theStaticIntegrator = nullptr;
    theTransientIntegrator = nullptr;
    theStaticAnalysis = nullptr;
    theTransientAnalysis = nullptr;
    theVariableTimeStepAnalysis = nullptr;
    theTest = nullptr;

    Tcl_CreateCommand(interp, "model", TclCommand_model, nullptr, nullptr);
    return 0;
}
