/*
 * Finds the end forces and tangent of a plane beam whose plastic deformation is lumped at its two
 * ends, each bounded by a yield surface in axial force and moment. update adds the elastic force
 * of the step's increment to the committed force; predictorCorrector accepts it, or lets the ends
 * flow and returns the force to the surfaces, and forceBalance restores equilibrium between the
 * ends. commitState makes the result the start of the next step. The work matrices and vectors are
 * static and shared by all these elements, so their contents last only until another element's
 * update.
 */
#include "element/updatedlagrangian/InelasticYS2DGNL.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

// G1 and G2 hold surface gradients as columns over the six local dofs. twoHingeMultipliers reads
// G1 only at places 0 and 2 and G2 only at 3 and 5, the axial force and moment of each end.
Matrix InelasticYS2DGNL::G1(6, 1);
Matrix InelasticYS2DGNL::G2(6, 1);
Matrix InelasticYS2DGNL::Kp(6, 6);
Vector InelasticYS2DGNL::fs(6);
Vector InelasticYS2DGNL::df(6);
Vector InelasticYS2DGNL::ftrial(6);
Vector InelasticYS2DGNL::fwork1(6);
Vector InelasticYS2DGNL::fwork2(6);
Vector InelasticYS2DGNL::dwork(6);

namespace {

// G^T M G for one-column G.
double quadratic(const Matrix &G, const Matrix &M, const Matrix &H) {
    // H may be another column than G, which gives the cross terms that couple the two hinges.
    double s = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) s += G(i, 0) * M(i, j) * H(j, 0);
    return s;
}

double dotColumn(const Matrix &G, const Vector &v) {
    double s = 0;
    for (int i = 0; i < 6; ++i) s += G(i, 0) * v(i);
    return s;
}

bool finite(const Vector &v) {
    for (int i = 0; i < v.Size(); ++i)
        if (!std::isfinite(v(i))) return false;
    return true;
}

}  // namespace

InelasticYS2DGNL::InelasticYS2DGNL(int tag, int nd1, int nd2, YieldSurface_BC *a, YieldSurface_BC *b, int algo,
                                   bool linear)
    : UpdatedLagrangianBeam2D(tag, -1, nd1, nd2, linear), K(6, 6), currentAlgo(algo), forceBalanceAlgo(algo), K_hist(6, 6),
      currentAlgo_hist(algo) {
    if (a == nullptr) errorStream << "WARNING - InelasticYS2DGNL(): ys1 = 0" << "\n";
    if (b == nullptr) errorStream << "WARNING - InelasticYS2DGNL(): ys2 = 0" << "\n";
    attachSurfaces(a, b);
}

// The surfaces are the element's own copies, made in attachSurfaces, so they are deleted here and
// the constructor's arguments are not.
InelasticYS2DGNL::~InelasticYS2DGNL() {
    delete ys1;
    delete ys2;
}

void InelasticYS2DGNL::attachSurfaces(YieldSurface_BC *a, YieldSurface_BC *b) {
    if (a != nullptr) {
        ys1 = a->getCopy();
        // The dof numbers are those of moment and axial force, 2 and 0 at the first end, 5 and 3
        // at the second. The signs are mirrored because equal tension appears with opposite signs
        // in F(0) and F(3).
        ys1->setTransformation(2, 0, -1, 1);
        ys1->setEleInfo(getTag(), 1);
    }
    if (b != nullptr) {
        ys2 = b->getCopy();
        ys2->setTransformation(5, 3, 1, -1);
        ys2->setEleInfo(getTag(), 2);
    }
}

void InelasticYS2DGNL::Print(TVL_Stream &s, int) {
    s << "\nElement No: " << getTag() << " type: InelasticYS2DGNL  iNode: " << connectedNodes(0)
      << " jNode: " << connectedNodes(1);
}

void InelasticYS2DGNL::getLocalMass(Matrix &M) {
    if (massDof < 0) errorStream << "Element2dGNL::getMass - Distributed mass not implemented\n";
    M.Zero();
}

