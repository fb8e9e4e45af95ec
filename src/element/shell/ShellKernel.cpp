/*
 * Supplies the geometry, strain operators, point sums and element services that flat shell
 * elements of up to nine nodes build on. An element forms its basis once, then at each integration
 * point fills B and d per node, turns displacements into section strains, and adds the section's
 * stresses and tangent to its residual and stiffness. For a warped element the displacements pass
 * through the rigid links before the strains are taken, and the finished force and stiffness sums
 * pass back through them afterwards. The results go into arrays the caller owns and sizes, and
 * many of the routines add to what is already there, so the caller clears its sums first. The
 * remaining functions handle recording, printing, transfer over a channel and drawing.
 */
#include "element/shell/ShellKernel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/ContinuumDrawing.h"
#include "element/ElementalUtilities.h"
#include "element/PointMaterialRecords.h"
#include "element/solid/SolidElementSupport.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
const char *const stressLabels[8] = {"p11", "p22", "p1212", "m11", "m22", "m12", "q1", "q2"};
const char *const strainLabels[8] = {"eps11", "eps22", "gamma12", "theta11", "theta22", "theta33", "gamma13",
                                     "gamma23"};
// Bounds the stack array in addInertiaLoad; the per-node table in addPointStiffness has its own
// literal 9. Both must grow together if an element with more nodes is added.
const int maxNodes = 9;
}  // namespace

namespace ShellKernel {

// Takes the softest membrane mode, so the drilling penalty never exceeds the membrane stiffness in
// any direction. For an isotropic section with Poisson ratio 0.3 the eigenvalues are 1.3, 0.7 and
// 0.35 times E t / (1 - 0.09), and the last one, the in-plane shear stiffness, is returned.
double drillingStiffness(SectionForceDeformation &section) {
    const Matrix &D0 = section.getInitialTangent();
    Matrix membrane(3, 3);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            membrane(r, c) = D0(r, c);
    Vector eig = symmetricEigenvalues3(membrane);
    return std::fmin(eig(0), std::fmin(eig(1), eig(2)));
}

// The corners must run around the element in order. A 2 by 1 rectangle (0,0), (2,0), (2,1), (0,1)
// gives s1 = (2,0) and s2 = (0,1), so e3 points along +z; the reverse order flips e3. On a false
// return the basis is incomplete and must not be used.
bool formBasis(const double P[4][3], double e1[3], double e2[3], double e3[3]) {
    double s1[3], s2[3];
    for (int i = 0; i < 3; i++) {
        s1[i] = 0.5 * (P[2][i] + P[1][i] - P[3][i] - P[0][i]);
        s2[i] = 0.5 * (P[3][i] + P[2][i] - P[1][i] - P[0][i]);
    }
    double l1 = std::sqrt(s1[0] * s1[0] + s1[1] * s1[1] + s1[2] * s1[2]);
    // Written as a negated comparison so that a NaN length from bad coordinates is rejected as
    // well as zero.
    if (!(l1 > 0.0))
        return false;
    for (int i = 0; i < 3; i++)
        e1[i] = s1[i] / l1;
    // Removes the part of s2 along e1. In a skewed element the two mid-lines are not
    // perpendicular, and the later products with e1 and e2 assume an orthonormal basis.
    double p = s2[0] * e1[0] + s2[1] * e1[1] + s2[2] * e1[2];
    for (int i = 0; i < 3; i++)
        s2[i] -= p * e1[i];
    double l2 = std::sqrt(s2[0] * s2[0] + s2[1] * s2[1] + s2[2] * s2[2]);
    // relative to s1: a corner order folded onto a line leaves only round-off
    if (!(l2 > 1e-12 * l1))
        return false;
    for (int i = 0; i < 3; i++)
        e2[i] = s2[i] / l2;
    // The cross product of two orthogonal unit vectors already has unit length, so e3 needs no
    // scaling.
    e3[0] = e1[1] * e2[2] - e1[2] * e2[1];
    e3[1] = e1[2] * e2[0] - e1[0] * e2[2];
    e3[2] = e1[0] * e2[1] - e1[1] * e2[0];
    return true;
}

// Each local component is a dot product with e1, e2 or e3, so B acts directly on global
// displacements and rotations. The clearing loop matters: the membrane rows of the rotation
// columns and the bending rows of the translation columns are not written afterwards, and
// addPointStiffness skips exactly those entries as zeros.
void nodeStrainMatrix(double Nx, double Ny, const double shear[2][3], const double e1[3], const double e2[3],
                      const double e3[3], double B[8][6]) {
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 6; c++)
            B[r][c] = 0.0;
    for (int c = 0; c < 3; c++) {
        // membrane on the translations
        B[0][c] = Nx * e1[c];
        B[1][c] = Ny * e2[c];
        B[2][c] = Ny * e1[c] + Nx * e2[c];
        // bending on the rotations: (0, -Nx), (Ny, 0), (Nx, -Ny) times (e1; e2)
        B[3][3 + c] = -Nx * e2[c];
        B[4][3 + c] = Ny * e1[c];
        B[5][3 + c] = Nx * e1[c] - Ny * e2[c];
        // shear: (w, theta1, theta2) = (e3 . u, e1 . r, e2 . r)
        for (int s = 0; s < 2; s++) {
            // The caller supplies the shear coefficients ready made, so an element can use its own
            // shear interpolation without changing this routine.
            B[6 + s][c] = shear[s][0] * e3[c];
            B[6 + s][3 + c] = shear[s][1] * e1[c] + shear[s][2] * e2[c];
        }
    }
}

