/*
 * Finds the axial force and moment for a trial deformation by taking an elastic step from the last
 * committed state and, if that lands outside the yield surface, correcting it plastically. The
 * step is measured from the committed deformation and force, so repeated trials before a commit do
 * not add up. Derived classes supply the elastic stiffness, the surface object locates the force
 * and takes up the plastic flow, and commitState passes the accepted force on to it.
 */
#include "material/section/yieldsurface/YieldSurfaceSection2d.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/yieldsurface/YieldSurface_BC.h"

ID YieldSurfaceSection2d::code(2);
// Work storage shared by all sections of this kind and refilled while setTrialSectionDeformation
// runs, so no value may be expected to survive another section's call.
Vector YieldSurfaceSection2d::dDef(2);
Vector YieldSurfaceSection2d::surfaceForce(2);
Matrix YieldSurfaceSection2d::G(2, 1);
Matrix YieldSurfaceSection2d::kWork(2, 2);

YieldSurfaceSection2d::YieldSurfaceSection2d(int tag, int classTag, YieldSurface_BC *surface, bool useEP)
    : SectionForceDeformation(tag, classTag), useElastoPlasticTangent(useEP), trialDeformation(2), trialForce(2),
      committedDeformation(2), committedForce(2), tangent(2, 2), elastoPlasticTangentActive(useEP) {
    code(0) = SECTION_RESPONSE_P;
    code(1) = SECTION_RESPONSE_MZ;
    if (surface == nullptr) {
        errorStream << "WARNING YieldSurfaceSection2d - no yield surface given\n";
        return;
    }
    // The section owns this copy and deletes it in its destructor. With no surface given, ys stays
    // null and each trial returns -1.
    ys = surface->getCopy();
    ys->setTransformation(1, 0, 1, -1);  // x = moment, y = -axial force
}

YieldSurfaceSection2d::~YieldSurfaceSection2d() { delete ys; }

void YieldSurfaceSection2d::copyCommittedFrom(const YieldSurfaceSection2d &o) {
    committedDeformation = o.committedDeformation;
    committedForce = o.committedForce;
}

