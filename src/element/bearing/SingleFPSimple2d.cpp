#include "element/bearing/SingleFPSimple2d.h"

#include "core/RecordChecks.h"
#include "core/TVL_Stream.h"

SingleFPSimple2d::SingleFPSimple2d(int tag, int Nd1, int Nd2, FrictionModel &frn, double r, double hh, double u,
                                   UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI, int addRay,
                                   double m, int maxI, double tl)
    : SliderBearing2d(tag, 5104, Nd1, Nd2, frn, r - hh, u, mats, x, y, sDI, addRay, m, maxI, tl), R(r), h(hh),
      uyValue(u) {}

void SingleFPSimple2d::printGeometry(TVL_Stream &s) {
    s << "  R: " << R << "  h: " << h << "  uy: " << uyValue << "\n";
}

SingleFPSimple2d::SingleFPSimple2d() : SliderBearing2d(5104), R(0.0), h(0.0), uyValue(0.0) {}

// R and h of the pendulum: entries 1 and 2; the effective radius R - h must be positive.
void SingleFPSimple2d::fillGeometry(Vector &data) const {
    data(1) = R;
    data(2) = h;
}

// the effective radius R - h divides the restoring stiffness: R must exceed h, as the command demands
bool SingleFPSimple2d::geometryAcceptable(const Vector &data, int tag) const {
    return RecordChecks::checkedDouble(data(1) - data(2), "SingleFPSimple2d", tag, "R - h", RecordChecks::positive);
}

double SingleFPSimple2d::takeGeometry(const Vector &data, double u) {
    R = data(1);
    h = data(2);
    uyValue = u;
    return R - h;
}
