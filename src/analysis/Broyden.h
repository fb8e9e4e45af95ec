#ifndef Broyden_h
#define Broyden_h

#include <vector>

#include "analysis/EquiSolnAlgo.h"

class Vector;

// Quasi-Newton: each outer iteration forms and factors a tangent, then up to count inner
// iterations reuse the factorisation, corrected by rank-one (Broyden) updates of the inverse tangent.
class Broyden : public EquiSolnAlgo {
  public:
    Broyden(int tangent = 0, int count = 10);
    Broyden(ConvergenceTest &theTest, int tangent = 0, int count = 10);
    ~Broyden() override;

    int solveCurrentStep() override;
    int setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                 ConvergenceTest *theTest) override;
    int setConvergenceTest(ConvergenceTest *theNewTest) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void correct(Vector &du, int m);
    void freeVectors();

    int tangent;
    int numberLoops;
    ConvergenceTest *localTest = nullptr;
    std::vector<Vector *> s;
    std::vector<Vector *> z;
    Vector *residOld = nullptr;
    Vector *residNew = nullptr;
    Vector *du = nullptr;
    Vector *temp = nullptr;
};

#endif
