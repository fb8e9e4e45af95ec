/* Test extension: the material routine "extElastic", sigma = E eps, read as
 *   uniaxialMaterial extElastic tag E
 * A negative E makes the routine report kind 6 (a six-component material), which a uniaxial
 * material must refuse. */
typedef struct {
    double time, dt;
} ModelState;

typedef struct MaterialRecord {
    int tag, spareWord, paramCount, stateCount;
    double *params, *committedState, *trialState;
    void *routine, *hostObject;
} MaterialRecord;

typedef int (*GetIntFn)(int *, int *);
typedef int (*GetDoubleFn)(int *, double *);
typedef int (*AllocMaterialFn)(MaterialRecord *);

static GetIntFn getInt;
static GetDoubleFn getDouble;
static AllocMaterialFn allocateMaterial;

void setGlobalPointers(void *errorStream, void *runRecord, void *report, GetIntFn gi, GetDoubleFn gd, void *allocEle,
                       AllocMaterialFn am) {
    /* only the first seven of the 24 services are needed here */
    getInt = gi;
    getDouble = gd;
    allocateMaterial = am;
}

void extElastic(MaterialRecord *rec, ModelState *state, double *strain, double *tangent, double *stress, int *isw,
                int *result) {
    int one = 1, tag;
    double E;
    if (*isw == 0) {
        if (getInt(&one, &tag) != 0 || getDouble(&one, &E) != 0) {
            *result = -1;
            return;
        }
        rec->tag = tag;
        rec->paramCount = 1;
        rec->stateCount = 0;
        allocateMaterial(rec);
        rec->params[0] = E;
        *result = E < 0.0 ? 6 : 1;
        return;
    }
    if (*isw == 3) {
        *stress = rec->params[0] * strain[0];
        *tangent = rec->params[0];
    }
    *result = 0;
}
