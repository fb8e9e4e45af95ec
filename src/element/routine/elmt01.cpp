#include <cstdio>

#include "element/routine/ElementRoutineBlock.h"

// Placeholder: no element routine elmt01 is part of this program (see ElementRoutineBlock.h).
void elmt01(double *, double *, double *, int *, double *, double *, double *, int *, int *, int *nst, int *isw) {
    if (*isw == -1) {
        *nst = 0;
        return;
    }
    if (*isw > 0) {
        std::fputs("WARNING: elmt01()-dummy subroutine, no elmt01() linked\n", stdout);
        std::fflush(stdout);
    }
}
