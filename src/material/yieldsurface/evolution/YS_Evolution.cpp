/*
 * Keeps the scale factors and translation of a surface as a trial and a committed set, and maps
 * points between its undeformed and current positions. Derived classes change the trial set;
 * commitState accepts it and revertToLastCommit discards it.
 */
#include "material/yieldsurface/evolution/YS_Evolution.h"

#include "core/StandardStream.h"

YS_Evolution::YS_Evolution(int tag, int classTag, double iso_ratio, double kin_ratio, int dim, double shr_iso,
                           double shr_kin)
    : TaggedObject(tag), MovableObject(classTag), isotropicFactor_hist(dim), isotropicFactor(dim),
      translate_hist(dim), translate(dim), translate_init(dim), isotropicRatio_orig(iso_ratio),
      isotropicRatio(iso_ratio), isotropicRatio_shrink(shr_iso), kinematicRatio_orig(kin_ratio),
      kinematicRatio(kin_ratio), kinematicRatio_shrink(shr_kin), dimension(dim) {
    // A factor of 1 leaves the surface at its original size.
    for (int i = 0; i < dim; ++i) isotropicFactor_hist(i) = isotropicFactor(i) = 1.0;
}

void YS_Evolution::Print(TVL_Stream &s, int) { s << " YS_Evolution - tag = " << getTag() << "\n"; }

// Only the factors and the translation are saved here; derived classes must commit any further
// state themselves.
int YS_Evolution::commitState() {
    isotropicFactor_hist = isotropicFactor;
    translate_hist = translate;
    return 0;
}

int YS_Evolution::revertToLastCommit() {
    isotropicFactor = isotropicFactor_hist;
    translate = translate_hist;
    return 0;
}

void YS_Evolution::setInitTranslation(const Vector &v) {
    if (v.Size() > dimension) errorStream << "WARNING -  newTranslate" << v << " outside the dimensions\n";
    // The committed value is set as well, so a revert cannot undo the initial shift;
    // translate_init keeps it after the surface has moved.
    translate = v;
    translate_hist = v;
    translate_init = v;
}

// With factor 1.2 and translation 0.1, 0.5 maps to 0.7, and toOriginalCoord takes 0.7 back to 0.5.
// Components beyond the dimension stay unchanged.
void YS_Evolution::toDeformedCoord(Vector &v) {
    for (int i = 0; i < v.Size() && i < dimension; ++i) v(i) = isotropicFactor(i) * v(i) + translate(i);
}

void YS_Evolution::toOriginalCoord(Vector &v) {
    for (int i = 0; i < v.Size() && i < dimension; ++i) v(i) = (v(i) - translate(i)) / isotropicFactor(i);
}

void YS_Evolution::toDeformedCoord(double &x, double &y) {
    x = isotropicFactor(0) * x + translate(0);
    y = isotropicFactor(1) * y + translate(1);
}

// Needs at least two dimensions and nonzero factors, since it reads index 1 and divides.
void YS_Evolution::toOriginalCoord(double &x, double &y) {
    x = (x - translate(0)) / isotropicFactor(0);
    y = (y - translate(1)) / isotropicFactor(1);
}
