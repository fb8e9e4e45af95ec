/*
 * Evaluates three small-strain material laws on six strain components: linear elastic, one-term
 * viscoelastic and J2 plastic. Each routine clears its outputs, works from the committed history
 * it is given, and writes stress, tangent and trial history, so repeating a call with the same
 * inputs gives the same result. The one state they share is quarnStepBlock, from which matl02
 * takes the time increment and matl03 the plasticity switch; it must be set before the call.
 */
#include "material/uniaxial/QuarnRoutines.h"

#include <cmath>

QuarnStepBlock quarnStepBlock = {1.0, 1};

namespace {

// Column order: entry (1, 0) sits at index 1 and entry (0, 1) at index 6.
inline double &T(double *tangent, int i, int j) { return tangent[i + 6 * j]; }

// The routines fill only part of the tangent, leaving for instance the normal-shear coupling of
// the elastic laws untouched, so those entries must be zeroed first.
void zero(double *stress, double *tangent) {
    for (int i = 0; i < 6; i++)
        stress[i] = 0.0;
    for (int i = 0; i < 36; i++)
        tangent[i] = 0.0;
}

// Isotropic tangent with bulk part Kt and shear modulus Gt.
void isotropicTangent(double Kt, double Gt, double *tangent) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            T(tangent, i, j) = Kt + (i == j ? 4.0 / 3.0 : -2.0 / 3.0) * Gt;
    // Strains carry engineering shears, so the shear diagonal is Gt and not 2 Gt.
    for (int i = 3; i < 6; i++)
        T(tangent, i, i) = Gt;
}

}  // namespace

void matl01(const double *eps, double trace, double, const double *, const double *p, const double *, double *,
            int, double *sig, double *tangent, int) {
    zero(sig, tangent);
    const double E = p[0], nu = p[1];
    const double twoG = E / (1.0 + nu);
    const double G = 0.5 * twoG;
    // The divisor requires nu below 0.5. For E = 200 and nu = 0.25, twoG is 160, G is 80 and
    // lambda is 0.25 * 160 / 0.5 = 80.
    const double lambda = nu * twoG / (1.0 - 2.0 * nu);
    for (int i = 0; i < 3; i++) {
        sig[i] = twoG * eps[i] + lambda * trace;
        sig[i + 3] = G * eps[i + 3];
    }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            T(tangent, i, j) = (i == j ? twoG : 0.0) + lambda;
    for (int i = 3; i < 6; i++)
        T(tangent, i, i) = G;
}

void matl02(const double *eps, double trace, double, const double *, const double *p, const double *hc, double *ht,
            int nh, double *sig, double *tangent, int) {
    zero(sig, tangent);
    const double K = p[0], G = p[1], muK = p[2], muG = p[3], lamK = p[4], lamG = p[5], theta = p[6];
    const double dt = quarnStepBlock.dt;
    for (int i = 0; i < nh; i++)
        ht[i] = hc[i];

    // volumetric part
    const double ev = trace;
    double pressure, Keff;
    // The internal strain qv follows from the strain increment and its committed value. With theta
    // = 1 and dt = lamK, t is 2 and qv is half of (increment + old qv); its slope 1/t enters Keff,
    // so muK = 0.4 gives 0.8 K.
    if (muK > 0.0) {
        double t = theta * dt / lamK + 1.0;
        double qv = (ev - hc[6] + (1.0 - (1.0 - theta) * dt / lamK) * hc[13]) / t;
        // Stored so that the next step can form its strain increment.
        ht[6] = ev;
        ht[13] = qv;
        pressure = K * ((1.0 - muK) * ev + muK * qv);
        Keff = K * (1.0 - muK + muK / t);
    } else {
        pressure = K * ev;
        Keff = K;
    }

    // deviatoric part: normal components e = eps - ev/3, shears as engineering strains
    double e[6];
    for (int i = 0; i < 3; i++) {
        e[i] = eps[i] - ev / 3.0;
        e[i + 3] = eps[i + 3];
    }
    double Geff;
    if (muG > 0.0) {
        double h = theta * dt / lamG + 1.0;
        for (int i = 0; i < 6; i++) {
            double q = (e[i] - hc[i] + (1.0 - (1.0 - theta) * dt / lamG) * hc[7 + i]) / h;
            ht[i] = e[i];
            ht[7 + i] = q;
            double scale = i < 3 ? 2.0 * G : G;
            sig[i] = scale * ((1.0 - muG) * e[i] + muG * q);
        }
        Geff = G * (1.0 - muG + muG / h);
    } else {
        for (int i = 0; i < 6; i++)
            sig[i] = (i < 3 ? 2.0 * G : G) * e[i];
        Geff = G;
    }
    for (int i = 0; i < 3; i++)
        sig[i] += pressure;
    isotropicTangent(Keff, Geff, tangent);
}

