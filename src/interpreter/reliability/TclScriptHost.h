#ifndef TclScriptHost_h
#define TclScriptHost_h

#include <tcl.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "reliability/ScriptHost.h"

// ScriptHost on one Tcl interpreter. Expressions are kept as Tcl objects, one per distinct
// text, so the byte code Tcl compiles into them on first use serves every later evaluation.
//
// Deferred elements are written on demand: the first value of an element is written at once
// (so the element exists for `array names` and `info exists`), later ones are only recorded,
// and a read trace on the array writes the recorded value the moment a script or a C reader
// reads the element. A write by the script drops the recorded value (the script's value
// stands); an unset forgets the element until its next value. Values still waiting are written
// when the host goes, and its traces go with it.
class TclScriptHost : public ScriptHost {
  public:
    explicit TclScriptHost(Tcl_Interp *interp);
    ~TclScriptHost() override;
    TclScriptHost(const TclScriptHost &) = delete;
    TclScriptHost &operator=(const TclScriptHost &) = delete;

    int evaluateScript(const std::string &script) override;
    int evaluateFile(const std::string &fileName) override;
    int evaluateExpression(const std::string &expression, double &value) override;
    int setArrayElement(const char *array, const char *element, double value) override;
    int getArrayElement(const char *array, const char *element, double &value) override;
    int unsetArrayElement(const char *array, const char *element) override;
    int setScalar(const char *name, int value) override;
    int setScalar(const char *name, const std::string &value) override;
    bool exists(const char *name) override;
    std::string lastResult() override;

    int bindArrayElement(const char *array, const char *element) override;
    int setDeferred(int slot, double value) override;
    int flushDeferred() override;

  private:
    struct DeferredArray;
    struct Slot {
        DeferredArray *array;
        Tcl_Obj *element;
        double value = 0.0;
        bool pending = false;  // value recorded, not yet in the variable
        bool present = false;  // the element exists and the array is traced
    };
    struct DeferredArray {
        TclScriptHost *host;
        Tcl_Obj *name;
        bool traced = false;
        std::unordered_map<std::string, int> slotOf;
    };
    static char *traceDeferred(ClientData data, Tcl_Interp *interp, const char *name1, const char *name2, int flags);
    int write(Slot &slot, double value);
    void forgetArray(DeferredArray &array);

    Tcl_Interp *interp;
    std::map<std::string, Tcl_Obj *> expressions;
    std::vector<std::unique_ptr<DeferredArray>> arrays;
    std::vector<Slot> slots;
    bool writing = false;  // the host's own writes, which its write trace ignores
};

#endif
