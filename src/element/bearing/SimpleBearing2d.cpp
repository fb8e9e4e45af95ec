/*
 * Carries a plane bearing between global, local and basic coordinates. setUp fixes the length and
 * rotation from the nodes' coordinates; formBasic then turns trial displacements and velocities
 * into basic deformations and rates. The subclass derives qb and kb from these, and the force and
 * stiffness methods map them back to the global axes through the same transformation. formBasic,
 * basicToLocal and localForce each write that transformation out by hand, so a change of sign or
 * shear distance in one must be made in all three.
 */
#include "element/bearing/SimpleBearing2d.h"

#include <cmath>
#include <cstring>

#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"
#include "material/uniaxial/UniaxialMaterial.h"

SimpleBearing2d::SimpleBearing2d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **mats, const Vector &x,
                                 const Vector &y, double sDI, double m)
    : SimpleBearingFrame(tag, classTag, Nd1, Nd2, 3, 2, mats, x, y, sDI, m) {
    std::memset(rot, 0, sizeof(rot));
    for (int i = 0; i < 3; i++) {
        kb[i] = kbInit[i] = 0.0;
        // The identity keeps local and global axes equal until setUp runs.
        rot[i][i] = 1.0;
    }
}

SimpleBearing2d::SimpleBearing2d(int classTag) : SimpleBearingFrame(classTag, 3, 2) {
    std::memset(rot, 0, sizeof(rot));
    for (int i = 0; i < 3; i++) {
        kb[i] = kbInit[i] = 0.0;
        rot[i][i] = 1.0;
    }
}

// Local x along the bearing (node I to J unless given), local y orthogonal to it in the plane.
bool SimpleBearing2d::orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double &len, bool report) {
    const Vector &cI = nodeI->getCoordinates();
    const Vector &cJ = nodeJ->getCoordinates();
    const double dx = cJ(0) - cI(0), dy = cJ(1) - cI(1);
    len = std::sqrt(dx * dx + dy * dy);
    const bool fromNodes = axisFromNodes(len, report);
    if (fromNodes) {
        // The local y is x turned a quarter counter-clockwise, which makes z point out of the
        // plane. Nodes 3 and 4 apart in x and y give a length of 5, x = (0.6, 0.8) and y = (-0.8,
        // 0.6) after scaling.
        xl[0] = dx, xl[1] = dy, xl[2] = 0.0;
        yl[0] = -dy, yl[1] = dx, yl[2] = 0.0;
    } else {
        // Given axes need three components each, even in the plane, because the cross products
        // below read them all.
        if (orientX.Size() != 3 || orientY.Size() != 3) {
            errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                        << "incorrect dimension of orientation vectors\n";
            return false;
        }
        for (int i = 0; i < 3; i++)
            xl[i] = orientX(i), yl[i] = orientY(i);
    }
    // each axis scaled by a power of two to entries below 1: the same directions, exactly, and the
    // products below stay within the range of a double for vectors of any length
    SmallMatrix::scaleToUnitOrder<3>(xl);
    SmallMatrix::scaleToUnitOrder<3>(yl);
    // z = x cross y, y = z cross x
    double z[3] = {xl[1] * yl[2] - xl[2] * yl[1], xl[2] * yl[0] - xl[0] * yl[2], xl[0] * yl[1] - xl[1] * yl[0]};
    // The given y only has to fix the plane; its part along x drops out here. With x = (1, 0, 0)
    // and y = (1, 1, 0), z is (0, 0, 1) up to scale and y becomes (0, 1, 0).
    yl[0] = z[1] * xl[2] - z[2] * xl[1];
    yl[1] = z[2] * xl[0] - z[0] * xl[2];
    yl[2] = z[0] * xl[1] - z[1] * xl[0];
    const double nx = std::sqrt(xl[0] * xl[0] + xl[1] * xl[1] + xl[2] * xl[2]);
    const double ny = std::sqrt(yl[0] * yl[0] + yl[1] * yl[1] + yl[2] * yl[2]);
    const double nz = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    // Parallel x and y give z = 0 and end here, as does a zero vector, before the divisions below.
    if (nx == 0.0 || ny == 0.0 || nz == 0.0) {
        errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "invalid orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        xl[i] /= nx;
        yl[i] /= ny;
    }
    // the z row of the 2-D block keeps only its third entry
    yl[2] = z[2] / nz;  // returned through yl[2] for the rotation block
    return true;
}

// Works on local variables, so the stored length and rot keep their values.
bool SimpleBearing2d::checkOrientation(Node *nodeI, Node *nodeJ) {
    double xl[3], yl[3], len;
    return orient(nodeI, nodeJ, xl, yl, len, false);
}

void SimpleBearing2d::setUp() {
    double xl[3], yl[3];
    orient(theNodes[0], theNodes[1], xl, yl, length, true);
    // formBasic multiplies by all nine entries, so the four not assigned below must be zero.
    std::memset(rot, 0, sizeof(rot));
    rot[0][0] = xl[0], rot[0][1] = xl[1];
    rot[1][0] = yl[0], rot[1][1] = yl[1];
    // yl[2] carries the z entry of the block, not a component of y. For x = (1, 0, 0) and y = (0,
    // -1, 0) it is -1, so nodal rotations change sign in local coordinates.
    rot[2][2] = yl[2];
}

