/*
 * Runs scripts and expressions in one Tcl interpreter and moves numbers in and out of its global
 * variables; failures come back as negative codes. For values that change often, bindArrayElement
 * hands out a slot index and setDeferred stores through it: directly at first, then only in the
 * slot. From there a value reaches Tcl through the trace when it is read, or through
 * flushDeferred. The `writing` flag lets the trace tell the host's own writes from a script's. The
 * interpreter has to outlive the host, whose destructor still writes to it.
 */
#include "interpreter/reliability/TclScriptHost.h"

#include <cstring>
#include <new>

#include "interpreter/InfoProcedures.h"

TclScriptHost::TclScriptHost(Tcl_Interp *theInterp) : interp(theInterp) {}

TclScriptHost::~TclScriptHost() {
    // Comes first, while the names, elements and traces still exist. Each trace is then removed
    // with the flags, procedure and client data it was set with, since Tcl matches on them; a
    // trace left behind would be called with a freed array.
    flushDeferred();
    for (auto &array : arrays) {
        if (array->traced)
            Tcl_UntraceVar2(interp, Tcl_GetString(array->name), nullptr,
                            TCL_GLOBAL_ONLY | TCL_TRACE_READS | TCL_TRACE_WRITES | TCL_TRACE_UNSETS, traceDeferred,
                            array.get());
        Tcl_DecrRefCount(array->name);
    }
    for (Slot &slot : slots)
        Tcl_DecrRefCount(slot.element);
    for (auto &entry : expressions)
        Tcl_DecrRefCount(entry.second);
}

int TclScriptHost::evaluateScript(const std::string &script) {
    return Tcl_EvalEx(interp, script.c_str(), static_cast<int>(script.size()), TCL_EVAL_GLOBAL) == TCL_OK ? 0 : -1;
}

// Unlike evaluateScript this does not ask for the global level: the file runs in the variable
// scope that is current at the call.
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
        // A new object has no references; this one belongs to the host and keeps the list, with
        // its compiled form, until the destructor drops it.
        Tcl_IncrRefCount(command);
        it = expressions.emplace(expression, command).first;
    }
    if (Tcl_EvalObjEx(interp, it->second, TCL_EVAL_GLOBAL) != TCL_OK)
        return -1;
    // An expression that runs but gives something other than a number fails with -1 as well.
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
    // Lets a caller tell an element that cannot be read (-1) from one that holds no number (-2).
    if (Tcl_GetDoubleFromObj(interp, v, &value) != TCL_OK)
        return -2;
    return 0;
}

