#include "analysis/Broyden.h"

#include <cmath>

#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "analysis/ConvergenceTest.h"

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

// Record: an ID of 2 (the tangent option, the number of inner iterations) under database tag 0. A
// new count drops the stored increments and sizes the stores for it.
int Broyden::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = tangent;
    data(1) = numberLoops;
    if (theChannel.sendID(0, commitTag, data) < 0) {
        errorStream << "Broyden::sendSelf() - failed to send data\n";
        return -1;
    }
    return 0;
}

int Broyden::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    // the count sizes the stores: a negative or absurd one is refused
    if (theChannel.recvID(0, commitTag, data) < 0 || data(1) < 0 || data(1) > 100000) {
        errorStream << "Broyden::recvSelf() - failed to recv data\n";
        return -1;
    }
    tangent = data(0);
    if (data(1) != numberLoops) {
        for (Vector *v : s)
            delete v;
        for (Vector *v : z)
            delete v;
        numberLoops = data(1);
        s.assign(numberLoops + 3, nullptr);
        z.assign(numberLoops + 3, nullptr);
        if (theTest != nullptr) {
            delete localTest;
            localTest = theTest->getCopy(numberLoops);
        }
    }
    return 0;
}