void InelasticYS2DGNL::setCurrentAlgo(int r) { currentAlgo = r < 0 ? 3 : forceBalanceAlgo; }

void InelasticYS2DGNL::plasticStiffness(Matrix &M, bool withEnd1, bool withEnd2) {
    // K must still be the elastic plus geometric matrix here. The hinge reduction of K therefore
    // comes last in the flow methods, after Kp and the forces have been formed.
    M = K;
    if (withEnd1) ys1->addPlasticStiffness(M);
    if (withEnd2) ys2->addPlasticStiffness(M);
}

int InelasticYS2DGNL::update() {
    // With no length or a missing surface there is no state to determine: the call reports success
    // and getResistingForce returns zeros.
    if (L == 0.0 || ys1 == nullptr || ys2 == nullptr) return 0;
    ys1->update(0);
    ys2->update(0);
    // The matrix is cleared first because fillElasticBeamStiffness writes only the non-zero
    // places, and K still holds the last update's geometric and hinge terms.
    K.Zero();
    getLocalStiff(K);
    addInternalGeomStiff(K);
    getIncrNaturalDisp(dwork);
    // At the committed deformation (after a revert, or a model update between steps) the state
    // is the committed one: a return to the surface from the committed force would move it
    // within the surface tolerance and leave a tangent the converged step did not have.
    if (hasCommitted && dwork.Norm() == 0.0) {
        // hasCommitted guards the first step: before a commit K_hist is still zero and would be
        // restored as a zero tangent.
        eleForce = eleForce_hist;
        K = K_hist;
        currentAlgo = currentAlgo_hist;
        end1Plastify = end1Plastify_hist;
        end2Plastify = end2Plastify_hist;
        return 0;
    }
    for (int i = 0; i < 6; ++i) {
        double s = eleForce_hist(i);
        for (int j = 0; j < 6; ++j) s += K(i, j) * dwork(j);
        ftrial(i) = s;
    }
    // checkEndStatus raises this flag from inside predictorCorrector, so it has to be cleared
    // before the call and read right after it.
    unlocated = false;
    predictorCorrector(ftrial);
    // a force point that is not a number cannot be located: the state determination fails
    if (unlocated) return -1;
    checkAxialBalance();
    return finite(eleForce) ? 0 : -1;
}

void InelasticYS2DGNL::checkEndStatus(bool &d1, bool &d2, const Vector &f) {
    // A trial force on or outside its surface marks the end as plastic. The drift flag tells how
    // it got there: true if the committed force was already on the surface (location 0), false if
    // the step started off it. An end that stays inside leaves its drift flag untouched, so
    // callers start both at false.
    end1Plastify = end2Plastify = false;
    Vector &fv = const_cast<Vector &>(f);
    YieldSurface_BC *ys[2] = {ys1, ys2};
    bool *flag[2] = {&end1Plastify, &end2Plastify};
    bool *drift[2] = {&d1, &d2};
    for (int e = 0; e < 2; ++e) {
        const int loc = ys[e]->getTrialForceLocation(fv);
        if (loc == -2) unlocated = true;
        // Location -1 is inside, an elastic end. At -2 the end is also left unmarked, but
        // unlocated makes update return -1.
        if (loc == -1 || loc == -2) continue;
        *flag[e] = true;
        const int c = ys[e]->getCommitForceLocation();
        if (c == 0) {
            *drift[e] = true;
        } else {
            // committed inside: the end shoots through; committed outside is treated the same way
            if (c == 1)
                errorStream << "WARNING - checkEndStatus end" << (e + 1) << " force_hist outside [" << getTag()
                            << "]\n";
            *drift[e] = false;
        }
    }
}

