#ifndef InfoProcedures_h
#define InfoProcedures_h

#include <tcl.h>

// The C procedures of Tcl's `info frame` and `info exists`, taken from the interpreter when the
// program's commands are registered, before any script runs. The program calls them directly and
// never evaluates "info ..." while one of its commands runs: a script that renames, wraps or traces
// `info` runs none of its code inside a command. Neither procedure keeps data of its own, so the
// pair taken from the first interpreter serves every later one.
class InfoProcedures {
  public:
    // Takes the procedures, once; later calls keep the first pair.
    static void take(Tcl_Interp *interp);

    // `info frame level` seen from the command running now (0: that command, -1: its caller, ...):
    // the frame's dictionary as the interpreter's result, and true; false when there is no such
    // level (the result then holds the error).
    static bool frame(Tcl_Interp *interp, int level);

    // `info exists name` at the global level (read traces on the variable run, as for the command).
    static bool exists(Tcl_Interp *interp, const char *name);

  private:
    static int call(Tcl_ObjCmdProc *proc, Tcl_Interp *interp, const char *subcommand, Tcl_Obj *argument);
    static Tcl_ObjCmdProc *frameProc;
    static Tcl_ObjCmdProc *existsProc;
};

#endif
