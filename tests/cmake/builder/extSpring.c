/* Test extension: an element routine "extSpring" and a command package "extPackage".
 *
 * extSpring: a two-node axial spring on the first dof of each node,
 *   K = k [1 -1; -1 1] on (node i dof 1, node j dof 1), lumped mass m/2 on the same dofs,
 * read as: element extSpring tag iNode jNode k m ndf
 * The element has 2 ndf dofs; every other dof carries nothing. */
#include <stddef.h>
#include <string.h>

typedef struct {
    double time, dt;
} ModelState;

typedef struct ElementRecord {
    int tag, nodeCount, dofCount, paramCount, stateCount, materialCount;
    int *nodeTags;
    double *params, *committedState, *trialState;
    void **materials;
    void *routine;
} ElementRecord;

typedef int (*GetIntFn)(int *, int *);
typedef int (*GetDoubleFn)(int *, double *);
typedef int (*AllocElementFn)(ElementRecord *, int *, int *);
typedef int (*NodeVectorFn)(int *, int *, double *);
typedef int (*ReportFn)(const char *);
typedef int (*CountFn)(void);

static ReportFn report;
static GetIntFn getInt;
static GetDoubleFn getDouble;
static AllocElementFn allocateElement;
static NodeVectorFn getNodeDisp;
static CountFn remaining;
static int initCalls = 0;
static int pointerCalls = 0;

void setGlobalPointers(void *errorStream, void *runRecord, ReportFn rep, GetIntFn gi, GetDoubleFn gd,
                       AllocElementFn ae, void *allocMat, void *getUni, void *getND, void *invoke,
                       void *crd, NodeVectorFn disp, void *vel, void *acc, void *incr, void *incrDelta,
                       CountFn rem, void *getString, void *copyString, void *crdTransf, void *ndm, void *ndf,
                       void *datastore, void *cwd) {
    report = rep;
    getInt = gi;
    getDouble = gd;
    allocateElement = ae;
    getNodeDisp = disp;
    remaining = rem;
    pointerCalls++;
}

void localInit(void) { initCalls++; }

void extSpring(ElementRecord *rec, ModelState *state, double *tang, double *resid, int *isw, int *result) {
    int ndf, n;
    double k, m;
    *result = 0;
    switch (*isw) {
    case 0: {
        int ints[3];
        double values[2];
        int three = 3, two = 2, one = 1;
        if (remaining() < 6) {
            report("extSpring - want: element extSpring tag iNode jNode k m ndf");
            *result = -1;
            return;
        }
        if (getInt(&three, ints) != 0 || getDouble(&two, values) != 0 || getInt(&one, &ndf) != 0) {
            report("extSpring - invalid input");
            *result = -1;
            return;
        }
        if (values[0] <= 0.0) {
            /* a deliberate failure code, so the program's report of it can be checked */
            *result = 3;
            return;
        }
        rec->tag = ints[0];
        rec->nodeCount = 2;
        rec->dofCount = 2 * ndf;
        rec->paramCount = 3;
        rec->stateCount = 0;
        rec->materialCount = 0;
        allocateElement(rec, NULL, NULL);
        rec->nodeTags[0] = ints[1];
        rec->nodeTags[1] = ints[2];
        rec->params[0] = values[0];
        rec->params[1] = values[1];
        rec->params[2] = ndf;
        return;
    }
    case 3: {
        double ui[6] = {0}, uj[6] = {0};
        ndf = (int)rec->params[2];
        k = rec->params[0];
        n = rec->dofCount;
        if (getNodeDisp(&rec->nodeTags[0], &ndf, ui) != 0 || getNodeDisp(&rec->nodeTags[1], &ndf, uj) != 0) {
            *result = -1;
            return;
        }
        memset(tang, 0, sizeof(double) * n * n);
        memset(resid, 0, sizeof(double) * n);
        tang[0 + 0 * n] = k;
        tang[ndf + ndf * n] = k;
        tang[0 + ndf * n] = -k;
        tang[ndf + 0 * n] = -k;
        resid[0] = k * (ui[0] - uj[0]);
        resid[ndf] = -resid[0];
        return;
    }
    case 4:
        ndf = (int)rec->params[2];
        m = rec->params[1];
        n = rec->dofCount;
        memset(tang, 0, sizeof(double) * n * n);
        tang[0] = 0.5 * m;
        tang[ndf + ndf * n] = 0.5 * m;
        return;
    default:
        return; /* commit, revert: no history */
    }
}

/* loadPackage extSpring extPackage: reports how often the library was initialised. */
typedef struct Tcl_Interp Tcl_Interp;
extern const char *Tcl_SetVar(Tcl_Interp *interp, const char *name, const char *value, int flags);
int extPackage(void *clientData, Tcl_Interp *interp, int argc, const char **argv, void *domain, void *builder) {
    char text[32];
    text[0] = (char)('0' + (initCalls % 10));
    text[1] = ' ';
    text[2] = (char)('0' + (pointerCalls % 10));
    text[3] = '\0';
    Tcl_SetVar(interp, "extPackageCounts", text, 1 /* TCL_GLOBAL_ONLY */);
    return 0;
}
