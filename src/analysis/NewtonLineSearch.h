/*
 * Declares the Newton algorithm that owns a line search, and can also be built empty and filled
 * later by recvSelf().
 */
#ifndef NewtonLineSearch_h
#define NewtonLineSearch_h

#include "analysis/EquiSolnAlgo.h"

class LineSearch;

// Newton-Raphson whose every correction is scaled by a line search.
class NewtonLineSearch : public EquiSolnAlgo {
  public:
    NewtonLineSearch();
    NewtonLineSearch(ConvergenceTest &theTest, LineSearch *theLineSearch);
    ~NewtonLineSearch() override;

    int solveCurrentStep() override;
    int setConvergenceTest(ConvergenceTest *theNewTest) override;
    ConvergenceTest *getConvergenceTest() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // Owned and deleted by the destructor; null means corrections are applied in full, and
    // sendSelf() then reports failure.
    LineSearch *theLineSearch = nullptr;
};

#endif
