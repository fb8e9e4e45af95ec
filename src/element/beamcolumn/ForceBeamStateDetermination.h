#ifndef ForceBeamStateDetermination_h
#define ForceBeamStateDetermination_h

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/ForceBeamInterpolation.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/SectionForceDeformation.h"

// Below this norm a basic deformation increment counts as zero.
const double forceBeamTiny = 2.220446049250313e-16;
// Plateau components (stand-in flexibilities) of an element's sections that take part in one step.
const int maxStandIns = 64;

// The state of a force-based beam-column shared by its plane and spatial forms (Beam is
// ForceBeamColumn2d or ForceBeamColumn3d, which grant it access to their state): the section
// deformations vs, flexibilities fs and resisting forces Ssr with their committed and subdivision
// copies, and the basic forces and stiffness.
template <class Beam>
struct ForceBeamStateDetermination {
    // State determination with NB basic forces (3 plane, 6 spatial): from the basic deformation
    // increment dv, Newton iterations on element compatibility q += kv (v - vr), where the sections are
    // driven by their forces s = b q and vr = sum L w b^T e, until the energy of the deformation residual
    // and the sections' unbalance both fall below tol. A failed strategy restarts from the committed
    // state with the initial section flexibilities (more iterations), then with one initial iteration,
    // then subdivides the remaining dv by ten, at most subdivisionStart times in a row. Returns 0, or -1
    // after the message. bRow(code, xi, L, b) fills a row of the force interpolation; addInterior(L, f,
    // vr, q) adds what no section carries to the flexibility and to vr. Without takeIncrement the
    // state is determined again at the present deformations, dv taken as zero: for element loads added
    // since the last determination.
    template <int NB, class Work, class BRow, class Interior>
    static int update(Beam &e, Work &W, const char *className, int subdivisionStart, BRow bRow,
                      Interior addInterior, bool takeIncrement = true);
    // Sizes the section history to the sections' orders, all zero.
    static void initializeSectionHistory(Beam &e);
    static int commitState(Beam &e, const char *className);
    // Back to the committed section deformations; the sections' forces and flexibilities follow them.
    static int revertToLastCommit(Beam &e);
    static int revertToStart(Beam &e);

    // A component of a section whose flexibility entry is the stand-in of a zero tangent.
    struct StandIn {
        int section, component;
        double wL, fs;
        double e;  // its deformation with the residual, vs + fs (s - Ssr)
    };
    // The Newton step dq = kv dvr of an iteration whose flexibility has stand-in parts, whose weights
    // exceed the rest of f by more than the precision of a double where they share its entries (the
    // shear of a section on a plateau against the bending of the element): f and the residual dvr are
    // taken in an orthonormal basis whose first vectors span the stand-in rows b_k, where those parts
    // L w fs_k b_k b_k^T and L w b_k e_k fill their own block alone, and f is inverted there, its formed
    // block kept through the pivoting on the stand-in one. f and dvr hold the formed parts on entry;
    // kv (in the element's basis), dq and dW = dvr . dq are the results. Returns 0, or < 0 when the
    // flexibility cannot be inverted.
    template <int NB>
    static int solveWithStandIns(const double *f, const double *dvr, const StandIn *standIns, int numStandIns,
                                 const double *bTable, const int *bStart, double *kv, double *dq, double &dW);
    // What one iteration's pass over the sections reads (the interpolation, the basic forces, the force
    // increment the sections have not yet taken, where f and vr are summed) and gives back.
    template <int NB>
    struct Pass {
        const double *xi, *wt, *bTable;
        const int *orders, *bStart, *axialMoment;
        double L;
        const double *basicForce, *dqLast;
        double *unbalance, *f, *vr;
        bool initial, advance;  // with the initial flexibilities; the sections' deformations move
        StandIn *standIns;
        double residualEnergy;  // sum L w ds . fs ds: the sections' unbalance
        bool regularised;       // a section stood in a flexibility
        int numStandIns;
        int unformedSection;  // the section whose flexibility could not be formed, or -1
    };
    // One iteration's pass over the sections: each is driven by its force increment, and its
    // flexibility and residual deformation are added to f and vr; 0 when done, 1 when a section's
    // tangent is singular (this strategy stops), -1 after a section's message. Formed apart for the
    // first iteration of a strategy (First), which forms the sections' unbalance from the basic forces,
    // and inlined in update: the plateau work it holds is out of line, so that its body stays small.
    template <int NB, bool First>
    __attribute__((always_inline)) static inline int sectionPass(Beam &e, Pass<NB> &p, const char *className);
    // f += wL b^T fs b and vr += wL b^T (vs + dvs) of a section of order ORD (0: any, the given
    // order); a plane axial-moment section (axial) is written out over the nonzero entries.
    template <int NB, int ORD>
    static void addFormed(int order, double wL, const double (*brow)[NB], const double *fs, const double *vs,
                          const double *dvs, bool axial, double *f, double *vr);
    // Appends the stand-in components of section i (its getLastStandIns) to standIns, as many as fit;
    // returns the bits of those taken.
    __attribute__((noinline)) static std::uint64_t gatherStandIns(const SectionForceDeformation &sec, int i,
                                                                  int order, double wL, const double *fs,
                                                                  StandIn *standIns, int &numStandIns);
    // f += wL b^T fs b and vr += wL b^T (vs + dvs) of a section of the given order whose components
    // in apart are stand-ins: their diagonal entries stay out of f and their deformations vs + dvs go
    // to their entries (the section's numIn of standIns) instead of vr.
    template <int NB>
    __attribute__((noinline)) static void addWithStandIns(int order, double wL, const double *bRows, const double *fs,
                                                          const double *vs, const double *dvs, std::uint64_t apart,
                                                          StandIn *sectionStandIns, int numIn, double *f,
                                                          double *vr);
    // The plateau components take the element's deformation defect dvc (see update); returns 0, 1
    // when the stand-ins cannot take it (this strategy stops), or -1 after a section's message.
    template <int NB>
    static int takeDefect(Beam &e, const double *dvc, const StandIn *standIns, int numStandIns,
                          double *unbalance, const double *bTable, const int *bStart, const char *className);
};

