/*
 * Holds the settings of an out-crossing-rate computation and checks them once, at construction. A
 * failed check throws nothing: it leaves a negative status, so a caller reads getStatus before
 * using the object. The random process is handed in afterwards through setRandomProcess.
 */
#include "reliability/randomvibration/CrossingRateAnalyzer.h"

#include "core/StandardStream.h"
#include "reliability/randomvibration/RandomProcess.h"

CrossingRateAnalyzer::CrossingRateAnalyzer(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                                           std::shared_ptr<FunctionEvaluator> gfun,
                                           std::shared_ptr<GradientEvaluator> grad, int type, double dt,
                                           bool printFlag)
    : theReliabilityDomain(rd), theFindDesignPointAlgorithm(std::move(search)), theGFunEvaluator(std::move(gfun)),
      theGradientEvaluator(std::move(grad)), analysisType(type), littleDt(dt), print(printFlag) {
    // Other types are accepted with null pieces. The chain stops at the first null, so one message
    // is written even when several pieces are missing.
    if (analysisType == 1) {
        const char *missing = theReliabilityDomain == nullptr          ? "Need theReliabilityDomain before an "
                              : theFindDesignPointAlgorithm == nullptr ? "Need theFindDesignPointAlgorithm before an "
                              : theGFunEvaluator == nullptr            ? "Need GFunEvaluator before an "
                                                                       : nullptr;
        if (missing != nullptr) {
            errorStream << missing << "crossingrateanalyzer can be created" << "\n";
            status = -1;
            return;
        }
    }
    if (print)
        log.open("CrossingRateAnalyzer.txt");
}

void CrossingRateAnalyzer::setRandomProcess(RandomProcess *process) {
    // The pulse interval is copied here, so a process whose interval changes later has to be set
    // again; a null process puts it back to 0.
    theRandomProcess = process;
    delta_Pulse = process != nullptr ? process->getPulseInterval() : 0.0;
}