int InelasticYS2DGNL::predictor(const Vector &f) {
    bool d1 = false, d2 = false;
    // The return value steers predictorCorrector: 1 means that an end flowed and the force must be
    // brought back to the surfaces, 0 that the trial force was elastic and stands as it is.
    checkEndStatus(d1, d2, f);
    if (end1Plastify && !end2Plastify) {
        plastifyOneEnd(1, ys1, f);
        return 1;
    }
    if (end2Plastify && !end1Plastify) {
        plastifyOneEnd(2, ys2, f);
        return 1;
    }
    if (end1Plastify && end2Plastify) {
        // When one end was already on its surface and the other meets its own during this step,
        // the step is split at that meeting point. The first argument is the end that shoots
        // through. Ends that both drift, or both shoot, flow together over one interval.
        if (d1 && !d2)
            plastifySplitStep(2, ys2, ys1, f);
        else if (!d1 && d2)
            plastifySplitStep(1, ys1, ys2, f);
        else
            plastifyBothEnds(f);
        return 1;
    }
    eleForce = f;
    return 0;
}

void InelasticYS2DGNL::plastifyOneEnd(int end, YieldSurface_BC *ys, const Vector &f) {
    bool tangent = true;
    G1.Zero();
    const int c = ys->getCommitForceLocation();
    if (c == 0) {
        // The end was on its surface at the commit, so the whole step from the committed force
        // counts for plastic flow, with the gradient taken at that point.
        ys->getCommitGradient(G1);
        fs = eleForce_hist;
    } else {
        if (c == 1)
            errorStream << "WARNING: InelasticYS2DGNL::plastifyOneEnd = " << end << " - driftOld outside ["
                        << getTag() << "]\n"
                        << "\a";
        // From inside, only the part of the step beyond the surface is plastic: fs is the trial
        // force pulled back to the surface, and df what lies outside. Part of the step was
        // elastic, so K is not reduced.
        fs = f;
        ys->setToSurface(fs, YieldSurface_BC::ReturnToOrigin, 0);
        ys->getTrialGradient(G1, fs);
        tangent = false;
    }
    for (int i = 0; i < 6; ++i) df(i) = f(i) - fs(i);
    plasticStiffness(Kp, end == 1, end == 2);
    const double h = quadratic(G1, Kp, G1);
    // In one dimension with K = 100 and an overshoot of 5, no hardening gives lambda = 0.05 and
    // takes off the whole 5. If the surface adds 25 to Kp, lambda = 5 / 125 = 0.04 and a force of
    // 1 remains beyond the start.
    double lambda = h > 0 ? dotColumn(G1, df) / h : 0.0;
    if (!(h > 0)) tangent = false;
    // A multiplier near zero is neutral loading and keeps the reduced tangent. A negative one is
    // unloading: no plastic deformation is handed on and K stays elastic.
    if (std::fabs(lambda) < 1.0e-8) {
        lambda = 0.0;
    } else if (lambda < 0.0) {
        lambda = 0.0;
        tangent = false;
    }
    setCurrentAlgo(ys->modifySurface(lambda, fs, G1, 0));
    // the force less the elastic force of the plastic deformation handed to the surface
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int j = 0; j < 6; ++j) s += K(i, j) * G1(j, 0);
        eleForce(i) = f(i) - lambda * s;
    }
    // K becomes K - (K G)(K G)^T / h. For K = 100 and h = 125 that is 100 - 10000 / 125 = 20. The
    // force above was formed with the unreduced K, so this order matters.
    if (tangent && !splitStep) {
        double KG[6];
        for (int i = 0; i < 6; ++i) {
            KG[i] = 0;
            for (int j = 0; j < 6; ++j) KG[i] += K(i, j) * G1(j, 0);
        }
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) K(i, j) -= KG[i] * KG[j] / h;
    }
}

