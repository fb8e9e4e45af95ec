/*
 * Supplies a constant elastic stiffness to the yield-surface section it derives from, which does
 * the force and plasticity work; the constructor replaces each non-positive input by 1.0 with a
 * warning instead of failing.
 */
#include "material/section/yieldsurface/YS_Section2D01.h"

#include "core/StandardStream.h"

YS_Section2D01::YS_Section2D01(int tag, double e, double a, double i, YieldSurface_BC *surface, bool useEP)
    : YieldSurfaceSection2d(tag, 32, surface, useEP), E(e), A(a), I(i) {
    if (E <= 0.0) {
        errorStream << "YS_Section2D01::YS_Section2D01 -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "YS_Section2D01::YS_Section2D01 -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (I <= 0.0) {
        errorStream << "YS_Section2D01::YS_Section2D01 -- Input I <= 0.0 ... setting I to 1.0";
        I = 1.0;
    }
    // Comes after the corrections because it reads E, A and I, and gives the tangent its elastic
    // value before any trial is set.
    getSectionStiffness(tangent);
}

void YS_Section2D01::getSectionStiffness(Matrix &k) {
    k(0, 0) = E * A;
    k(0, 1) = k(1, 0) = 0.0;
    k(1, 1) = E * I;
}

const Matrix &YS_Section2D01::getInitialTangent() {
    getSectionStiffness(tangent);
    return tangent;
}

SectionForceDeformation *YS_Section2D01::getCopy() {
    YS_Section2D01 *c = new YS_Section2D01(getTag(), E, A, I, ys, useElastoPlasticTangent);
    // The constructor has already given the copy its own surface; this adds the committed
    // deformation and force.
    c->copyCommittedFrom(*this);
    return c;
}

void YS_Section2D01::Print(TVL_Stream &s, int flag) {
    s << "YS_Section2D01, tag: " << getTag() << "\n"
      << "\tE: " << E << "\n"
      << "\tA: " << A << "\n"
      << "\tI: " << I << "\n";
    YieldSurfaceSection2d::Print(s, flag);
}
