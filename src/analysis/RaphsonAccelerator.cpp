#include "analysis/RaphsonAccelerator.h"

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/TVL_Stream.h"

RaphsonAccelerator::RaphsonAccelerator(int tang) : Accelerator(5), tangent(tang) {}

RaphsonAccelerator::~RaphsonAccelerator() = default;

int RaphsonAccelerator::newStep(LinearSOE &) { return 0; }

int RaphsonAccelerator::accelerate(Vector &, LinearSOE &, IncrementalIntegrator &) { return 0; }

bool RaphsonAccelerator::needsNewTangent() { return true; }

int RaphsonAccelerator::updateTangent(IncrementalIntegrator &theIntegrator) {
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

int RaphsonAccelerator::sendSelf(int, Channel &) { return -1; }

int RaphsonAccelerator::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
