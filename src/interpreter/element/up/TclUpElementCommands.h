#ifndef TclUpElementCommands_h
#define TclUpElementCommands_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// Parsers of the u-p porous-media elements: each builds the element, runs its creation check and adds
// it to the Domain itself.
int TclModelBuilder_addFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                      TclModelBuilder *theBuilder);

int TclModelBuilder_addBrickUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *theBuilder);

// the quadUP and bbarQuadUP parser; bbar picks the B-bar element and its messages
int parseFourNodeQuadUP(Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                        TclModelBuilder *theBuilder, bool bbar);

int TclModelBuilder_addBBarFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder);

// the brickUP and bbarBrickUP parser; bbar picks the B-bar element and its messages
int parseBrickUP(Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain, TclModelBuilder *theBuilder,
                 bool bbar);

int TclModelBuilder_addBBarBrickUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder);

int TclModelBuilder_addNineFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder);

int TclModelBuilder_addTwentyEightNodeBrickUP(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                              Domain *theDomain, TclModelBuilder *theBuilder);

#endif
