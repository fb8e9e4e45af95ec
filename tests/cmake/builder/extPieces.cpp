// Test extensions: analysis pieces supplied by libraries, one library per type word, each built
// from this file with its own entry function.
//   extSystem.so:  TVL_extSystem, "system extSystem": a full general system with its LAPACK solver;
//   extScheme.so:  TVL_extScheme, "integrator Transient extScheme gamma beta": Newmark (gamma, beta);
//   extStep.so:    TVL_extStep,   "integrator Static extStep dlam": load control of a fixed dlam;
//   extPkg.so:     extPkg, the command package of "loadPackage extPkg": sets extPkgWords to its words.
// A scheme or step whose values cannot be read returns none.
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"

#if defined(EXT_PACKAGE)
#include <tcl.h>
#endif

namespace {
int (*getDouble)(int *, double *) = nullptr;
}

extern "C" {
void setGlobalPointers(void *, void *, void *, int (*)(int *, int *), int (*gd)(int *, double *)) { getDouble = gd; }

#if defined(EXT_SYSTEM)
LinearSOE *TVL_extSystem() { return new FullGenLinSOE(*new FullGenLinLapackSolver()); }
#elif defined(EXT_SCHEME)
TransientIntegrator *TVL_extScheme() {
    double values[2];
    int two = 2;
    if (getDouble(&two, values) != 0)
        return nullptr;
    return new Newmark(values[0], values[1]);
}
#elif defined(EXT_PACKAGE)
int extPkg(ClientData, Tcl_Interp *interp, int argc, const char **argv, void *, void *) {
    Tcl_Obj *words = Tcl_NewListObj(0, nullptr);
    for (int i = 0; i < argc; i++)
        Tcl_ListObjAppendElement(interp, words, Tcl_NewStringObj(argv[i], -1));
    Tcl_SetVar2Ex(interp, "extPkgWords", nullptr, words, TCL_GLOBAL_ONLY);
    return TCL_OK;
}
#else
StaticIntegrator *TVL_extStep() {
    double dlam;
    int one = 1;
    if (getDouble(&one, &dlam) != 0)
        return nullptr;
    return new LoadControl(dlam, 1, dlam, dlam);
}
#endif
}