template <class Beam>
template <int NB, class Work, class BRow, class Interior>
int ForceBeamStateDetermination<Beam>::update(Beam &e, Work &W, const char *className, int subdivisionStart,
                                              BRow bRow, Interior addInterior, bool takeIncrement) {
    if (!e.ready)
        return -1;
    // the loads this determination takes up are those the element holds now
    e.loadsTaken = true;
    if (e.stateFlag == 2) {
        // first update after a receive: the section state follows the received committed
        // deformations, and the element goes on as the sender would have (state flag 1)
        if (e.revertToLastCommit() != 0)
            return -1;
        e.stateFlag = 1;
    }
    if (e.crdTransf->update() < 0) {
        errorStream << className << "::update() - element " << e.getTag()
                    << ": the coordinate transformation could not be updated\n";
        return -1;
    }
    const Vector &v = e.crdTransf->getBasicTrialDisp();
    const Vector &dvLast = e.crdTransf->getBasicIncrDeltaDisp();
    double dv[NB];
    for (int k = 0; k < NB; k++)
        dv[k] = takeIncrement ? dvLast(k) : 0.0;
    // nothing changed since the last determination: no increment and no member loads, held now or
    // (for the spatial element) ever, whose removal the sections have yet to follow
    if (e.stateFlag != 0 && (!takeIncrement || dvLast.Norm() <= forceBeamTiny) && e.loadCount == 0 &&
        !e.loadsEverHeld)
        return 0;

    const int numSections = e.numSections;
    const double L = e.crdTransf->getUndeformedLength();
    // The points, weights and force-interpolation rows of the sections, kept from the last
    // determination of the same length. A plane section of axial force and moment has the rows
    // [1 0 0] and [0 b1 b2] (axialMoment): its flexibility product is written out over the nonzero
    // entries.
    ForceBeamInterpolation &interpolation = e.interpolation;
    if (!interpolation.formedFor(L))
        interpolation.form(NB, numSections, e.sections, *e.beamIntegr, L, bRow);
    const double *const xi = interpolation.locations();
    const double *const wt = interpolation.weights();
    const double *const bTable = interpolation.rows();
    const int *const orders = interpolation.orders();
    const int *const bStart = interpolation.starts();
    const int *const axialMoment = interpolation.axialMoment();

    double vin[NB], dvToDo[NB], dvTrial[NB];
    for (int k = 0; k < NB; k++) {
        vin[k] = v(k) - dv[k];
        dvToDo[k] = dv[k];
        dvTrial[k] = dv[k];
    }
    e.subdivisionLimit = subdivisionStart;
    int numSubdivide = 1;
    bool converged = false;
    double dW = 0.0;
    // f, vr and qTrial live in the class-wide work objects that the interior contribution is handed
    double *const f = &W.f(0, 0);
    double *const vr = &W.vr(0);
    double *const qTrial = &W.qTrial(0);
    double kvTrial[NB * NB], dvr[NB], dq[NB];
    double *const basicStiff = &e.basicStiff(0, 0);
    double *const basicForce = &e.basicForce(0);
    // the section history: the element's current block and the block of the part increment tried
    double *const current = e.sectionHistory;
    double *const trial = e.sectionHistory + e.historyBlock;
    const std::size_t historyBytes = sizeof(double) * static_cast<std::size_t>(e.historyBlock);
    // Each section's unbalance s - Ssr, carried from one iteration to the next and moved by the section
    // force increments b dq, so that an increment below the last bit of the basic forces still reaches
    // the sections (on a plateau of stand-in flexibility fs it is the whole correction fs b dq); dqLast
    // is the basic force increment the sections have not yet taken.
    double unbalance[maxBeamSections * maxBeamSectionOrder], dqLast[NB];
    // Why a strategy stopped early, kept for the one message of a failed determination: the first
    // section whose flexibility could not be formed, or an element flexibility that would not invert.
    int unformedSection = -1;
    bool flexibilitySingular = false;
    // A section on a plateau of zero tangent stands in a very large flexibility: the element's tangent
    // kv then nearly vanishes along it, and with it the energy dvr . kv dvr of any deformation residual.
    // Such an iteration also needs its residual small in the energy of the initial stiffness kv0, so
    // that the sections' deformations it keeps add up to the element's.
    bool regularised = false;
    StandIn standIns[maxStandIns];
    int numStandIns = 0;
    double kv0[NB * NB];
    int kv0Status = 1;  // 1 until formed in this determination, then the inversion's status
    Pass<NB> pass;
    pass.xi = xi;
    pass.wt = wt;
    pass.bTable = bTable;
    pass.orders = orders;
    pass.bStart = bStart;
    pass.axialMoment = axialMoment;
    pass.L = L;
    pass.basicForce = basicForce;
    pass.dqLast = dqLast;
    pass.unbalance = unbalance;
    pass.f = f;
    pass.vr = vr;
    pass.standIns = standIns;

    while (!converged) {
        if (numSubdivide > e.subdivisionLimit) {
            errorStream << "WARNING - " << className << "::update - failed to get compatible "
                        << "element forces & deformations for element: " << e.getTag();
            if (unformedSection >= 0) {
                SectionForceDeformation *sec = e.sections[unformedSection];
                errorStream << " - the flexibility of section " << unformedSection + 1 << " ("
                            << sec->classTypeName() << " " << sec->getTag()
                            << ") could not be formed (singular section stiffness)\n";
            } else if (flexibilitySingular) {
                errorStream << " - the element flexibility could not be inverted\n";
            } else {
                // Deformations no member takes (a chord rotation or an axial strain beyond 1) come from a
                // step the model cannot carry: more iterations would not help, and the hint says so.
                double rotation = 0.0;
                for (int k = 1; k < NB; k++)
                    rotation = std::fmax(rotation, std::fabs(v(k)));
                const double strain = L > 0.0 ? std::fabs(v(0)) / L : 0.0;
                errorStream << " - its iterations, in smaller steps too, stopped short of the tolerance: the last energy "
                            << "increment is " << dW << " against a tolerance of " << e.tol;
                if (rotation > 1.0 || strain > 1.0)
                    errorStream << ", at deformations no member takes (a chord rotation of " << rotation
                                << " rad, an axial strain of " << strain
                                << "): the step asks far more of the model than it carries (loads, lengths and "
                                   "moduli in different units, or a support missing), which more iterations will "
                                   "not mend\n";
                else
                    errorStream << " (more iterations or a looser tolerance: element ... -iter maxIter tol)\n";
            }
            return -1;
        }
        bool partConverged = false;
        bool subdivided = false;
        for (int l = 0; l < 3 && !partConverged; l++) {
            // start from the element's current state: q = q_current + kv dv
            for (int k = 0; k < NB * NB; k++)
                kvTrial[k] = basicStiff[k];
            for (int k = 0; k < NB; k++)
                qTrial[k] = basicForce[k];
            if (!e.trialIsCurrent)
                std::memcpy(trial, current, historyBytes);
            e.trialIsCurrent = false;  // the iterations below move the trial block
            for (int j = 0; j < NB; j++)
                for (int k = 0; k < NB; k++)
                    qTrial[k] += dvTrial[j] * kvTrial[k + NB * j];
            SmallMatrix::multiply<NB, NB>(kvTrial, dvTrial, dqLast);
            const int numIters = (l == 1) ? 10 * e.maxIters : e.maxIters;
            bool strategyFailed = false;
            bool holdSections = false;  // an iteration that forms kv with the sections where they are
            for (int j = 0; j < numIters; j++) {
                for (int k = 0; k < NB * NB; k++)
                    f[k] = 0.0;
                for (int k = 0; k < NB; k++)
                    vr[k] = 0.0;
                addInterior(L, W.f, W.vr, W.qTrial);
                pass.initial = l == 1 || (l == 2 && j == 0);
                pass.advance = e.stateFlag != 0 && !holdSections;
                const int passed =
                    j == 0 ? sectionPass<NB, true>(e, pass, className) : sectionPass<NB, false>(e, pass, className);
                if (passed < 0)
                    return -1;
                if (passed > 0) {
                    if (unformedSection < 0)
                        unformedSection = pass.unformedSection;
                    strategyFailed = true;  // singular section tangent: this strategy cannot go on
                }
                const double residualEnergy = pass.residualEnergy;  // sum L w ds . fs ds: the sections' unbalance
                regularised = pass.regularised;
                numStandIns = pass.numStandIns;
                if (!strategyFailed) {
                    for (int k = 0; k < NB; k++)
                        dvr[k] = vin[k] + dvTrial[k] - vr[k];
                    const int inverted =
                        numStandIns == 0
                            ? SmallMatrix::inverse<NB>(f, kvTrial)
                            : solveWithStandIns<NB>(f, dvr, standIns, numStandIns, bTable, bStart, kvTrial, dq, dW);
                    if (inverted < 0) {
                        flexibilitySingular = true;
                        strategyFailed = true;
                    }
                }
                if (strategyFailed)
                    break;
                if (numStandIns == 0) {
                    SmallMatrix::multiply<NB, NB>(kvTrial, dvr, dq);
                    dW = 0.0;
                    for (int k = 0; k < NB; k++)
                        dW += dvr[k] * dq[k];
                }
                for (int k = 0; k < NB; k++) {
                    qTrial[k] += dq[k];
                    dqLast[k] = dq[k];
                }
                // Compatible (energy of the deformation residual) and, once the sections are being
                // advanced, in equilibrium with the basic forces (energy of the section unbalance): a soft
                // section could otherwise hide a large unbalance behind its linearized deformations.
                bool compatible = true;
                double dvc[NB];
                if (regularised && e.stateFlag != 0 && std::fabs(dW) < e.tol) {
                    // the deformations the sections have taken, sum L w b^T vs, against the element's:
                    // a plateau section's residual fs (s - Ssr) is the rounding of its force times 1e14
                    for (int k = 0; k < NB; k++)
                        dvc[k] = vin[k] + dvTrial[k];
                    W.fe.Zero();
                    W.vr.Zero();
                    addInterior(L, W.fe, W.vr, W.qTrial);
                    for (int k = 0; k < NB; k++)
                        dvc[k] -= vr[k];
                    for (int i = 0; i < numSections; i++) {
                        const double wL = wt[i] * L;
                        const double *brow = bTable + NB * bStart[i];
                        const double *vsSub = &e.vsSubdivide[i](0);
                        for (int a = 0; a < orders[i]; a++)
                            for (int c = 0; c < NB; c++)
                                dvc[c] -= brow[NB * a + c] * wL * vsSub[a];
                    }
                    if (kv0Status > 0) {
                        e.getInitialFlexibility(W.fe);
                        kv0Status = SmallMatrix::inverse<NB>(&W.fe(0, 0), kv0);
                    }
                    double dWInitial = 0.0;
                    for (int c = 0; c < NB; c++) {
                        double kd = 0.0;
                        for (int d = 0; d < NB; d++)
                            kd += kv0[c + NB * d] * dvc[d];
                        dWInitial += dvc[c] * kd;
                    }
                    compatible = kv0Status != 0 || std::fabs(dWInitial) < e.tol;
                }
                if (!compatible && std::fabs(residualEnergy) < e.tol && numStandIns > 0) {
                    // Converged in force but not in deformation: the plateau sections take the defect
                    // dvc as the element's flexibility would share it among them, which the stand-ins
                    // alone decide there: e_k += fs_k b_k . lambda, (G + mu I) lambda = dvc, with
                    // G = sum L w fs_k b_k b_k^T formed apart from the rest of the flexibility (mu a
                    // 1e-8 part of its diagonal, so that what G does not reach is left alone). The
                    // last step dq, formed with the sections as they were, is taken back, and the next
                    // iteration forms kv and dq with the sections where the defect put them before it
                    // moves them again (a section the defect unloads is elastic there).
                    const int rc = takeDefect<NB>(e, dvc, standIns, numStandIns, unbalance, bTable, bStart, className);
                    if (rc < 0)
                        return -1;
                    if (rc > 0) {
                        strategyFailed = true;
                        break;
                    }
                    for (int k = 0; k < NB; k++) {
                        qTrial[k] -= dq[k];
                        dqLast[k] = 0.0;
                    }
                    holdSections = true;
                    continue;
                }
                holdSections = false;
                if (std::fabs(dW) < e.tol && compatible &&
                    (e.stateFlag == 0 || std::fabs(residualEnergy) < e.tol)) {
                    double rest = 0.0;
                    for (int k = 0; k < NB; k++) {
                        dvToDo[k] -= dvTrial[k];
                        vin[k] += dvTrial[k];
                        rest += dvToDo[k] * dvToDo[k];
                    }
                    if (std::sqrt(rest) <= forceBeamTiny) {
                        converged = true;
                    } else {
                        for (int k = 0; k < NB; k++)
                            dvTrial[k] = dvToDo[k];
                        numSubdivide = 1;
                    }
                    for (int k = 0; k < NB * NB; k++)
                        basicStiff[k] = kvTrial[k];
                    for (int k = 0; k < NB; k++)
                        basicForce[k] = qTrial[k];
                    std::memcpy(current, trial, historyBytes);
                    e.trialIsCurrent = true;
                    partConverged = true;
                    break;
                }
                if (l == 2 && j == numIters - 1) {
                    for (int k = 0; k < NB; k++)
                        dvTrial[k] *= 0.1;
                    numSubdivide++;
                    subdivided = true;
                }
            }
            if (!partConverged && l == 2 && !subdivided) {
                // the last strategy stopped early (singular flexibility): subdivide all the same
                for (int k = 0; k < NB; k++)
                    dvTrial[k] *= 0.1;
                numSubdivide++;
            }
        }
    }
    e.stateFlag = 1;
    return 0;
}

