/*
 * Turns one member load into fixed-end terms, with the plane and spatial versions built on the
 * same closed forms. The load type selects the formulas, the data are scaled by loadFactor, and
 * the results are accumulated in q0 and p0, so loads add up over repeated calls and the caller
 * sets the starting values. The return value tells whether the type was recognised, so a point
 * load outside the span still gives true.
 */
#include "element/beamcolumn/PrismaticFixedEndForces.h"

#include "core/Vector.h"

bool addPrismaticFixedEndForces2d(int type, const Vector &data, double loadFactor, double L, double *q0,
                                  double *p0) {
    if (type == 3) {
        const double wt = data(0) * loadFactor;
        const double wa = data(1) * loadFactor;
        const double V = 0.5 * wt * L;
        // This is w L^2 / 12 written through V: wt = 12 and L = 10 give V = 60 and M = 100.
        const double M = V * L / 6.0;
        const double P = wa * L;
        p0[0] -= P;
        p0[1] -= V;
        p0[2] -= V;
        q0[0] -= 0.5 * P;
        q0[1] -= M;
        q0[2] += M;
        return true;
    }
    if (type == 4) {
        const double P = data(0) * loadFactor;
        const double N = data(1) * loadFactor;
        const double r = data(2);
        if (r < 0.0 || r > 1.0)
            return true;
        const double a = r * L, b = L - a;
        p0[0] -= N;
        p0[1] -= P * (1.0 - r);
        p0[2] -= P * r;
        q0[0] -= N * r;
        // With P = 16, L = 4 and r = 0.25, a = 1 and b = 3, so q0[1] changes by -9 and q0[2] by
        // +3: the nearer end takes the larger moment.
        q0[1] -= a * b * b * P / (L * L);
        q0[2] += a * a * b * P / (L * L);
        return true;
    }
    return false;
}

bool addPrismaticFixedEndForces3d(int type, const Vector &data, double loadFactor, double L, double *q0,
                                  double *p0) {
    if (type == 5) {
        const double wy = data(0) * loadFactor, wz = data(1) * loadFactor, wx = data(2) * loadFactor;
        const double Vy = 0.5 * wy * L, Vz = 0.5 * wz * L, P = wx * L;
        const double Mz = Vy * L / 6.0, My = Vz * L / 6.0;
        p0[0] -= P;
        p0[1] -= Vy;
        p0[2] -= Vy;
        p0[3] -= Vz;
        p0[4] -= Vz;
        q0[0] -= 0.5 * P;
        q0[1] -= Mz;
        q0[2] += Mz;
        // Moments about y take the opposite signs to those about z for loads of the same sign.
        q0[3] += My;
        q0[4] -= My;
        return true;
    }
    if (type == 6) {
        const double Py = data(0) * loadFactor, Pz = data(1) * loadFactor, N = data(2) * loadFactor;
        const double r = data(3);
        if (r < 0.0 || r > 1.0)
            return true;
        const double a = r * L, b = L - a, L2 = L * L;
        p0[0] -= N;
        p0[1] -= Py * (1.0 - r);
        p0[2] -= Py * r;
        p0[3] -= Pz * (1.0 - r);
        p0[4] -= Pz * r;
        q0[0] -= N * r;
        q0[1] -= a * b * b * Py / L2;
        q0[2] += a * a * b * Py / L2;
        q0[3] += a * b * b * Pz / L2;
        q0[4] -= a * a * b * Pz / L2;
        return true;
    }
    return false;
}