// The row measures how far the nodal drilling rotation departs from the in-plane spin of the
// displacement field. In a rigid spin t about e3 the displacement terms sum to t and the -N e3
// terms to -t, so no drilling strain arises.
void drillingRow(double N, double Nx, double Ny, const double e1[3], const double e2[3], const double e3[3],
                 double d[6]) {
    for (int c = 0; c < 3; c++) {
        d[c] = 0.5 * Nx * e2[c] - 0.5 * Ny * e1[c];
        d[3 + c] = -N * e3[c];
    }
}

// Reads the nodes' own displacements, which suits a flat element. A warped one needs the overload
// below with the output of linkedDisplacements. Both overwrite strain and epsDrill instead of
// adding to them.
void pointStrain(int numNodes, Node *const *nodes, const double (*B)[8][6], const double (*d)[6], Vector &strain,
                 double &epsDrill) {
    strain.Zero();
    epsDrill = 0.0;
    for (int n = 0; n < numNodes; n++) {
        const Vector &u = nodes[n]->getTrialDisp();
        for (int c = 0; c < 6; c++) {
            const double uc = u(c);
            for (int r = 0; r < 8; r++)
                strain(r) += B[n][r][c] * uc;
            epsDrill += d[n][c] * uc;
        }
    }
}

void pointStrain(int numNodes, const double (*u)[6], const double (*B)[8][6], const double (*d)[6], Vector &strain,
                 double &epsDrill) {
    strain.Zero();
    epsDrill = 0.0;
    for (int n = 0; n < numNodes; n++)
        for (int c = 0; c < 6; c++) {
            const double uc = u[n][c];
            for (int r = 0; r < 8; r++)
                strain(r) += B[n][r][c] * uc;
            epsDrill += d[n][c] * uc;
        }
}

