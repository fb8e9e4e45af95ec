/* Test extension: the material routine "extEPP", an elastic-perfectly-plastic law
 *   sigma = E (eps - eps_p), |sigma| <= fy,
 * whose plastic strain is the routine's one history value, read as:
 *   uniaxialMaterial extEPP tag E fy
 * A non-positive E or fy refuses the material (flag -1 at initialisation). */
#include <math.h>
#include <stddef.h>

typedef struct {
    double time, dt;
} ModelState;

/* Shared with the host program, whose allocator receives a pointer to it, so the order and types
   of the fields must match the host's own declaration. */
typedef struct MaterialRecord {
    int tag, spare, paramCount, stateCount;
    double *params, *committedState, *trialState;
    void *routine;
    void *hostObject;
} MaterialRecord;

typedef int (*GetIntFn)(int *, int *);
typedef int (*GetDoubleFn)(int *, double *);
typedef int (*AllocMaterialFn)(MaterialRecord *);

static GetIntFn getInt;
static GetDoubleFn getDouble;
static AllocMaterialFn allocateMaterial;

/* Has to run before the first request 0, which calls through all three saved pointers. They are
   picked by position, so the parameter order is fixed by the caller. */
void setGlobalPointers(void *errorStream, void *runRecord, void *rep, GetIntFn gi, GetDoubleFn gd, void *allocElem,
                       AllocMaterialFn am, void *getUni, void *getND, void *invoke, void *crd, void *disp,
                       void *vel, void *acc, void *incr, void *incrDelta, void *rem, void *getString,
                       void *copyString, void *crdTransf, void *ndm, void *ndf, void *datastore, void *cwd) {
    getInt = gi;
    getDouble = gd;
    allocateMaterial = am;
}

void extEPP(MaterialRecord *rec, ModelState *state, double *strain, double *tangent, double *stress, int *request,
            int *flag) {
    /* Request 0 creates the material, 3 computes a trial state, 1 commits it, 2 goes back to the
       last commit and 5 clears both states. */
    switch (*request) {
    case 0: {
        int one = 1, two = 2, tag;
        double values[2];
        if (getInt(&one, &tag) != 0 || getDouble(&two, values) != 0 || values[0] <= 0.0 || values[1] <= 0.0) {
            *flag = -1;
            return;
        }
        rec->tag = tag;
        rec->paramCount = 2;
        rec->stateCount = 1;
        /* The counts must be set before this call, and the arrays can be written only after it. */
        allocateMaterial(rec);
        rec->params[0] = values[0];
        rec->params[1] = values[1];
        *flag = 1; /* a uniaxial material */
        return;
    }
    case 3: {
        double E = rec->params[0], fy = rec->params[1];
        /* Each trial starts from the committed plastic strain, so repeated iterations within a
           step do not accumulate. */
        double ep = rec->committedState[0];
        double s = E * (*strain - ep);
        *tangent = E;
        if (fabs(s) > fy) {
            double sign = s > 0.0 ? 1.0 : -1.0;
            /* With E 100, fy 1, ep 0 and strain 0.03 the elastic stress is 3, so ep becomes 0.02
               and the stress returns to 1. */
            ep += (fabs(s) - fy) / E * sign;
            s = sign * fy;
            *tangent = 0.0;
        }
        rec->trialState[0] = ep;
        *stress = s;
        return;
    }
    case 1: rec->committedState[0] = rec->trialState[0]; return;
    case 2: rec->trialState[0] = rec->committedState[0]; return;
    case 5: rec->trialState[0] = rec->committedState[0] = 0.0; return;
    default: *flag = -1;
    }
}
