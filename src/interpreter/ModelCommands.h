/*
 * Declares the procedures behind the model commands and the table that binds command words to
 * them. The procedures share Tcl's string-command signature, so their addresses can serve either
 * as table entries or as template arguments of the checks that ModelCommandTable.cpp wraps around
 * some of them. Code that walks the table must stop at modelCommandCount, since the array is
 * declared without a size and carries no end marker.
 */
#ifndef ModelCommands_h
#define ModelCommands_h

#include <tcl.h>

// Procedures of the model commands, which exist only while a model builder does. Each is defined
// in the source file of the work that owns it.

struct ModelCommandEntry {
    // The command word as a script writes it. In the table it points to a string literal, so it
    // must not be freed.
    const char *name;
    // Either the procedure itself, as for `node`, or a wrapper instantiated around it, as for
    // `element`; comparing this pointer with a procedure's address therefore does not reliably
    // identify a command.
    Tcl_CmdProc *proc;
};

// The model commands in registration order (limitCurve sits between updateMaterials and loadPackage).
extern const ModelCommandEntry modelCommandTable[];
// Valid indices run from 0 to modelCommandCount - 1. The array type is incomplete in this header,
// so sizeof cannot be applied to it by files that only include it.
extern const int modelCommandCount;

// As in any Tcl string command, argv[0] is the command word and argc counts it, so a command with
// two arguments arrives with argc 3. The return value is a Tcl completion code, such as TCL_OK or
// TCL_ERROR.
int TclModelBuilder_parameter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_addToParameter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_updateParameter(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_node(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// From here to damageModel the table wraps each procedure in withinRange and newTag. A call
// through the table has thus already been refused if word 2 is the tag of an existing object of
// the family, but a direct call skips that check. A missing or non-integer tag passes through
// newTag, so the procedure still has to deal with it.
int TclModelBuilder_element(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_uniaxialMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_nDMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_section(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_yieldSurface_BC(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_ysEvolutionModel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_plasticMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_cyclicModel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_damageModel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// This one and timeSeries have the newTag check on word 2 but no withinRange around it.
int TclModelBuilder_pattern(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_timeSeries(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// From here to Hfiber the table holds the bare procedures, so no tag check of newTag precedes
// them.
int TclModelBuilder_load(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_eleLoad(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_mass(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_fix(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_fixX(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_fixY(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_fixZ(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_sp(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// Registered under two words, imposedMotion and imposedSupportMotion; argv[0] tells which one the
// script used.
int TclModelBuilder_imposedMotion(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_groundMotion(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_equalDOF(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_rigidLink(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_rigidDiaphragm(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_mp(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_PySimple1Gen(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_TzSimple1Gen(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_ShallowFoundationGen(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_block2D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_block3D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_patch(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_layer(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_fiber(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_Hfiber(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// For this one and frictionModel, newTag checks word 2 for a tag already in use, without
// withinRange.
int TclModelBuilder_geomTransf(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_frictionModel(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// Wrapped in both withinRange and newTag, like the element and material commands above.
int TclModelBuilder_hystereticBackbone(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_updateMaterialStage(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_updateMaterials(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// Has the newTag check, unlike the commands declared on either side of it, which are entered
// directly.
int TclModelBuilder_limitCurve(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_loadPackage(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclModelBuilder_setElementRayleighFactors(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
