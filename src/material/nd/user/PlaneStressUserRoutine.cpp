/*
 * Advances plane-stress concrete by one strain increment and returns the new stress, tangent and
 * state array. The incoming stress and strains are rotated to the crack axes, each normal
 * direction runs its own uniaxial law on history kept in the state array, and shear is updated
 * incrementally. The results are then rotated back to global axes. History is overwritten in place
 * on each call, so repeating a step needs the array as it stood at the step's start.
 */
#include "material/nd/user/PlaneStressUserRoutine.h"

#include <cmath>

namespace {
struct ConcreteLaw {
    double fc, ft, fcu, eps0, epscu, etu, E0, ecr;

    // compression envelope (fc, eps0, fcu, epscu negative)
    double compression(double e, double &Et) const {
        const double r = e / eps0;
        double s;
        if (r >= 0.0 && r < 1.0) {
            s = fc * (2.0 * r - r * r);
            Et = fc * (2.0 - 2.0 * r) / eps0;
        } else {
            // Past the peak the line runs on beyond epscu until it meets zero: with fc -30, fcu
            // -20, eps0 -0.002 and epscu -0.006 the slope is -2500, and stress vanishes at strain
            // -0.014.
            const double slope = (fcu - fc) / (epscu - eps0);
            s = fc + (e - eps0) * slope;
            Et = slope;
        }
        if (s > 0.0) {
            s = 0.0;
            Et = 0.0;
        }
        return s;
    }
    // tension envelope; sets the cracked flag past the cracking strain
    double tension(double e, double &Et, double &cracked) const {
        double s;
        if (e / ecr < 1.0) {
            s = E0 * e;
            Et = E0;
        } else {
            const double slope = -ft / (etu - ecr);
            s = ft + (e - ecr) * slope;
            Et = slope;
            cracked = 1.0;
        }
        if (s < 0.0) {
            s = 0.0;
            Et = 0.0;
        }
        return s;
    }
    // new local stress at e = eN + de with the direction's history (emin <= 0 <= emax, cracked flag)
    double stress(double eN, double de, double &emin, double &emax, double &cracked, double &Et) const {
        const double e = eN + de;
        double s;
        Et = E0;
        if (e >= 0.0 && e > emax) {
            s = tension(e, Et, cracked);
        } else if (e >= 0.0) {
            // A cracked direction moves along the secant to the envelope point at emax. With E0
            // 30000, ft 3, ecr 0.0001, etu 0.0011 and emax 0.0006, top is 1.5, so e = 0.0003 gives
            // stress 0.75 and Et 2500.
            if (emax / ecr >= 1.0) {
                cracked = 1.0;
                double unused;
                const double top = std::fmax(tension(emax, unused, cracked), 0.0);
                s = e * top / emax;
                Et = top / emax;
            } else {
                s = E0 * e;
                Et = E0;
            }
            if (s < 0.0) {
                s = 0.0;
                Et = 0.0;
            }
        } else if (e < emin) {
            s = compression(e, Et);
            emin = e;
        } else {
            // Here emin <= e < 0, so the division by emin cannot hit zero.
            double unused;
            const double bottom = compression(emin, unused);
            s = e * bottom / emin;
            Et = bottom / emin;
            if (s > 0.0) {
                s = 0.0;
                Et = 0.0;
            }
        }
        // The extremes widen only after the branch is chosen, because the tests above compare e
        // with the earlier history.
        emin = std::fmin(emin, e);
        emax = std::fmax(emax, e);
        return s;
    }
};
}  // namespace

double majorPrincipalAngle(const double sigma[3]) {
    const double h = sigma[0] - sigma[1];
    if (h == 0.0 && sigma[2] == 0.0)
        return 0.0;
    return 0.5 * std::atan2(2.0 * sigma[2], h);
}

