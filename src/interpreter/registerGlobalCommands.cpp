/*
 * Fills a Tcl interpreter with the shell's global commands and clears the shared pointers to the
 * analysis pieces. The script-location and running-command hooks are installed first, then
 * commands are created through ReasonedCommand::create, with the sensitivity commands added by
 * their own function between the two tables. The pointers in the shell state are reset after the
 * sensitivity commands and before the later table. A second function walks the same tables in the
 * same order and returns the names without touching an interpreter, so a row added to a table
 * reaches both functions.
 */
#include "interpreter/WithinRange.h"
#include "interpreter/analysis/decomposition/TclServeSubdomainCommand.h"
#include "interpreter/visualization/VideoCommands.h"
#include "interpreter/GlobalCommands.h"

#include "core/SimulationInformation.h"
#include "interpreter/ShellState.h"
#include "interpreter/database/TclDatabaseCommands.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "interpreter/reliability/OptimizationCommandSet.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/ReasonedCommand.h"
#include "interpreter/RunningCommand.h"
#include "interpreter/ScriptLocation.h"
#include "core/InputPosition.h"

namespace {

// One row pairs the word typed in a script with the procedure that runs it. Two rows may share a
// procedure, as `exit` and `quit` do.
struct GlobalCommandEntry {
    // Points at a string literal, which lives as long as the program, so nothing here copies or
    // frees it.
    const char *name;
    // The wrappers notInsideAnother and withinRange are template instances with this same
    // signature, so guarded and plain commands fit in one table and are registered alike.
    Tcl_CmdProc *proc;
};

// The global commands in their registration order, after `pset` and `source` (object commands); the
// sensitivity commands follow them, then these, and `model` comes last. Those that delete or replace
// the model, the analysis or its pieces are refused inside another running command.
const GlobalCommandEntry globalCommandTable[] = {
    {"wipe", notInsideAnother<TclCommand_wipe>},
    {"video", TclCommand_video},
    {"wipeAnalysis", notInsideAnother<TclCommand_wipeAnalysis>},
    {"reset", TclCommand_reset},
    {"initialize", notInsideAnother<TclCommand_initialize>},
    {"loadConst", TclCommand_loadConst},
    {"setTime", TclCommand_setTime},
    {"getTime", TclCommand_getTime},
    {"getLoadFactor", TclCommand_getLoadFactor},
    {"build", TclCommand_build},
    {"analyze", notInsideAnother<TclCommand_analyze>},
    {"print", TclCommand_print},
    {"analysis", notInsideAnother<TclCommand_analysis>},
    {"system", notInsideAnother<TclCommand_system>},
    {"numberer", notInsideAnother<TclCommand_numberer>},
    {"constraints", notInsideAnother<TclCommand_constraints>},
    {"algorithm", notInsideAnother<TclCommand_algorithm>},
    {"test", notInsideAnother<TclCommand_test>},
    {"testNorms", TclCommand_testNorms},
    {"testIter", TclCommand_testIter},
    {"integrator", notInsideAnother<withinRange<TclCommand_integrator>>},
    {"recorder", TclCommand_recorder},
    {"algorithmRecorder", TclCommand_algorithmRecorder},
    {"database", TclCommand_database},
    {"eigen", notInsideAnother<TclCommand_eigen>},
    {"remove", notInsideAnother<TclCommand_remove>},
    {"eleForce", TclCommand_eleForce},
    {"eleResponse", TclCommand_eleResponse},
    {"nodeDisp", TclCommand_nodeDisp},
    {"nodeReaction", TclCommand_nodeReaction},
    {"nodeEigenvector", TclCommand_nodeEigenvector},
    {"nodeVel", TclCommand_nodeVel},
    {"nodeAccel", TclCommand_nodeAccel},
    {"nodeResponse", TclCommand_nodeResponse},
    {"reactions", TclCommand_reactions},
    {"nodeCoord", TclCommand_nodeCoord},
    {"eleNodes", TclCommand_eleNodes},
    {"nodeMass", TclCommand_nodeMass},
    {"nodeBounds", TclCommand_nodeBounds},
    {"start", TclCommand_start},
    {"stop", TclCommand_stop},
    {"rayleigh", TclCommand_rayleigh},
    {"setElementRayleighDampingFactors", TclCommand_setElementRayleighDampingFactors},
    {"region", TclCommand_region},
    {"logFile", TclCommand_logFile},
    {"setPrecision", TclCommand_setPrecision},
    {"exit", TclCommand_exit},
    {"quit", TclCommand_exit},
    {"getNP", TclCommand_getNP},
    {"getPID", TclCommand_getPID},
    {"barrier", TclCommand_barrier},
    {"send", TclCommand_barrier},
    {"recv", TclCommand_barrier},
    {"searchVeskHVT", TclCommand_searchVeskHVT},
    {"serveSubdomain", TclCommand_serveSubdomain},
    {"domainChange", TclCommand_domainChange},
    {"record", TclCommand_record},
    {"lostOutputFiles", TclCommand_lostOutputFiles},
    {"metaData", TclCommand_metaData},
    {"defaultUnits", TclCommand_defaultUnits},
    {"nivraUpload", TclCommand_nivraUpload},
    {"stripXML", TclCommand_stripXML},
    {"convertBinaryToText", TclCommand_convertBinaryToText},
    {"convertTextToBinary", TclCommand_convertTextToBinary},
    {"getEleTags", TclCommand_getEleTags},
    {"getNodeTags", TclCommand_getNodeTags},
    {"getParamTags", TclCommand_getParamTags},
    {"getParamValue", TclCommand_getParamValue},
    {"sectionForce", TclCommand_sectionForce},
    {"sectionDeformation", TclCommand_sectionDeformation},
    {"sectionLocation", TclCommand_sectionLocation},
    {"sectionWeight", TclCommand_sectionWeight},
    {"InitialStateAnalysis", TclCommand_InitialStateAnalysis},
    {"totalCPU", TclCommand_totalCPU},
    {"solveCPU", TclCommand_solveCPU},
    {"accelCPU", TclCommand_accelCPU},
    {"numFact", TclCommand_numFact},
    {"numIter", TclCommand_numIter},
    {"version", TclCommand_version},
    {"setParameter", TclCommand_setParameter},
};

// Kept apart from the first table because these rows are registered after the sensitivity commands
// and after the analysis pointers are cleared. New rows belong above `model` if it is to stay the
// last command created.
const GlobalCommandEntry laterCommandTable[] = {
    {"wipeReliability", notInsideAnother<TclCommand_wipeReliability>},
    {"reliability", TclCommand_reliability},
    {"optimization", TclCommand_optimization},
    {"model", notInsideAnother<TclCommand_model>},
};

}  // namespace

