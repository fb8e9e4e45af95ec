/*
 * Measures a slave point against the side of a 2-D beam whose centreline is a cubic through both
 * ends with their turned tangents. start and refresh project the slave onto the centreline and
 * rebuild the surface tangent and the rows Bn and Bs; measure then gives gap and slip at trial
 * displacements with that projection held fixed. Within a projection the order matters: project
 * sets xi, the shape values and n, updateSurfaceTangent derives e, rho and g from them, and
 * computeB needs them all.
 */
#include "element/contact/BeamSurface2D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
double dot2(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1]; }
// the quarter turn S v = (-v_y, v_x)
void turn(const double *v, double *out) {
    // out must not be v itself, because out[0] is written before v[0] is read. Two turns give -v.
    out[0] = -v[1];
    out[1] = v[0];
}
const int maxProjectionSteps = 50;
}  // namespace

void BeamSurface2D::shapes(double at) {
    const double s = at, s2 = at * at, s3 = s2 * at;
    // These are the cubic Hermite weights, followed by their first and second derivatives by the
    // parameter. At 0 they are (1, 0, 0, 0), so the curve passes through the first end; at 0.5
    // they are (0.5, 0.125, 0.5, -0.125).
    N[0] = 1 - 3 * s2 + 2 * s3;
    N[1] = s - 2 * s2 + s3;
    N[2] = 3 * s2 - 2 * s3;
    N[3] = s3 - s2;
    dN[0] = 6 * s2 - 6 * s;
    dN[1] = 1 - 4 * s + 3 * s2;
    dN[2] = 6 * s - 6 * s2;
    dN[3] = 3 * s2 - 2 * s;
    ddN[0] = 12 * s - 6;
    ddN[1] = 6 * s - 4;
    ddN[2] = 6 - 12 * s;
    ddN[3] = 6 * s - 2;
}

void BeamSurface2D::centreline(const double t1v[2], const double t2v[2], double out[3][2]) const {
    // The rows of out are the point and its first and second derivatives at the parameter of the
    // last shapes call. L scales the end tangents because the parameter runs from 0 to 1 over the
    // beam.
    const double *w[3] = {N, dN, ddN};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 2; i++)
            out[k][i] = w[k][0] * x1[i] + w[k][1] * L * t1v[i] + w[k][2] * x2[i] + w[k][3] * L * t2v[i];
}

void BeamSurface2D::updateEndTangents(const Vector &u1, const Vector &u2) {
    double s[2];
    turn(t1, s);
    // Only the rotation since the stored d1 and d2 is applied, so repeating the call with the same
    // displacements changes nothing. The turn is first order: (1, 0) turned by 0.1 becomes (1,
    // 0.1). measure forms its trial tangents by the same rule, and the two must stay alike.
    const double dr1 = u1(2) - d1[2], dr2 = u2(2) - d2[2];
    t1[0] += dr1 * s[0];
    t1[1] += dr1 * s[1];
    turn(t2, s);
    t2[0] += dr2 * s[0];
    t2[1] += dr2 * s[1];
    for (int i = 0; i < 3; i++) {
        d1[i] = u1(i);
        d2[i] = u2(i);
    }
}

bool BeamSurface2D::project(double from, double tol, int tag, const char *type) {
    double c[3][2];
    xi = from;
    shapes(xi);
    centreline(t1, t2, c);
    double diff[2] = {xs[0] - c[0][0], xs[1] - c[0][1]};
    double r = dot2(diff, c[1]);
    int steps = 0;
    // Newton's method seeks the point where the line to the slave is perpendicular to the
    // centreline. For a straight beam from (0, 0) to (2, 0) and a slave at (0.5, 1), starting at 0
    // gives r = 1 and slope = -4, so xi becomes 0.25 and r vanishes. Dividing r by L makes tol a
    // length.
    while (std::fabs(r / L) > tol) {
        const double slope = dot2(diff, c[2]) - dot2(c[1], c[1]);
        if (slope == 0.0 || steps == maxProjectionSteps) {
            errorStream << "WARNING " << type << "::project() - element " << tag
                        << ": the projection stopped with residual " << r << "\n";
            // After the warning the last point reached is still used for the normal.
            break;
        }
        xi -= r / slope;
        shapes(xi);
        centreline(t1, t2, c);
        diff[0] = xs[0] - c[0][0];
        diff[1] = xs[1] - c[0][1];
        r = dot2(diff, c[1]);
        steps++;
    }
    const double len = std::hypot(diff[0], diff[1]);
    // A slave on the centreline defines no direction, so n keeps its previous value and the caller
    // is told by false.
    if (len == 0.0)
        return false;
    n[0] = diff[0] / len;
    n[1] = diff[1] / len;
    return true;
}