// The weights must sum to 1, or X0 is not a point of the mean plane. Four corners at heights h,
// -h, h, -h with weights 0.25 give X0 at height 0 and offsets of plus and minus h.
bool meanPlaneOffsets(int numNodes, const double (*X)[3], const double *w, const double e3[3], double *z) {
    double X0[3] = {0.0, 0.0, 0.0};
    for (int n = 0; n < numNodes; n++)
        for (int c = 0; c < 3; c++)
            X0[c] += w[n] * X[n][c];
    // round-off of a coordinate difference and of the unit normal: a few ulps of the coordinates
    double magnitude = 0.0;
    // The tolerance follows the absolute coordinates, not the element size, because the
    // subtraction loses digits in proportion to them. A small flat element at coordinates near
    // 1000 gets a tolerance of about 1e-9. Snapping to exactly 0.0 is what lets linkStiffness skip
    // the node.
    for (int n = 0; n < numNodes; n++)
        for (int c = 0; c < 3; c++)
            magnitude = std::fmax(magnitude, std::fabs(X[n][c]));
    const double roundOff = 1e-12 * magnitude;
    bool warped = false;
    for (int n = 0; n < numNodes; n++) {
        z[n] = (X[n][0] - X0[0]) * e3[0] + (X[n][1] - X0[1]) * e3[1] + (X[n][2] - X0[2]) * e3[2];
        if (std::fabs(z[n]) <= roundOff)
            z[n] = 0.0;
        else
            warped = true;
    }
    return warped;
}

// Moves each node's translation to its projection on the mean plane and leaves the rotation as it
// is. With e3 = (0,0,1), z = 0.1 and a rotation of 0.02 about the second axis, the first
// translation changes by 0.1 * (0 - 0.02) = -0.002.
void linkedDisplacements(int numNodes, Node *const *nodes, const double *z, const double e3[3], double (*u)[6]) {
    for (int n = 0; n < numNodes; n++) {
        const Vector &v = nodes[n]->getTrialDisp();
        const double r0 = v(3), r1 = v(4), r2 = v(5);
        u[n][0] = v(0) + z[n] * (e3[1] * r2 - e3[2] * r1);
        u[n][1] = v(1) + z[n] * (e3[2] * r0 - e3[0] * r2);
        u[n][2] = v(2) + z[n] * (e3[0] * r1 - e3[1] * r0);
        u[n][3] = r0;
        u[n][4] = r1;
        u[n][5] = r2;
    }
}

// The transpose of linkedDisplacements, so work is preserved. With e3 = (0,0,1), z = 0.1 and f0 =
// 50 the second moment gains -5, and -5 * 0.02 equals 50 * -0.002. It uses whatever forces the
// residual holds, so call it once, after the stress sums and before inertia is added, since the
// mass acts on the nodes' own translations.
void linkForce(int numNodes, const double *z, const double e3[3], Vector &residual) {
    for (int n = 0; n < numNodes; n++) {
        const double f0 = residual(6 * n), f1 = residual(6 * n + 1), f2 = residual(6 * n + 2);
        residual(6 * n + 3) += z[n] * (f1 * e3[2] - f2 * e3[1]);
        residual(6 * n + 4) += z[n] * (f2 * e3[0] - f0 * e3[2]);
        residual(6 * n + 5) += z[n] * (f0 * e3[1] - f1 * e3[0]);
    }
}

// T = I + sum_n z_n E_n, E_n holding [e3]x in the translation rows and rotation columns of node n:
// first K T (the rotation columns of each node take z_n times its translation columns through [e3]x),
// then T^T (K T) (the rotation rows likewise from the translation rows).
void linkStiffness(int numNodes, const double *z, const double e3[3], Matrix &K) {
    const int size = 6 * numNodes;
    // S(a, c) of e3 x r = S r
    const double S[3][3] = {{0.0, -e3[2], e3[1]}, {e3[2], 0.0, -e3[0]}, {-e3[1], e3[0], 0.0}};
    // Updating in place works because this pass reads only translation columns and writes only
    // rotation columns. Like linkForce it must run once per assembled matrix, since a second call
    // would apply the link again.
    for (int n = 0; n < numNodes; n++) {
        if (z[n] == 0.0)
            continue;
        for (int i = 0; i < size; i++) {
            const double k0 = K(i, 6 * n), k1 = K(i, 6 * n + 1), k2 = K(i, 6 * n + 2);
            for (int c = 0; c < 3; c++)
                K(i, 6 * n + 3 + c) += z[n] * (k0 * S[0][c] + k1 * S[1][c] + k2 * S[2][c]);
        }
    }
    // Works on the matrix left by the first pass, so the rotation-rotation blocks also receive the
    // term with both nodes' offsets, z_n z_m.
    for (int n = 0; n < numNodes; n++) {
        if (z[n] == 0.0)
            continue;
        for (int j = 0; j < size; j++) {
            const double k0 = K(6 * n, j), k1 = K(6 * n + 1, j), k2 = K(6 * n + 2, j);
            for (int c = 0; c < 3; c++)
                K(6 * n + 3 + c, j) += z[n] * (S[0][c] * k0 + S[1][c] * k1 + S[2][c] * k2);
        }
    }
}