int YieldSurfaceSection2d::setTrialSectionDeformation(const Vector &e) {
    if (ys == nullptr) return -1;
    ys->update(0);
    // Restored from the option on each trial, since an earlier trial may have switched it off.
    elastoPlasticTangentActive = useElastoPlasticTangent;
    trialDeformation = e;
    dDef(0) = e(0) - committedDeformation(0);
    dDef(1) = e(1) - committedDeformation(1);

    getSectionStiffness(tangent);
    const double ka = tangent(0, 0), km = tangent(1, 1);
    trialForce(0) = ka * dDef(0) + committedForce(0);
    trialForce(1) = km * dDef(1) + committedForce(1);

    const int loc = ys->getTrialForceLocation(trialForce);
    if (loc == -2) return -1;  // not a number: the state cannot be determined
    if (loc <= 0) return 0;

    G.Zero();
    const int committedLoc = ys->getCommitForceLocation();
    if (committedLoc == 0) {
        ys->getCommitGradient(G);
        surfaceForce = committedForce;
    } else {
        // shooting through from inside: the crossing point, reached elastically
        int algo = YieldSurface_BC::ReturnToCommitted;
        if (committedLoc > 0) {
            errorStream << "WARNING: YieldSurfaceSection2d::setTrialSectionDeformation, driftOld outside ["
                        << getTag() << "]\n";
            algo = YieldSurface_BC::ReturnToOrigin;
        }
        elastoPlasticTangentActive = false;
        splitStep = true;
        surfaceForce = trialForce;
        ys->setToSurface(surfaceForce, algo, 0);
        ys->getTrialGradient(G, surfaceForce);
    }

    const double g0 = G(0, 0), g1 = G(1, 0);
    kWork.Zero();
    kWork(0, 0) = ka;
    kWork(1, 1) = km;
    ys->addPlasticStiffness(kWork);
    const double kpa = kWork(0, 0), kpm = kWork(1, 1);
    // If g = (0, 1), km = 200 and the surface adds 10 to it, D is 1/210: a trial moment 4.2 past
    // the surface point gives lambda = 0.02, and the elasto-plastic tangent(1, 1) is 200 - 200 *
    // 200 / 210, about 9.52.
    const double D = 1.0 / (g1 * g1 * kpm + g0 * g0 * kpa);
    double lambda = (g1 * (trialForce(1) - surfaceForce(1)) + g0 * (trialForce(0) - surfaceForce(0))) * D;
    // Tiny values count as no flow. A clearly negative one means the step heads back inside, so
    // the flow is zero and the tangent stays elastic.
    if (std::fabs(lambda) < 1.0e-8) {
        lambda = 0.0;
    } else if (lambda < 0.0) {
        lambda = 0.0;
        elastoPlasticTangentActive = false;
    }
    // A zero gradient makes D infinite; stopping here keeps a NaN or infinite multiplier from
    // reaching the surface.
    if (!std::isfinite(lambda)) return -1;
    ys->modifySurface(lambda, surfaceForce, G, 0);

    if (elastoPlasticTangentActive) {
        tangent(0, 0) = ka - ka * ka * g0 * g0 * D;
        tangent(0, 1) = tangent(1, 0) = -ka * g0 * g1 * km * D;
        tangent(1, 1) = km - km * km * g1 * g1 * D;
    }
    // A step that crossed the surface takes the plastic part, K g lambda, off the elastic force. A
    // step that began on the surface instead moves from the committed force by the elasto-plastic
    // tangent.
    if (splitStep) {
        trialForce(0) -= g0 * ka * lambda;
        trialForce(1) -= g1 * km * lambda;
    } else if (elastoPlasticTangentActive) {
        trialForce(0) = surfaceForce(0) + tangent(0, 0) * dDef(0) + tangent(0, 1) * dDef(1);
        trialForce(1) = surfaceForce(1) + tangent(1, 0) * dDef(0) + tangent(1, 1) * dDef(1);
    }
    ys->setToSurface(trialForce, YieldSurface_BC::ReturnAtConstantY, 0);
    if (!std::isfinite(trialForce(0)) || !std::isfinite(trialForce(1))) return -1;
    return 0;
}

int YieldSurfaceSection2d::commitState() {
    committedDeformation = trialDeformation;
    committedForce = trialForce;
    if (ys != nullptr) ys->commitState(trialForce);
    splitStep = false;
    return 0;
}

int YieldSurfaceSection2d::revertToLastCommit() {
    trialDeformation = committedDeformation;
    trialForce = committedForce;
    if (ys != nullptr) ys->revertToLastCommit();
    return 0;
}

// The virgin state: a fresh surface (its evolution and laws from their parameters), no forces.
int YieldSurfaceSection2d::revertToStart() {
    trialDeformation.Zero();
    trialForce.Zero();
    committedDeformation.Zero();
    committedForce.Zero();
    splitStep = false;
    if (ys != nullptr) {
        // The new surface is copied from the old one before that is deleted, and the axis mapping
        // is then set again as in the constructor.
        YieldSurface_BC *fresh = ys->getCopy();
        delete ys;
        ys = fresh;
        ys->setTransformation(1, 0, 1, -1);
    }
    // This reaches the derived class, which must by now have reset whatever its stiffness depends
    // on.
    getSectionStiffness(tangent);
    return 0;
}

void YieldSurfaceSection2d::Print(TVL_Stream &s, int) {
    s << "YieldSurfaceSection2d, tag: " << getTag() << "\n";
    s << "\tYield Surface:";
    if (ys != nullptr) ys->Print(s, 0);
    s << "\n";
    s << "\tSection Force:" << committedForce;
    s << "\tSection Defom:" << committedDeformation;
}
