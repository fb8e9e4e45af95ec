#include "interpreter/ScriptLocation.h"

namespace {
Tcl_Interp *theInterp = nullptr;
}

void setScriptLocationInterp(Tcl_Interp *interp) { theInterp = interp; }

std::string scriptLocation() { return scriptLocation(theInterp); }

std::string scriptLocation(Tcl_Interp *interp) {
    if (interp == nullptr)
        return std::string();
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    std::string where;
    // level -1 seen from the command "info frame" itself is the command that called it: ours
    if (Tcl_Eval(interp, "info frame -1") == TCL_OK) {
        Tcl_Obj *frame = Tcl_GetObjResult(interp);
        Tcl_Obj *file = nullptr, *line = nullptr;
        Tcl_Obj *fileKey = Tcl_NewStringObj("file", -1), *lineKey = Tcl_NewStringObj("line", -1);
        Tcl_IncrRefCount(fileKey);
        Tcl_IncrRefCount(lineKey);
        if (Tcl_DictObjGet(nullptr, frame, fileKey, &file) == TCL_OK && file != nullptr &&
            Tcl_DictObjGet(nullptr, frame, lineKey, &line) == TCL_OK && line != nullptr) {
            std::string path = Tcl_GetString(file);
            const size_t slash = path.find_last_of('/');
            if (slash != std::string::npos)
                path.erase(0, slash + 1);
            where = " (" + path + " line " + Tcl_GetString(line) + ")";
        }
        Tcl_DecrRefCount(fileKey);
        Tcl_DecrRefCount(lineKey);
    }
    Tcl_RestoreInterpState(interp, saved);
    return where;
}
