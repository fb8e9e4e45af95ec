#ifndef GlobalCommands_h
#define GlobalCommands_h

#include <tcl.h>

// Procedures of the global commands. Each is defined in the source file of the work that owns it.

int registerGlobalCommands(Tcl_Interp *interp);

int TclCommand_pset(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
int TclCommand_source(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
int TclCommand_wipe(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_wipeAnalysis(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_reset(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_initialize(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_loadConst(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_setTime(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getTime(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getLoadFactor(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_build(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_analyze(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_print(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_analysis(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_system(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_numberer(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_constraints(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_algorithm(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_test(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_testNorms(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_testIter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_integrator(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_recorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_algorithmRecorder(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_eigen(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_remove(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_eleForce(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_eleResponse(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeDisp(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeReaction(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeEigenvector(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeVel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeAccel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeResponse(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_reactions(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeCoord(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_eleNodes(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeMass(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nodeBounds(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_start(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_stop(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_rayleigh(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_setElementRayleighDampingFactors(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_region(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_logFile(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_setPrecision(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_exit(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getNP(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getPID(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_barrier(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_domainChange(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_record(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_lostOutputFiles(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_metaData(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_nivraUpload(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_searchVeskHVT(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_defaultUnits(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_stripXML(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_convertBinaryToText(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_convertTextToBinary(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getEleTags(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getNodeTags(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getParamTags(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_getParamValue(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_sectionForce(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_sectionDeformation(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_sectionLocation(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_sectionWeight(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_InitialStateAnalysis(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_totalCPU(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_solveCPU(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_accelCPU(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_numFact(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_numIter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_version(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_setParameter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_model(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