namespace {
// Bf(r, c) = B(r, c) with rows 3-5 by columns 3-5 negated
inline double forceRow(const double B[8][6], int r, int c) {
    return (r >= 3 && r <= 5 && c >= 3) ? -B[r][c] : B[r][c];
}
}  // namespace

// Here sigma and tau must already carry dV, unlike addPointStiffness, which applies dV itself. The
// bending sign is flipped through forceRow, so residual and stiffness stay consistent with each
// other.
void addPointForce(int numNodes, const double (*B)[8][6], const double (*d)[6], const Vector &sigma, double tau,
                   Vector &residual) {
    for (int j = 0; j < numNodes; j++)
        for (int c = 0; c < 6; c++) {
            double v = d[j][c] * tau;
            for (int r = 0; r < 8; r++)
                v += forceRow(B[j], r, c) * sigma(r);
            residual(6 * j + c) += v;
        }
}

// B_n is block-sparse: its translation columns 0-2 are non-zero only in the membrane and shear rows
// (0, 1, 2, 6, 7), its rotation columns 3-5 only in the bending and shear rows (3, 4, 5, 6, 7).
namespace {
// The first index is the column divided by 3: 0 for translations, 1 for rotations. If
// nodeStrainMatrix ever fills another row, this table and the written-out sums below must change
// too, or the new terms are silently dropped.
const int activeRows[2][5] = {{0, 1, 2, 6, 7}, {3, 4, 5, 6, 7}};
}

void addPointStiffness(int numNodes, const double (*B)[8][6], const double (*d)[6], const Matrix &D, double dV,
                       double kDrill, Matrix &stiffness) {
    double Dd[8][8];
    // Both D and the drilling stiffness are multiplied by dV once here, ahead of the node loops,
    // so the block sums below carry no further area factor.
    for (int r = 0; r < 8; r++)
        for (int s = 0; s < 8; s++)
            Dd[r][s] = D(r, s) * dV;
    const double kd = kDrill * dV;
    // Bf^T with the bending block negated, per node: BfT[n][a][q] = Bf(activeRows[a / 3][q], a)
    double BfT[9][6][5];
    for (int n = 0; n < numNodes; n++)
        for (int a = 0; a < 6; a++)
            for (int q = 0; q < 5; q++) {
                // The sign test needs no column check as in forceRow, because rows 3 to 5 are
                // listed only for the rotation columns.
                const int r = activeRows[a / 3][q];
                BfT[n][a][q] = (r >= 3 && r <= 5) ? -B[n][r][a] : B[n][r][a];
            }
    // Forms D B_k once per column node and reuses it for every row node j. Each (j, k) block is
    // computed in full rather than mirrored, so a section tangent that is not symmetric is carried
    // through correctly.
    for (int k = 0; k < numNodes; k++) {
        // DB = D B_k (8 x 6) over the active rows of B_k
        double DB[8][6];
        for (int c = 0; c < 6; c++) {
            const int *rows = activeRows[c / 3];
            const double b0 = B[k][rows[0]][c], b1 = B[k][rows[1]][c], b2 = B[k][rows[2]][c], b3 = B[k][rows[3]][c],
                         b4 = B[k][rows[4]][c];
            for (int r = 0; r < 8; r++)
                DB[r][c] = Dd[r][rows[0]] * b0 + Dd[r][rows[1]] * b1 + Dd[r][rows[2]] * b2 + Dd[r][rows[3]] * b3 +
                           Dd[r][rows[4]] * b4;
        }
        // column by column of the (j, k) block: the stiffness is stored column-major
        for (int c = 0; c < 6; c++) {
            const double x0 = DB[0][c], x1 = DB[1][c], x2 = DB[2][c], x3 = DB[3][c], x4 = DB[4][c], x5 = DB[5][c],
                         x6 = DB[6][c], x7 = DB[7][c];
            const double dc = kd * d[k][c];
            for (int j = 0; j < numNodes; j++) {
                // Points at the first of six consecutive entries in one column of the block. This
                // depends on the column-major storage of Matrix; with row-major storage the writes
                // would land in the wrong entries.
                double *column = &stiffness(6 * j, 6 * k + c);
                for (int a = 0; a < 3; a++) {
                    const double *f = BfT[j][a];
                    // The five factors pair with x0, x1, x2, x6, x7 in the order of activeRows[0].
                    // The rotation loop below pairs them with x3 to x7 in the order of
                    // activeRows[1].
                    column[a] += dc * d[j][a] + f[0] * x0 + f[1] * x1 + f[2] * x2 + f[3] * x6 + f[4] * x7;
                }
                for (int a = 3; a < 6; a++) {
                    const double *f = BfT[j][a];
                    column[a] += dc * d[j][a] + f[0] * x3 + f[1] * x4 + f[2] * x5 + f[3] * x6 + f[4] * x7;
                }
            }
        }
    }
}

