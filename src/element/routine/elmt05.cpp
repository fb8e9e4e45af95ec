#include <cstdio>

#include "element/routine/ElementRoutineBlock.h"

// Placeholder: no element routine elmt05 is part of this program (see ElementRoutineBlock.h).
void elmt05(double *, double *, double *, int *, double *, double *, double *, int *, int *, int *nst, int *isw) {
    if (*isw == -1) {
        *nst = 0;
        return;
    }
    if (*isw > 0) {
        std::fputs("WARNING: elmt05()-dummy subroutine, no elmt05() linked\n", stdout);
        std::fflush(stdout);
    }
}
