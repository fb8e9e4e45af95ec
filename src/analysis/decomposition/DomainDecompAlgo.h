#ifndef DomainDecompAlgo_h
#define DomainDecompAlgo_h

#include "analysis/SolutionAlgorithm.h"

class AnalysisModel;
class IncrementalIntegrator;
class LinearSOE;
class DomainSolver;
class Subdomain;

// Recovery of a condensed subdomain: with the external increments x_e computed outside,
//   x_i = A_ii^-1 (b_i - A_ie x_e),
// and the whole increment (x_i, x_e) goes to the integrator's update.
class DomainDecompAlgo : public SolutionAlgorithm {
  public:
    DomainDecompAlgo();
    ~DomainDecompAlgo() override;

    void setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                  DomainSolver &theSolver, Subdomain &theSubdomain);
    int solveCurrentStep();

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    AnalysisModel *theModel = nullptr;
    IncrementalIntegrator *theIntegrator = nullptr;
    LinearSOE *theSOE = nullptr;
    DomainSolver *theSolver = nullptr;
    Subdomain *theSubdomain = nullptr;
};

#endif
