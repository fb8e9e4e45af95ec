#ifndef MaterialRecordChecks_h
#define MaterialRecordChecks_h

#include <cmath>

#include "core/IntegerConversion.h"
#include "core/Vector.h"

// Checks a material's recvSelf makes on a record before it takes any of it, so that a record a
// material of its class could not have written is refused and leaves the object as it was.
namespace MaterialRecordChecks {

// Every entry of data in [from, to) is a finite number (to < 0: up to the end).
inline bool finite(const Vector &data, int from = 0, int to = -1) {
    const int n = to < 0 ? data.Size() : to;
    for (int i = from; i < n; i++)
        if (!std::isfinite(data(i)))
            return false;
    return true;
}

// The integer stored at data(i), within [lo, hi].
inline bool integer(const Vector &data, int i, int &result, int lo = -2147483647 - 1, int hi = 2147483647) {
    return IntegerConversion::stored(data(i), result, lo, hi);
}

}  // namespace MaterialRecordChecks

#endif
