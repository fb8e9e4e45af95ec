#ifndef TclUpdatedLagrangianCommands_h
#define TclUpdatedLagrangianCommands_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element element2dGNL|elastic2dGNL tag Nd1 Nd2 A E Iz <linear>
int TclModelBuilder_addElastic2dGNL(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                                    TclModelBuilder *builder);
// element inelastic2dYS01|02|03 ...: the yield-surface hinge beams.
int TclModelBuilder_addElement2dYS(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                                   TclModelBuilder *builder);

#endif
