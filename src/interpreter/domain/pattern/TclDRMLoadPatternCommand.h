#ifndef TclDRMLoadPatternCommand_h
#define TclDRMLoadPatternCommand_h

#include <tcl.h>

class Domain;
class LoadPattern;

// pattern DRMLoadPattern tag -inputdata file {block}: reads the set-up file, builds the plane
// input handler and the DRM pattern over the domain's bricks. Null after a WARNING; on success
// commandEndMarker is the index of the file-name word.
LoadPattern *TclDRMLoadPatternForm(Tcl_Interp *interp, int argc, const char **argv, int tag, Domain *theDomain,
                                   int &commandEndMarker);

#endif
