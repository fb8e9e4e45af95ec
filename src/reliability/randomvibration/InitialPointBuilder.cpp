/*
 * Gathers what the derived builders of start points share: the means of the random variables, read
 * once at construction, and the pulse data of the current random process.
 */
#include "reliability/randomvibration/InitialPointBuilder.h"

#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/RandomProcess.h"

InitialPointBuilder::InitialPointBuilder(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun)
    : theGFunEvaluator(std::move(gfun)), theReliabilityDomain(rd) {
    numRV = rd != nullptr ? rd->getNumberOfRandomVariables() : 0;
    xmean = numRV > 0 ? Vector(numRV) : Vector();
    for (int i = 0; i < numRV; i++) {
        // An index without a variable is skipped, so positions in xmean still match the variable
        // indices.
        RandomVariable *rv = rd->getRandomVariablePtrFromIndex(i);
        if (rv != nullptr)
            xmean(i) = rv->getMean();
    }
}

InitialPointBuilder::~InitialPointBuilder() = default;

// The pulse count and interval are snapshots; set the process again after changing it. Null resets
// both to zero.
void InitialPointBuilder::setRandomProcess(RandomProcess *process) {
    theRandomProcess = process;
    numPulses = process != nullptr ? process->getNumTotalPulse() : 0;
    pulseInterval = process != nullptr ? process->getPulseInterval() : 0.0;
}
