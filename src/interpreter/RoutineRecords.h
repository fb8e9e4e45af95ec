#ifndef RoutineRecords_h
#define RoutineRecords_h

#include <cstddef>

// Binary interface with element and material routines supplied by extension libraries built apart
// from the program: the layouts below are fixed (little-endian, 8-byte references) and checked.

// The material record, its routine type and the model state (time, time step) handed to every
// routine call are shared with the wrapper materials.
#include "material/uniaxial/MaterialRoutineRecord.h"

using RoutineModelState = ModelStateRecord;

struct ElementRoutineRecord;
// Element routine: (record, model state, tangent (column-major, nDOF x nDOF), residual, switch, result).
// Switch 0 initialise from the command's words, 1 commit, 2 revert to last commit, 3 form tangent and
// resisting force, 4 form the mass into the tangent array, 5 revert to start.
typedef void (*ElementRoutine)(ElementRoutineRecord *record, RoutineModelState *state, double *tangent,
                               double *residual, int *isw, int *result);

struct ElementRoutineRecord {
    int tag;
    int nodeCount;
    int dofCount;
    int paramCount;
    int stateCount;
    int materialCount;
    int *nodeTags;
    double *params;
    double *committedState;
    double *trialState;
    MaterialRoutineRecord **materials;
    ElementRoutine routine;
};

static_assert(sizeof(RoutineModelState) == 16, "model state record layout");
static_assert(sizeof(ElementRoutineRecord) == 72, "element record layout");
static_assert(offsetof(ElementRoutineRecord, nodeTags) == 24, "element record layout");
static_assert(offsetof(ElementRoutineRecord, materials) == 56, "element record layout");
static_assert(offsetof(ElementRoutineRecord, routine) == 64, "element record layout");

#endif
