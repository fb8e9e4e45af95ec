#ifndef RoutineRecords_h
#define RoutineRecords_h

#include <cstddef>

// Binary interface with element and material routines supplied by extension libraries built apart
// from the program: the layouts below are fixed (little-endian, 8-byte references) and checked.

// Model state handed to every routine call: current time, then the time step.
struct RoutineModelState {
    double time;
    double dt;
};
using ModelStateRecord = RoutineModelState;

struct MaterialRoutineRecord;
// Material routine: (record, model state, strain, tangent, stress, switch code, result).
// Switch 0 initialises the record from the command's words and reports the kind in result
// (1 uniaxial; 4, 5 three-component, 6 six-component); 1 commit, 2 revert to last commit,
// 3 trial strain -> stress and tangent, 5 revert to start; result 0 is success.
typedef void (*MaterialRoutine)(MaterialRoutineRecord *record, RoutineModelState *state, double *strain,
                                double *tangent, double *stress, int *isw, int *result);

struct MaterialRoutineRecord {
    int tag;
    int spareWord;  // neither set nor read by the program
    int paramCount;
    int stateCount;
    double *params;
    double *committedState;
    double *trialState;
    MaterialRoutine routine;
    void *hostObject;  // the program's own material behind an adapter record
};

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
static_assert(sizeof(MaterialRoutineRecord) == 56, "material record layout");
static_assert(offsetof(MaterialRoutineRecord, params) == 16, "material record layout");
static_assert(offsetof(MaterialRoutineRecord, routine) == 40, "material record layout");
static_assert(offsetof(MaterialRoutineRecord, hostObject) == 48, "material record layout");
static_assert(sizeof(ElementRoutineRecord) == 72, "element record layout");
static_assert(offsetof(ElementRoutineRecord, nodeTags) == 24, "element record layout");
static_assert(offsetof(ElementRoutineRecord, materials) == 56, "element record layout");
static_assert(offsetof(ElementRoutineRecord, routine) == 64, "element record layout");

#endif