void InelasticYS2DGNL::twoHingeMultipliers(const Vector &d, const Matrix &M, double &l1, double &l2, double H[2][2]) {
    H[0][0] = quadratic(G1, M, G1);
    H[0][1] = quadratic(G1, M, G2);
    H[1][0] = quadratic(G2, M, G1);
    H[1][1] = quadratic(G2, M, G2);
    // The two conditions, one for each surface, are solved together by Cramer's rule, since flow
    // at one end changes the force at the other. With H = [2 1; 1 2] and v1 = v2 = 3, det = 3 and
    // both multipliers are 1. A singular or non-finite determinant gives no flow at all.
    const double v1 = G1(0, 0) * d(0) + G1(2, 0) * d(2);
    const double v2 = G2(3, 0) * d(3) + G2(5, 0) * d(5);
    const double det = H[0][0] * H[1][1] - H[0][1] * H[1][0];
    if (det == 0.0 || !std::isfinite(det)) {
        l1 = l2 = 0.0;
        return;
    }
    l1 = (H[1][1] * v1 - H[0][1] * v2) / det;
    l2 = (-H[1][0] * v1 + H[0][0] * v2) / det;
}

void InelasticYS2DGNL::subtractPlasticForce(const Vector &f, Vector &out, double l1, double l2) {
    // Each end supplies the plastic deformation of its own three dofs, but the product with the
    // full K carries it into the forces of both ends.
    double dpl[6];
    for (int i = 0; i < 3; ++i) dpl[i] = l1 * G1(i, 0);
    for (int i = 3; i < 6; ++i) dpl[i] = l2 * G2(i, 0);
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int j = 0; j < 6; ++j) s += K(i, j) * dpl[j];
        out(i) = f(i) - s;
    }
}

void InelasticYS2DGNL::plastifyBothEnds(const Vector &f) {
    fs.Zero();
    G1.Zero();
    G2.Zero();
    bool tangent = !splitStep;
    bool drift1 = true, drift2 = true;
    YieldSurface_BC *ys[2] = {ys1, ys2};
    Matrix *G[2] = {&G1, &G2};
    bool *drift[2] = {&drift1, &drift2};
    for (int e = 0; e < 2; ++e) {
        // The start point fs is put together from two halves, places 0 to 2 from the first end and
        // 3 to 5 from the second, each by its own history: the committed force if it was on the
        // surface, else the trial force returned to it.
        const int o = 3 * e;
        const int c = ys[e]->getCommitForceLocation();
        if (c == 0) {
            ys[e]->getCommitGradient(*G[e]);
            for (int i = o; i < o + 3; ++i) fs(i) = eleForce_hist(i);
        } else {
            if (c == 1)
                errorStream << "WARNING: InelasticYS2DGNL::plastifyBothEnds = " << (e + 1) << " - driftOld outside ["
                            << getTag() << "]\n"
                            << "\a";
            for (int i = o; i < o + 3; ++i) fs(i) = f(i);
            ys[e]->setToSurface(fs, YieldSurface_BC::ReturnToOrigin, 0);
            ys[e]->getTrialGradient(*G[e], fs);
            *drift[e] = false;
            tangent = false;
        }
    }
    // The halves were chosen independently, so their axial forces may disagree. Balancing them
    // moves both points, and the gradients must then be taken again at the new places.
    if (std::fabs(fs(0)) != std::fabs(fs(3))) {
        forceBalance(fs, 1);
        ys1->setToSurface(fs, YieldSurface_BC::ReturnAtConstantY, 0);
        ys2->setToSurface(fs, YieldSurface_BC::ReturnAtConstantY, 0);
        G1.Zero();
        G2.Zero();
        ys1->getTrialGradient(G1, fs);
        ys2->getTrialGradient(G2, fs);
    }
    for (int i = 0; i < 6; ++i) df(i) = f(i) - fs(i);
    // Only an end that started on its surface adds its plastic stiffness to Kp; one that arrives
    // during this step does not.
    plasticStiffness(Kp, drift1, drift2);
    double H[2][2], l1, l2;
    twoHingeMultipliers(df, Kp, l1, l2, H);
    if (std::fabs(l1) < 1.0e-8) l1 = 0.0;
    if (std::fabs(l2) < 1.0e-8) l2 = 0.0;
    // A negative multiplier means that this end unloads. It is set to zero, the other keeps its
    // solved value, and the unreduced K serves as tangent.
    if (l1 < 0 || l2 < 0) {
        tangent = false;
        if (l1 < 0) l1 = 0;
        if (l2 < 0) l2 = 0;
    }
    const int r1 = ys1->modifySurface(l1, fs, G1, 0);
    const int r2 = ys2->modifySurface(l2, fs, G2, 0);
    setCurrentAlgo(r1 < 0 || r2 < 0 ? -1 : 0);
    subtractPlasticForce(f, eleForce, l1, l2);
    if (tangent) {
        // The inverse is needed for the tangent alone, the forces being already set; a determinant
        // close to zero is replaced so that the division stays finite.
        double det = H[0][0] * H[1][1] - H[0][1] * H[1][0];
        if (std::fabs(det) < 1.0e-8) det = 1.0e-8;
        const double Hi[2][2] = {{H[1][1] / det, -H[0][1] / det}, {-H[1][0] / det, H[0][0] / det}};
        double KG[6][2];
        for (int i = 0; i < 6; ++i) {
            KG[i][0] = KG[i][1] = 0;
            for (int j = 0; j < 6; ++j) {
                KG[i][0] += K(i, j) * G1(j, 0);
                KG[i][1] += K(i, j) * G2(j, 0);
            }
        }
        // K - (K G) Hinv (K G)^T, K symmetric
        double upd[6][6];
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                double s = 0;
                for (int a = 0; a < 2; ++a)
                    for (int b = 0; b < 2; ++b) s += KG[i][a] * Hi[a][b] * KG[j][b];
                upd[i][j] = s;
            }
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) K(i, j) -= upd[i][j];
    }
}

