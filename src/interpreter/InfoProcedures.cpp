#include "interpreter/InfoProcedures.h"

#include <cstring>
#include <string>

Tcl_ObjCmdProc *InfoProcedures::frameProc = nullptr;
Tcl_ObjCmdProc *InfoProcedures::existsProc = nullptr;

namespace {
// The procedure of a subcommand of `info` when it is Tcl's own: an object procedure with no
// client data (a procedure the script defined under that name carries its body as client data).
Tcl_ObjCmdProc *builtin(Tcl_Interp *interp, const char *name) {
    Tcl_CmdInfo info;
    if (Tcl_GetCommandInfo(interp, name, &info) == 0 || info.objProc == nullptr || info.objClientData != nullptr)
        return nullptr;
    return info.objProc;
}
}  // namespace

void InfoProcedures::take(Tcl_Interp *interp) {
    if (frameProc == nullptr)
        frameProc = builtin(interp, "::tcl::info::frame");
    if (existsProc == nullptr)
        existsProc = builtin(interp, "::tcl::info::exists");
}

int InfoProcedures::call(Tcl_ObjCmdProc *proc, Tcl_Interp *interp, const char *subcommand, Tcl_Obj *argument) {
    Tcl_Obj *words[2] = {Tcl_NewStringObj(subcommand, -1), argument};
    Tcl_IncrRefCount(words[0]);
    Tcl_IncrRefCount(words[1]);
    const int code = proc(nullptr, interp, 2, words);
    Tcl_DecrRefCount(words[0]);
    Tcl_DecrRefCount(words[1]);
    return code;
}

bool InfoProcedures::frame(Tcl_Interp *interp, int level) {
    take(interp);
    if (frameProc == nullptr)
        return false;
    return call(frameProc, interp, "frame", Tcl_NewIntObj(level)) == TCL_OK;
}

bool InfoProcedures::exists(Tcl_Interp *interp, const char *name) {
    take(interp);
    if (existsProc == nullptr)
        return false;
    // the global variable of that name, whatever procedure the command was called from
    std::string global = std::strncmp(name, "::", 2) == 0 ? std::string(name) : "::" + std::string(name);
    int found = 0;
    if (call(existsProc, interp, "exists", Tcl_NewStringObj(global.c_str(), -1)) == TCL_OK)
        Tcl_GetBooleanFromObj(nullptr, Tcl_GetObjResult(interp), &found);
    return found != 0;
}
