#ifndef TclElasticBeamCommand_h
#define TclElasticBeamCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;
class Node;
class CrdTransf;

// element elasticBeamColumn ...: an ElasticBeam2d in a plane model, an ElasticBeam3d in space.
// eleArgStart is the position of the type word among the words.
int TclModelBuilder_addElasticBeamColumn(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder, int eleArgStart);

// Checks, before a frame element is added, that both end nodes carry ndf DOFs and that the
// transformation can be set up between them (length, orientation). Writes the element's message on
// failure. Nodes missing from the Domain pass: the Domain refuses the element itself.
bool checkFrameElementGeometry(Domain *theDomain, int iNode, int jNode, int ndf, CrdTransf &prototype, bool space,
                               const char *className);

#endif
