#ifndef MaterialRoutines_h
#define MaterialRoutines_h

#include <tcl.h>
#include "interpreter/RoutineRecords.h"

class TclModelBuilder;
class UniaxialMaterial;
class NDMaterial;

// Material routines loaded at run time, and the adapter that presents one of the program's own
// uniaxial materials to an element routine as a material record.

// A new record whose routine is the one named `name` (library and entry function both named so),
// loaded once and kept in the process-wide material routine list; none when nothing can be loaded.
MaterialRoutineRecord *TVL_LoadMaterialRoutine(const char *name, int length = 0);

// Adapter record around a copy of the uniaxial material *tag (kind 1 only); none otherwise.
MaterialRoutineRecord *getMaterial(int *tag, int *kind);

// Initialises the record from the command's words (routine switch 0) and wraps it.
UniaxialMaterial *Tcl_addWrapperUniaxialMaterial(MaterialRoutineRecord *record, ClientData clientData,
                                                 Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *Tcl_addWrapperNDMaterial(MaterialRoutineRecord *record, ClientData clientData, Tcl_Interp *interp,
                                     int argc, const char **argv, TclModelBuilder *builder);

extern "C" {
int TVL_AllocateMaterialArrays(MaterialRoutineRecord *record);
// Calls the record's routine; note the order: stress before tangent here, tangent before stress in the routine.
int TVL_InvokeMaterialRoutine(MaterialRoutineRecord **record, RoutineModelState *state, double *strain,
                              double *stress, double *tangent, int *isw);
void uniaxialMaterialRoutine(MaterialRoutineRecord *record, RoutineModelState *state, double *strain,
                             double *tangent, double *stress, int *isw, int *result);
}

#endif
