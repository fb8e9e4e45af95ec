#include "material/uniaxial/CastFuse.h"

#include <cmath>

#include "core/TVL_Stream.h"

CastFuse::CastFuse(int tag, double nLegs, double BO, double H, double FY, double e, double l, double B, double r0,
                   double cr1, double cr2, double A1, double A2, double A3, double A4)
    : UniaxialMaterial(tag, 51), NLegs(nLegs), bo(BO), h(H), Fy(FY), E(e), L(l), b(B), R0(r0), cR1(cr1), cR2(cr2),
      a1(A1), a2(A2), a3(A3), a4(A4) {
    revertToStart();
}

int CastFuse::setTrialStrain(double x, double strainRate) {
    const double epsY = Py / K0;
    const double Esh = b * K0;
    T = C;
    T.eps = x;
    const double dx = x - C.eps;

    if (T.branch == 0) {
        if (std::fabs(dx) < 10.0 * 2.220446049250313e-16) {
            T.e = K0;
            T.sig = 0.0;
            return 0;
        }
        T.epsMax = epsY;
        T.epsMin = -epsY;
        if (dx >= 0.0) {
            T.epsS0 = epsY;
            T.sigS0 = Py;
            T.epsRef = epsY;
            T.branch = 1;
        } else {
            T.epsS0 = -epsY;
            T.sigS0 = -Py;
            T.epsRef = -epsY;
            T.branch = 2;
        }
    } else if (T.branch == 2 && dx > 0.0) {
        T.epsR = C.eps;
        T.sigR = C.sig;
        T.branch = 1;
        if (C.eps < T.epsMin)
            T.epsMin = C.eps;
        const double shift = 1.0 + a3 * std::pow((T.epsMax - T.epsMin) / (2.0 * a4 * epsY), 0.8);
        T.epsRef = T.epsMax;
        T.epsS0 = (Py * shift - Esh * epsY * shift - T.sigR + K0 * T.epsR) / (K0 - Esh);
        T.sigS0 = Py * shift + Esh * (T.epsS0 - epsY * shift);
    } else if (T.branch == 1 && dx < 0.0) {
        T.epsR = C.eps;
        T.sigR = C.sig;
        T.branch = 2;
        if (C.eps > T.epsMax)
            T.epsMax = C.eps;
        const double shift = 1.0 + a1 * std::pow((T.epsMax - T.epsMin) / (2.0 * a2 * epsY), 0.8);
        T.epsRef = T.epsMin;
        T.epsS0 = (Esh * epsY * shift - Py * shift - T.sigR + K0 * T.epsR) / (K0 - Esh);
        T.sigS0 = Esh * (T.epsS0 + epsY * shift) - Py * shift;
    }

    const double xi = std::fabs((T.epsRef - T.epsS0) / epsY);
    const double R = R0 * (1.0 - cR1 * xi / (cR2 + xi));
    const double r = (x - T.epsR) / (T.epsS0 - T.epsR);
    const double t = 1.0 + std::pow(std::fabs(r), R);
    const double u = std::pow(t, 1.0 / R);
    double f = (b * r + (1.0 - b) * r / u) * (T.sigS0 - T.sigR);
    if (std::fabs(x) > std::fabs(epsY))
        f = f / std::cos(1.5 * x / L);
    T.sig = f + T.sigR;
    T.e = (b + (1.0 - b) / (u * t)) * (T.sigS0 - T.sigR) / (T.epsS0 - T.epsR);
    return 0;
}

int CastFuse::commitState() {
    C = T;
    return 0;
}

int CastFuse::revertToLastCommit() {
    T = C;
    return 0;
}

int CastFuse::revertToStart() {
    K0 = (h / L) * (h / L) * (h / L) * NLegs * bo * E / 6.0;
    Py = h * h * NLegs * bo * Fy / (4.0 * L);
    const double epsY = Py / K0;
    C.epsMax = epsY;
    C.epsMin = -epsY;
    C.epsRef = C.epsS0 = C.sigS0 = C.epsR = C.sigR = 0.0;
    C.branch = 0;
    C.eps = C.sig = 0.0;
    C.e = K0;
    T = C;
    return 0;
}

UniaxialMaterial *CastFuse::getCopy() {
    return new CastFuse(getTag(), NLegs, bo, h, Fy, E, L, b, R0, cR1, cR2, a1, a2, a3, a4);
}

void CastFuse::Print(TVL_Stream &s, int flag) {
    s << "Cast Fuse tag: " << getTag() << "\n";
    s << "  Finger Yield Strength: " << Fy << "\n";
    s << "  Finger height: " << h << "\n";
    s << "  Number of fingers: " << NLegs << "\n";
    s << "  Finger Length: " << L << "\n";
}