// Interpolates the nodal accelerations to the point and spreads rho a back with the same shape
// values; the rotations get no inertia. Pass a null mass to add only the force. For N = 0.25 at
// four nodes, rho = 2 and dV = 4, each node pair adds 0.5 per direction, and the 16 pairs sum to 8
// = rho dV.
void addPointInertia(int numNodes, Node *const *nodes, const double *N, double rho, double dV, Vector &residual,
                     Matrix *mass) {
    double a[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < numNodes; k++) {
        const Vector &acc = nodes[k]->getTrialAccel();
        for (int c = 0; c < 3; c++)
            a[c] += N[k] * acc(c);
    }
    for (int j = 0; j < numNodes; j++) {
        const double t = N[j] * dV;
        for (int c = 0; c < 3; c++)
            residual(6 * j + c) += t * rho * a[c];
        if (mass != nullptr && rho != 0.0)
            for (int k = 0; k < numNodes; k++)
                for (int c = 0; c < 3; c++)
                    (*mass)(6 * j + c, 6 * k + c) += t * N[k] * rho;
    }
}

bool anyMass(int numPoints, SectionForceDeformation *const *sections) {
    bool any = false;
    for (int i = 0; i < numPoints; i++)
        if (sections[i]->getRho() != 0.0)
            any = true;
    return any;
}

// M must be the element's full 6 numNodes square mass matrix. The load accumulates over calls, so
// several ground motions add up until the caller clears it. The vector created here is handed back
// through the reference and belongs to the caller.
int addInertiaLoad(int numNodes, Node *const *nodes, const Vector &accel, const Matrix &M, Vector *&appliedLoad) {
    const int size = 6 * numNodes;
    double r[6 * maxNodes];
    // Gathers all nodal influences into one vector first, because each row of M couples a node
    // with the other nodes of the element.
    for (int n = 0; n < numNodes; n++) {
        const Vector &v = nodes[n]->getRV(accel);
        for (int c = 0; c < 6; c++)
            r[6 * n + c] = v(c);
    }
    if (appliedLoad == nullptr)
        appliedLoad = new Vector(size);
    for (int a = 0; a < size; a++) {
        double v = 0.0;
        for (int b = 0; b < size; b++)
            v += M(a, b) * r[b];
        (*appliedLoad)(a) -= v;
    }
    return 0;
}

