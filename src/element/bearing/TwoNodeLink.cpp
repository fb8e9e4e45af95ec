/*
 * Joins two nodes by uniaxial springs, one for each listed direction, in five layouts of dimension
 * and DOFs per node. setDomain fixes the layout, the local axes and the matrices Tgl (global to
 * local) and Tlb (local to spring deformation), and must succeed before the link is evaluated.
 * update then carries nodal displacements through Tgl and Tlb into the materials, and forces and
 * stiffness return through the transposes, with P-Delta terms added in local axes. Queries fill
 * the shared work objects qb, pLocal, theVector and theMatrix and return references, so a later
 * query overwrites an earlier result. sendSelf and recvSelf carry the link over a channel and must
 * agree in order and tags.
 */
#include "element/bearing/TwoNodeLink.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "core/SensitivityAudit.h"
#include "element/UniaxialRecords.h"
#include "element/LineElementDrawing.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
// Nodes no farther apart than this count as coincident. It is an absolute length, so nodes 1e-10
// apart still take their local x from that tiny difference.
const double machineEps = 2.220446049250313e-16;
}

// The layout stays -1 and the DOF count provisional until setDomain sees the nodes. givenX and
// givenY keep the orientation as passed in, because orient later completes x and y in place.
TwoNodeLink::TwoNodeLink(int tag, int dim, int Nd1, int Nd2, const ID &direction, UniaxialMaterial **mats,
                         const Vector &yp, const Vector &xp, const Vector &Mr, const Vector &sDI, double m)
    : Element(tag, 9906), layout(-1), dimension(dim), numDOF(2), connectedExternalNodes(2),
      theNodes{nullptr, nullptr}, numDir(direction.Size()), dir(direction), x(xp), y(yp), Mratio(Mr),
      shearDistI(sDI), givenX(xp), givenY(yp), mass(m), L(0.0), ub(numDir), ubdot(numDir), qb(numDir), ul(2),
      elementLoad(2), dirDbTag(0), materialDbTag(0), orientDbTag(0) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    // The link stores the copies made here, not the caller's materials, and deletes them in its
    // destructor. Entry i of theMaterials belongs to dir(i); every loop over directions relies on
    // this pairing.
    for (int i = 0; i < numDir; i++)
        theMaterials.push_back(mats[i]->getCopy());
    std::memset(trans, 0, sizeof(trans));
}

// Makes an empty link with no directions or materials, to be filled by recvSelf and then connected
// by setDomain.
TwoNodeLink::TwoNodeLink()
    : Element(0, 9906), layout(-1), dimension(0), numDOF(2), connectedExternalNodes(2), theNodes{nullptr, nullptr},
      numDir(0), dir(0), mass(0.0), L(0.0), ul(2), elementLoad(2), dirDbTag(0), materialDbTag(0), orientDbTag(0) {
    std::memset(trans, 0, sizeof(trans));
}

TwoNodeLink::~TwoNodeLink() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
}

// The result picks the index pattern in setTransformations and in the P-Delta terms, so a new
// layout needs a case in each of them. Two dimensions with 3 DOFs give 2, while two dimensions
// with 6 DOFs give -1, which checkSetDomain turns into a refusal.
int TwoNodeLink::layoutFor(int ndf) const {
    if (dimension == 1 && ndf == 1)
        return 0;
    if (dimension == 2 && ndf == 2)
        return 1;
    if (dimension == 2 && ndf == 3)
        return 2;
    if (dimension == 3 && ndf == 3)
        return 3;
    if (dimension == 3 && ndf == 6)
        return 4;
    return -1;
}

