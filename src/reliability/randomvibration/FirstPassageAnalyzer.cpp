/*
 * Holds the inputs that a derived analyzer reads when it computes first-passage probabilities. The
 * constructor fixes the random variable count and time step, setRandomProcess adds the pulse data,
 * and setComponentResult stores one design point with its time points. Counts and times are copied
 * when these calls are made, whereas the process, the result vectors and the TimePoints object are
 * kept as plain pointers.
 */
#include "reliability/randomvibration/FirstPassageAnalyzer.h"

#include "core/StandardStream.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/randomvibration/TimePoints.h"

// The simulation's type is complete only where it is made; the base keeps it by shared handle.
class FOSeriesSimulation;

FirstPassageAnalyzer::FirstPassageAnalyzer(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                                           std::shared_ptr<FunctionEvaluator> gfun,
                                           std::shared_ptr<FOSeriesSimulation> simulation, int type, bool twoSided)
    : theReliabilityDomain(rd), theFindDesignPointAlgorithm(std::move(search)), theGFunEvaluator(std::move(gfun)),
      theFOSeriesSimulation(std::move(simulation)), analysisType(type), twoside(twoSided) {
    numRV = rd != nullptr ? rd->getNumberOfRandomVariables() : 0;
    delta = theGFunEvaluator ? theGFunEvaluator->getDt() : 0.0;
    // Only a wish is recorded here: needsDefaultSimulation() stays true until
    // setFOSeriesSimulation receives a non-null handle.
    if (analysisType == 2 && !theFOSeriesSimulation) {
        errorStream << "Warning in FirstPassageAnalyzer\n" << "FOSeriesSimulation object is requied\n"
                    << "when analysisType==2\n" << "default object is constructed\n";
        defaultSimulationWanted = true;
    }
}

FirstPassageAnalyzer::~FirstPassageAnalyzer() = default;

void FirstPassageAnalyzer::setFOSeriesSimulation(std::shared_ptr<FOSeriesSimulation> simulation) {
    theFOSeriesSimulation = std::move(simulation);
}

// Must be called again if the pulse count or interval of the process changes, since both are
// copied. With 105 random variables and 100 pulses, numOtherRVs becomes 5; with a null process it
// equals numRV.
void FirstPassageAnalyzer::setRandomProcess(RandomProcess *process) {
    theRandomProcess = process;
    numPulses = process != nullptr ? process->getNumTotalPulse() : 0;
    numOtherRVs = numRV - numPulses;
    delta_Pulse = process != nullptr ? process->getPulseInterval() : 0.0;
}

int FirstPassageAnalyzer::setComponentResult(Vector *u, Vector *x, Vector *a, Vector *h, double beta, double pf,
                                             double time, int numSteps, TimePoints *points) {
    // Tested before any assignment, so a refused call leaves the previous component result whole.
    if (points == nullptr) {
        errorStream << "FirstPassageAnalyzer::setComponentResult - no time points\n";
        return -1;
    }
    // Borrowed, not owned: the caller must keep these four vectors alive for as long as the
    // analyzer uses them.
    udes = u;
    xdes = x;
    alpha = a;
    hfunc = h;
    beta0 = beta;
    pf0 = pf;
    Time0 = time;
    numSteps0 = numSteps;
    theTimePoints = points;
    numTimePoints = points->getNumPoints();
    timepoints = numTimePoints > 0 ? Vector(numTimePoints) : Vector();
    for (int i = 0; i < numTimePoints; i++)
        timepoints(i) = points->getTime(i);
    return 0;
}