void InelasticYS2DGNL::plastifySplitStep(int end, YieldSurface_BC *yss, YieldSurface_BC *ysd, const Vector &f) {
    // The flag stays set until a commit or a revert, so later iterations of the same step also
    // leave K without the hinge reduction.
    splitStep = true;
    static Vector shoot(6), f1(6), f2(6);
    shoot = f;
    yss->setToSurface(shoot, YieldSurface_BC::ReturnToCommitted, 0);
    const int m = end == 2 ? 5 : 2, a = end == 2 ? 3 : 0;
    const Vector &Fc = eleForce_hist;
    // r is the share of the step at which the shooting end meets its surface, measured in its own
    // plane of axial force and moment. With a committed moment of 60, a trial of 100, the surface
    // at 90 and the axial force unchanged, r = 30 / 40 = 0.75. A step of no length in that plane
    // gives r = 0.
    const double num = std::sqrt((shoot(a) - Fc(a)) * (shoot(a) - Fc(a)) + (shoot(m) - Fc(m)) * (shoot(m) - Fc(m)));
    const double den = std::sqrt((f(a) - Fc(a)) * (f(a) - Fc(a)) + (f(m) - Fc(m)) * (f(m) - Fc(m)));
    const double r = den > 0 ? num / den : 0.0;
    for (int i = 0; i < 6; ++i) f1(i) = Fc(i) + r * (f(i) - Fc(i));
    // Over the first share r only the drifting end flows, from the committed force Fc to f1, with
    // the result in f2.
    plastifyDriftingEnd(ysd, f1, Fc, f2);
    forceBalance(f2, 1);
    // The remaining share 1 - r is added elastically to the balanced f2, and both ends then flow
    // from f2 to this new trial force.
    for (int i = 0; i < 6; ++i) f1(i) = f2(i) + (1 - r) * (f(i) - Fc(i));
    if (ys1->getTrialForceLocation(f1) < 0) errorStream << "oops - 1\n";
    if (ys2->getTrialForceLocation(f1) < 0) errorStream << "oops - 2\n";
    plastifyBothEndsSplit(f1, f2);
}