void BeamSurface2D::updateSurfaceTangent() {
    double c[3][2];
    centreline(t1, t2, c);
    const double len = std::hypot(c[1][0], c[1][1]);
    tangentLength = len;
    e[0] = c[1][0] / len;
    e[1] = c[1][1] / len;
    const double ea2 = dot2(e, c[2]);
    // This is the derivative of the unit tangent e along the parameter: the second derivative less
    // its part along e, over the tangent's length.
    const double r[2] = {(c[2][0] - ea2 * e[0]) / len, (c[2][1] - ea2 * e[1]) / len};
    double s[2];
    turn(e, s);
    // rho carries the side as its sign: +radius when the slave lies to the left of the tangent,
    // -radius when it lies to the right.
    rho = dot2(n, s) * radius;
    const double rs = dot2(r, s);
    // The derivative of the surface point, centreline plus rho s, where the curvature stretches or
    // shortens the centreline's own tangent. If it vanishes, g keeps its last value.
    const double gv[2] = {c[1][0] - rho * rs * e[0], c[1][1] - rho * rs * e[1]};
    const double glen = std::hypot(gv[0], gv[1]);
    if (glen > 0.0) {
        g[0] = gv[0] / glen;
        g[1] = gv[1] / glen;
    }
}

// The section rotation at xi per beam DOF (x1, y1, r1, x2, y2, r2): the turn s . da1 / |a1| of the
// centreline's tangent a1 = xc', with da1 = dN1 du1 + dN2 L S t1 dr1 + dN3 du2 + dN4 L S t2 dr2 (a
// rigid rotation of the beam turns it by exactly its angle).
void BeamSurface2D::sectionRotationRow(double row[6]) const {
    double s[2], s1[2], s2[2];
    turn(e, s);
    turn(t1, s1);
    turn(t2, s2);
    const double a = tangentLength;
    // For a straight beam at xi = 0.5, a rigid turn by a small angle moves the ends by half the
    // length times the angle, in opposite directions, and the terms add to 0.75 + 0.75 - 0.25 -
    // 0.25 = 1 times the angle.
    row[0] = dN[0] * s[0] / a;
    row[1] = dN[0] * s[1] / a;
    row[2] = dN[1] * L * dot2(s, s1) / a;
    row[3] = dN[2] * s[0] / a;
    row[4] = dN[2] * s[1] / a;
    row[5] = dN[3] * L * dot2(s, s2) / a;
}

// Bn = -d gap / du and Bs = d slip / du of measure: the centreline point moves with the shapes, and
// the surface point rho s turns with the section by phi, which moves it along the slip by
// -rho (g . S s) phi.
void BeamSurface2D::computeB() {
    double s1[2], s2[2], s[2], ss[2];
    turn(t1, s1);
    turn(t2, s2);
    turn(e, s);
    turn(s, ss);
    const double a = dot2(s1, n), b = dot2(s2, n), c = dot2(s1, g), d = dot2(s2, g);
    // The entries run over x, y and rotation of each beam end, then x and y of the slave. Moving
    // all three nodes equally cancels in both rows, as N[0] + N[2] = 1 and dN[0] + dN[2] = 0.
    const double Bnv[8] = {-N[0] * n[0], -N[0] * n[1], -N[1] * L * a, -N[2] * n[0], -N[2] * n[1], -N[3] * L * b,
                           n[0], n[1]};
    double phi[6];
    sectionRotationRow(phi);
    const double k = -rho * dot2(g, ss);
    const double Bsv[8] = {-N[0] * g[0] + k * phi[0], -N[0] * g[1] + k * phi[1], -N[1] * L * c + k * phi[2],
                           -N[2] * g[0] + k * phi[3], -N[2] * g[1] + k * phi[4], -N[3] * L * d + k * phi[5],
                           g[0], g[1]};
    for (int i = 0; i < 8; i++) {
        Bn[i] = Bnv[i];
        Bs[i] = Bsv[i];
    }
}

