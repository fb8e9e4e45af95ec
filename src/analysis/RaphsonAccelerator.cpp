/*
 * Asks for a new tangent whenever it is queried and passes corrections through unchanged. No
 * counter or history is kept, so newStep() has nothing to prepare and the tangent option is the
 * only state that is sent.
 */
#include "analysis/RaphsonAccelerator.h"

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"

RaphsonAccelerator::RaphsonAccelerator(int tang) : Accelerator(5), tangent(tang) {}

RaphsonAccelerator::~RaphsonAccelerator() = default;

int RaphsonAccelerator::newStep(LinearSOE &) { return 0; }

int RaphsonAccelerator::accelerate(Vector &, LinearSOE &, IncrementalIntegrator &) { return 0; }

bool RaphsonAccelerator::needsNewTangent() { return true; }

int RaphsonAccelerator::updateTangent(IncrementalIntegrator &theIntegrator) {
    // Returns 1 only after forming the current tangent. The initial tangent is formed too but
    // reports 0, and any other option forms nothing.
    if (tangent == CURRENT_TANGENT) {
        theIntegrator.formTangent(CURRENT_TANGENT);
        return 1;
    }
    if (tangent == INITIAL_TANGENT) {
        theIntegrator.formTangent(INITIAL_TANGENT);
        return 0;
    }
    return 0;
}

int RaphsonAccelerator::getTangent() { return tangent; }

void RaphsonAccelerator::Print(TVL_Stream &s, int) {
    s << "RaphsonAccelerator"
      << "\n";
}

// Record: an ID of 1 (the tangent option) under database tag 0.
int RaphsonAccelerator::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(1);
    data(0) = tangent;
    return theChannel.sendID(0, commitTag, data);
}

int RaphsonAccelerator::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(1);
    int res = theChannel.recvID(0, commitTag, data);
    // A failed receive leaves the existing option in place.
    if (res < 0)
        return res;
    tangent = data(0);
    return res;
}