template <class Beam>
template <int NB, bool First>
int ForceBeamStateDetermination<Beam>::sectionPass(Beam &e, Pass<NB> &p, const char *className) {
    const double *const xi = p.xi, *const wt = p.wt, *const bTable = p.bTable;
    const int *const orders = p.orders, *const bStart = p.bStart, *const axialMoment = p.axialMoment;
    const double L = p.L;
    double *const unbalance = p.unbalance, *const f = p.f, *const vr = p.vr;
    const bool initial = p.initial, advance = p.advance;
    StandIn *const standIns = p.standIns;
    // the basic forces and their increment, which no section changes, held apart from the sections
    double q[NB], dq[NB];
    for (int c = 0; c < NB; c++) {
        q[c] = p.basicForce[c];
        dq[c] = p.dqLast[c];
    }
    double residualEnergy = 0.0;
    bool regularised = false;
    int numStandIns = 0, unformedSection = -1;
    // One section's part of the pass, with the order a template argument where it is one of the
    // common ones (ORD > 0) so that the small loops unroll and their arrays stay in registers: 0 when
    // done, 1 when the section's tangent is singular (this strategy stops), -1 when the section failed.
    auto sectionStep = [&](int i, auto ordTag) __attribute__((always_inline)) -> int {
        constexpr int ORD = decltype(ordTag)::value;
        constexpr int N = ORD > 0 ? ORD : maxBeamSectionOrder;
        SectionForceDeformation *sec = e.sections[i];
        const int order = ORD > 0 ? ORD : orders[i];
        const double wL = wt[i] * L;
        const double(*brow)[NB] = reinterpret_cast<const double(*)[NB]>(bTable + NB * bStart[i]);
        Vector &vsSubVec = e.vsSubdivide[i];
        double *const vsSub = &vsSubVec(0);
        double *const ssr = &e.SsrSubdivide[i](0);
        double *const fsSub = &e.fsSubdivide[i](0, 0);
        double *const u = unbalance + bStart[i];
        // the unbalance the section carries in: in the first iteration s - Ssr, with s = b q (+ the
        // member-load forces) at the element's current basic forces
        double un[N], ds[N], dvs[N];
        if constexpr (First) {
            double s[N];
            for (int k = 0; k < order; k++) {
                double sk = brow[k][0] * q[0];
                for (int c = 1; c < NB; c++)
                    sk += brow[k][c] * q[c];
                s[k] = sk;
            }
            if (e.loadCount > 0) {
                // (through an array of its own, so that s, which nothing else sees, stays in registers)
                double sLoaded[N];
                for (int k = 0; k < order; k++)
                    sLoaded[k] = s[k];
                e.memberLoadSectionForces(i, xi[i] * L, L, sec->getType(), sLoaded);
                for (int k = 0; k < order; k++)
                    s[k] = sLoaded[k];
            }
            for (int k = 0; k < order; k++)
                un[k] = s[k] - ssr[k];
        } else {
            for (int k = 0; k < order; k++)
                un[k] = u[k];
        }
        for (int k = 0; k < order; k++) {
            double dsk = brow[k][0] * dq[0];
            for (int c = 1; c < NB; c++)
                dsk += brow[k][c] * dq[c];
            ds[k] = un[k] + dsk;
        }
        const double *F = fsSub;
        if (initial)
            F = &sec->getInitialFlexibility()(0, 0);
        for (int a = 0; a < order; a++) {
            double sum = 0.0;
            for (int b = 0; b < order; b++)
                sum += F[a + order * b] * ds[b];
            dvs[a] = sum;
        }
        if (advance)
            for (int k = 0; k < order; k++)
                vsSub[k] += dvs[k];
        if (sec->setTrialSectionDeformation(vsSubVec) < 0) {
            errorStream << className << "::update() - element " << e.getTag() << ": section " << i + 1
                        << " failed in setTrial\n";
            return -1;
        }
        const double *sr = &sec->getStressResultant()(0);
        for (int k = 0; k < order; k++) {
            un[k] = ds[k] + (ssr[k] - sr[k]);
            u[k] = un[k];
            ssr[k] = sr[k];
        }
        const Matrix &fsec = sec->getSectionFlexibility();
        const int flexibilityStatus = sec->getLastFlexibilityStatus();
        if (flexibilityStatus < 0) {
            unformedSection = i;
            return 1;
        }
        // fs goes to the history; a section of a common order uses it from a copy of its own, not read
        // back from where it was just written
        const double *fsrc = &fsec(0, 0);
        double fsCopy[ORD > 0 ? ORD * ORD : 1];
        const double *fs = fsSub;
        if (ORD > 0) {
            for (int k = 0; k < ORD * ORD; k++) {
                fsCopy[k] = fsrc[k];
                fsSub[k] = fsrc[k];
            }
            fs = fsCopy;
        } else {
            for (int k = 0; k < order * order; k++)
                fsSub[k] = fsrc[k];
        }
        // the section's stand-in components, kept apart from f and vr (out of line: the ordinary
        // section has none)
        std::uint64_t apart = 0;
        const int firstStandIn = numStandIns;
        if (flexibilityStatus > 0) {
            regularised = true;
            apart = gatherStandIns(*sec, i, order, wL, fsSub, standIns, numStandIns);
        }
        for (int a = 0; a < order; a++) {
            double sum = 0.0;
            for (int b = 0; b < order; b++)
                sum += fs[a + order * b] * un[b];
            dvs[a] = sum;
        }
        for (int a = 0; a < order; a++)
            residualEnergy += wL * un[a] * dvs[a];
        // f += wL b^T fs b ; vr += wL b^T (vs + dvs)
        if (apart != 0) {
            double dvsApart[N];
            for (int a = 0; a < order; a++)
                dvsApart[a] = dvs[a];
            addWithStandIns<NB>(order, wL, &brow[0][0], fsSub, vsSub, dvsApart, apart, standIns + firstStandIn,
                                numStandIns - firstStandIn, f, vr);
            return 0;
        }
        addFormed<NB, ORD>(order, wL, brow, fs, vsSub, dvs, axialMoment[i] != 0, f, vr);
        return 0;
    };
    const int numSections = e.numSections;
    int res = 0;
    for (int i = 0; i < numSections && res == 0; i++) {
        switch (orders[i]) {
        case 2: res = sectionStep(i, std::integral_constant<int, 2>()); break;
        case 3: res = sectionStep(i, std::integral_constant<int, 3>()); break;
        case 4: res = sectionStep(i, std::integral_constant<int, 4>()); break;
        default: res = sectionStep(i, std::integral_constant<int, 0>()); break;
        }
    }
    p.residualEnergy = residualEnergy;
    p.regularised = regularised;
    p.numStandIns = numStandIns;
    p.unformedSection = unformedSection;
    return res;
}