// Opens the element's output block first and closes it on the single exit path, so the output
// stays balanced even when the request is not recognised and null is returned.
Response *setResponse(Element *element, const char *className, const ID &nodeTags, int numPoints,
                      const double (*gaussPoint)[2], SectionForceDeformation *const *sections, const Vector &residual,
                      const char **argv, int argc, TVL_Stream &output) {
    openElementOutput(output, className, element->getTag(), nodeTags);
    Response *response = nullptr;
    const char *w = argc > 0 ? argv[0] : "";
    if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
        strcmp(w, "globalForces") == 0) {
        char label[16];
        for (int i = 1; i <= 6 * nodeTags.Size(); i++) {
            std::snprintf(label, sizeof(label), "P%d", i);
            output.tag("ResponseType", label);
        }
        response = new ElementResponse(element, 1, residual);
    } else if (strcmp(w, "material") == 0 || strcmp(w, "Material") == 0) {
        if (argc < 2) {
            errorStream << className << "::setResponse() - need to specify more data\n";
        } else {
            const int n = std::atoi(argv[1]);
            // Points are numbered from 1 in requests and from 0 in the array. Text that is not a
            // number makes atoi give 0, which this range test turns into a null response.
            if (n >= 1 && n <= numPoints) {
                output.tag("GaussPoint");
                output.attr("number", n);
                output.attr("eta", gaussPoint[n - 1][0]);
                output.attr("neta", gaussPoint[n - 1][1]);
                // The first two words are used up here; the rest go to the section, which
                // interprets them and writes its own tags inside the GaussPoint block.
                response = sections[n - 1]->setResponse(argv + 2, argc - 2, output);
                output.endTag();
            }
        }
    } else if (strcmp(w, "stresses") == 0 || strcmp(w, "strains") == 0) {
        const bool stresses = strcmp(w, "stresses") == 0;
        for (int i = 0; i < numPoints; i++) {
            output.tag("GaussPoint");
            output.attr("number", i + 1);
            output.attr("eta", gaussPoint[i][0]);
            output.attr("neta", gaussPoint[i][1]);
            output.tag("SectionForceDeformation");
            output.attr("classType", sections[i]->getClassTag());
            output.attr("tag", sections[i]->getTag());
            for (int k = 0; k < 8; k++)
                output.tag("ResponseType", stresses ? stressLabels[k] : strainLabels[k]);
            output.endTag();
            output.endTag();
        }
        // The vector sets the size of the recorded result, 8 values per point. Its order matches
        // getSectionResponse: m11 of the second point is entry 8 * 1 + 3 = 11.
        response = new ElementResponse(element, stresses ? 2 : 3, Vector(8 * numPoints));
    }
    output.endTag();
    return response;
}

// The caller must size values to at least 8 numPoints. Response 1, the global forces, is left to
// the element and gives -1 here.
int getSectionResponse(int responseID, int numPoints, SectionForceDeformation *const *sections, Vector &values,
                       Information &eleInfo) {
    if (responseID != 2 && responseID != 3)
        return -1;
    for (int i = 0; i < numPoints; i++) {
        const Vector &v = responseID == 2 ? sections[i]->getStressResultant() : sections[i]->getSectionDeformation();
        for (int k = 0; k < 8; k++)
            values(8 * i + k) = v(k);
    }
    return eleInfo.setVector(values);
}

void print(TVL_Stream &s, int flag, const char *printName, const char *title, int tag, const ID &nodeTags,
           int numPoints, SectionForceDeformation *const *sections) {
    const int numNodes = nodeTags.Size();
    if (flag == -1) {
        s << printName << "\t" << tag << "\t" << tag << "\t" << 1;
        for (int n = 0; n < numNodes; n++)
            s << "\t" << nodeTags(n);
        s << "\t0.00" << "\n";
        s << "PROP_3D\t" << tag << "\t" << tag << "\t" << 1 << "\t" << -1 << "\tSHELL\t1.0" << "\n";
        return;
    }
    // The flag also carries a number for the output line: -2 prints 1 and -3 prints 2, through -1
    // - flag. Points are numbered from 0 in these lines, unlike the recorder output.
    if (flag < -1) {
        for (int i = 0; i < numPoints; i++) {
            const Vector &v = sections[i]->getStressResultant();
            s << "STRESS\t" << tag << "\t" << (-1 - flag) << "\t" << i << "\tTOP";
            for (int k = 0; k < 6; k++)
                s << "\t" << v(k);
            s << "\n";
        }
        return;
    }
    s << "\n";
    s << title << " \n";
    s << "Element Number: " << tag << "\n";
    for (int n = 0; n < numNodes; n++)
        s << "Node " << n + 1 << " : " << nodeTags(n) << "\n";
    s << "Material Information : \n ";
    // Only the first section is printed for the whole element, so this branch needs at least one
    // section to exist.
    sections[0]->Print(s, flag);
    s << "\n";
}

