#ifndef MaterialRoutineRecord_h
#define MaterialRoutineRecord_h

#include <cstddef>

// Binary interface with material routines built outside the program. The layout is fixed:
// 56 bytes, native byte order, 64-bit pointers.
struct MaterialRoutineRecord;

// Two doubles: the current time and the time increment of the model.
struct ModelStateRecord {
    double time;
    double dt;
};

// The routine: (record, model state, strain, tangent, stress, request code, flag). The flag is
// set to 0 before every call; the routine's value is the result of the operation.
typedef void (*MaterialRoutine)(MaterialRoutineRecord *record, ModelStateRecord *modelState, double *strain,
                                double *tangent, double *stress, int *request, int *flag);

struct MaterialRoutineRecord {
    int tag;                 // material tag
    int spareWord;           // kept for the routine; the program neither reads nor writes it
    int paramCount;          // doubles in params
    int stateCount;          // doubles in each of committedState and trialState
    double *params;          // owned by the record's material
    double *committedState;  // owned
    double *trialState;      // owned
    MaterialRoutine routine;
    void *hostObject;        // program object behind a record built around one of its own materials
};

static_assert(sizeof(MaterialRoutineRecord) == 56, "the routine record is 56 bytes");
static_assert(offsetof(MaterialRoutineRecord, paramCount) == 8, "record layout");
static_assert(offsetof(MaterialRoutineRecord, stateCount) == 12, "record layout");
static_assert(offsetof(MaterialRoutineRecord, params) == 16, "record layout");
static_assert(offsetof(MaterialRoutineRecord, committedState) == 24, "record layout");
static_assert(offsetof(MaterialRoutineRecord, trialState) == 32, "record layout");
static_assert(offsetof(MaterialRoutineRecord, routine) == 40, "record layout");
static_assert(offsetof(MaterialRoutineRecord, hostObject) == 48, "record layout");

// Request codes of the routine.
enum MaterialRoutineRequest {
    ROUTINE_INITIALISE = 0,
    ROUTINE_COMMIT = 1,
    ROUTINE_REVERT = 2,
    ROUTINE_TRIAL = 3,
    ROUTINE_REVERT_TO_START = 5
};

// Allocates params (paramCount doubles when positive, else null) and the two state arrays
// (stateCount zeroed doubles each when positive, else both null).
void allocateRoutineArrays(MaterialRoutineRecord &record);

// A new record with the counts, parameters, histories and routine of the given one (not the spare
// word, not the host object), sharing no storage with it.
MaterialRoutineRecord *copyRoutineRecord(const MaterialRoutineRecord &record);

// Frees the three arrays and the record.
void deleteRoutineRecord(MaterialRoutineRecord *record);

// The process-wide model state that the wrapper materials pass to their routines.
extern ModelStateRecord theModelStateRecord;

#endif
