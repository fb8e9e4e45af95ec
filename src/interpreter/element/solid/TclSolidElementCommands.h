#ifndef TclSolidElementCommands_h
#define TclSolidElementCommands_h

#include <tcl.h>

class Domain;
class Element;
class TclModelBuilder;

// Parsers of the continuum elements. The command parsers build the element, run its creation check
// and add it to the Domain themselves; the cursor parsers (TVL_) return the checked element or none.
int TclModelBuilder_addFourNodeQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                    TclModelBuilder *theBuilder);
int TclModelBuilder_addFourNodeQuadWithSensitivity(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                                   Domain *theDomain, TclModelBuilder *theBuilder);
int TclModelBuilder_addEnhancedQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                    TclModelBuilder *theBuilder);
int TclModelBuilder_addConstantPressureVolumeQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                                  Domain *theDomain, TclModelBuilder *theBuilder);
int TclModelBuilder_addNineNodeMixedQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder);
int TclModelBuilder_addBrick(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                             TclModelBuilder *theBuilder);
int TclModelBuilder_addTwentyNodeBrick(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                       TclModelBuilder *theBuilder);
Element *TVL_FourNodeQuad3d();
Element *TVL_Tri31();

#endif
