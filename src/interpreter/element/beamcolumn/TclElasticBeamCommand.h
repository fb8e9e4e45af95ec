#ifndef TclElasticBeamCommand_h
#define TclElasticBeamCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element elasticBeamColumn ...: an ElasticBeam2d in a plane model, an ElasticBeam3d in space.
// eleArgStart is the position of the type word among the words.
int TclModelBuilder_addElasticBeamColumn(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder, int eleArgStart);

#endif
