/*
 * Does the coordinate work of a spatial bearing with six degrees of freedom per node. setUp builds
 * an orthonormal local triad, and formBasic uses it to turn nodal trial values into six basic
 * deformations and their rates. updateRocking feeds the last three to uniaxial materials, while
 * the axial and shear parts of qb and kb are left to the subclass. Forces and stiffness return to
 * global axes through the transpose of the same map, which is written out in basicRows, formBasic
 * and localForce, and these must agree.
 */
#include "element/bearing/SimpleBearing3d.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// One row of the local-to-basic transformation A (6x12): at most four entries.
struct BasicRow {
    // Number of slots in use. The rest hold column 0 with value 0, and loops stop at n so they do
    // not visit them.
    int n;
    int col[4];
    double val[4];
};

// The rows of A for shear-point distances a = s L and b = (1 - s) L from the two nodes.
void basicRows(double a, double b, BasicRow rows[6]) {
    rows[0] = {2, {0, 6, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[1] = {4, {1, 7, 5, 11}, {-1.0, 1.0, -a, -b}};
    // The rotation terms have the opposite sign to the row above, because a positive rotation
    // about y moves node J towards negative z.
    rows[2] = {4, {2, 8, 4, 10}, {-1.0, 1.0, a, b}};
    rows[3] = {2, {3, 9, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[4] = {2, {4, 10, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[5] = {2, {5, 11, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
}
}  // namespace

SimpleBearing3d::SimpleBearing3d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **mats, const Vector &x,
                                 const Vector &y, double sDI, double m)
    : SimpleBearingFrame(tag, classTag, Nd1, Nd2, 6, 4, mats, x, y, sDI, m) {
    std::memset(rot, 0, sizeof(rot));
    // updateRocking writes only diagonal entries, while basicToLocal reads the full matrix, so the
    // others have to start at zero.
    std::memset(kb, 0, sizeof(kb));
    std::memset(kbInit, 0, sizeof(kbInit));
    for (int i = 0; i < 3; i++)
        rot[i][i] = 1.0;
}

SimpleBearing3d::SimpleBearing3d(int classTag) : SimpleBearingFrame(classTag, 6, 4) {
    // Same starting state as in the full constructor: identity rotation and zero stiffness until
    // the bearing is filled and set up.
    std::memset(rot, 0, sizeof(rot));
    std::memset(kb, 0, sizeof(kb));
    std::memset(kbInit, 0, sizeof(kbInit));
    for (int i = 0; i < 3; i++)
        rot[i][i] = 1.0;
}

// Local x along the bearing (node I to J unless given), y made orthogonal to x, z = x cross y.
bool SimpleBearing3d::orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double zl[3], double &len,
                             bool report) {
    const Vector &cI = nodeI->getCoordinates();
    const Vector &cJ = nodeJ->getCoordinates();
    double d[3];
    // A coordinate that a node does not have counts as 0.
    for (int i = 0; i < 3; i++)
        d[i] = (i < cJ.Size() ? cJ(i) : 0.0) - (i < cI.Size() ? cI(i) : 0.0);
    len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // report goes no further than this call; the two orientation errors below are printed whatever
    // its value.
    const bool fromNodes = axisFromNodes(len, report);
    // Unlike the plane bearing, y is always needed: the line between the nodes leaves the turn
    // about x open. x may be missing if it is taken from the nodes.
    if ((!fromNodes && orientX.Size() != 3) || orientY.Size() != 3) {
        errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "incorrect dimension of orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        xl[i] = fromNodes ? d[i] : orientX(i);
        yl[i] = orientY(i);
    }
    // z = x cross y, y = z cross x
    zl[0] = xl[1] * yl[2] - xl[2] * yl[1];
    zl[1] = xl[2] * yl[0] - xl[0] * yl[2];
    zl[2] = xl[0] * yl[1] - xl[1] * yl[0];
    // Drops the part of y along x. For x = (1, 0, 0) and y = (1, 1, 0), z = (0, 0, 1) and y
    // becomes (0, 1, 0).
    yl[0] = zl[1] * xl[2] - zl[2] * xl[1];
    yl[1] = zl[2] * xl[0] - zl[0] * xl[2];
    yl[2] = zl[0] * xl[1] - zl[1] * xl[0];
    const double nx = std::sqrt(xl[0] * xl[0] + xl[1] * xl[1] + xl[2] * xl[2]);
    const double ny = std::sqrt(yl[0] * yl[0] + yl[1] * yl[1] + yl[2] * yl[2]);
    const double nz = std::sqrt(zl[0] * zl[0] + zl[1] * zl[1] + zl[2] * zl[2]);
    // Written as a negated test so that a NaN length is refused too. Parallel x and y fail through
    // nz = 0, and the finite test refuses vectors whose products overflow.
    if (!(nx > 0.0 && ny > 0.0 && nz > 0.0) || !std::isfinite(nx * ny * nz)) {
        errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "invalid orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        xl[i] /= nx;
        yl[i] /= ny;
        zl[i] /= nz;
    }
    return true;
}

// The axes and length go to local variables, so rot and the stored vectors stay as they are.
bool SimpleBearing3d::checkOrientation(Node *nodeI, Node *nodeJ) {
    double xl[3], yl[3], zl[3], len;
    return orient(nodeI, nodeJ, xl, yl, zl, len, false);
}

void SimpleBearing3d::setUp() {
    double xl[3], yl[3], zl[3];
    // After a refusal rot and the orientation vectors keep their earlier values, though length has
    // already been written by orient.
    if (!orient(theNodes[0], theNodes[1], xl, yl, zl, length, true))
        return;
    if (orientX.Size() == 0) {
        // the axis taken from the nodes becomes the element's local x
        const Vector &cI = theNodes[0]->getCoordinates();
        const Vector &cJ = theNodes[1]->getCoordinates();
        orientX.resize(3);
        for (int i = 0; i < 3; i++)
            orientX(i) = cJ(i) - cI(i);
    }
    for (int i = 0; i < 3; i++) {
        // The stored y is replaced by the orthogonal unit vector, whereas an x filled in above
        // keeps the full distance between the nodes.
        orientY(i) = yl[i];
        rot[0][i] = xl[i];
        rot[1][i] = yl[i];
        rot[2][i] = zl[i];
    }
}

void SimpleBearing3d::formBasic() {
    // nodal trial values to local (the rotation per 3-block) and basic coordinates
    double vLocal[12];
    for (int n = 0; n < 2; n++) {
        const Vector &d = theNodes[n]->getTrialDisp();
        const Vector &v = theNodes[n]->getTrialVel();
        // Each node has a translation block (b = 0) and a rotation block (b = 3), both turned by
        // the same rot. Node J's rotation about local z is n = 1, b = 3, i = 2, which is entry 11.
        for (int b = 0; b < 6; b += 3)
            for (int i = 0; i < 3; i++) {
                uLocal[6 * n + b + i] = rot[i][0] * d(b) + rot[i][1] * d(b + 1) + rot[i][2] * d(b + 2);
                vLocal[6 * n + b + i] = rot[i][0] * v(b) + rot[i][1] * v(b + 1) + rot[i][2] * v(b + 2);
            }
    }
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    for (int k = 0; k < 6; k++) {
        ub[k] = uLocal[k + 6] - uLocal[k];
        ubdot[k] = vLocal[k + 6] - vLocal[k];
    }
    // Completes the shears, which so far hold only the difference in translation. With a = b = 1,
    // a small rigid rotation r about y moves node J by -2r in z, and -2r + r + r = 0 in ub[2];
    // about z the signs are reversed.
    ub[1] += -a * uLocal[5] - b * uLocal[11];
    ub[2] += a * uLocal[4] + b * uLocal[10];
    ubdot[1] += -a * vLocal[5] - b * vLocal[11];
    ubdot[2] += a * vLocal[4] + b * vLocal[10];
}

// Needs ub and ubdot from formBasic. Basic components 3 to 5 use materials 1 to 3, as material 0
// is the axial one.
void SimpleBearing3d::updateRocking() {
    for (int k = 3; k < 6; k++) {
        UniaxialMaterial *m = theMaterials[k - 2];
        // The trial strain comes first, since the stress and tangent read next belong to it.
        m->setTrialStrain(ub[k], ubdot[k]);
        qb[k] = m->getStress();
        kb[k][k] = m->getTangent();
    }
}

// kl = A^T k A, visiting only the non-zero entries of A and k.
void SimpleBearing3d::basicToLocal(const double k[6][6], double kl[12][12]) {
    BasicRow rows[6];
    basicRows(shearDistI * length, (1.0 - shearDistI) * length, rows);
    // Needed because the loops below only add to kl.
    std::memset(kl, 0, sizeof(double) * 144);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            const double krc = k[r][c];
            // kb can couple the two shears, so every pair is looked at, but a zero entry is
            // skipped; a diagonal matrix leaves 6 of 36 pairs to expand.
            if (krc == 0.0)
                continue;
            const BasicRow &R = rows[r], &C = rows[c];
            for (int i = 0; i < R.n; i++) {
                // The row comes from r and the column from c, so an unsymmetric k stays
                // unsymmetric. With k[1][1] = 10 and a = 1, kl[1][5] receives (-1)(10)(-1) = 10.
                const double ak = R.val[i] * krc;
                double *row = kl[R.col[i]];
                for (int j = 0; j < C.n; j++)
                    row[C.col[j]] += ak * C.val[j];
            }
        }
}

// K = T^T kl T, T block-diagonal of four copies of the node rotation.
void SimpleBearing3d::localToGlobal(const double kl[12][12], Matrix &K) {
    // Holds kl T, so the second pass can apply the transpose from the left without reading entries
    // it has already changed.
    double tmp[12][12];
    for (int i = 0; i < 12; i++)
        for (int nb = 0; nb < 12; nb += 3)
            for (int c = 0; c < 3; c++)
                tmp[i][nb + c] = kl[i][nb] * rot[0][c] + kl[i][nb + 1] * rot[1][c] + kl[i][nb + 2] * rot[2][c];
    for (int nb = 0; nb < 12; nb += 3)
        for (int r = 0; r < 3; r++)
            for (int J = 0; J < 12; J++)
                K(nb + r, J) = rot[0][r] * tmp[nb][J] + rot[1][r] * tmp[nb + 1][J] + rot[2][r] * tmp[nb + 2][J];
}

const Matrix &SimpleBearing3d::getTangentStiff() {
    double kl[12][12];
    basicToLocal(kb, kl);
    // The geometric terms are local and are added to kl, so this belongs between basicToLocal,
    // which clears kl, and the rotation.
    addGeometricTangent(kl);
    localToGlobal(kl, theMatrix);
    return theMatrix;
}

// Uses kbInit without geometric terms. The result lies in the same theMatrix as the tangent, so a
// reference from one method shows the other's values after the next call.
const Matrix &SimpleBearing3d::getInitialStiff() {
    double kl[12][12];
    basicToLocal(kbInit, kl);
    localToGlobal(kl, theMatrix);
    return theMatrix;
}

void SimpleBearing3d::basicDamping(const double cb[6], Matrix &C) {
    double c[6][6];
    // The coefficients are uncoupled, but basicToLocal takes a full matrix, so the rest must be
    // zero.
    std::memset(c, 0, sizeof(c));
    for (int i = 0; i < 6; i++)
        c[i][i] = cb[i];
    double cl[12][12];
    basicToLocal(c, cl);
    localToGlobal(cl, C);
}

// ql = A^T qb plus the class's second-order terms.
void SimpleBearing3d::localForce(double *ql) {
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    for (int k = 0; k < 6; k++) {
        ql[k] = -qb[k];
        ql[k + 6] = qb[k];
    }
    ql[5] -= a * qb[1];
    ql[11] -= b * qb[1];
    ql[4] += a * qb[2];
    ql[10] += b * qb[2];
    // Has to follow the assignments above, which would otherwise overwrite its terms.
    addGeometricForce(ql);
}

// Reads qb without updating it, so the state determination must have run for the current trial
// displacements. elementLoad is global and is subtracted after the rotation; the returned vector
// is reused by the next call.
const Vector &SimpleBearing3d::getResistingForce() {
    double ql[12];
    localForce(ql);
    for (int nb = 0; nb < 12; nb += 3)
        for (int i = 0; i < 3; i++)
            theVector(nb + i) =
                rot[0][i] * ql[nb] + rot[1][i] * ql[nb + 1] + rot[2][i] * ql[nb + 2] - elementLoad(nb + i);
    return theVector;
}

void SimpleBearing3d::printMaterials(TVL_Stream &s) {
    // This order is the one updateRocking relies on: axial first, then the rotations about x, y
    // and z.
    s << "  Material ux: " << theMaterials[0]->getTag() << "\n";
    s << "  Material rx: " << theMaterials[1]->getTag() << "\n";
    s << "  Material ry: " << theMaterials[2]->getTag() << "\n";
    s << "  Material rz: " << theMaterials[3]->getTag() << "\n";
}

const char *const *SimpleBearing3d::globalForceLabels() const {
    static const char *const names[] = {"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1",
                                        "Px_2", "Py_2", "Pz_2", "Mx_2", "My_2", "Mz_2"};
    return names;
}

const char *const *SimpleBearing3d::localForceLabels() const {
    static const char *const names[] = {"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1",
                                        "N_2",  "Py_2", "Pz_2", "T_2", "My_2", "Mz_2"};
    return names;
}

const char *const *SimpleBearing3d::localDispLabels() const {
    // Same order as uLocal: three translations, then three rotations, for each node.
    static const char *const names[] = {"ux_1", "uy_1", "uz_1", "rx_1", "ry_1", "rz_1",
                                        "ux_2", "uy_2", "uz_2", "rx_2", "ry_2", "rz_2"};
    return names;
}
