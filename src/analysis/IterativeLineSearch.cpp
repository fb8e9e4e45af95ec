/*
 * Holds the settings and the work vector of the line searches that iterate on eta, and performs
 * their trial steps. A search calls newStep to size the work vector, then trial for each eta, and
 * setCorrection once at the end. The model moves only in trial; setCorrection changes just the
 * stored solution.
 */
#include "analysis/IterativeLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"

// Only the pointer to the warning text is kept, so the text must outlive the search, as a string
// literal does.
IterativeLineSearch::IterativeLineSearch(int classTag, const char *theWarningHead, double tol, int mIter,
                                         double mnEta, double mxEta, int pFlag)
    : LineSearch(classTag), tolerance(tol), maxIter(mIter), minEta(mnEta), maxEta(mxEta), printFlag(pFlag),
      warningHead(theWarningHead) {}

IterativeLineSearch::~IterativeLineSearch() { delete x; }

int IterativeLineSearch::newStep(LinearSOE &theSOE) {
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    // The work vector is replaced only when the number of equations changes. Its old contents do
    // not matter, since trial and setCorrection overwrite it before use.
    if (x == nullptr || x->Size() != dU.Size()) {
        delete x;
        x = new Vector(dU);
    }
    return 0;
}

// Record: one Vector of the settings (tolerance, iteration limit, the eta bounds, print flag), so
// that a received search searches as the sent one does.
int IterativeLineSearch::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = tolerance;
    data(1) = maxIter;
    data(2) = minEta;
    data(3) = maxEta;
    data(4) = printFlag;
    return theChannel.sendVector(getDbTag(), commitTag, data);
}

int IterativeLineSearch::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0)
        return res;
    // Both integers are checked before the first member is assigned, so a rejected record leaves
    // the previous settings whole.
    int iterations, print;
    if (!RecordChecks::storedInt(data, 1, iterations, 0) || !RecordChecks::storedInt(data, 4, print))
        return -1;
    tolerance = data(0);
    maxIter = iterations;
    minEta = data(2);
    maxEta = data(3);
    printFlag = print;
    return res;
}

// The model must already hold etaApplied dU. Going from 1 to 0.6 thus applies -0.4 dU. s0 must not
// be zero, and s and r are written only on success.
int IterativeLineSearch::trial(const Vector &dU, double eta, double etaApplied, LinearSOE &theSOE,
                               IncrementalIntegrator &theIntegrator, double s0, double &s, double &r) {
    *x = dU;
    *x *= eta - etaApplied;
    if (theIntegrator.update(*x) < 0) {
        errorStream << warningHead << "the Integrator failed in update()\n";
        return -1;
    }
    // The unbalance is formed after the update because s is measured from the right-hand side at
    // the new state.
    if (theIntegrator.formUnbalance() < 0) {
        errorStream << warningHead << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    s = -(dU.dot(theSOE.getB()));
    r = std::fabs(s / s0);
    return 0;
}

void IterativeLineSearch::setCorrection(const Vector &dU, double eta, LinearSOE &theSOE) {
    *x = dU;
    *x *= eta;
    theSOE.setX(*x);
}
