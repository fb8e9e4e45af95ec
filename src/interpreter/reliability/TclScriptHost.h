#ifndef TclScriptHost_h
#define TclScriptHost_h

#include <tcl.h>

#include <map>
#include <string>

#include "reliability/ScriptHost.h"

// ScriptHost on one Tcl interpreter. Expressions are kept as Tcl objects, one per distinct
// text, so the byte code Tcl compiles into them on first use serves every later evaluation.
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
    int setScalar(const char *name, int value) override;
    int setScalar(const char *name, const std::string &value) override;
    bool exists(const char *name) override;
    std::string lastResult() override;

  private:
    Tcl_Interp *interp;
    std::map<std::string, Tcl_Obj *> expressions;
};

#endif