void matl03(const double *eps, double trace, double, const double *, const double *p, const double *hc, double *ht,
            int nh, double *sig, double *tangent, int) {
    zero(sig, tangent);
    const double K = p[0], G = p[1], sigY = p[2], Hiso = p[3];
    const double twoG = 2.0 * G;
    const double root23 = 0.8164965809277259;
    for (int i = 0; i < nh; i++)
        ht[i] = hc[i];

    // trial deviatoric stress in tensor components (shears: half the engineering strains)
    double s[6];
    for (int i = 0; i < 3; i++) {
        s[i] = twoG * (eps[i] - trace / 3.0 - hc[i]);
        s[i + 3] = twoG * 0.5 * (eps[i + 3] - hc[i + 3]);
    }
    // Shears count twice because the tensor holds each of them in two places.
    const double norm = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2] +
                                  2.0 * (s[3] * s[3] + s[4] * s[4] + s[5] * s[5]));
    const double alpha = hc[6];
    const double f = norm - root23 * (sigY + Hiso * alpha);

    // The test on norm protects the divisions by it below.
    if (quarnStepBlock.plasticity == 1 && f >= 0.0 && norm > 0.0) {
        // The return closes the gap f while hardening moves the surface out: twoG = 160, Hiso = 60
        // and f = 10 give 10 / 200 = 0.05.
        const double dGamma = f / (twoG + 2.0 / 3.0 * Hiso);
        double n[6];
        for (int i = 0; i < 6; i++)
            n[i] = s[i] / norm;
        for (int i = 0; i < 3; i++) {
            ht[i] = hc[i] + dGamma * n[i];
            // n holds tensor components while the history holds engineering shears, hence the
            // factor 2.
            ht[i + 3] = hc[i + 3] + 2.0 * dGamma * n[i + 3];
        }
        ht[6] = alpha + root23 * dGamma;
        for (int i = 0; i < 6; i++)
            sig[i] = s[i] - twoG * dGamma * n[i];
        for (int i = 0; i < 3; i++)
            sig[i] += K * trace;

        const double twoGtheta = twoG * (1.0 - twoG * dGamma / norm);
        const double twoGthetaBar = twoG * G * (1.0 / (G + Hiso / 3.0) - 2.0 * dGamma / norm);
        for (int i = 0; i < 6; i++) {
            for (int j = i; j < 6; j++) {
                // The plain product n[i] * n[j] is right for shears too, since the tangent acts on
                // engineering strains.
                double c = -twoGthetaBar * n[i] * n[j];
                if (i < 3 && j < 3)
                    c += K + (i == j ? 2.0 / 3.0 : -1.0 / 3.0) * twoGtheta;
                else if (i == j)
                    c += 0.5 * twoGtheta;
                T(tangent, i, j) = c;
            }
        }
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < i; j++)
                T(tangent, i, j) = T(tangent, j, i);
    } else {
        for (int i = 0; i < 6; i++)
            sig[i] = s[i];
        for (int i = 0; i < 3; i++)
            sig[i] += K * trace;
        isotropicTangent(K, G, tangent);
    }
}