// Local x from the nodes unless given, local y completed; rows = unit x, y, z.
bool TwoNodeLink::orient(Node *nI, Node *nJ, Vector &xv, Vector &yv, double &len, double rows[3][3], bool report) {
    // Completes the caller's xv and yv in place and fills len and rows, returning false when no
    // axes can be formed. checkSetDomain passes copies with report off, so its trial run leaves
    // the link unchanged and prints no warnings; setDomain passes the members themselves.
    const Vector &c1 = nI->getCoordinates();
    const Vector &c2 = nJ->getCoordinates();
    const int n = c1.Size();
    double d[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n && i < 3; i++)
        d[i] = c2(i) - c1(i);
    len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (len > machineEps) {
        // A given x vector wins over the line between the nodes. len is still the true distance,
        // so the lever arms and P-Delta shares use the node spacing even when local x points
        // elsewhere.
        if (xv.Size() == 0) {
            xv.resize(3);
            for (int i = 0; i < 3; i++)
                xv(i) = d[i];
        } else if (report) {
            errorStream << "WARNING TwoNodeLink::setUp() - element: " << getTag() << "\n"
                        << "ignoring nodes and using specified local x vector to determine orientation\n";
        }
        if (yv.Size() == 0) {
            yv.resize(3);
            yv.Zero();
            if (n >= 2) {
                // The default y is the node line turned by 90 degrees in the global XY plane. For
                // a line along global Z, such as d = (0, 0, 3), it comes out zero, the cross
                // product vanishes and the link is refused below, so such a link needs its own y
                // vector.
                yv(0) = -d[1];
                yv(1) = d[0];
            }
            if (n == 3 && report)
                errorStream << "WARNING TwoNodeLink::setUp() - element: " << getTag() << "\n"
                            << "no local y vector specified\n";
        }
    } else {
        // Coincident nodes give no direction, so local x and y fall back to global X and Y unless
        // they were given.
        if (xv.Size() == 0) {
            xv.resize(3);
            xv.Zero();
            xv(0) = 1.0;
        }
        if (yv.Size() == 0) {
            yv.resize(3);
            yv.Zero();
            yv(1) = 1.0;
        }
    }
    if (xv.Size() != 3 || yv.Size() != 3) {
        errorStream << "TwoNodeLink::setUp() - element: " << getTag() << "\n"
                    << "incorrect dimension of orientation vectors\n";
        return false;
    }
    // z = x cross y, then yy = z cross x, so y only has to lie in the local xy plane and need not
    // be perpendicular to x. With d = (3, 4, 0) and the default y = (-4, 3, 0), z is (0, 0, 25)
    // and yy is (-100, 75, 0), giving unit rows (0.6, 0.8, 0), (-0.8, 0.6, 0) and (0, 0, 1).
    double z[3] = {xv(1) * yv(2) - xv(2) * yv(1), xv(2) * yv(0) - xv(0) * yv(2), xv(0) * yv(1) - xv(1) * yv(0)};
    double yy[3] = {z[1] * xv(2) - z[2] * xv(1), z[2] * xv(0) - z[0] * xv(2), z[0] * xv(1) - z[1] * xv(0)};
    const double nx = std::sqrt(xv(0) * xv(0) + xv(1) * xv(1) + xv(2) * xv(2));
    const double ny = std::sqrt(yy[0] * yy[0] + yy[1] * yy[1] + yy[2] * yy[2]);
    const double nz = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    // Catches a zero x or y vector and a y parallel to x, before the divisions by these lengths.
    if (nx == 0.0 || ny == 0.0 || nz == 0.0) {
        errorStream << "TwoNodeLink::setUp() - element: " << getTag() << "\n" << "invalid orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        yv(i) = yy[i];
        rows[0][i] = xv(i) / nx;
        rows[1][i] = yy[i] / ny;
        rows[2][i] = z[i] / nz;
    }
    return true;
}

// Tests everything setDomain depends on without changing the link, and reports the first failure
// with -1.
int TwoNodeLink::checkSetDomain(Domain *theDomain) {
    Node *nI = theDomain->getNode(connectedExternalNodes(0));
    Node *nJ = theDomain->getNode(connectedExternalNodes(1));
    if (nI == nullptr || nJ == nullptr) {
        InputRefusal::missing("TwoNodeLink", getTag(), "node", connectedExternalNodes(nI == nullptr ? 0 : 1));
        return -1;
    }
    const int ndf = nI->getDofCount();
    if (nJ->getDofCount() != ndf) {
        errorStream << "TwoNodeLink::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for element: " << getTag() << "\n";
        return -1;
    }
    if (layoutFor(ndf) < 0) {
        errorStream << "TwoNodeLink::setDomain() can not handle " << dimension << "dofs at nodes in " << ndf
                    << " d problem\n";
        return -1;
    }
    // orient writes into its vector arguments, so it works on copies here.
    Vector xv(x), yv(y);
    double len, rows[3][3];
    if (!orient(nI, nJ, xv, yv, len, rows, false))
        return -1;
    if (Mratio.Size() == 4 && len <= machineEps) {
        // the shear share 1 - r1 - r2 of the P-Delta moment divides by the length
        for (int k = 0; k < 2; k++) {
            const double sum = Mratio(2 * k) + Mratio(2 * k + 1);
            // Only the ratios about local z (k = 1) act in two dimensions, so the pair about local
            // y is tested in three dimensions alone. For example, 0.5 + 0.3 leaves a shear share
            // of 0.2 that would need a lever arm, and is refused at zero length; 0.5 + 0.5 passes.
            if (sum < 1.0 && (dimension == 3 || k == 1)) {
                errorStream << "TwoNodeLink::setDomain() - element: " << getTag() << "\n"
                            << "a zero-length link needs p-delta moment ratios summing to 1.0: "
                            << (k == 0 ? "rMy1 + rMy2 = " : "rMz1 + rMz2 = ") << sum << "\n";
                return -1;
            }
        }
    }
    return 0;
}

void TwoNodeLink::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        // Cleared node pointers mark a link outside any domain; Print, drawSelf and commitGradient
        // test them before using the nodes.
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    // A failed check leaves the link as it was, with its earlier nodes, layout and matrices.
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    DomainComponent::setDomain(theDomain);
    const int ndf = theNodes[0]->getDofCount();
    layout = layoutFor(ndf);
    numDOF = 2 * ndf;
    ul.resize(numDOF);
    ul.Zero();
    elementLoad.resize(numDOF);
    elementLoad.Zero();
    theMatrix.resize(numDOF, numDOF);
    kLocal.resize(numDOF, numDOF);
    theVector.resize(numDOF);
    pLocal.resize(numDOF);
    ug.resize(numDOF);
    vg.resize(numDOF);
    vl.resize(numDOF);
    both.resize(2 * numDir);
    // orient sets L and trans, which setTransformations reads along with numDOF and layout, so
    // those must be set first. The work arrays above are sized here once, and the later methods
    // index them without checks.
    orient(theNodes[0], theNodes[1], x, y, L, trans, true);
    setTransformations();
}