void InelasticYS2DGNL::plastifyDriftingEnd(YieldSurface_BC *ys, const Vector &A, const Vector &B, Vector &result) {
    static Vector b(6);
    b = B;
    // G1 serves whichever end is passed in, so its earlier contents are lost;
    // plasticityBothEndsSplit forms both gradients afresh afterwards.
    G1.Zero();
    ys->getTrialGradient(G1, b);
    for (int i = 0; i < 6; ++i) df(i) = A(i) - B(i);
    plasticStiffness(Kp, ys == ys1, ys == ys2);
    const double h = quadratic(G1, Kp, G1);
    double lambda = h > 0 ? dotColumn(G1, df) / h : 0.0;
    if (std::fabs(lambda) < 1.0e-8 || lambda < 0) lambda = 0.0;
    setCurrentAlgo(ys->modifySurface(lambda, b, G1, 0));
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int j = 0; j < 6; ++j) s += K(i, j) * G1(j, 0);
        result(i) = A(i) - lambda * s;
    }
}

void InelasticYS2DGNL::plastifyBothEndsSplit(const Vector &A, const Vector &B) {
    static Vector b(6);
    b = B;
    G1.Zero();
    G2.Zero();
    ys1->getTrialGradient(G1, b);
    ys2->getTrialGradient(G2, b);
    // This is the second part of a split step, from B, where both ends are on their surfaces, to
    // the trial force A. It writes eleForce but does not touch K.
    for (int i = 0; i < 6; ++i) df(i) = A(i) - B(i);
    plasticStiffness(Kp, true, true);
    double H[2][2], l1, l2;
    twoHingeMultipliers(df, Kp, l1, l2, H);
    if (std::fabs(l1) < 1.0e-8 || l1 < 0) l1 = 0.0;
    if (std::fabs(l2) < 1.0e-8 || l2 < 0) l2 = 0.0;
    ys1->modifySurface(l1, b, G1, 1);
    ys2->modifySurface(l2, b, G2, 1);
    subtractPlasticForce(A, eleForce, l1, l2);
}

void InelasticYS2DGNL::predictorCorrector(const Vector &f) {
    if (predictor(f) != 1) return;
    // The flow step uses a gradient from its start, so on a curved surface the force can end
    // slightly off it. A point outside is pulled toward the origin, any other is moved at constant
    // Y. The second end is located after the first has been moved.
    if (end1Plastify)
        ys1->setToSurface(eleForce, ys1->getTrialForceLocation(eleForce) == 1 ? YieldSurface_BC::ReturnToOrigin
                                                                              : YieldSurface_BC::ReturnAtConstantY,
                          0);
    if (end2Plastify)
        ys2->setToSurface(eleForce, ys2->getTrialForceLocation(eleForce) == 1 ? YieldSurface_BC::ReturnToOrigin
                                                                              : YieldSurface_BC::ReturnAtConstantY,
                          0);
    forceBalance(eleForce, 1);
}

void InelasticYS2DGNL::forceBalance(Vector &F, int algo) {
    // Each axial force keeps its sign and only the magnitudes are made equal. For F(0) = -10 and
    // F(3) = 14, algo 1 gives -12 and 12, algo 2 gives -10 and 10, algo 3 gives -14 and 14.
    const double s0 = F(0) < 0 ? -1.0 : 1.0, s3 = F(3) < 0 ? -1.0 : 1.0;
    const double a0 = std::fabs(F(0)), a3 = std::fabs(F(3));
    double mag;
    switch (algo) {
        case 1:
            mag = 0.5 * (a0 + a3);
            break;
        case 2:
            mag = a0 < a3 ? a0 : a3;
            break;
        case 3:
            mag = a0 > a3 ? a0 : a3;
            break;
        default:
            errorStream << "InelasticYS2DGNL::forceBalance - unkown algo\n";
            mag = -1;
    }
    // An unknown algo leaves the axial forces as they came, but the surface return and the shears
    // below are still carried out.
    if (mag >= 0) {
        F(0) = s0 * mag;
        F(3) = s3 * mag;
    }
    if (end1Plastify) ys1->setToSurface(F, YieldSurface_BC::ReturnAtConstantY, 0);
    if (end2Plastify) ys2->setToSurface(F, YieldSurface_BC::ReturnAtConstantY, 0);
    // The shears come last because the return to the surfaces may change the moments. Moments of
    // 30 and 50 with L = 4 give 20 and -20. L is not zero here, as update and getResistingForce
    // leave early in that case.
    F(1) = (F(2) + F(5)) / L;
    F(4) = -F(1);
}

