#include "analysis/BFGS.h"

#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

static const char *const copyFailureBFGS = "BFGS::setConvergenceTest() - could not get copy for local test";

BFGS::BFGS(int theTangentToUse, int n)
    : QuasiNewtonAlgo(5, "BFGS", copyFailureBFGS, theTangentToUse, n), rdotz(numberLoops + 3, 0.0),
      sdotr(numberLoops + 3, 0.0) {}

BFGS::BFGS(ConvergenceTest &theT, int theTangentToUse, int n)
    : QuasiNewtonAlgo(5, "BFGS", copyFailureBFGS, theT, theTangentToUse, n), rdotz(numberLoops + 3, 0.0),
      sdotr(numberLoops + 3, 0.0) {}

BFGS::~BFGS() { delete b; }

// BFGS update at level m (Matthies and Strang 1979): the inverse tangent applied to the unbalance
// is corrected by the stored pairs (s_i, z_i) with z_i = K0^-1 (r_i - r_{i-1}).
void BFGS::correct(Vector &dU, int nBFGS) {
    LinearSOE *theSOE = getLinearSOEptr();
    const double eps = 1.0e-16;
    // b keeps the unbalance the SOE holds on entry, before B is replaced by r_m - r_{m-1}.
    if (b == nullptr || b->Size() != dU.Size()) {
        delete b;
        b = new Vector(dU.Size());
    }
    *b = theSOE->getB();
    *temp = *residNew;
    *temp -= *residOld;
    theSOE->setB(*temp, 1.0);
    if (theSOE->solve() < 0)
        warnSolveFailed();
    if (z[nBFGS] == nullptr)
        z[nBFGS] = new Vector(theSOE->getNumEqn());
    *z[nBFGS] = theSOE->getX();
    const Vector &B = theSOE->getB();
    for (int i = 1; i <= nBFGS - 1; i++) {
        if (sdotr[i] < eps)
            break;
        double fact1 = 1.0 + rdotz[i] / sdotr[i];
        fact1 /= sdotr[i];
        double pdotb = s[i]->dot(B);
        z[nBFGS]->addVector(1.0, *s[i], fact1 * pdotb);
        double bdotz = z[i]->dot(B);
        z[nBFGS]->addVector(1.0, *s[i], -bdotz / sdotr[i]);
        z[nBFGS]->addVector(1.0, *z[i], -pdotb / sdotr[i]);
    }
    *temp = *residNew;
    *temp -= *residOld;
    sdotr[nBFGS] = s[nBFGS]->dot(*temp);
    rdotz[nBFGS] = z[nBFGS]->dot(*temp);
    for (int i = 1; i <= nBFGS; i++) {
        if (sdotr[i] < eps)
            break;
        double fact1 = 1.0 + rdotz[i] / sdotr[i];
        fact1 /= sdotr[i];
        double sdotb = s[i]->dot(*b);
        double zdotb = z[i]->dot(*b);
        dU.addVector(1.0, *s[i], fact1 * sdotb);
        dU.addVector(1.0, *s[i], -zdotb / sdotr[i]);
        dU.addVector(1.0, *z[i], -sdotb / sdotr[i]);
    }
}
