/*
 * Hands the sliding behaviour to SliderBearing2d and keeps a copy of u for printing.
 */
#include "element/bearing/FlatSliderSimple2d.h"

#include "core/TVL_Stream.h"

FlatSliderSimple2d::FlatSliderSimple2d(int tag, int Nd1, int Nd2, FrictionModel &frn, double u,
                                       UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                       int addRay, double m, int maxI, double tl)
    : SliderBearing2d(tag, 5100, Nd1, Nd2, frn, 0.0, u, mats, x, y, sDI, addRay, m, maxI, tl), uyValue(u) {}

void FlatSliderSimple2d::printGeometry(TVL_Stream &s) { s << "  uy: " << uyValue << "\n"; }

FlatSliderSimple2d::FlatSliderSimple2d() : SliderBearing2d(5100), uyValue(0.0) {}

// Used for an empty bearing: stores u and returns the same 0.0 that the full constructor passes to
// the base ahead of u.
double FlatSliderSimple2d::takeGeometry(const Vector &, double u) {
    uyValue = u;
    return 0.0;
}
