#include "interpreter/ScriptLocation.h"

#include "interpreter/InfoProcedures.h"

namespace {
Tcl_Interp *theInterp = nullptr;
}

// The interpreter is forgotten when it is deleted (a test may make and delete several).
static void forgetInterp(ClientData, Tcl_Interp *interp) {
    if (theInterp == interp)
        theInterp = nullptr;
}

void setScriptLocationInterp(Tcl_Interp *interp) {
    theInterp = interp;
    if (interp != nullptr) {
        Tcl_CallWhenDeleted(interp, forgetInterp, nullptr);
        InfoProcedures::take(interp);
    }
}

std::string scriptLocation() { return scriptLocation(theInterp); }

// The frames from the command outwards: the first that stands in a file gives the place (a
// command of a script body that another command evaluates is placed at that command). The frames
// are read through `info frame`'s own procedure, so no script runs while the command does.
std::string scriptLocation(Tcl_Interp *interp) {
    if (interp == nullptr)
        return std::string();
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    std::string where;
    Tcl_Obj *fileKey = Tcl_NewStringObj("file", -1), *lineKey = Tcl_NewStringObj("line", -1);
    Tcl_IncrRefCount(fileKey);
    Tcl_IncrRefCount(lineKey);
    // level 0 is the command running now, -1 the one that called it, ...
    for (int k = 0; k < 64 && where.empty(); k++) {
        if (!InfoProcedures::frame(interp, -k))
            break;
        Tcl_Obj *frame = Tcl_GetObjResult(interp);
        Tcl_Obj *file = nullptr, *line = nullptr;
        if (Tcl_DictObjGet(nullptr, frame, fileKey, &file) == TCL_OK && file != nullptr &&
            Tcl_DictObjGet(nullptr, frame, lineKey, &line) == TCL_OK && line != nullptr) {
            std::string path = Tcl_GetString(file);
            const size_t slash = path.find_last_of('/');
            if (slash != std::string::npos)
                path.erase(0, slash + 1);
            where = " (" + path + " line " + Tcl_GetString(line) + ")";
        }
    }
    Tcl_DecrRefCount(fileKey);
    Tcl_DecrRefCount(lineKey);
    Tcl_RestoreInterpState(interp, saved);
    return where;
}
