#ifndef TclScriptVariableSetter_h
#define TclScriptVariableSetter_h

#include <tcl.h>

#include "material/uniaxial/limitcurve/ScriptVariableSetter.h"

// Sets global variables of one interpreter (a global, so that a curve checked while a procedure
// runs still sets the script's variable, not a local of the procedure).
class TclScriptVariableSetter : public ScriptVariableSetter {
  public:
    explicit TclScriptVariableSetter(Tcl_Interp *interp) : interp(interp) {}
    void setInt(const char *name, int value) override;

  private:
    Tcl_Interp *interp;
};

#endif
