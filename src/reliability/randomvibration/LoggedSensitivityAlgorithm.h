#ifndef LoggedSensitivityAlgorithm_h
#define LoggedSensitivityAlgorithm_h

#include <fstream>

#include "analysis/sensitivity/SensitivityAlgorithm.h"

class ReliabilityDomain;

// The direct-differentiation sensitivity algorithm of the initial static analysis: its base,
// with the reliability domain at hand and the log "sensAlgo.txt" opened (and left empty).
class LoggedSensitivityAlgorithm : public SensitivityAlgorithm {
  public:
    LoggedSensitivityAlgorithm(ReliabilityDomain *rd, Domain *domain, EquiSolnAlgo *algorithm,
                               SensitivityIntegrator *integrator, int analysisType);

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::ofstream log;
};

#endif
