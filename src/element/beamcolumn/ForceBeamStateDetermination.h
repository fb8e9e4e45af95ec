#ifndef ForceBeamStateDetermination_h
#define ForceBeamStateDetermination_h

#include <cmath>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/SectionForceDeformation.h"

// Below this norm a basic deformation increment counts as zero.
const double forceBeamTiny = 2.220446049250313e-16;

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
    // vr, q) adds what no section carries to the flexibility and to vr.
    template <int NB, class Work, class BRow, class Interior>
    static int update(Beam &e, Work &W, const char *className, int subdivisionStart, BRow bRow,
                      Interior addInterior);
    // Sizes the section history to the sections' orders, all zero.
    static void initializeSectionHistory(Beam &e);
    static int commitState(Beam &e, const char *className);
    // Back to the committed section deformations; the sections' forces and flexibilities follow them.
    static int revertToLastCommit(Beam &e);
    static int revertToStart(Beam &e);
};

template <class Beam>
template <int NB, class Work, class BRow, class Interior>
int ForceBeamStateDetermination<Beam>::update(Beam &e, Work &W, const char *className, int subdivisionStart,
                                              BRow bRow, Interior addInterior) {
    if (!e.ready)
        return -1;
    if (e.stateFlag == 2 && e.revertToLastCommit() != 0)
        return -1;
    if (e.crdTransf->update() < 0) {
        errorStream << className << "::update() - element " << e.getTag()
                    << ": the coordinate transformation could not be updated\n";
        return -1;
    }
    const Vector &v = e.crdTransf->getBasicTrialDisp();
    const Vector &dv = e.crdTransf->getBasicIncrDeltaDisp();
    if (e.stateFlag != 0 && dv.Norm() <= forceBeamTiny && e.loadCount == 0)
        return 0;

    const double L = e.crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    e.beamIntegr->getLocations(e.numSections, L, xi);
    e.beamIntegr->getWeights(e.numSections, L, wt);

    Vector &vin = W.vin;
    for (int k = 0; k < NB; k++)
        vin(k) = v(k) - dv(k);
    Vector &dvToDo = W.dvToDo;
    Vector &dvTrial = W.dvTrial;
    dvToDo = dv;
    dvTrial = dv;
    e.subdivisionLimit = subdivisionStart;
    int numSubdivide = 1;
    bool converged = false;
    double dW = 0.0;
    Matrix &f = W.f;
    Matrix &kvTrial = W.kvTrial;
    Vector &vr = W.vr;
    Vector &qTrial = W.qTrial;
    Vector &dvr = W.dvr;
    Vector &dq = W.dq;
    double s[maxBeamSectionOrder], ds[maxBeamSectionOrder], dvs[maxBeamSectionOrder];

    while (!converged) {
        if (numSubdivide > e.subdivisionLimit) {
            errorStream << "WARNING - " << className << "::update - failed to get compatible "
                        << "element forces & deformations for element: " << e.getTag() << "(dW: << " << dW
                        << ")\n";
            return -1;
        }
        bool partConverged = false;
        bool subdivided = false;
        for (int l = 0; l < 3 && !partConverged; l++) {
            qTrial = e.basicForce;
            kvTrial = e.basicStiff;
            for (int i = 0; i < e.numSections; i++) {
                e.vsSubdivide[i] = e.vs[i];
                e.fsSubdivide[i] = e.fs[i];
                e.SsrSubdivide[i] = e.Ssr[i];
            }
            qTrial.addMatrixVector(1.0, kvTrial, dvTrial, 1.0);
            const int numIters = (l == 1) ? 10 * e.maxIters : e.maxIters;
            bool strategyFailed = false;
            for (int j = 0; j < numIters; j++) {
                f.Zero();
                vr.Zero();
                double residualEnergy = 0.0;  // sum L w ds . fs ds: the sections' unbalance
                addInterior(L, f, vr, qTrial);
                for (int i = 0; i < e.numSections; i++) {
                    SectionForceDeformation *sec = e.sections[i];
                    const int order = sec->getOrder();
                    const ID &code = sec->getType();
                    const double x = xi[i];
                    const double wL = wt[i] * L;
                    double brow[maxBeamSectionOrder][NB];
                    for (int k = 0; k < order; k++) {
                        bRow(code(k), x, L, brow[k]);
                        double sk = brow[k][0] * qTrial(0);
                        for (int c = 1; c < NB; c++)
                            sk += brow[k][c] * qTrial(c);
                        s[k] = sk;
                    }
                    if (e.loadCount > 0)
                        e.memberLoadSectionForces(i, x * L, L, code, s);
                    Vector &ssr = e.SsrSubdivide[i];
                    for (int k = 0; k < order; k++)
                        ds[k] = s[k] - ssr(k);
                    const Matrix *F = &e.fsSubdivide[i];
                    if (l == 1 || (l == 2 && j == 0))
                        F = &sec->getInitialFlexibility();
                    for (int a = 0; a < order; a++) {
                        double sum = 0.0;
                        for (int b = 0; b < order; b++)
                            sum += (*F)(a, b) * ds[b];
                        dvs[a] = sum;
                    }
                    Vector &vsSub = e.vsSubdivide[i];
                    if (e.stateFlag != 0)
                        for (int k = 0; k < order; k++)
                            vsSub(k) += dvs[k];
                    if (sec->setTrialSectionDeformation(vsSub) < 0) {
                        errorStream << className << "::update() - section failed in setTrial\n";
                        return -1;
                    }
                    ssr = sec->getStressResultant();
                    const Matrix &fsec = sec->getSectionFlexibility();
                    if (sec->getLastFlexibilityStatus() < 0) {
                        strategyFailed = true;  // singular section tangent: this strategy cannot go on
                        break;
                    }
                    Matrix &fsSub = e.fsSubdivide[i];
                    fsSub = fsec;
                    for (int k = 0; k < order; k++)
                        ds[k] = s[k] - ssr(k);
                    for (int a = 0; a < order; a++) {
                        double sum = 0.0;
                        for (int b = 0; b < order; b++)
                            sum += fsSub(a, b) * ds[b];
                        dvs[a] = sum;
                    }
                    for (int a = 0; a < order; a++)
                        residualEnergy += wL * ds[a] * dvs[a];
                    // f += wL b^T fs b ; vr += wL b^T (vs + dvs)
                    for (int a = 0; a < order; a++) {
                        const double ea = wL * (vsSub(a) + dvs[a]);
                        for (int c = 0; c < NB; c++)
                            vr(c) += brow[a][c] * ea;
                        for (int b = 0; b < order; b++) {
                            const double fab = wL * fsSub(a, b);
                            if (fab == 0.0)
                                continue;
                            for (int c = 0; c < NB; c++) {
                                const double t = brow[a][c] * fab;
                                if (t == 0.0)
                                    continue;
                                for (int d = 0; d < NB; d++)
                                    f(c, d) += t * brow[b][d];
                            }
                        }
                    }
                }
                if (!strategyFailed && f.Solve(W.identity, kvTrial) < 0) {
                    errorStream << className << "::update() -- could not invert flexibility\n";
                    strategyFailed = true;
                }
                if (strategyFailed)
                    break;
                for (int k = 0; k < NB; k++)
                    dvr(k) = vin(k) + dvTrial(k) - vr(k);
                dq.addMatrixVector(0.0, kvTrial, dvr, 1.0);
                dW = dvr.dot(dq);
                qTrial += dq;
                // Compatible (energy of the deformation residual) and, once the sections are being
                // advanced, in equilibrium with the basic forces (energy of the section unbalance): a soft
                // section could otherwise hide a large unbalance behind its linearized deformations.
                if (std::fabs(dW) < e.tol && (e.stateFlag == 0 || std::fabs(residualEnergy) < e.tol)) {
                    dvToDo -= dvTrial;
                    vin += dvTrial;
                    if (dvToDo.Norm() <= forceBeamTiny) {
                        converged = true;
                    } else {
                        dvTrial = dvToDo;
                        numSubdivide = 1;
                    }
                    e.basicStiff = kvTrial;
                    e.basicForce = qTrial;
                    for (int k = 0; k < e.numSections; k++) {
                        e.vs[k] = e.vsSubdivide[k];
                        e.fs[k] = e.fsSubdivide[k];
                        e.Ssr[k] = e.SsrSubdivide[k];
                    }
                    partConverged = true;
                    break;
                }
                if (l == 2 && j == numIters - 1) {
                    dvTrial *= 0.1;
                    numSubdivide++;
                    subdivided = true;
                }
            }
            if (!partConverged && l == 2 && !subdivided) {
                // the last strategy stopped early (singular flexibility): subdivide all the same
                dvTrial *= 0.1;
                numSubdivide++;
            }
        }
    }
    e.stateFlag = 1;
    return 0;
}

template <class Beam>
void ForceBeamStateDetermination<Beam>::initializeSectionHistory(Beam &e) {
    for (int i = 0; i < e.numSections; i++) {
        const int n = e.sections[i]->getOrder();
        e.fs[i] = Matrix(n, n);
        e.vs[i] = Vector(n);
        e.Ssr[i] = Vector(n);
        e.vscommit[i] = Vector(n);
        e.fsSubdivide[i] = Matrix(n, n);
        e.vsSubdivide[i] = Vector(n);
        e.SsrSubdivide[i] = Vector(n);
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