void TwoNodeLink::setTransformations() {
    Tgl.resize(numDOF, numDOF);
    Tgl.Zero();
    const int h = numDOF / 2;
    // Copies the leading n by n part of the axes to the diagonal at off. The rows of trans are the
    // local axes, so Tgl times a global vector gives local components and its transpose brings
    // forces back.
    auto block = [&](int off, int n) {
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                Tgl(off + i, off + j) = trans[i][j];
    };
    for (int node = 0; node < 2; node++) {
        const int o = node * h;
        switch (layout) {
        case 0:
            Tgl(o, o) = trans[0][0];
            break;
        case 1:
            block(o, 2);
            break;
        case 2:
            block(o, 2);
            // In the plane the only rotation is about local z; trans[2][2] is +1 or -1 and keeps
            // its sign right when local z points against global Z.
            Tgl(o + 2, o + 2) = trans[2][2];
            break;
        case 3:
            block(o, 3);
            break;
        case 4:
            block(o, 3);
            block(o + 3, 3);
            break;
        }
    }
    Tlb.resize(numDir, numDOF);
    Tlb.Zero();
    // The ratios place the shear spring as a fraction of L from node 1. Without them it sits at
    // mid-length.
    const double sy = shearDistI.Size() == 2 ? shearDistI(0) : 0.5;
    const double sz = shearDistI.Size() == 2 ? shearDistI(1) : 0.5;
    for (int i = 0; i < numDir; i++) {
        const int d = dir(i);
        if (d >= h)
            continue;  // a direction beyond the node's DOF reads nothing (refused by the parser)
        // The deformation is the displacement of node 2 minus that of node 1, so a positive axial
        // value is elongation.
        Tlb(i, d) = -1.0;
        Tlb(i, d + h) = 1.0;
        if (layout == 2 && d == 1) {
            // Takes the rigid rotation out of the shear deformation. If the link turns by t, node
            // 2 moves L t sideways relative to node 1, and the two terms remove sy L t and (1 -
            // sy) L t, leaving zero. With L = 2 and sy = 0.5, both entries are -1.
            Tlb(i, 2) = -sy * L;
            Tlb(i, 5) = -(1.0 - sy) * L;
        } else if (layout == 4 && d == 1) {
            Tlb(i, 5) = -sy * L;
            Tlb(i, 11) = -(1.0 - sy) * L;
        } else if (layout == 4 && d == 2) {
            // The signs are opposite to those of the y shear because a positive rotation about
            // local y moves node 2 towards negative z.
            Tlb(i, 4) = sz * L;
            Tlb(i, 10) = (1.0 - sz) * L;
        }
    }
}

// Also leaves ul, ub and ubdot for later use: the P-Delta forces read ul, and the recorder
// responses read ul and ub. The strain rate goes through the same matrices as the strain. Each
// material gets its trial strain even if an earlier one reports an error.
int TwoNodeLink::update() {
    const int h = numDOF / 2;
    const Vector &d1 = theNodes[0]->getTrialDisp();
    const Vector &d2 = theNodes[1]->getTrialDisp();
    const Vector &v1 = theNodes[0]->getTrialVel();
    const Vector &v2 = theNodes[1]->getTrialVel();
    for (int i = 0; i < h; i++) {
        ug(i) = d1(i);
        ug(i + h) = d2(i);
        vg(i) = v1(i);
        vg(i + h) = v2(i);
    }
    ul.addMatrixVector(0.0, Tgl, ug, 1.0);
    vl.addMatrixVector(0.0, Tgl, vg, 1.0);
    ub.addMatrixVector(0.0, Tlb, ul, 1.0);
    ubdot.addMatrixVector(0.0, Tlb, vl, 1.0);
    int err = 0;
    for (int i = 0; i < numDir; i++)
        err += theMaterials[i]->setTrialStrain(ub(i), ubdot(i));
    return err;
}

int TwoNodeLink::commitState() {
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->commitState();
    return err;
}

// Only the materials hold committed state. ub, ubdot and ul keep their last trial values until the
// next update, while the force methods read the stresses from the materials again.
int TwoNodeLink::revertToLastCommit() {
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToLastCommit();
    return err;
}

int TwoNodeLink::revertToStart() {
    ub.Zero();
    ubdot.Zero();
    qb.Zero();
    int err = 0;
    for (UniaxialMaterial *m : theMaterials)
        err += m->revertToStart();
    return err;
}

// kLocal = sum_i k_i t_i^T t_i (t_i row i of Tlb); P-Delta on the tangent only; global in theMatrix.
const Matrix &TwoNodeLink::formMatrix(int kind) {
    // kind 0 is the current tangent, 1 the initial tangent and 2 the material damping. A spring
    // with k = 5 and row (-1, 1) contributes 5 on the two diagonal entries and -5 off them.
    kLocal.Zero();
    for (int i = 0; i < numDir; i++) {
        UniaxialMaterial *m = theMaterials[i];
        double k;
        if (kind == 0) {
            // Stored before the test for a zero stiffness, because addPDeltaStiff takes the axial
            // force from qb even when the axial spring has no tangent at the moment.
            qb(i) = m->getStress();
            k = m->getTangent();
        } else if (kind == 1) {
            k = m->getInitialTangent();
        } else {
            k = m->getDampingTangent();
        }
        if (k == 0.0)
            continue;
        for (int a = 0; a < numDOF; a++) {
            const double ta = Tlb(i, a);
            if (ta == 0.0)
                continue;
            for (int b = 0; b < numDOF; b++)
                kLocal(a, b) += k * ta * Tlb(i, b);
        }
    }
    // Must come before the triple product, as the P-Delta terms are written in local axes.
    if (kind == 0)
        addPDeltaStiff(kLocal);
    theMatrix.addMatrixTripleProduct(0.0, Tgl, kLocal, 1.0);
    return theMatrix;
}