void SimpleBearing2d::formBasic() {
    // nodal trial values to local (rotation per node block) and basic coordinates
    double vLocal[6];
    for (int n = 0; n < 2; n++) {
        const Vector &d = theNodes[n]->getTrialDisp();
        const Vector &v = theNodes[n]->getTrialVel();
        for (int i = 0; i < 3; i++) {
            uLocal[3 * n + i] = rot[i][0] * d(0) + rot[i][1] * d(1) + rot[i][2] * d(2);
            vLocal[3 * n + i] = rot[i][0] * v(0) + rot[i][1] * v(1) + rot[i][2] * v(2);
        }
    }
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    ub[0] = uLocal[3] - uLocal[0];
    // The rotation terms remove rigid-body motion from the shear. With length 2 and shearDistI
    // 0.5, a = b = 1; a small rigid rotation r moves node J by 2r, and 2r - r - r = 0.
    ub[1] = uLocal[4] - uLocal[1] - a * uLocal[2] - b * uLocal[5];
    ub[2] = uLocal[5] - uLocal[2];
    // Rates take the same coefficients as displacements, since a, b and rot do not depend on the
    // trial displacements.
    ubdot[0] = vLocal[3] - vLocal[0];
    ubdot[1] = vLocal[4] - vLocal[1] - a * vLocal[2] - b * vLocal[5];
    ubdot[2] = vLocal[5] - vLocal[2];
}

namespace {
// A (3x6 local to basic): rows axial, shear, rotation. kl = A^T diag(k) A.
void basicToLocal(const double k[3], double a, double b, double kl[6][6]) {
    // Columns follow uLocal. With a = b = 1 and a shear stiffness of 10, the shear row alone gives
    // kl[1][2] = 10 and kl[4][5] = -10.
    const double A[3][6] = {{-1, 0, 0, 1, 0, 0}, {0, -1, -a, 0, 1, -b}, {0, 0, -1, 0, 0, 1}};
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            kl[i][j] = k[0] * A[0][i] * A[0][j] + k[1] * A[1][i] * A[1][j] + k[2] * A[2][i] * A[2][j];
}
}  // namespace

// K = T^T kl T with T block-diagonal of the node rotation.
static void localToGlobal(const double rot[3][3], const double kl[6][6], Matrix &K) {
    double tmp[6][6];
    for (int i = 0; i < 6; i++)
        for (int J = 0; J < 6; J++) {
            // nb is the first index of the node block and c the place within it: J = 4 gives nb =
            // 3 and c = 1. T has no terms between nodes, so three products are enough.
            const int nb = J / 3 * 3, c = J % 3;
            double s = 0.0;
            for (int k = 0; k < 3; k++)
                s += kl[i][nb + k] * rot[k][c];
            tmp[i][J] = s;
        }
    for (int I = 0; I < 6; I++)
        for (int J = 0; J < 6; J++) {
            const int nb = I / 3 * 3, r = I % 3;
            double s = 0.0;
            for (int k = 0; k < 3; k++)
                s += rot[k][r] * tmp[nb + k][J];
            K(I, J) = s;
        }
}


const Matrix &SimpleBearing2d::getTangentStiff() {
    double kl[6][6];
    basicToLocal(kb, shearDistI * length, (1.0 - shearDistI) * length, kl);
    // Must come after basicToLocal, which overwrites kl, and before the rotation, because these
    // terms are in local coordinates.
    addGeometricTangent(kl);
    localToGlobal(rot, kl, theMatrix);
    return theMatrix;
}

// Leaves out the geometric terms, so the result does not follow the current axial force. It shares
// theMatrix with getTangentStiff: the next call of either overwrites the returned reference, so
// copy the first if both are needed.
const Matrix &SimpleBearing2d::getInitialStiff() {
    double kl[6][6];
    basicToLocal(kbInit, shearDistI * length, (1.0 - shearDistI) * length, kl);
    localToGlobal(rot, kl, theMatrix);
    return theMatrix;
}

void SimpleBearing2d::basicDamping(const double cb[3], Matrix &C) {
    double cl[6][6];
    basicToLocal(cb, shearDistI * length, (1.0 - shearDistI) * length, cl);
    // Assigns every entry of C, so earlier contents are lost, not added to.
    localToGlobal(rot, cl, C);
}

// ql = A^T qb plus the P-Delta moments of the axial force.
void SimpleBearing2d::localForce(double *ql) {
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    ql[0] = -qb[0];
    ql[1] = -qb[1];
    // The end moments balance the couple of the shear forces. With a = b = 1, qb[1] = 10 and qb[2]
    // = 4, the moments are -14 and -6, and the shear at node J times length 2 gives +20: the sum
    // is 0.
    ql[2] = -a * qb[1] - qb[2];
    ql[3] = qb[0];
    ql[4] = qb[1];
    ql[5] = -b * qb[1] + qb[2];
    // Comes last because the lines above assign the entries it adds to.
    addGeometricForce(ql);
}

// Uses qb as the last state determination left it. The load is subtracted after the rotation
// because elementLoad is in global components.
const Vector &SimpleBearing2d::getResistingForce() {
    double ql[6];
    localForce(ql);
    for (int n = 0; n < 2; n++)
        for (int i = 0; i < 3; i++) {
            double s = 0.0;
            for (int k = 0; k < 3; k++)
                s += rot[k][i] * ql[3 * n + k];
            theVector(3 * n + i) = s - elementLoad(3 * n + i);
        }
    return theVector;
}

const char *const *SimpleBearing2d::globalForceLabels() const {
    // The order matches the entries of theVector; the array is static, so the pointer stays valid
    // after the call.
    static const char *const names[] = {"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"};
    return names;
}

const char *const *SimpleBearing2d::localForceLabels() const {
    static const char *const names[] = {"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"};
    return names;
}

const char *const *SimpleBearing2d::localDispLabels() const {
    static const char *const names[] = {"ux_1", "uy_1", "rz_1", "ux_2", "uy_2", "rz_2"};
    return names;
}
