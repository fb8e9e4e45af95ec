// Round-trip cases of the coordinate transformations.
#include "channel/RoundTrip.h"

#include "core/Vector.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"

namespace {

Vector offset(double x, double y) {
    Vector v(2);
    v(0) = x, v(1) = y;
    return v;
}

RoundTripEntry entries[] = {
    // a rigid offset at end I only, so that the two flags of the record differ
    RoundTripEntry(crdTransfCase(7, "LinearCrdTransf2dInt",
                                 [] { return new LinearCrdTransf2dInt(3, offset(0.1, 0.2), Vector(0)); },
                                 {0.01, -0.02, 0.003})),
};

}  // namespace
