#ifndef ZeroEntries_h
#define ZeroEntries_h

#include "core/Vector.h"

// Zeroes a residual or unbalance of a few DOFs with plain stores: as a loop the compiler makes it
// a call of memset, which costs more than the stores at these sizes, once per element or node
// and step.
inline void zeroEntries(Vector &v) {
    const int n = v.Size();
    if (n == 0)
        return;
    double *p = &v(0);
    switch (n) {
    case 6:
        p[5] = 0.0;
        [[fallthrough]];
    case 5:
        p[4] = 0.0;
        [[fallthrough]];
    case 4:
        p[3] = 0.0;
        [[fallthrough]];
    case 3:
        p[2] = 0.0;
        [[fallthrough]];
    case 2:
        p[1] = 0.0;
        [[fallthrough]];
    case 1:
        p[0] = 0.0;
        return;
    default:
        v.Zero();
    }
}

#endif
