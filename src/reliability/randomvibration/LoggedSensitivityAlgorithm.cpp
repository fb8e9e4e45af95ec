/*
 * Builds the base algorithm from four of the arguments, keeps the reliability domain pointer and
 * opens the log, which empties an existing sensAlgo.txt.
 */
#include "reliability/randomvibration/LoggedSensitivityAlgorithm.h"

LoggedSensitivityAlgorithm::LoggedSensitivityAlgorithm(ReliabilityDomain *rd, Domain *domain,
                                                       EquiSolnAlgo *algorithm, SensitivityIntegrator *integrator,
                                                       int analysisType)
    : SensitivityAlgorithm(domain, algorithm, integrator, analysisType), theReliabilityDomain(rd),
      log("sensAlgo.txt") {}
