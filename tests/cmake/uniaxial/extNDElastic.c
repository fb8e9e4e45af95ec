/* Test extension: the three-dimensional material routine "extNDElastic", isotropic elasticity
 *   sigma = lambda tr(eps) 1 + 2 G eps   (engineering shears: tau = G gamma),
 * read as: nDMaterial extNDElastic tag E nu. A non-positive E refuses the material. */
#include <stddef.h>

typedef struct {
    double time, dt;
} ModelState;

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

/* Keeps the two input readers and the allocator, which request 0 calls; it must therefore run
   first. */
void setGlobalPointers(void *errorStream, void *runRecord, void *rep, GetIntFn gi, GetDoubleFn gd, void *allocElem,
                       AllocMaterialFn am, void *getUni, void *getND, void *invoke, void *crd, void *disp,
                       void *vel, void *acc, void *incr, void *incrDelta, void *rem, void *getString,
                       void *copyString, void *crdTransf, void *ndm, void *ndf, void *datastore, void *cwd) {
    getInt = gi;
    getDouble = gd;
    allocateMaterial = am;
}

void extNDElastic(MaterialRecord *rec, ModelState *state, double *strain, double *tangent, double *stress,
                  int *request, int *flag) {
    /* Only creation (0) and evaluation (3) do anything. The law has no history, so other requests
       return with all arguments untouched. */
    if (*request == 0) {
        int one = 1, two = 2, tag;
        double values[2];
        if (getInt(&one, &tag) != 0 || getDouble(&two, values) != 0 || values[0] <= 0.0) {
            *flag = -1;
            return;
        }
        rec->tag = tag;
        rec->paramCount = 2;
        rec->stateCount = 0;
        /* The allocator takes its sizes from the counts set above; params is filled only
           afterwards. */
        allocateMaterial(rec);
        rec->params[0] = values[0];
        rec->params[1] = values[1];
        *flag = 6; /* three-dimensional */
        return;
    }
    if (*request == 3) {
        double E = rec->params[0], nu = rec->params[1];
        /* With E 100 and nu 0.25, both G and lambda are 40, so the normal block has 120 on its
           diagonal and 40 beside it. */
        double G = E / (2.0 * (1.0 + nu)), lambda = E * nu / ((1.0 + nu) * (1.0 - 2.0 * nu));
        int i, j;
        for (i = 0; i < 36; i++)
            tangent[i] = 0.0;
        /* The 6 x 6 tangent is stored by columns, row i of column j at i + 6 * j; the first three
           components are the normal ones. */
        for (i = 0; i < 3; i++)
            for (j = 0; j < 3; j++)
                tangent[i + 6 * j] = lambda + (i == j ? 2.0 * G : 0.0);
        /* Engineering shear strain is twice the tensor shear, hence G here and not 2 G. */
        for (i = 3; i < 6; i++)
            tangent[i + 6 * i] = G;
        /* The stress comes from the total strain through the tangent just filled, so the two
           agree. */
        for (i = 0; i < 6; i++) {
            stress[i] = 0.0;
            for (j = 0; j < 6; j++)
                stress[i] += tangent[i + 6 * j] * strain[j];
        }
    }
}
