#include "interpreter/reliability/TclScriptHost.h"

TclScriptHost::TclScriptHost(Tcl_Interp *theInterp) : interp(theInterp) {}

TclScriptHost::~TclScriptHost() {
    for (auto &entry : expressions)
        Tcl_DecrRefCount(entry.second);
}

int TclScriptHost::evaluateScript(const std::string &script) {
    return Tcl_EvalEx(interp, script.c_str(), static_cast<int>(script.size()), TCL_EVAL_GLOBAL) == TCL_OK ? 0 : -1;
}

int TclScriptHost::evaluateFile(const std::string &fileName) {
    return Tcl_EvalFile(interp, fileName.c_str()) == TCL_OK ? 0 : -1;
}

// The limit states read par and u_N_D, which live at the global level: the expression runs there
// (as the command list {expr <expression>}, kept so that its compiled form is reused), whatever
// procedure the analysis was started from.
int TclScriptHost::evaluateExpression(const std::string &expression, double &value) {
    auto it = expressions.find(expression);
    if (it == expressions.end()) {
        Tcl_Obj *words[2] = {Tcl_NewStringObj("expr", 4),
                             Tcl_NewStringObj(expression.c_str(), static_cast<int>(expression.size()))};
        Tcl_Obj *command = Tcl_NewListObj(2, words);
        Tcl_IncrRefCount(command);
        it = expressions.emplace(expression, command).first;
    }
    if (Tcl_EvalObjEx(interp, it->second, TCL_EVAL_GLOBAL) != TCL_OK)
        return -1;
    return Tcl_GetDoubleFromObj(interp, Tcl_GetObjResult(interp), &value) == TCL_OK ? 0 : -1;
}

int TclScriptHost::setArrayElement(const char *array, const char *element, double value) {
    Tcl_Obj *v = Tcl_NewDoubleObj(value);
    if (Tcl_SetVar2Ex(interp, array, element, v, TCL_LEAVE_ERR_MSG | TCL_GLOBAL_ONLY) == nullptr)
        return -1;
    return 0;
}

int TclScriptHost::getArrayElement(const char *array, const char *element, double &value) {
    Tcl_Obj *v = Tcl_GetVar2Ex(interp, array, element, TCL_LEAVE_ERR_MSG | TCL_GLOBAL_ONLY);
    if (v == nullptr)
        return -1;
    if (Tcl_GetDoubleFromObj(interp, v, &value) != TCL_OK)
        return -2;
    return 0;
}

int TclScriptHost::setScalar(const char *name, int value) {
    return Tcl_SetVar2Ex(interp, name, nullptr, Tcl_NewIntObj(value), TCL_LEAVE_ERR_MSG | TCL_GLOBAL_ONLY) ? 0 : -1;
}

int TclScriptHost::setScalar(const char *name, const std::string &value) {
    return Tcl_SetVar2Ex(interp, name, nullptr, Tcl_NewStringObj(value.c_str(), -1),
                         TCL_LEAVE_ERR_MSG | TCL_GLOBAL_ONLY)
               ? 0
               : -1;
}

// True for a scalar or an array of that name in the global scope.
bool TclScriptHost::exists(const char *name) {
    Tcl_Obj *cmd = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(cmd);
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj("info", -1));
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj("exists", -1));
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(name, -1));
    int found = 0;
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    if (Tcl_EvalObjEx(interp, cmd, TCL_EVAL_GLOBAL) == TCL_OK)
        Tcl_GetBooleanFromObj(nullptr, Tcl_GetObjResult(interp), &found);
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    Tcl_DecrRefCount(cmd);
    return found != 0;
}

std::string TclScriptHost::lastResult() { return Tcl_GetStringResult(interp); }
