/*
 * Builds a spatial sliding bearing whose effective radius is r - hh, so r must exceed hh for any
 * pendulum action, and keeps R, h and uy itself to print them.
 */
#include "element/bearing/SingleFPSimple3d.h"

#include "core/TVL_Stream.h"

SingleFPSimple3d::SingleFPSimple3d(int tag, int Nd1, int Nd2, FrictionModel &frn, double r, double hh, double u,
                                   UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI, int addRay,
                                   double m, int maxI, double tl)
    : SliderBearing3d(tag, 5105, Nd1, Nd2, frn, r - hh, u, mats, x, y, sDI, addRay, m, maxI, tl), R(r), h(hh),
      uyValue(u) {}

void SingleFPSimple3d::printGeometry(TVL_Stream &s) {
    s << "  R: " << R << "  h: " << h << "  uy: " << uyValue << "\n";
}
