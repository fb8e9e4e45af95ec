#ifndef TclForceBeamColumnCommand_h
#define TclForceBeamColumnCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element forceBeamColumn | nonlinearBeamColumn | dispBeamColumn | elasticForceBeamColumn |
// dispBeamColumnWithSensitivity ...: positional form (nIP secTag|-sections ... transfTag options) or
// rule form (transfTag ruleWord ruleArgs). Returns TCL_OK or TCL_ERROR after its message.
int TclModelBuilder_addForceBeamColumn(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                       Domain *theDomain, TclModelBuilder *theBuilder);

#endif