const Matrix &TwoNodeLink::getTangentStiff() { return formMatrix(0); }
const Matrix &TwoNodeLink::getInitialStiff() { return formMatrix(1); }
const Matrix &TwoNodeLink::getDampMatrix() { return formMatrix(2); }

const Matrix &TwoNodeLink::getMass() {
    theMatrix.Zero();
    if (mass != 0.0) {
        const double m = 0.5 * mass;
        const int h = numDOF / 2;
        // Lumps half the mass at each node on the translations only. A mass of 10 in three
        // dimensions with 6 DOFs puts 5 on entries 0 to 2 and 6 to 8, and nothing on the
        // rotations.
        for (int i = 0; i < dimension && i < h; i++) {
            theMatrix(i, i) = m;
            theMatrix(i + h, i + h) = m;
        }
    }
    return theMatrix;
}


// The end-moment shares follow the relative lateral displacement of the shear direction whether or not
// a rotation material is present, so that the link stays in moment equilibrium: sum of end moments
// = V L + N delta.
void TwoNodeLink::addPDeltaStiff(Matrix &k) {
    if (Mratio.Size() != 4)
        return;
    // The axial force comes from the spring in direction 0. Without one N stays zero and there is
    // no P-Delta effect.
    double N = 0.0;
    bool has[6] = {false, false, false, false, false, false};
    for (int i = 0; i < numDir; i++) {
        has[dir(i)] = true;
        if (dir(i) == 0)
            N = qb(i);
    }
    if (N == 0.0 || layout == 0)
        return;
    // Ratios 0 and 1 split the moment about local y, which goes with displacement along z; ratios
    // 2 and 3 split the moment about local z, which goes with displacement along y. What each pair
    // leaves below 1 is carried as a shear couple over L. At zero length checkSetDomain has ruled
    // out a remaining share, so dropping the couple loses nothing.
    const double cz = 1.0 - Mratio(2) - Mratio(3), cy = 1.0 - Mratio(0) - Mratio(1);
    const double kz = L > 0.0 ? N / L * cz : 0.0, ky = L > 0.0 ? N / L * cy : 0.0;
    // Derivative of a pair of equal and opposite shears v (u_b - u_a) acting on DOFs a and b.
    auto quad = [&](int a, int b, double v) {
        k(a, a) += v;
        k(a, b) -= v;
        k(b, a) -= v;
        k(b, b) += v;
    };
    switch (layout) {
    case 1:
        if (has[1])
            quad(1, 3, kz);
        break;
    case 2:
        if (has[1])
            quad(1, 4, kz);
        if (has[1]) {
            // These terms fill moment rows against displacement columns with no mirrored entries,
            // so nonzero ratios make the tangent unsymmetric. They are the derivatives of the
            // moments in addPDeltaForces at constant N, so the signs in both places must change
            // together.
            k(2, 1) -= N * Mratio(2);
            k(2, 4) += N * Mratio(2);
            k(5, 1) -= N * Mratio(3);
            k(5, 4) += N * Mratio(3);
        }
        break;
    case 3:
        if (has[1])
            quad(1, 4, kz);
        if (has[2])
            quad(2, 5, ky);
        break;
    case 4:
        if (has[1])
            quad(1, 7, kz);
        if (has[2])
            quad(2, 8, ky);
        if (has[2]) {
            k(4, 2) += N * Mratio(0);
            k(4, 8) -= N * Mratio(0);
            k(10, 2) += N * Mratio(1);
            k(10, 8) -= N * Mratio(1);
        }
        if (has[1]) {
            k(5, 1) -= N * Mratio(2);
            k(5, 7) += N * Mratio(2);
            k(11, 1) -= N * Mratio(3);
            k(11, 7) += N * Mratio(3);
        }
        break;
    }
}

void TwoNodeLink::addPDeltaForces(Vector &p) { addPDeltaForces(p, qb); }

