#ifndef ElementRoutineBlock_h
#define ElementRoutineBlock_h

// The interface between the routine-driven elements (fElement) and their element routines.
//
// An element routine takes every argument by reference (C linkage, so a Fortran routine declared
// bind(C, name="elmt01") fits the same slot):
//   d    element data            ul  nodal response, 6 columns of nst entries (disp, step incr, iter incr,
//   xl   nodal coordinates            velocity, acceleration, committed velocity)
//   ix   node tags               tl  spare array
//   s    stiffness (nst x nst, column-major, leading dimension nst)
//   r    residual (nst)          ndf, ndm, nst: sizes;  isw: task code
// and reads and writes the process-wide block below, which the caller fills before each call.
//
// Task codes: 0 name line, 1 data line and history sizes, 3 stiffness and residual, 4 report,
// 5 lumped mass, 6 residual. Code -1 asks a routine to identify itself: a placeholder sets nst to 0,
// a real routine leaves everything as it is.
//
// The routines elmt01, elmt02, elmt03 and elmt05 each live in a file of their own, so that a routine
// written elsewhere (a Fortran file under src/ is compiled with the program) replaces a placeholder by
// taking its file's place.
struct ElementRoutineBlock {
    double updateCount;        // updates since the last commit
    int inUnit;                // negative: reports are echoed to standard output
    int outUnit;               // report channel: 1 the error stream, anything else standard output
    double tangentFactors[3];  // stiffness, damping, mass
    int eleTag;
    int nodeCount;
    int historyPositions[3];   // 1-based starts of the committed, trial and work history
    double history[10000];
};

extern "C" {
extern ElementRoutineBlock elementRoutineBlock;

typedef void (*ElementRoutine)(double *d, double *ul, double *xl, int *ix, double *tl, double *s, double *r,
                               int *ndf, int *ndm, int *nst, int *isw);

void elmt01(double *d, double *ul, double *xl, int *ix, double *tl, double *s, double *r, int *ndf, int *ndm,
            int *nst, int *isw);
void elmt02(double *d, double *ul, double *xl, int *ix, double *tl, double *s, double *r, int *ndf, int *ndm,
            int *nst, int *isw);
void elmt03(double *d, double *ul, double *xl, int *ix, double *tl, double *s, double *r, int *ndf, int *ndm,
            int *nst, int *isw);
void elmt05(double *d, double *ul, double *xl, int *ix, double *tl, double *s, double *r, int *ndf, int *ndm,
            int *nst, int *isw);

// Copies the caller's values and history (historySize entries) into the block; 0, or -1 after a message
// when the history does not fit.
int fillCommon(int nodeCount, int eleTag, int inUnit, int outUnit, int position1, int position2, int position3,
               int historySize, const double *history, const double *tangentFactors, int updateCount);
// Copies historySize values back from the block and hands out positions 1 and 3.
void readCommon(int *position1, int *position3, int historySize, double *history);
// One line of a routine's report to a channel (see outUnit).
void elementRoutineWrite(int unit, const char *text);
}

#endif