void BeamSurface2D::start(const Vector &c1, const Vector &c2, const Vector &cs, const Vector &u1, const Vector &u2,
                          double tol, int tag, const char *type) {
    for (int i = 0; i < 2; i++) {
        X1[i] = x1[i] = c1(i);
        X2[i] = x2[i] = c2(i);
        Xs[i] = xs[i] = cs(i);
    }
    const double dx[2] = {x2[0] - x1[0], x2[1] - x1[1]};
    L = std::hypot(dx[0], dx[1]);
    // Both tangents start along the chord, so the initial centreline is straight. The ends must
    // lie apart, since L is a divisor here and later.
    t1[0] = t2[0] = dx[0] / L;
    t1[1] = t2[1] = dx[1] / L;
    // Rotations already present at the start become the reference, and only later changes bend the
    // beam.
    for (int i = 0; i < 3; i++) {
        d1[i] = u1(i);
        d2[i] = u2(i);
    }
    // The first guess is the slave's fraction along the chord, which is already the solution for a
    // straight centreline.
    project(((xs[0] - x1[0]) * dx[0] + (xs[1] - x1[1]) * dx[1]) / (L * L), tol, tag, type);
    updateSurfaceTangent();
    computeB();
}

bool BeamSurface2D::refresh(const Vector &u1, const Vector &u2, double tol, int tag, const char *type) {
    updateEndTangents(u1, u2);
    // The positions are those stored by the last measure, and the search resumes from the previous
    // xi. The tangent and the rows are rebuilt even when no new normal was found.
    const bool found = project(xi, tol, tag, type);
    updateSurfaceTangent();
    computeB();
    return found;
}

double BeamSurface2D::measure(const Vector &u1, const Vector &u2, const Vector &us, double &slip) {
    for (int i = 0; i < 2; i++) {
        xs[i] = Xs[i] + us(i);
        x1[i] = X1[i] + u1(i);
        x2[i] = X2[i] + u2(i);
    }
    double s[2], t1t[2], t2t[2];
    turn(t1, s);
    // The trial tangents are local, so repeated measures within a step start from the same stored
    // tangents and do not accumulate rotation.
    t1t[0] = t1[0] + (u1(2) - d1[2]) * s[0];
    t1t[1] = t1[1] + (u1(2) - d1[2]) * s[1];
    turn(t2, s);
    t2t[0] = t2[0] + (u2(2) - d2[2]) * s[0];
    t2t[1] = t2[1] + (u2(2) - d2[2]) * s[1];
    double xc[2];
    for (int i = 0; i < 2; i++)
        xc[i] = N[0] * x1[i] + N[1] * L * t1t[i] + N[2] * x2[i] + N[3] * L * t2t[i];
    const double diff[2] = {xs[0] - xc[0], xs[1] - xc[1]};
    // the surface point rho s turned with the section by phi since the last projection
    double row[6];
    sectionRotationRow(row);
    const double du[6] = {u1(0) - d1[0], u1(1) - d1[1], u1(2) - d1[2], u2(0) - d2[0], u2(1) - d2[1], u2(2) - d2[2]};
    double phi = 0.0;
    for (int i = 0; i < 6; i++)
        phi += row[i] * du[i];
    double ss[2];
    turn(e, s);
    turn(s, ss);
    // Subtracting the turned surface point leaves the slave's offset from the material point it
    // was projected on, so the slip counts from the last projection.
    const double rel[2] = {diff[0] - rho * (s[0] + phi * ss[0]), diff[1] - rho * (s[1] + phi * ss[1])};
    slip = dot2(g, rel);
    // A distance of 0.3 along n with radius 0.25 leaves a gap of 0.05; a negative value is
    // penetration.
    return dot2(diff, n) - radius;
}

bool BeamSurface2D::sameAsLast(const Vector &u1, const Vector &u2, const Vector &us) const {
    for (int i = 0; i < 2; i++)
        if (X1[i] + u1(i) != x1[i] || X2[i] + u2(i) != x2[i] || Xs[i] + us(i) != xs[i])
            return false;
    return u1(2) == d1[2] && u2(2) == d2[2];
}
