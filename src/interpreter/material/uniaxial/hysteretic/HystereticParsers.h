#ifndef HystereticParsers_h
#define HystereticParsers_h

#include <tcl.h>

class UniaxialMaterial;

// Inline parsers of the hysteretic keywords of the uniaxialMaterial command. Each reads the whole
// command (argv[1] the keyword, argv[2] the tag), writes its own messages on the error stream and
// returns a new material, or null when the words are refused.
UniaxialMaterial *TclCommand_Hysteretic(ClientData, Tcl_Interp *interp, int argc, const char **argv);

UniaxialMaterial *TclCommand_SelfCentering(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Pinching4(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_ShearPanel(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_BarSlip(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_BoucWen(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Backbone(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Fatigue(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Cursor parser of "TARN" and "TARNMaterial" (the cursor is on the tag): a new material or null.
UniaxialMaterial *TVL_TARNMaterial();

// Cursor parser of "Bilin" and "BilinMaterial" (the cursor is on the tag): a new material or null.
UniaxialMaterial *TVL_Bilin();

#endif