template <class Beam>
template <int NB, int ORD>
inline __attribute__((always_inline)) void ForceBeamStateDetermination<Beam>::addFormed(
    int order, double wL, const double (*brow)[NB], const double *fs, const double *vs, const double *dvs, bool axial,
    double *f, double *vr) {
    if (ORD == 2 && NB == 3 && axial) {
        // the products of the general loop below that are not zero, in its order
        for (int a = 0; a < 2; a++) {
            const double ea = wL * (vs[a] + dvs[a]);
            for (int c = 0; c < NB; c++)
                vr[c] += brow[a][c] * ea;
        }
        const double b1 = brow[1][1], b2 = brow[1][2];
        const double f00 = wL * fs[0], f10 = wL * fs[1], f01 = wL * fs[2], f11 = wL * fs[3];
        f[0] += f00;
        f[3] += f01 * b1;
        f[6] += f01 * b2;
        const double t1 = b1 * f10, t2 = b2 * f10;
        f[1] += t1;
        f[2] += t2;
        const double u1 = b1 * f11, u2 = b2 * f11;
        f[4] += u1 * b1;
        f[7] += u1 * b2;
        f[5] += u2 * b1;
        f[8] += u2 * b2;
        return;
    }
    for (int a = 0; a < order; a++) {
        const double ea = wL * (vs[a] + dvs[a]);
        for (int c = 0; c < NB; c++)
            vr[c] += brow[a][c] * ea;
        for (int b = 0; b < order; b++) {
            const double fab = wL * fs[a + order * b];
            if (fab == 0.0)
                continue;
            for (int c = 0; c < NB; c++) {
                const double t = brow[a][c] * fab;
                if (t == 0.0)
                    continue;
                for (int d = 0; d < NB; d++)
                    f[c + NB * d] += t * brow[b][d];
            }
        }
    }
}

