#ifndef SoilDriver_h
#define SoilDriver_h

// Strain-path driver of the soil-material tests: walks a material through a path of strain
// states in equal steps, committing each step, and reads back stress and tangent through the
// NDMaterial interface only.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

namespace soiltest {

inline Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// Strain state in the material's layout: order 6 (e11 e22 e33 g12 g23 g31) or 3 (e11 e22 g12).
struct StrainState {
    double e11 = 0, e22 = 0, e33 = 0, g12 = 0;
    Vector in(const NDMaterial &m) const {
        if (m.getOrder() == 3)
            return vec({e11, e22, g12});
        return vec({e11, e22, e33, g12, 0.0, 0.0});
    }
};

inline StrainState shear(double gamma, double volumetricPerNormal = 0.0) {
    StrainState s;
    s.e11 = s.e22 = s.e33 = volumetricPerNormal;
    s.g12 = gamma;
    return s;
}

// Triaxial at constant volume from an isotropic state: (e0 + ea, e0 - ea/2, e0 - ea/2).
inline StrainState triaxial(double ea, double isotropic = 0.0) {
    StrainState s;
    s.e11 = isotropic + ea;
    s.e22 = s.e33 = isotropic - 0.5 * ea;
    return s;
}

struct Reading {
    int result = 0;
    Vector stress;
    Matrix tangent;
};

// Moves the material from `from` to `to` in `steps` equal steps, committing each; `onStep` sees
// every step's stress and tangent (step number from 1). Returns the last reading.
inline Reading walk(NDMaterial &m, const StrainState &from, const StrainState &to, int steps,
                    const std::function<void(int, const Vector &, const Matrix &)> &onStep = nullptr) {
    Reading r;
    for (int k = 1; k <= steps; k++) {
        double f = static_cast<double>(k) / steps;
        StrainState s;
        s.e11 = from.e11 + f * (to.e11 - from.e11);
        s.e22 = from.e22 + f * (to.e22 - from.e22);
        s.e33 = from.e33 + f * (to.e33 - from.e33);
        s.g12 = from.g12 + f * (to.g12 - from.g12);
        r.result = m.setTrialStrain(s.in(m));
        if (r.result != 0)
            return r;
        r.stress = m.getStress();
        r.tangent = m.getTangent();
        if (onStep)
            onStep(k, r.stress, r.tangent);
        m.commitState();
    }
    return r;
}

// Mixed-control triaxial step of a three-dimensional material: e11 imposed, the lateral stresses
// sigma22 = sigma33 = `lateral` held by Newton on e22, e33 with the material's tangent. Returns the
// Newton iterations, or -1 when the material fails or the lateral stresses do not settle.
inline int triaxialStep(NDMaterial &m, double e11, double lateral, double &e22, double &e33) {
    Vector e(6);
    for (int it = 0; it < 50; it++) {
        e(0) = e11, e(1) = e22, e(2) = e33;
        if (m.setTrialStrain(e) != 0)
            return -1;
        const Vector &s = m.getStress();
        double r1 = s(1) - lateral, r2 = s(2) - lateral;
        if (std::fabs(r1) + std::fabs(r2) < 1.0e-10 * (1.0 + std::fabs(lateral)))
            return it;
        const Matrix &D = m.getTangent();
        double a = D(1, 1), b = D(1, 2), c = D(2, 1), d = D(2, 2), det = a * d - b * c;
        e22 -= (d * r1 - b * r2) / det;
        e33 -= (-c * r1 + a * r2) / det;
    }
    return -1;
}

// Central-difference tangent of the stress at `strain` against the material's tangent there:
// the largest entry difference over the largest tangent entry. Leaves the trial at `strain`.
inline double tangentError(NDMaterial &m, const Vector &strain, double h) {
    m.setTrialStrain(strain);
    Matrix D = m.getTangent();
    const int n = strain.Size();
    double worst = 0.0, scale = 0.0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            scale = std::fmax(scale, std::fabs(D(i, j)));
    for (int j = 0; j < n; j++) {
        Vector plus = strain, minus = strain;
        plus(j) += h;
        minus(j) -= h;
        m.setTrialStrain(plus);
        Vector sp = m.getStress();
        m.setTrialStrain(minus);
        Vector sm = m.getStress();
        for (int i = 0; i < n; i++)
            worst = std::fmax(worst, std::fabs((sp(i) - sm(i)) / (2.0 * h) - D(i, j)));
    }
    m.setTrialStrain(strain);
    return worst / scale;
}

// Shear stress tau_12 in either layout.
inline double tau12(const NDMaterial &m, const Vector &stress) { return m.getOrder() == 3 ? stress(2) : stress(3); }
inline double mean(const NDMaterial &m, const Vector &stress) {
    return m.getOrder() == 3 ? std::nan("") : (stress(0) + stress(1) + stress(2)) / 3.0;
}

}  // namespace soiltest

#endif