// Registers the global commands in their fixed order; `model` comes last.
int registerGlobalCommands(Tcl_Interp *interp) {
    theSimulationInfoPtr = &theSimulationInfo;
    setScriptLocationInterp(interp);
    // The function itself is handed over, not its result, so the location is worked out when it is
    // asked for. The cast spells out the wanted signature: no arguments and a std::string
    // returned.
    setInputPosition(static_cast<std::string (*)()>(scriptLocation));
    // Passed as a function for the same reason: the innermost running command changes while
    // scripts run.
    setInputCommand(RunningCommand::innermostHead);
    // `pset` and `source` get calls of their own because the table's field holds string-argument
    // procedures and cannot take an object command.
    ReasonedCommand::create(interp, "pset", TclCommand_pset);
    ReasonedCommand::create(interp, "source", TclCommand_source);
    for (const GlobalCommandEntry &entry : globalCommandTable)
        ReasonedCommand::create(interp, entry.name, entry.proc);
    registerSensitivityCommands(interp);
    // a fresh shell: no analysis pieces yet
    theAnalysisModel = nullptr;
    // These assignments clear the pointers and delete nothing, so the function expects a shell
    // that does not yet own any analysis objects.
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
    for (const GlobalCommandEntry &entry : laterCommandTable)
        ReasonedCommand::create(interp, entry.name, entry.proc);
    // Zero is the value of TCL_OK, and it is returned on every path.
    return 0;
}

// Builds the list by following the registration order step by step; a change of order in
// registerGlobalCommands has to be repeated here.
std::vector<std::string> globalCommandNames() {
    // These two names are written out by hand because they stand in no table; another command
    // registered outside the tables needs adding here too.
    std::vector<std::string> names = {"pset", "source"};
    for (const GlobalCommandEntry &entry : globalCommandTable)
        names.push_back(entry.name);
    // Takes the same place as registerSensitivityCommands does during registration, between the
    // two tables.
    for (const std::string &name : sensitivityCommandNames())
        names.push_back(name);
    for (const GlobalCommandEntry &entry : laterCommandTable)
        names.push_back(entry.name);
    return names;
}