template <class Beam>
std::uint64_t ForceBeamStateDetermination<Beam>::gatherStandIns(const SectionForceDeformation &sec, int i, int order,
                                                                double wL, const double *fs, StandIn *standIns,
                                                                int &numStandIns) {
    std::uint64_t apart = 0;
    const std::uint64_t mask = sec.getLastStandIns();
    for (int a = 0; a < order && a < 64; a++)
        if (((mask >> a) & 1) != 0 && numStandIns < maxStandIns) {
            standIns[numStandIns++] = StandIn{i, a, wL, fs[a + order * a], 0.0};
            apart |= std::uint64_t(1) << a;
        }
    return apart;
}

template <class Beam>
template <int NB>
void ForceBeamStateDetermination<Beam>::addWithStandIns(int order, double wL, const double *bRows, const double *fs,
                                                        const double *vs, const double *dvs, std::uint64_t apart,
                                                        StandIn *sectionStandIns, int numIn, double *f, double *vr) {
    const double(*brow)[NB] = reinterpret_cast<const double(*)[NB]>(bRows);
    for (int a = 0; a < order; a++) {
        const bool standIn = a < 64 && ((apart >> a) & 1) != 0;
        if (standIn) {
            for (int k = 0; k < numIn; k++)
                if (sectionStandIns[k].component == a)
                    sectionStandIns[k].e = vs[a] + dvs[a];
        } else {
            const double ea = wL * (vs[a] + dvs[a]);
            for (int c = 0; c < NB; c++)
                vr[c] += brow[a][c] * ea;
        }
        for (int b = 0; b < order; b++) {
            const double fab = wL * fs[a + order * b];
            if (fab == 0.0 || (standIn && b == a))
                continue;
            for (int c = 0; c < NB; c++) {
                const double t = brow[a][c] * fab;
                if (t == 0.0)
                    continue;
                for (int d = 0; d < NB; d++)
                    f[c + NB * d] += t * brow[b][d];
            }
        }
    }
}