void InelasticYS2DGNL::checkAxialBalance() {
    // Two axial forces that are both negligible are set to exactly zero, since their signs would
    // be mere rounding and could fail the test below.
    if (std::fabs(eleForce(0)) < 1.0e-8 && std::fabs(eleForce(3)) < 1.0e-8) {
        eleForce(0) = eleForce(3) = 0.0;
        return;
    }
    // The test reads eleForce at each call, so it can be repeated after the correction. Axial end
    // forces in equilibrium have opposite signs; zero counts as positive.
    auto sameSign = [this]() { return (eleForce(0) < 0) == (eleForce(3) < 0); };
    if (!sameSign()) return;
    errorStream << "oops 1: element " << getTag() << " okay \n" << eleForce;
    getIncrNaturalDisp(dwork);
    for (int i = 0; i < 6; ++i) {
        double s = eleForce_hist(i);
        // The force is built again from the committed one with K as it stands now, which may
        // already include the hinge reduction, and is then returned to the surfaces and balanced.
        for (int j = 0; j < 6; ++j) s += K(i, j) * dwork(j);
        eleForce(i) = s;
    }
    bool d1 = false, d2 = false;
    checkEndStatus(d1, d2, eleForce);
    if (end1Plastify) ys1->setToSurface(eleForce, YieldSurface_BC::ReturnAtConstantY, 0);
    if (end2Plastify) ys2->setToSurface(eleForce, YieldSurface_BC::ReturnAtConstantY, 0);
    forceBalance(eleForce, 1);
    if (sameSign()) errorStream << "oops 2: element " << getTag() << " not okay \n" << eleForce;
}

const Vector &InelasticYS2DGNL::getResistingForce() {
    if (!isUpdated) {
        update();
        isUpdated = true;
    }
    if (L == 0.0 || ys1 == nullptr || ys2 == nullptr) {
        ZeroVector.Zero();
        return ZeroVector;
    }
    bool frozen = false;
    // An end whose surface has its evolution frozen keeps its committed forces whatever the trial
    // state says. The two halves may then disagree, so they are balanced before going to global
    // axes.
    if (ys1->getEvolutionModel().getFreezeEvolution()) {
        for (int i = 0; i < 3; ++i) eleForce(i) = eleForce_hist(i);
        frozen = true;
    }
    if (ys2->getEvolutionModel().getFreezeEvolution()) {
        for (int i = 3; i < 6; ++i) eleForce(i) = eleForce_hist(i);
        frozen = true;
    }
    if (frozen) forceBalance(eleForce, 1);
    localToGlobalForce(eleForce, P_work);
    return P_work;
}

const Matrix &InelasticYS2DGNL::getTangentStiff() {
    if (!isUpdated) {
        update();
        isUpdated = true;
    }
    // The rotation to global axes works on a copy, because commitState still needs K in local
    // axes.
    K_work = K;
    transformToGlobal(K_work);
    return K_work;
}

int InelasticYS2DGNL::commitState() {
    splitStep = false;
    UpdatedLagrangianBeam2D::commitState();
    // These marks stay set until revertToStart, unlike the trial flags, and let drawSelf show an
    // end that yielded in an earlier step.
    if (end1Plastify) end1IsPlastic = true;
    if (end2Plastify) end2IsPlastic = true;
    if (ys1 != nullptr) ys1->commitState(eleForce);
    if (ys2 != nullptr) ys2->commitState(eleForce);
    // K_hist keeps the tangent with its hinge reduction, which update gives back when the next
    // increment is zero.
    K_hist = K;
    hasCommitted = true;
    currentAlgo_hist = currentAlgo;
    end1Plastify_hist = end1Plastify;
    end2Plastify_hist = end2Plastify;
    return 0;
}

