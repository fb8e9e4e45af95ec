// Round-trip cases of the coordinate transformations.
#include "channel/RoundTrip.h"

#include "core/Vector.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

namespace {

Vector offset(double x, double y) {
    Vector v(2);
    v(0) = x, v(1) = y;
    return v;
}

Vector offset(double x, double y, double z) {
    Vector v(3);
    v(0) = x, v(1) = y, v(2) = z;
    return v;
}

// the local x-z plane of a space member along (3, 4, 0): global z, tilted a little, so that the
// axes are made anew from it on each initialize
const Vector vecxz = offset(0.1, -0.05, 1.0);

const std::vector<double> planeMove = {0.01, -0.02, 0.003};
const std::vector<double> spaceMove = {0.01, -0.02, 0.015, 0.002, -0.003, 0.004};

RoundTripEntry entries[] = {
    // a rigid offset at end I only, so that the two flags of the record differ
    RoundTripEntry(crdTransfCase(7, "LinearCrdTransf2dInt",
                                 [] { return new LinearCrdTransf2dInt(3, offset(0.1, 0.2), offset(0.0, 0.0)); },
                                 planeMove)),
    // offsets at both ends that differ, so that a swap shows
    RoundTripEntry(crdTransfCase(1, "LinearCrdTransf2d",
                                 [] { return new LinearCrdTransf2d(1, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 planeMove)),
    RoundTripEntry(crdTransfCase(2, "PDeltaCrdTransf2d",
                                 [] { return new PDeltaCrdTransf2d(2, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 planeMove)),
    RoundTripEntry(crdTransfCase(3, "CorotCrdTransf2d",
                                 [] { return new CorotCrdTransf2d(4, offset(0.1, 0.2), offset(-0.3, 0.05)); },
                                 {0.2, -0.3, 0.05})),
    RoundTripEntry(crdTransfCase(4, "LinearCrdTransf3d",
                                 [] {
                                     return new LinearCrdTransf3d(5, vecxz, offset(0.1, 0.0, 0.2),
                                                                  offset(0.0, -0.3, 0.05));
                                 },
                                 spaceMove)),
    RoundTripEntry(crdTransfCase(5, "PDeltaCrdTransf3d",
                                 [] {
                                     return new PDeltaCrdTransf3d(6, vecxz, offset(0.1, 0.0, 0.2),
                                                                  offset(0.0, -0.3, 0.05));
                                 },
                                 spaceMove)),
};

}  // namespace