void planeStressUserRoutine(int &nstatevs, int &nprops, double *props, double *stress, double *committedStrain,
                            double *strain, double *strainIncrement, double *statev, double *tangent) {
    ConcreteLaw law;
    // The laws rely on these signs: compression values negative, tension values positive.
    law.fc = -std::fabs(props[0]);
    law.ft = std::fabs(props[1]);
    law.fcu = -std::fabs(props[2]);
    law.eps0 = -std::fabs(props[3]);
    law.epscu = -std::fabs(props[4]);
    law.etu = std::fabs(props[5]);
    // A zero or negative beta becomes 1, which means no shear reduction.
    const double beta = props[6] > 0.0 ? props[6] : 1.0;
    law.E0 = 2.0 * std::fabs(law.fc) / std::fabs(law.eps0);
    law.ecr = law.ft / law.E0;
    const double E0 = law.E0;

    double theta;
    // The axes may turn only while neither direction has cracked; afterwards the stored angle is
    // reused.
    if (statev[16] < 1.0) {
        // mid-step stress with the uncracked stiffness E0 diag(1, 1, 1/2)
        const double mid[3] = {stress[0] + E0 * 0.5 * strainIncrement[0], stress[1] + E0 * 0.5 * strainIncrement[1],
                               stress[2] + 0.5 * E0 * 0.5 * strainIncrement[2]};
        theta = majorPrincipalAngle(mid);
        statev[15] = theta;
    } else {
        theta = statev[15];
    }
    const double c = std::cos(theta), s = std::sin(theta);
    // Strain and stress need different matrices because the shear strain is the full angle. Teps
    // transposed is the inverse of Tsig, which is why it rotates the stress back below.
    const double Teps[3][3] = {{c * c, s * s, s * c}, {s * s, c * c, -s * c}, {-2.0 * s * c, 2.0 * s * c, c * c - s * s}};
    const double Tsig[3][3] = {{c * c, s * s, 2.0 * s * c}, {s * s, c * c, -2.0 * s * c}, {-s * c, s * c, c * c - s * s}};
    double slN[3], elN[3], del[3];
    for (int i = 0; i < 3; i++) {
        slN[i] = Tsig[i][0] * stress[0] + Tsig[i][1] * stress[1] + Tsig[i][2] * stress[2];
        elN[i] = Teps[i][0] * committedStrain[0] + Teps[i][1] * committedStrain[1] + Teps[i][2] * committedStrain[2];
        del[i] = Teps[i][0] * strainIncrement[0] + Teps[i][1] * strainIncrement[1] + Teps[i][2] * strainIncrement[2];
    }
    double sl[3], Dl[3];
    for (int d = 0; d < 2; d++) {
        double *h = statev + 17 + 11 * d;  // 17..27 for direction 1, 28..38 for direction 2
        double Et;
        sl[d] = law.stress(elN[d], del[d], h[2], h[3], h[10], Et);
        // The stiffness is the absolute secant over the increment, so softening still gives a
        // positive value: stress falling from 3 to 1.5 over 0.0005 yields 3000.
        double k = del[d] != 0.0 ? std::fabs((sl[d] - slN[d]) / del[d]) : std::fabs(Et);
        // About a tenth of E0 replaces a zero stiffness, keeping this diagonal term nonzero.
        if (k == 0.0)
            k = 0.10000000149011612 * E0;
        Dl[d] = k;
        h[0] = sl[d];
        h[1] = elN[d] + del[d];
        h[8] = del[d];
        h[9] = Et;
    }
    // Summed after both directions are done, so a crack formed in this call already reduces the
    // shear stiffness below.
    statev[16] = statev[27] + statev[38];
    Dl[2] = 0.5 * E0 * (statev[16] > 0.0 ? beta : 1.0);
    sl[2] = Dl[2] * del[2] + slN[2];

    // global tangent T^T D' T and stress T^T sl
    double newStress[3];
    for (int i = 0; i < 3; i++) {
        newStress[i] = Teps[0][i] * sl[0] + Teps[1][i] * sl[1] + Teps[2][i] * sl[2];
        for (int j = 0; j < 3; j++)
            tangent[i + 3 * j] = Teps[0][i] * Dl[0] * Teps[0][j] + Teps[1][i] * Dl[1] * Teps[1][j] +
                                 Teps[2][i] * Dl[2] * Teps[2][j];
    }
    for (int i = 0; i < 3; i++) {
        // The incoming stress must be saved before the last line of this loop overwrites it.
        statev[i] = stress[i];
        statev[3 + i] = committedStrain[i];
        statev[6 + i] = strainIncrement[i];
        statev[9 + i] = newStress[i];
        statev[12 + i] = strain[i];
        stress[i] = newStress[i];
    }
}
