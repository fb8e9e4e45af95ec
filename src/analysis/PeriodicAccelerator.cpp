/*
 * Decides by counting iterations when a tangent is formed again, and leaves the correction vector
 * untouched. newStep() sets the counter, accelerate() raises it, and both needsNewTangent() and
 * updateTangent() read it and set it back to zero. Because they share that counter, a reset by one
 * delays the other.
 */
#include "analysis/PeriodicAccelerator.h"

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"

PeriodicAccelerator::PeriodicAccelerator(int maxI, int tang)
    : Accelerator(6), maxIter(maxI < 1 ? 1 : maxI), tangent(tang) {}

PeriodicAccelerator::~PeriodicAccelerator() = default;

int PeriodicAccelerator::newStep(LinearSOE &) {
    // For the current tangent the counter starts full, so an updateTangent() call right after
    // newStep() already forms one; the other options start a whole period away.
    iteration = tangent == CURRENT_TANGENT ? maxIter : 0;
    return 0;
}

int PeriodicAccelerator::accelerate(Vector &, LinearSOE &, IncrementalIntegrator &) {
    iteration++;
    return 0;
}

bool PeriodicAccelerator::needsNewTangent() {
    // Strictly greater: with maxIter 3 this answers true at count 4, and the query itself restarts
    // the count.
    if (iteration > maxIter) {
        iteration = 0;
        return true;
    }
    return false;
}

int PeriodicAccelerator::updateTangent(IncrementalIntegrator &theIntegrator) {
    if (iteration < maxIter)
        return 0;
    // Only this branch returns 1, telling the caller that a current tangent was formed.
    if (tangent == CURRENT_TANGENT) {
        iteration = 0;
        theIntegrator.formTangent(CURRENT_TANGENT);
        return 1;
    }
    if (tangent == INITIAL_TANGENT) {
        iteration = 0;
        theIntegrator.formTangent(INITIAL_TANGENT);
        return 0;
    }
    if (tangent == NO_TANGENT) {
        iteration = 0;
        return 0;
    }
    return 0;
}

int PeriodicAccelerator::getTangent() { return tangent; }

void PeriodicAccelerator::Print(TVL_Stream &s, int) {
    s << "PeriodicAccelerator"
      << "\n";
    s << "\tIterations till restart: " << maxIter << "\n";
}

// Record: an ID of 2 (the tangent option, the period) under database tag 0.
int PeriodicAccelerator::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = tangent;
    data(1) = maxIter;
    return theChannel.sendID(0, commitTag, data);
}

int PeriodicAccelerator::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    int res = theChannel.recvID(0, commitTag, data);
    if (res < 0)
        return res;
    tangent = data(0);
    // Same lower bound as in the constructor, so a received period of 0 becomes 1.
    maxIter = data(1) < 1 ? 1 : data(1);
    iteration = 0;
    return res;
}
