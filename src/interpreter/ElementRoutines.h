#ifndef ElementRoutines_h
#define ElementRoutines_h

#include <tcl.h>
#include "interpreter/RoutineRecords.h"

class Domain;
class TclModelBuilder;

// Element routines loaded at run time: the routine cache, the array allocation offered to routines
// and the creation of a WrapperElement from an `element` command.

// A new record whose routine is the one named `name`, loaded once and cached; none when nothing loads.
ElementRoutineRecord *TVL_LoadElementRoutine(const char *name);

// Initialises the record (routine switch 0) from the command's words and adds a WrapperElement for
// it to the Domain; 0 on success, 1 on failure (the record then still belongs to the caller).
int Tcl_addWrapperElement(ElementRoutineRecord *record, ClientData clientData, Tcl_Interp *interp, int argc,
                          const char **argv, Domain *domain, TclModelBuilder *builder);

extern "C" {
int TVL_AllocateElementArrays(ElementRoutineRecord *record, int *matTags, int *matKind);
}

#endif