// Takes the spring forces as an argument so that getResistingForceSensitivity can pass their
// derivatives. The displacements always come from ul, so update must have run for the present
// state.
void TwoNodeLink::addPDeltaForces(Vector &p, const Vector &q) {
    if (Mratio.Size() != 4 || layout == 0)
        return;
    const int h = numDOF / 2;
    double N = 0.0, dy = 0.0, dz = 0.0;
    bool has[6] = {false, false, false, false, false, false};
    for (int i = 0; i < numDir; i++) {
        has[dir(i)] = true;
        if (dir(i) == 0)
            N = q(i);
    }
    if (has[1])
        dy = ul(h + 1) - ul(1);
    // With 2 DOFs per node ul has only four entries and h + 2 would read past them. In layout 2
    // this difference is a relative rotation, which its case below does not use.
    if (has[2] && h > 2)
        dz = ul(h + 2) - ul(2);
    if (N == 0.0 || (dy == 0.0 && dz == 0.0))
        return;
    // With N = 100, dy = 0.02, L = 2 and both z ratios 0.25, cz is 0.5 and Vy is 0.5. The shear
    // couple 0.5 x 2 = 1 and the end moments 0.5 + 0.5 = 1 together balance N dy = 2.
    const double cz = 1.0 - Mratio(2) - Mratio(3), cy = 1.0 - Mratio(0) - Mratio(1);
    const double Vy = L > 0.0 ? N * dy / L * cz : 0.0, Vz = L > 0.0 ? N * dz / L * cy : 0.0;
    switch (layout) {
    case 1:
        if (has[1])
            p(1) -= Vy, p(3) += Vy;
        break;
    case 2:
        if (has[1])
            p(1) -= Vy, p(4) += Vy;
        p(2) += N * dy * Mratio(2), p(5) += N * dy * Mratio(3);
        break;
    case 3:
        if (has[1])
            p(1) -= Vy, p(4) += Vy;
        if (has[2])
            p(2) -= Vz, p(5) += Vz;
        break;
    case 4:
        if (has[1])
            p(1) -= Vy, p(7) += Vy;
        if (has[2])
            p(2) -= Vz, p(8) += Vz;
        p(4) -= N * dz * Mratio(0), p(10) -= N * dz * Mratio(1);
        p(5) += N * dy * Mratio(2), p(11) += N * dy * Mratio(3);
        break;
    }
}

// Refreshes qb from the materials first, since both the transpose product and the P-Delta terms
// read it. By virtual work, the transpose of Tlb also turns a shear force into its end moments.
void TwoNodeLink::formLocalForces() {
    for (int i = 0; i < numDir; i++)
        qb(i) = theMaterials[i]->getStress();
    pLocal.addMatrixTransposeVector(0.0, Tlb, qb, 1.0);
    addPDeltaForces(pLocal);
}

const Vector &TwoNodeLink::getResistingForce() {
    formLocalForces();
    theVector.addMatrixTransposeVector(0.0, Tgl, pLocal, 1.0);
    // elementLoad is an applied load, so it is subtracted from the internal force.
    theVector.addVector(1.0, elementLoad, -1.0);
    return theVector;
}

const Vector &TwoNodeLink::getResistingForceIncInertia() {
    // Fills theVector, to which the damping and inertia terms are then added in place. The inertia
    // uses the same half masses on the translations as getMass.
    getResistingForce();
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theVector += getDampingForces();
    if (mass != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const int h = numDOF / 2;
        const double m = 0.5 * mass;
        for (int i = 0; i < dimension && i < h; i++) {
            theVector(i) += m * a1(i);
            theVector(i + h) += m * a2(i);
        }
    }
    return theVector;
}

void TwoNodeLink::clearLoads() { elementLoad.Zero(); }

int TwoNodeLink::addLoad(ElementalLoad *, double) {
    errorStream << "TwoNodeLink::addLoad() - load type unknown for element: " << getTag() << "\n";
    return -1;
}

// Adds to elementLoad, so repeated calls accumulate until clearLoads. A link without mass returns
// at once and skips the size check.
int TwoNodeLink::addInertiaLoadToUnbalance(const Vector &accel) {
    if (mass == 0.0)
        return 0;
    const int h = numDOF / 2;
    const Vector &a1 = theNodes[0]->getRV(accel);
    const Vector &a2 = theNodes[1]->getRV(accel);
    if (a1.Size() != h || a2.Size() != h) {
        errorStream << "TwoNodeLink::addInertiaLoadToUnbalance() - matrix and vector sizes are incompatible\n";
        return -1;
    }
    const double m = 0.5 * mass;
    for (int i = 0; i < dimension && i < h; i++) {
        // The minus sign here and the one in getResistingForce cancel: with a mass of 10 and an
        // entry of 2, elementLoad gets -10 and the resisting force rises by 10.
        elementLoad(i) -= m * a1(i);
        elementLoad(i + h) -= m * a2(i);
    }
    return 0;
}

