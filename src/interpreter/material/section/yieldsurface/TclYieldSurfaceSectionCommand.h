#ifndef TclYieldSurfaceSectionCommand_h
#define TclYieldSurfaceSectionCommand_h

#include <tcl.h>

class SectionForceDeformation;
class TclModelBuilder;

// section YS_Section2D01 tag E A Iz ysTag <algo> | YS_Section2D02 tag E A Iz maxPlastRot ysTag <algo>:
// the new section, or null after the message.
SectionForceDeformation *TclYieldSurfaceSectionCommand(Tcl_Interp *interp, int argc, const char **argv,
                                                       TclModelBuilder *builder);

#endif
