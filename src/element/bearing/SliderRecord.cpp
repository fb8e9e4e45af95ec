/*
 * Writes, checks and reads the six slider entries of a bearing record, in one order that the three
 * functions must share. g is the index of uy: 1 without geometry entries, 3 when two come first.
 */
#include "element/bearing/SliderRecord.h"

#include <cmath>

#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/Vector.h"

namespace SliderRecord {

void fill(Vector &data, int g, const Entries &e) {
    data(g) = e.uy;
    data(g + 1) = e.shearDistI;
    data(g + 2) = e.addRayleigh;
    data(g + 3) = e.mass;
    data(g + 4) = e.maxIter;
    data(g + 5) = e.tol;
}

bool acceptable(const Vector &data, int g, const char *className, int tag) {
    int flag, iterations;
    using RecordChecks::checkedDouble;
    return RecordChecks::finiteEntries(data, className, tag, "geometry", 1, g) &&
           checkedDouble(data(g), className, tag, "uy", RecordChecks::positive) &&
           checkedDouble(data(g + 1), className, tag, "shearDistI") &&
           checkedDouble(data(g + 3), className, tag, "mass") &&
           checkedDouble(data(g + 5), className, tag, "tol", RecordChecks::positive) &&
           IntegerConversion::stored(data(g + 2), flag, 0, 1) && IntegerConversion::stored(data(g + 4), iterations, 1);
}

// Needs a record that acceptable() has passed: casting a NaN or a double outside the int range is
// undefined.
Entries take(const Vector &data, int g) {
    return {data(g), data(g + 1), static_cast<int>(data(g + 2)), data(g + 3), static_cast<int>(data(g + 4)),
            data(g + 5)};
}

}  // namespace SliderRecord