// This program has no channel layer: nothing can be sent or received.
// Record: a Vector of 14 (tag, dimension, DOF count, direction count, mass, the sizes of local x,
// local y and the moment ratios; then the shear-distance count and ratios and the database tags of
// the directions, the material tags and local y), the end nodes, the directions, the materials'
// class and database tags, each material's own record, and local x, local y and the moment ratios
// where they are set. The orientation vectors are those the link was given, so that a received
// link sets itself up as the sent one did.
int TwoNodeLink::sendSelf(int commitTag, Channel &theChannel) {
    // These buffers are shared by all links and refilled on each call.
    static Vector data(14);
    static ID tags(12);
    // The three tags must be in place before the data vector is filled, because the receiver
    // learns them from entries 11 to 13 and needs them to fetch the later parts.
    takeDbTag(theChannel, dirDbTag);
    takeDbTag(theChannel, materialDbTag);
    takeDbTag(theChannel, orientDbTag);
    const int dbTag = getDbTag();
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = numDir;
    data(4) = mass;
    data(5) = givenX.Size();
    data(6) = givenY.Size();
    data(7) = Mratio.Size();
    data(8) = shearDistI.Size();
    data(9) = shearDistI.Size() == 2 ? shearDistI(0) : 0.0;
    data(10) = shearDistI.Size() == 2 ? shearDistI(1) : 0.0;
    data(11) = dirDbTag;
    data(12) = materialDbTag;
    data(13) = orientDbTag;
    auto failed = [&](int res, const char *what) {
        errorStream << "TwoNodeLink::sendSelf() - element " << getTag() << " failed to send " << what << "\n";
        return res;
    };
    int res = theChannel.sendVector(dbTag, commitTag, data);
    if (res < 0)
        return failed(res, "its data vector");
    if ((res = theChannel.sendID(dbTag, commitTag, connectedExternalNodes)) < 0)
        return failed(res, "its end nodes");
    if ((res = theChannel.sendID(dirDbTag, commitTag, dir)) < 0)
        return failed(res, "its directions");
    tags.resize(2 * numDir);
    fillUniaxialTags(theChannel, theMaterials.data(), numDir, tags, 0, numDir);
    if ((res = theChannel.sendID(materialDbTag, commitTag, tags)) < 0)
        return failed(res, "the class tags of its materials");
    if ((res = sendUniaxials(theMaterials.data(), numDir, commitTag, theChannel, "TwoNodeLink", getTag())) < 0)
        return res;
    // The optional vectors are sent only when set, and their sizes in entries 5 to 7 tell the
    // receiver which to expect. Local y goes under orientDbTag and the other two under dbTag;
    // recvSelf reads them in this same order.
    if (givenX.Size() == 3 && (res = theChannel.sendVector(dbTag, commitTag, givenX)) < 0)
        return failed(res, "its local x vector");
    if (givenY.Size() == 3 && (res = theChannel.sendVector(orientDbTag, commitTag, givenY)) < 0)
        return failed(res, "its local y vector");
    if (Mratio.Size() == 4 && (res = theChannel.sendVector(dbTag, commitTag, Mratio)) < 0)
        return failed(res, "its p-delta moment ratios");
    return 0;
}

