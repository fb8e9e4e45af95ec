#include "element/bearing/SliderRecord.h"

#include <cmath>

#include "core/IntegerConversion.h"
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

bool acceptable(const Vector &data, int g) {
    int flag, iterations;
    for (int i = 1; i < g + 6; i++)
        if (!std::isfinite(data(i)))
            return false;
    return data(g) > 0.0 && IntegerConversion::stored(data(g + 2), flag, 0, 1) &&
           IntegerConversion::stored(data(g + 4), iterations, 1) && data(g + 5) > 0.0;
}

Entries take(const Vector &data, int g) {
    return {data(g), data(g + 1), static_cast<int>(data(g + 2)), data(g + 3), static_cast<int>(data(g + 4)),
            data(g + 5)};
}

}  // namespace SliderRecord