template <class Beam>
template <int NB>
int ForceBeamStateDetermination<Beam>::takeDefect(Beam &e, const double *dvc, const StandIn *standIns,
                                                  int numStandIns, double *unbalance, const double *bTable,
                                                  const int *bStart, const char *className) {
    double G[NB * NB] = {}, Ginv[NB * NB], lambda[NB];
    for (int k = 0; k < numStandIns; k++) {
        const double *b = bTable + NB * (bStart[standIns[k].section] + standIns[k].component);
        const double g = standIns[k].wL * standIns[k].fs;
        for (int c = 0; c < NB; c++)
            for (int d = 0; d < NB; d++)
                G[c + NB * d] += g * b[c] * b[d];
    }
    double mu = 0.0;
    for (int c = 0; c < NB; c++)
        mu = std::fmax(mu, G[c + NB * c]);
    mu *= 1.0e-8;
    if (!(mu > 0.0) || !std::isfinite(mu))
        return 1;
    for (int c = 0; c < NB; c++)
        G[c + NB * c] += mu;
    if (SmallMatrix::inverse<NB>(G, Ginv) < 0)
        return 1;
    SmallMatrix::multiply<NB, NB>(Ginv, dvc, lambda);
    int last = -1;
    for (int k = 0; k <= numStandIns; k++) {
        // each section once its components are done (the list is in the order of the sections)
        if (last >= 0 && (k == numStandIns || standIns[k].section != last)) {
            SectionForceDeformation *sec = e.sections[last];
            if (sec->setTrialSectionDeformation(e.vsSubdivide[last]) < 0) {
                errorStream << className << "::update() - element " << e.getTag() << ": section " << last + 1
                            << " failed in setTrial\n";
                return -1;
            }
            const Vector &sr = sec->getStressResultant();
            double *const ssr = &e.SsrSubdivide[last](0);
            double *const u = unbalance + bStart[last];
            const int order = sr.Size();
            for (int a = 0; a < order; a++) {
                u[a] += ssr[a] - sr(a);
                ssr[a] = sr(a);
            }
            const Matrix &fsec = sec->getSectionFlexibility();
            if (sec->getLastFlexibilityStatus() < 0)
                return 1;
            double *const fsSub = &e.fsSubdivide[last](0, 0);
            for (int a = 0; a < order * order; a++)
                fsSub[a] = (&fsec(0, 0))[a];
        }
        if (k == numStandIns)
            break;
        const StandIn &p = standIns[k];
        const double *b = bTable + NB * (bStart[p.section] + p.component);
        double bl = 0.0;
        for (int c = 0; c < NB; c++)
            bl += b[c] * lambda[c];
        e.vsSubdivide[p.section](p.component) += p.fs * bl;
        last = p.section;
    }
    return 0;
}

