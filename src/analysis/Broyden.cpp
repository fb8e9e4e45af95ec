#include "analysis/Broyden.h"

#include <cmath>

#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

static const char *const copyFailureBroyden = "Broyden::setTest() - could not get a copy";

Broyden::Broyden(int theTangentToUse, int n)
    : QuasiNewtonAlgo(4, "Broyden", copyFailureBroyden, theTangentToUse, n) {}

Broyden::Broyden(ConvergenceTest &theT, int theTangentToUse, int n)
    : QuasiNewtonAlgo(4, "Broyden", copyFailureBroyden, theT, theTangentToUse, n) {}

Broyden::~Broyden() = default;

// Broyden rank-one update at level m: z_m = -K0^-1 (r_m - r_{m-1}), corrected by the earlier
// pairs, then du corrected by every pair (s_i, z_i).
void Broyden::correct(Vector &dU, int nBroyden) {
    LinearSOE *theSOE = getLinearSOEptr();
    const double eps = 1.0e-16;
    *temp = *residNew;
    *temp -= *residOld;
    theSOE->setB(*temp, 1.0);
    if (theSOE->solve() < 0)
        warnSolveFailed();
    if (z[nBroyden] == nullptr)
        z[nBroyden] = new Vector(theSOE->getNumEqn());
    *z[nBroyden] = theSOE->getX();
    *z[nBroyden] *= -1.0;
    for (int i = 1; i <= nBroyden - 1; i++) {
        double p = -(s[i]->dot(*z[i]));
        if (std::fabs(p) < eps)
            break;
        double sdotz = s[i]->dot(*z[nBroyden]);
        *temp = *s[i];
        *temp += *z[i];
        z[nBroyden]->addVector(1.0, *temp, sdotz / p);
    }
    for (int i = 1; i <= nBroyden; i++) {
        double p = -(s[i]->dot(*z[i]));
        if (std::fabs(p) < eps)
            break;
        double sdotdu = s[i]->dot(dU);
        *temp = *s[i];
        *temp += *z[i];
        dU.addVector(1.0, *temp, sdotdu / p);
    }
}
