/*
 * Gives the yield-surface section an elastic stiffness whose flexural term weakens as plastic
 * rotation grows. Damage is updated only in commitState, so the trials between two commits see the
 * same degradationFactor, and reverting to the last commit has no damage to undo. The base class
 * applies the stiffness to deformation increments, so a moment already committed is not scaled
 * down.
 */
#include "material/section/yieldsurface/YS_Section2D02.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"

YS_Section2D02::YS_Section2D02(int tag, double e, double a, double i, double maxRot, YieldSurface_BC *surface,
                               bool useEP)
    : YieldSurfaceSection2d(tag, 31, surface, useEP), E(e), A(a), I(i), maxPlstkRot(maxRot) {
    if (E <= 0.0) {
        errorStream << "YS_Section2D02::YS_Section2D02s -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "YS_Section2D02::YS_Section2D02s -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (I <= 0.0) {
        errorStream << "YS_Section2D02::YS_Section2D02s -- Input I <= 0.0 ... setting I to 1.0\n";
        I = 1.0;
    }
    if (maxPlstkRot <= 0.0) {
        errorStream << "YS_Section2D02::YS_Section2D02s -- Input maxPlstkRot <= 0.0 ... setting to 0.0\n";
        maxPlstkRot = 0.0;
    }
    getSectionStiffness(tangent);
}

void YS_Section2D02::getSectionStiffness(Matrix &k) {
    k(0, 0) = E * A;
    k(0, 1) = k(1, 0) = 0.0;
    k(1, 1) = E * I * degradationFactor;
}

const Matrix &YS_Section2D02::getInitialTangent() {
    // Leaves out degradationFactor, so this is the stiffness of the undamaged section however far
    // the damage has gone.
    tangent(0, 0) = E * A;
    tangent(0, 1) = tangent(1, 0) = 0.0;
    tangent(1, 1) = E * I;
    return tangent;
}

int YS_Section2D02::commitState() {
    if (ys != nullptr) {
        const double p = std::fabs(ys->getEvolutionModel().getTrialPlasticStrains(0));
        if (p > peakPlstkRot) peakPlstkRot = p;
    }
    // With maxPlstkRot = 0.05 a peak of 0.01 gives 0.8, while a peak of 0.05 or more gives 0 or
    // less, which the floor raises to 0.02 so that the flexural stiffness does not vanish. A
    // maxPlstkRot of zero switches degradation off.
    degradationFactor = std::fabs(maxPlstkRot) <= 1e-10 ? 1.0 : 1.0 - peakPlstkRot / maxPlstkRot;
    if (degradationFactor < 0.02) degradationFactor = 0.02;
    errorStream << peakPlstkRot << "\t" << degradationFactor << "\n";
    return YieldSurfaceSection2d::commitState();
}

int YS_Section2D02::revertToStart() {
    // Both values are reset before the base call, because that call rebuilds the tangent through
    // getSectionStiffness, which reads degradationFactor.
    peakPlstkRot = 0.0;
    degradationFactor = 1.0;
    return YieldSurfaceSection2d::revertToStart();
}

SectionForceDeformation *YS_Section2D02::getCopy() {
    YS_Section2D02 *c = new YS_Section2D02(getTag(), E, A, I, maxPlstkRot, ys, useElastoPlasticTangent);
    c->copyCommittedFrom(*this);
    c->peakPlstkRot = peakPlstkRot;
    return c;
}

void YS_Section2D02::Print(TVL_Stream &s, int flag) {
    s << "YS_Section2D02, tag: " << getTag() << "\n"
      << "\tE: " << E << "\n"
      << "\tA: " << A << "\n"
      << "\tI: " << I << "\n"
      << "\tDegradation Factor      :" << degradationFactor << "\n"
      << "\tPeak plastic-rotation   :" << peakPlstkRot << "\n"
      << "\tMaximum plastic-rotation:" << maxPlstkRot << "\n";
    YieldSurfaceSection2d::Print(s, flag);
}
