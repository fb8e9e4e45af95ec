#include "core/TVL_Stream.h"

// Base row: each value followed by a blank, then a line end; n == 0 writes nothing and a
// negative n writes only the line end.
TVL_Stream &TVL_Stream::write(const double *values, int n) {
    if (n == 0)
        return *this;
    for (int i = 0; i < n; i++) {
        *this << values[i];
        *this << " ";
    }
    *this << "\n";
    return *this;
}