template <class Beam>
template <int NB>
int ForceBeamStateDetermination<Beam>::solveWithStandIns(const double *f, const double *dvr, const StandIn *standIns,
                                                         int numStandIns, const double *bTable, const int *bStart,
                                                         double *kv, double *dq, double &dW) {
    // Q: columns 0 .. r-1 an orthonormal basis of the stand-in rows (Gram-Schmidt, twice), then the
    // unit vectors completed the same way
    double Q[NB * NB];
    int r = 0, n = 0;
    auto addColumn = [&](const double *x) -> bool {
        double w[NB], norm0 = 0.0;
        for (int c = 0; c < NB; c++) {
            w[c] = x[c];
            norm0 += x[c] * x[c];
        }
        norm0 = std::sqrt(norm0);
        if (!(norm0 > 0.0))
            return false;
        for (int pass = 0; pass < 2; pass++)
            for (int j = 0; j < n; j++) {
                double p = 0.0;
                for (int c = 0; c < NB; c++)
                    p += Q[c + NB * j] * w[c];
                for (int c = 0; c < NB; c++)
                    w[c] -= p * Q[c + NB * j];
            }
        double norm = 0.0;
        for (int c = 0; c < NB; c++)
            norm += w[c] * w[c];
        norm = std::sqrt(norm);
        if (!(norm > 1.0e-8 * norm0))
            return false;
        for (int c = 0; c < NB; c++)
            Q[c + NB * n] = w[c] / norm;
        n++;
        return true;
    };
    for (int k = 0; k < numStandIns && n < NB; k++)
        addColumn(bTable + NB * (bStart[standIns[k].section] + standIns[k].component));
    r = n;
    for (int c = 0; c < NB && n < NB; c++) {
        double unit[NB] = {};
        unit[c] = 1.0;
        addColumn(unit);
    }
    if (n < NB)
        return -1;
    // ft = Q^T f Q and dt = Q^T dvr for the formed parts, then the stand-in parts in the first block
    double fQ[NB * NB], ft[NB * NB], dt[NB];
    for (int c = 0; c < NB; c++)
        for (int j = 0; j < NB; j++) {
            double x = 0.0;
            for (int d = 0; d < NB; d++)
                x += f[c + NB * d] * Q[d + NB * j];
            fQ[c + NB * j] = x;
        }
    for (int i = 0; i < NB; i++) {
        for (int j = 0; j < NB; j++) {
            double x = 0.0;
            for (int c = 0; c < NB; c++)
                x += Q[c + NB * i] * fQ[c + NB * j];
            ft[i + NB * j] = x;
        }
        double y = 0.0;
        for (int c = 0; c < NB; c++)
            y += Q[c + NB * i] * dvr[c];
        dt[i] = y;
    }
    for (int k = 0; k < numStandIns; k++) {
        const double *b = bTable + NB * (bStart[standIns[k].section] + standIns[k].component);
        double bt[NB];
        for (int i = 0; i < r; i++) {
            double x = 0.0;
            for (int c = 0; c < NB; c++)
                x += Q[c + NB * i] * b[c];
            bt[i] = x;
        }
        const double g = standIns[k].wL * standIns[k].fs, e = standIns[k].wL * standIns[k].e;
        for (int i = 0; i < r; i++) {
            dt[i] -= bt[i] * e;
            for (int j = 0; j < r; j++)
                ft[i + NB * j] += g * bt[i] * bt[j];
        }
    }
    double kt[NB * NB], dqt[NB];
    if (SmallMatrix::inverse<NB>(ft, kt) < 0)
        return -1;
    SmallMatrix::multiply<NB, NB>(kt, dt, dqt);
    dW = 0.0;
    for (int i = 0; i < NB; i++)
        dW += dt[i] * dqt[i];
    // back to the element's basis: dq = Q dqt, kv = Q kt Q^T
    for (int c = 0; c < NB; c++) {
        double x = 0.0;
        for (int i = 0; i < NB; i++)
            x += Q[c + NB * i] * dqt[i];
        dq[c] = x;
    }
    // kv in the element's basis keeps what its entries can hold: along the stand-in rows its stiffness
    // is below their last bit, and is given a floor of a few of those bits, so that the element's
    // tangent is not singular (or of either sign) there by rounding alone
    double kmax = 0.0;
    for (int i = 0; i < NB * NB; i++)
        kmax = std::fmax(kmax, std::fabs(kt[i]));
    for (int i = 0; i < r; i++)
        kt[i + NB * i] = std::fmax(kt[i + NB * i], 64.0 * 2.220446049250313e-16 * kmax);
    double Qk[NB * NB];
    for (int c = 0; c < NB; c++)
        for (int j = 0; j < NB; j++) {
            double x = 0.0;
            for (int i = 0; i < NB; i++)
                x += Q[c + NB * i] * kt[i + NB * j];
            Qk[c + NB * j] = x;
        }
    for (int c = 0; c < NB; c++)
        for (int d = 0; d < NB; d++) {
            double x = 0.0;
            for (int j = 0; j < NB; j++)
                x += Qk[c + NB * j] * Q[d + NB * j];
            kv[c + NB * d] = x;
        }
    return 0;
}

