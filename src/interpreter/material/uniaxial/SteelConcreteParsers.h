#ifndef SteelConcreteParsers_h
#define SteelConcreteParsers_h

#include <tcl.h>

class UniaxialMaterial;

// Inline parsers of the steel and concrete keywords of the uniaxialMaterial command. Each reads
// the whole command (argv[1] the keyword, argv[2] the tag), writes its own messages on the error
// stream and returns a new material, or null when the words are refused.
UniaxialMaterial *TclCommand_Steel01(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Steel02(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete01(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete02(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Hardening(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_UniaxialJ2Plasticity(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete04(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Steel03(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete06(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete01WithSITC(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_ECC01(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_SmoothPSConcrete(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Bond_SP01(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_SteelMP(ClientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclCommand_Concrete07(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// uniaxialMaterial ReinforcingSteel tag fy fu Es Esh esh eult <options>: adds the material itself;
// TCL_OK, or TCL_ERROR after its message (a taken tag: the library's message).
int TVL_ReinforcingSteel(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Cursor parser of "Cast" and "CastFuse" (the cursor is on the tag): a new material or null.
UniaxialMaterial *TVL_Cast();

// Cursor parser of "Dodd_Restrepo", "DoddRestrepo" and "Restrepo": a new material or null.
UniaxialMaterial *TVL_Dodd_Restrepo();

// Cursor parser of "ConfinedConcrete01" and "ConfinedConcrete": a new material or null.
UniaxialMaterial *TVL_ConfinedConcrete01();

#endif