// The record is read and checked whole before the link changes: a refused record leaves the link
// as it was. The materials arrive with their committed state, which the next update resumes from.
int TwoNodeLink::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(14);
    static ID nodes(2), dirs(6), tags(12);
    static Vector xr(3), yr(3), mr(4);
    const int dbTag = getDbTag();
    auto failed = [&](int res, const char *what) {
        errorStream << "TwoNodeLink::recvSelf() - failed to receive " << what << "\n";
        return res < 0 ? res : -1;
    };
    int res = theChannel.recvVector(dbTag, commitTag, data);
    if (res < 0)
        return failed(res, "its data vector");
    using IntegerConversion::stored;
    int tag, dim, ndof, ndir, nx, ny, nm, ns, tDir, tMat, tOrient;
    // Everything later is sized by these counts: made holds six materials, and a vector is read
    // only for a size of 3 or 4. The DOF counts 2, 4, 6 and 12 are those of the five layouts, and
    // a single shear-distance ratio is refused because the two come as a pair.
    const bool sizesOk = stored(data(0), tag) && stored(data(1), dim, 1, 3) && stored(data(2), ndof, 2, 12) &&
                         (ndof == 2 || ndof == 4 || ndof == 6 || ndof == 12) && stored(data(3), ndir, 1, 6) &&
                         stored(data(5), nx, 0, 3) && (nx == 0 || nx == 3) && stored(data(6), ny, 0, 3) &&
                         (ny == 0 || ny == 3) && stored(data(7), nm, 0, 4) && (nm == 0 || nm == 4) &&
                         stored(data(8), ns, 0, 2) && ns != 1 &&
                         stored(data(11), tDir, 0) && stored(data(12), tMat, 0) && stored(data(13), tOrient, 0);
    if (!sizesOk) {
        errorStream << "TwoNodeLink::recvSelf() - the record's dimension, DOF count, direction count, mass or "
                       "vector sizes are not those of a link\n";
        return -1;
    }
    if (!RecordChecks::checkedDouble(data(4), "TwoNodeLink", tag, "mass") ||
        (ns == 2 &&
         (!RecordChecks::checkedDouble(data(9), "TwoNodeLink", tag, "shearDistIy", RecordChecks::unitClosed) ||
          !RecordChecks::checkedDouble(data(10), "TwoNodeLink", tag, "shearDistIz", RecordChecks::unitClosed))))
        return -1;
    if ((res = theChannel.recvID(dbTag, commitTag, nodes)) < 0)
        return failed(res, "its end nodes");
    dirs.resize(ndir);
    if ((res = theChannel.recvID(tDir, commitTag, dirs)) < 0)
        return failed(res, "its directions");
    // Directions index the six-entry arrays in the P-Delta methods, so a value outside 0 to 5
    // would reach beyond them.
    for (int i = 0; i < ndir; i++)
        if (dirs(i) < 0 || dirs(i) > 5) {
            errorStream << "TwoNodeLink::recvSelf() - element " << tag << " record gives the direction " << dirs(i)
                        << ", not 0 to 5\n";
            return -1;
        }
    tags.resize(2 * ndir);
    if ((res = theChannel.recvID(tMat, commitTag, tags)) < 0)
        return failed(res, "the class tags of its materials");
    UniaxialMaterial *made[6];
    res = recvUniaxials(made, ndir, tags, 0, ndir, commitTag, theChannel, theBroker, "TwoNodeLink", tag,
                        "failed to get blank uniaxial material.\n", -3);
    if (res < 0)
        return res;
    // Until theMaterials takes them over, the received materials belong to this call, so each
    // refusal from here on must delete them first.
    auto dropMade = [&] {
        for (int i = 0; i < ndir; i++)
            delete made[i];
    };
    if ((nx == 3 && (res = theChannel.recvVector(dbTag, commitTag, xr)) < 0) ||
        (ny == 3 && (res = theChannel.recvVector(tOrient, commitTag, yr)) < 0) ||
        (nm == 4 && (res = theChannel.recvVector(dbTag, commitTag, mr)) < 0)) {
        dropMade();
        return failed(res, "its orientation vectors or moment ratios");
    }
    if ((nx == 3 && !RecordChecks::finiteEntries(xr, "TwoNodeLink", tag, "x")) ||
        (ny == 3 && !RecordChecks::finiteEntries(yr, "TwoNodeLink", tag, "yp")) ||
        (nm == 4 && !RecordChecks::finiteEntries(mr, "TwoNodeLink", tag, "Mratio"))) {
        dropMade();
        return -1;
    }
    if (nm == 4)
        for (int k = 0; k < 2; k++) {
            // Ratios 0.6 and 0.5 sum to 1.1 and are refused with -4, as they would leave a
            // negative shear share.
            const double sum = mr(2 * k) + mr(2 * k + 1);
            // the constructor's demand on each pair of p-delta moment ratios
            if (!RecordChecks::checkedDouble(sum, "TwoNodeLink", tag, k == 0 ? "rMy1 + rMy2" : "rMz1 + rMz2",
                                             {-RecordChecks::inf, 1.0, true, false})) {
                errorStream << "TwoNodeLink::recvSelf() - incorrect p-delta moment ratios:\n"
                            << (k == 0 ? "rMy1 + rMy2 = " : "rMz1 + rMz2 = ") << sum << " > 1.0\n";
                dropMade();
                return -4;
            }
        }

    // Nothing can be refused after this point. The old materials are deleted and theMaterials
    // takes ownership of the new ones.
    for (UniaxialMaterial *m : theMaterials)
        delete m;
    theMaterials.assign(made, made + ndir);
    setTag(tag);
    dimension = dim;
    numDOF = ndof;
    numDir = ndir;
    mass = data(4);
    connectedExternalNodes = nodes;
    dir = dirs;
    dirDbTag = tDir;
    materialDbTag = tMat;
    orientDbTag = tOrient;
    givenX.resize(nx);
    givenY.resize(ny);
    if (nx == 3)
        givenX = xr;
    if (ny == 3)
        givenY = yr;
    // Starts again from the vectors as given, so that setDomain completes the axes from the
    // received link's own nodes. Tgl, Tlb, L and the layout are not set here, so setDomain must
    // run before the link is evaluated.
    x = givenX;
    y = givenY;
    Mratio.resize(nm);
    if (nm == 4)
        Mratio = mr;
    shearDistI.resize(ns);
    if (ns == 2) {
        shearDistI(0) = data(9);
        shearDistI(1) = data(10);
    }
    ub.resize(numDir);
    ubdot.resize(numDir);
    qb.resize(numDir);
    ub.Zero();
    ubdot.Zero();
    qb.Zero();
    return 0;
}