// Geometry, forces and both surfaces (their evolution and laws) go back to the last commit.
int InelasticYS2DGNL::revertToLastCommit() {
    UpdatedLagrangianBeam2D::revertToLastCommit();
    if (ys1 != nullptr) ys1->revertToLastCommit();
    if (ys2 != nullptr) ys2->revertToLastCommit();
    splitStep = false;
    K = K_hist;
    currentAlgo = currentAlgo_hist;
    end1Plastify = end1Plastify_hist;
    end2Plastify = end2Plastify_hist;
    // Without a commit K_hist holds only zeros, so the next force or tangent request is made to
    // run update again.
    if (!hasCommitted) isUpdated = false;
    return 0;
}

// The virgin element: initial geometry, no forces, fresh surfaces.
int InelasticYS2DGNL::revertToStart() {
    UpdatedLagrangianBeam2D::revertToStart();
    // The old surfaces are the source of the new copies and may be deleted only after
    // attachSurfaces. Clearing the members first keeps a missing surface null.
    YieldSurface_BC *a = ys1, *b = ys2;
    ys1 = ys2 = nullptr;
    attachSurfaces(a, b);
    delete a;
    delete b;
    end1Plastify = end2Plastify = end1IsPlastic = end2IsPlastic = false;
    splitStep = false;
    isUpdated = false;
    currentAlgo = currentAlgo_hist = forceBalanceAlgo;
    K.Zero();
    K_hist.Zero();
    end1Plastify_hist = end2Plastify_hist = false;
    hasCommitted = false;
    return 0;
}

Response *InelasticYS2DGNL::setResponse(const char **argv, int argc, TVL_Stream &output) {
    // The same number is the display mode in which drawSelf draws the two surfaces in place of the
    // member.
    if (argc > 0 && std::strcmp(argv[0], "ysVisual") == 0) return new ElementResponse(this, 2745);
    return UpdatedLagrangianBeam2D::setResponse(argv, argc, output);
}

int InelasticYS2DGNL::getResponse(int id, Information &info) {
    if (id == 2745) return 2745;
    return UpdatedLagrangianBeam2D::getResponse(id, info);
}

int InelasticYS2DGNL::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (displayMode == 2745) {
        for (YieldSurface_BC *ys : {ys1, ys2}) {
            if (ys == nullptr) continue;
            ys->setView(&theRenderer);
            ys->displaySelf(theRenderer, 1, 1.0f);
        }
        return 0;
    }
    UpdatedLagrangianBeam2D::drawSelf(theRenderer, displayMode, fact);
    if (displayMode != 1 || end1Ptr == nullptr || end2Ptr == nullptr) return 0;
    // the marks sit a twentieth of the chord in from each end, on the trial positions
    static Vector p1(3), p2(3), at(3), green(3), red(3);
    green(1) = 0.9;
    red(0) = 1.0;
    const Vector &X1 = end1Ptr->getCoordinates(), &X2 = end2Ptr->getCoordinates();
    const Vector &u1 = end1Ptr->getTrialDisp(), &u2 = end2Ptr->getTrialDisp();
    for (int k = 0; k < 2; k++) {
        p1(k) = X1(k) + fact * u1(k);
        p2(k) = X2(k) + fact * u2(k);
    }
    const bool plastify[2] = {end1Plastify, end2Plastify};
    const bool wasPlastic[2] = {end1IsPlastic, end2IsPlastic};
    for (int end = 0; end < 2; end++) {
        // Red marks an end that flows in the present state, green one that flowed at an earlier
        // commit but does not now; an end that never yielded gets no mark. On a chord from 0 to 10
        // the marks sit at 0.5 and 9.5.
        if (!plastify[end] && !wasPlastic[end]) continue;
        const Vector &from = end == 0 ? p1 : p2, &to = end == 0 ? p2 : p1;
        for (int k = 0; k < 3; k++) at(k) = from(k) + 0.05 * (to(k) - from(k));
        theRenderer.drawPoint(at, plastify[end] ? red : green, 3);
    }
    return 0;
}