// The layout assumes as many sections as nodes. For four nodes idData has 13 entries: class tags
// at 0 to 3, database tags at 4 to 7, the element tag at 8 and node tags at 9 to 12. The caller
// provides idData and data at full size.
int sendRecord(Element &element, const char *className, int numNodes, const ID &nodeTags, double drillStiffness,
               SectionForceDeformation *const *sections, bool hasSections, ID &idData, Vector &data, int commitTag,
               Channel &theChannel) {
    const int tag = element.getTag();
    if (!hasSections) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send its Material\n";
        return -1;
    }
    fillPointMaterialTags(theChannel, sections, numNodes, idData, 0, numNodes);
    idData(2 * numNodes) = tag;
    for (int a = 0; a < numNodes; a++)
        idData(2 * numNodes + 1 + a) = nodeTags(a);
    // The ID goes before the vector, and recvRecord reads them in the same order under the same
    // database tag. A failed ID send returns at once, so the vector is not sent.
    int res = theChannel.sendID(element.getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send ID\n";
        return res;
    }
    data(0) = drillStiffness;
    data(1) = element.getAlphaM();
    data(2) = element.getBetaK();
    data(3) = element.getBetaK0();
    data(4) = element.getBetaKc();
    res += theChannel.sendVector(element.getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send ID\n";
    return res;
}

// The element needs its database tag before this call, since both receives use it, and nodeTags
// must already have numNodes entries. If the second receive fails, the element and node tags have
// already been changed, so a negative result means the element is only partly restored.
int recvRecord(Element &element, const char *className, int numNodes, ID &nodeTags, ID &idData, Vector &data,
               int commitTag, Channel &theChannel) {
    int res = theChannel.recvID(element.getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << element.getTag() << " failed to receive ID\n";
        return res;
    }
    element.setTag(idData(2 * numNodes));
    for (int a = 0; a < numNodes; a++)
        nodeTags(a) = idData(2 * numNodes + 1 + a);
    res += theChannel.recvVector(element.getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "WARNING " << className << "::recvSelf() - " << element.getTag() << " failed to receive ID\n";
    return res;
}

int drawCorners(Renderer &theRenderer, Node *const *nodes, SectionForceDeformation *const *sections,
                int lastColouredMode, int displayMode, float fact) {
    // These buffers are shared by every call and refilled each time, which avoids allocation while
    // drawing but means that two calls must not overlap.
    static Matrix corners(4, 3);
    static Vector values(4);
    const bool coloured = displayMode >= 1 && displayMode <= lastColouredMode;
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(nodes[0], displayMode);
    // All four corners are checked before the first is placed, so a node that cannot be drawn ends
    // the call with -1 and no partial polygon.
    if (!ContinuumDrawing::canPlace(nodes, 4, shape, displayMode))
        return -1;
    for (int k = 0; k < 4; k++) {
        ContinuumDrawing::place(nodes[k], shape, displayMode, fact, 3, corners, k);
        // Display modes count from 1 and resultants from 0, so mode 3 colours by resultant 2.
        // Modes outside the coloured range still draw the shape, with the value 0 at each corner.
        values(k) = coloured ? ContinuumDrawing::resultant(sections[k], displayMode - 1) : 0.0;
    }
    return theRenderer.drawPolygon(corners, values);
}

}  // namespace ShellKernel