int TclScriptHost::unsetArrayElement(const char *array, const char *element) {
    // The outcome is ignored on purpose of the interface: removing an element that is not there
    // also answers 0.
    Tcl_UnsetVar2(interp, array, element, TCL_GLOBAL_ONLY);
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

// True for a scalar or an array of that name in the global scope, asked of `info exists`'s own
// procedure (a script's `info` does not run).
bool TclScriptHost::exists(const char *name) {
    // The query may replace the interpreter's result. The extra reference keeps the old one alive
    // until it is put back, so asking leaves no mark.
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    const bool found = InfoProcedures::exists(interp, name);
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    return found;
}

std::string TclScriptHost::lastResult() { return Tcl_GetStringResult(interp); }

// Binding the same element twice gives the same index: par(1), par(2), par(1) yield 0, 1, 0 on a
// new host. Slots are never erased, so an index stays valid for the life of the host.
int TclScriptHost::bindArrayElement(const char *arrayName, const char *element) {
    DeferredArray *array = nullptr;
    for (auto &a : arrays)
        if (std::strcmp(Tcl_GetString(a->name), arrayName) == 0)
            array = a.get();
    if (array == nullptr) {
        // Allocated on its own because Tcl and the slots keep its address, which must not change
        // when the vector grows.
        arrays.push_back(std::make_unique<DeferredArray>());
        array = arrays.back().get();
        array->host = this;
        array->name = Tcl_NewStringObj(arrayName, -1);
        Tcl_IncrRefCount(array->name);
    }
    auto it = array->slotOf.find(element);
    if (it != array->slotOf.end())
        return it->second;
    Slot slot;
    slot.array = array;
    slot.element = Tcl_NewStringObj(element, -1);
    Tcl_IncrRefCount(slot.element);
    slots.push_back(slot);
    int index = static_cast<int>(slots.size()) - 1;
    array->slotOf.emplace(element, index);
    return index;
}

int TclScriptHost::write(Slot &slot, double value) {
    // Raised only around the call, during which Tcl may run the write trace.
    writing = true;
    Tcl_Obj *result = Tcl_ObjSetVar2(interp, slot.array->name, slot.element, Tcl_NewDoubleObj(value),
                                     TCL_LEAVE_ERR_MSG | TCL_GLOBAL_ONLY);
    writing = false;
    return result != nullptr ? 0 : -1;
}

int TclScriptHost::setDeferred(int index, double value) {
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return -1;
    Slot &slot = slots[index];
    // Recording is enough only if the element exists and the trace will deliver the value;
    // otherwise it is written straight away.
    if (slot.present && slot.array->traced) {
        slot.value = value;
        slot.pending = true;
        return 0;
    }
    slot.pending = false;
    if (write(slot, value) < 0)
        return -1;
    DeferredArray &array = *slot.array;
    if (!array.traced) {
        // Set once per array, after the first write has created the variable.
        if (Tcl_TraceVar2(interp, Tcl_GetString(array.name), nullptr,
                          TCL_GLOBAL_ONLY | TCL_TRACE_READS | TCL_TRACE_WRITES | TCL_TRACE_UNSETS, traceDeferred,
                          &array) != TCL_OK)
            return -1;
        array.traced = true;
    }
    // Reached only when both the write and the trace succeeded, so after a failure the next value
    // is written directly again.
    slot.present = true;
    return 0;
}

int TclScriptHost::flushDeferred() {
    int rc = 0;
    for (Slot &slot : slots)
        if (slot.pending) {
            // Cleared before the write, so a value that fails is not tried again. The loop goes on
            // to the other slots and reports the failure at the end.
            slot.pending = false;
            if (write(slot, slot.value) < 0)
                rc = -1;
        }
    return rc;
}

void TclScriptHost::forgetArray(DeferredArray &array) {
    for (auto &entry : array.slotOf) {
        // The slots themselves stay, so indices already handed out keep working and the next value
        // is written directly.
        slots[entry.second].pending = false;
        slots[entry.second].present = false;
    }
}

// Tcl calls this with the array's other traces disabled, so the write of a waiting value in a
// read does not come back here. name1 is the name the reader used (an upvar alias may differ
// from the array's own name); the element name is the same under any alias.
char *TclScriptHost::traceDeferred(ClientData data, Tcl_Interp *, const char *, const char *name2, int flags) {
    DeferredArray &array = *static_cast<DeferredArray *>(data);
    TclScriptHost &host = *array.host;
    // the interpreter calls this: no exception may leave it
    try {
        if (flags & TCL_INTERP_DESTROYED) {
            // The trace goes with the interpreter, and the cleared flag keeps the destructor from
            // removing it again.
            array.traced = false;
            host.forgetArray(array);
            return nullptr;
        }
        // No element name means the operation is on the whole array. Unsetting it also destroys
        // the trace, so the flag is cleared and the next setDeferred sets a new one.
        if (name2 == nullptr) {
            if (flags & TCL_TRACE_UNSETS) {
                host.forgetArray(array);
                if (flags & TCL_TRACE_DESTROYED)
                    array.traced = false;
            }
            return nullptr;
        }
        auto it = array.slotOf.find(name2);
        if (it == array.slotOf.end())
            return nullptr;
        Slot &slot = host.slots[it->second];
        if (flags & TCL_TRACE_READS) {
            if (slot.pending) {
                // Example: 2.0 is written at once, then 3.0 is only recorded. The variable holds
                // 2.0 until a read arrives here, which stores 3.0 before the reader gets its
                // value.
                slot.pending = false;
                if (host.write(slot, slot.value) < 0)
                    return const_cast<char *>("the waiting value could not be written");
            }
        } else if (flags & TCL_TRACE_WRITES) {
            if (!host.writing)
                slot.pending = false;
        } else if (flags & TCL_TRACE_UNSETS) {
            slot.pending = false;
            slot.present = false;
        }
    } catch (const std::bad_alloc &) {
        return const_cast<char *>("out of memory");
    }
    return nullptr;
}
