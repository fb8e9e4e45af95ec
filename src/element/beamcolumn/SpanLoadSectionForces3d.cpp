/*
 * Walks the loads and, for each uniform or point load, works out five section forces at x from the
 * statics of the span, then adds those that the section's code asks for. Results go on top of what
 * s already holds, so the caller sets its starting values. Other load types are skipped.
 */
#include "element/beamcolumn/SpanLoadSectionForces3d.h"

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/ElementalLoad.h"
#include "material/section/SectionForceDeformation.h"

void addSpanLoadSectionForces3d(ElementalLoad *const *elementLoads, const double *loadFactors, int loadCount,
                                double x, double L, const ID &code, double *s) {
    const int order = code.Size();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const double lf = loadFactors[k];
        double N = 0.0, Mz = 0.0, Vy = 0.0, My = 0.0, Vz = 0.0;
        if (type == 5) {
            const double wy = data(0) * lf, wz = data(1) * lf, wx = data(2) * lf;
            N = wx * (L - x);
            // With wy = 2, L = 4 and x = 1, Mz = -3 and Vy = -2; the moment vanishes at both ends.
            Mz = 0.5 * wy * x * (x - L);
            Vy = wy * (x - 0.5 * L);
            My = 0.5 * wz * x * (L - x);
            Vz = wz * (x - 0.5 * L);
        } else if (type == 6) {
            const double Py = data(0) * lf, Pz = data(1) * lf, P = data(2) * lf, r = data(3);
            if (r < 0.0 || r > 1.0)
                continue;
            const double a = r * L;
            const double Vy2 = Py * r, Vy1 = Py - Vy2, Vz2 = Pz * r, Vz1 = Pz - Vz2;
            if (x <= a) {
                N = P;
                Mz = -x * Vy1;
                Vy = -Vy1;
                My = x * Vz1;
                Vz = -Vz1;
            } else {
                Mz = -(L - x) * Vy2;
                Vy = Vy2;
                My = (L - x) * Vz2;
                Vz = Vz2;
            }
        } else {
            continue;
        }
        for (int j = 0; j < order; j++) {
            switch (code(j)) {
            case SECTION_RESPONSE_P:
                s[j] += N;
                break;
            case SECTION_RESPONSE_MZ:
                s[j] += Mz;
                break;
            case SECTION_RESPONSE_VY:
                s[j] += Vy;
                break;
            case SECTION_RESPONSE_MY:
                s[j] += My;
                break;
            case SECTION_RESPONSE_VZ:
                s[j] += Vz;
                break;
            // A response outside these five leaves its entry of s unchanged.
            default:
                break;
            }
        }
    }
}
