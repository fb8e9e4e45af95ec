/*
 * Leaves the sliding behaviour to SliderBearing3d and keeps a copy of u for printing.
 */
#include "element/bearing/FlatSliderSimple3d.h"

#include "core/TVL_Stream.h"

FlatSliderSimple3d::FlatSliderSimple3d(int tag, int Nd1, int Nd2, FrictionModel &frn, double u,
                                       UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                       int addRay, double m, int maxI, double tl)
    : SliderBearing3d(tag, 5101, Nd1, Nd2, frn, 0.0, u, mats, x, y, sDI, addRay, m, maxI, tl), uyValue(u) {}

void FlatSliderSimple3d::printGeometry(TVL_Stream &s) { s << "  uy: " << uyValue << "\n"; }

FlatSliderSimple3d::FlatSliderSimple3d() : SliderBearing3d(5101), uyValue(0.0) {}

// Replaces the 0.0 held by an empty bearing with u; the returned 0.0 equals the constant the full
// constructor gives the base before u.
double FlatSliderSimple3d::takeGeometry(const Vector &, double u) {
    uyValue = u;
    return 0.0;
}