void TwoNodeLink::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: TwoNodeLink" << "\n";
    s << "  iNode: " << connectedExternalNodes(0) << ", jNode: " << connectedExternalNodes(1) << "\n";
    for (int i = 0; i < numDir; i++)
        s << "  Material dir" << dir(i) << ": " << theMaterials[i]->getTag() << "\n";
    s << "  mass: " << mass << "\n";
    // The forces need the matrices built by setDomain, so they are printed only for a connected
    // link. The call overwrites theVector.
    if (theNodes[0] != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

// The numbers 1 to 6 given to the responses are the cases of getResponse, and each Vector has the
// size that case delivers. An unknown request returns null, but the output tag is closed either
// way.
Response *TwoNodeLink::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "TwoNodeLink");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    char text[16];
    auto labels = [&](const char *fmt, int n) {
        for (int i = 1; i <= n; i++) {
            std::snprintf(text, sizeof(text), fmt, i);
            output.tag("ResponseType", text);
        }
    };
    if (argc > 0) {
        auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
        if (is("force") || is("forces") || is("globalForce") || is("globalForces")) {
            labels("P%d", numDOF);
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (is("localForce") || is("localForces")) {
            labels("p%d", numDOF);
            theResponse = new ElementResponse(this, 2, Vector(numDOF));
        } else if (is("basicForce") || is("basicForces")) {
            labels("q%d", numDir);
            theResponse = new ElementResponse(this, 3, Vector(numDir));
        } else if (is("localDisplacement") || is("localDisplacements")) {
            labels("dl%d", numDOF);
            theResponse = new ElementResponse(this, 4, Vector(numDOF));
        } else if (is("deformation") || is("deformations") || is("basicDeformation") || is("basicDeformations") ||
                   is("basicDisplacement") || is("basicDisplacements")) {
            labels("db%d", numDir);
            theResponse = new ElementResponse(this, 5, Vector(numDir));
        } else if (is("defoANDforce") || is("deformationANDforce") || is("deformationsANDforces")) {
            labels("db%d", numDir);
            labels("q%d", numDir);
            theResponse = new ElementResponse(this, 6, Vector(2 * numDir));
        } else if (is("material") && argc > 2) {
            // Materials are counted from 1 in the order of the directions, not by direction
            // number. The rest of the arguments go to the material, whose output falls inside this
            // element's tag.
            const int n = std::atoi(argv[1]);
            if (n >= 1 && n <= numDir)
                theResponse = theMaterials[n - 1]->setResponse(argv + 2, argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int TwoNodeLink::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // Local forces include the P-Delta terms but not elementLoad, which only the global forces
        // take in.
        formLocalForces();
        return eleInfo.setVector(pLocal);
    case 3:
        for (int i = 0; i < numDir; i++)
            qb(i) = theMaterials[i]->getStress();
        return eleInfo.setVector(qb);
    case 4:
        return eleInfo.setVector(ul);
    case 5:
        return eleInfo.setVector(ub);
    case 6:
        for (int i = 0; i < numDir; i++) {
            // Deformations fill the first numDir entries and forces the rest, matching the order
            // of the labels in setResponse.
            both(i) = ub(i);
            both(i + numDir) = theMaterials[i]->getStress();
        }
        return eleInfo.setVector(both);
    default:
        return 0;
    }
}

// One line between the ends, X + fact u_committed over the first `dimension` coordinates; for
// mode -m each end takes eigenvector m-1 when its own node holds it, else stays at X.
int TwoNodeLink::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) return 0;
    static Vector pI(3), pJ(3);
    LineElementDrawing::place(theNodes[0], displayMode, fact, dimension, pI);
    LineElementDrawing::place(theNodes[1], displayMode, fact, dimension, pJ);
    return theRenderer.drawLine(pI, pJ, 1.0f, 1.0f, 1, 1);
}

int TwoNodeLink::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // With "material 2 E", the second material receives only "E". Without the keyword, every
    // material is offered the whole request, and the result is the last answer other than -1, or
    // -1 if none accepts it.
    if (std::strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return -1;
        const int k = std::atoi(argv[1]);
        if (k < 1 || k > numDir)
            return -1;
        return theMaterials[k - 1]->setParameter(argv + 2, argc - 2, param);
    }
    int result = -1;
    for (UniaxialMaterial *m : theMaterials) {
        const int r = m->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    return result;
}

// Derivative of the resisting force with the displacements held fixed: only the material stresses
// vary. It follows the path of getResistingForce with dq in place of qb, so qb keeps the real
// forces.
const Vector &TwoNodeLink::getResistingForceSensitivity(int gradIndex) {
    if (numDir > 6) {
        theVector.Zero();
        return theVector;
    }
    // Sized for six directions, which is why a larger count returns zeros above.
    double dqData[6];
    Vector dq(dqData, numDir);
    for (int i = 0; i < numDir; i++)
        dq(i) = theMaterials[i]->getStressSensitivity(gradIndex, true);
    pLocal.addMatrixTransposeVector(0.0, Tlb, dq, 1.0);
    addPDeltaForces(pLocal, dq);
    theVector.addMatrixTransposeVector(0.0, Tgl, pLocal, 1.0);
    return theVector;
}

// Passes the converged displacement derivatives through Tgl and Tlb, as update does for
// displacements, so that each material can store its strain derivative.
int TwoNodeLink::commitGradient(int gradIndex, int numGrads) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || numDir > 6 || numDOF > 12)
        return -1;
    const int h = numDOF / 2;
    // One block split into three views: 12 entries each for the global and local derivatives from
    // offsets 0 and 12, and 6 for the deformations from offset 24. The limits on numDOF and numDir
    // above keep them from overlapping.
    double data[30];
    Vector dug(data, numDOF), dul(data + 12, numDOF), dub(data + 24, numDir);
    for (int i = 0; i < h; i++) {
        // Displacement derivatives are asked for by DOF numbers starting at 1, hence i + 1.
        dug(i) = theNodes[0]->getDispSensitivity(i + 1, gradIndex);
        dug(i + h) = theNodes[1]->getDispSensitivity(i + 1, gradIndex);
    }
    dul.addMatrixVector(0.0, Tgl, dug, 1.0);
    dub.addMatrixVector(0.0, Tlb, dul, 1.0);
    // a law without a history of derivatives has nothing to commit
    for (int i = 0; i < numDir; i++)
        theMaterials[i]->commitSensitivity(dub(i), gradIndex, numGrads);
    return 0;
}

void TwoNodeLink::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    for (UniaxialMaterial *m : theMaterials)
        if (m != nullptr)
            m->auditSensitivity(audit);
    // the tangent leaves out the change of the P-Delta forces with the axial force: direct
    // differentiation needs the consistent one
    if (Mratio.Size() == 4)
        audit.refuse(SensitivityAudit::name(this) +
                     " has P-Delta moments, whose tangent leaves out their change with the axial force");
}