// One block of doubles holds the section history (the current and the subdivision copies of vs, Ssr
// and fs, then vscommit); the history vectors and matrices are views on it, so that the element's
// state moves between the copies by one loop over the block.
template <class Beam>
void ForceBeamStateDetermination<Beam>::initializeSectionHistory(Beam &e) {
    int nv = 0, nf = 0;
    for (int i = 0; i < e.numSections; i++) {
        const int n = e.sections[i]->getOrder();
        nv += n;
        nf += n * n;
    }
    e.historyBlock = 2 * nv + nf;
    e.trialIsCurrent = false;
    delete[] e.sectionHistory;
    e.sectionHistory = new double[2 * e.historyBlock + nv]();
    for (int copy = 0; copy < 2; copy++) {
        double *p = e.sectionHistory + copy * e.historyBlock;
        Vector *vs = copy == 0 ? e.vs : e.vsSubdivide;
        Vector *ssr = copy == 0 ? e.Ssr : e.SsrSubdivide;
        Matrix *fs = copy == 0 ? e.fs : e.fsSubdivide;
        for (int i = 0; i < e.numSections; i++) {
            const int n = e.sections[i]->getOrder();
            vs[i].setData(p, n);
            ssr[i].setData(p + n, n);
            fs[i].setData(p + 2 * n, n, n);
            p += 2 * n + n * n;
        }
    }
    double *p = e.sectionHistory + 2 * e.historyBlock;
    for (int i = 0; i < e.numSections; i++) {
        const int n = e.sections[i]->getOrder();
        e.vscommit[i].setData(p, n);
        p += n;
    }
}

template <class Beam>
int ForceBeamStateDetermination<Beam>::commitState(Beam &e, const char *className) {
    if (e.Element::commitState() != 0)
        errorStream << className << "::commitState () - failed in base class";
    if (!e.ready)
        return 0;
    for (int i = 0; i < e.numSections; i++) {
        e.vscommit[i] = e.vs[i];
        const int err = e.sections[i]->commitState();
        if (err != 0)
            return err;
    }
    const int err = e.crdTransf->commitState();
    if (err != 0)
        return err;
    e.basicStiffCommit = e.basicStiff;
    e.basicForceCommit = e.basicForce;
    return 0;
}

template <class Beam>
int ForceBeamStateDetermination<Beam>::revertToLastCommit(Beam &e) {
    if (!e.ready)
        return 0;
    e.trialIsCurrent = false;
    for (int i = 0; i < e.numSections; i++) {
        e.vs[i] = e.vscommit[i];
        const int err = e.sections[i]->revertToLastCommit();
        e.sections[i]->setTrialSectionDeformation(e.vs[i]);
        e.Ssr[i] = e.sections[i]->getStressResultant();
        e.fs[i] = e.sections[i]->getSectionFlexibility();
        if (err != 0)
            return err;
    }
    const int err = e.crdTransf->revertToLastCommit();
    if (err != 0)
        return err;
    e.basicForce = e.basicForceCommit;
    e.basicStiff = e.basicStiffCommit;
    e.stateFlag = 0;
    return 0;
}

template <class Beam>
int ForceBeamStateDetermination<Beam>::revertToStart(Beam &e) {
    if (!e.ready)
        return 0;
    e.trialIsCurrent = false;
    for (int i = 0; i < e.numSections; i++) {
        e.fs[i].Zero();
        e.vs[i].Zero();
        e.Ssr[i].Zero();
        const int err = e.sections[i]->revertToStart();
        if (err != 0)
            return err;
    }
    const int err = e.crdTransf->revertToStart();
    if (err != 0)
        return err;
    e.basicForceCommit.Zero();
    e.basicStiffCommit.Zero();
    e.basicForce.Zero();
    e.basicStiff.Zero();
    e.stateFlag = 0;
    return 0;
}

#endif
