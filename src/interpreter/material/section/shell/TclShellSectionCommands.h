#ifndef TclShellSectionCommands_h
#define TclShellSectionCommands_h

#include <tcl.h>

class SectionForceDeformation;
class TclModelBuilder;

// The plate and shell keywords of the section command (argv[1] the keyword), each returning the new
// section or none after writing its message:
//   section ElasticPlateSection tag E nu h
//   section ElasticMembranePlateSection tag E nu h <rho>
//   section PlateFiber tag matTag h
//   section LayeredShell tag nLayers matTag1 h1 ... matTagn hn
SectionForceDeformation *TclElasticPlateSection(Tcl_Interp *interp, int argc, const char **argv, bool membrane);
SectionForceDeformation *TclPlateFiberSection(Tcl_Interp *interp, int argc, const char **argv,
                                              TclModelBuilder *builder);
SectionForceDeformation *TclLayeredShellSection(Tcl_Interp *interp, int argc, const char **argv,
                                                TclModelBuilder *builder);

#endif
