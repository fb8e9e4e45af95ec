#ifndef ScriptLocation_h
#define ScriptLocation_h

#include <string>

#include <tcl.h>

// Where the command now running stands in its script, as a message gives it: " (model.tcl line 5)"
// for a command of a script file (the file's name without its folders; a command of a body that
// another command evaluates, such as a section's patches, at the line of that command), "" for a
// command typed at the prompt or built by eval. The interpreter's result and error state are left
// as they were.
std::string scriptLocation(Tcl_Interp *interp);

// The same for the interpreter the program's commands are registered in (none until then: "").
std::string scriptLocation();
void setScriptLocationInterp(Tcl_Interp *interp);

#endif
