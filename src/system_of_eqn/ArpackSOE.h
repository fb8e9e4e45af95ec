#ifndef ArpackSOE_h
#define ArpackSOE_h

#include "system_of_eqn/EigenSOE.h"

class LinearSOE;
class ArpackSolver;

// Generalized eigen system for shift-and-invert Lanczos: K - shift M is assembled into an
// ordinary linear system (any storage) whose factorisation supplies (K - shift M)^-1; M is kept
// as its diagonal while every mass matrix is diagonal, otherwise in compressed rows over the
// pattern of the equation graph.
class ArpackSOE : public EigenSOE {
  public:
    ArpackSOE(LinearSOE &theSOE, double shift = 0.0);
    ArpackSOE();  // for the object broker: no linear system yet
    ~ArpackSOE() override;

    int setLinks(AnalysisModel &theModel) override;
    int addA(const Matrix &m, const ID &id, double fact = 1.0) override;
    int addM(const Matrix &m, const ID &id, double fact = 1.0) override;
    int setSize(Graph &theGraph) override;
    void zeroA() override;
    void zeroM() override;

    double getShift();
    LinearSOE *getLinearSOE();

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }

    friend class ArpackSolver;

  private:
    LinearSOE *theSOE;
    double shift;
    double *M;
    int Msize;
    bool mDiagonal;
    AnalysisModel *theModel;
    // the full mass in compressed rows: row e at rowStart[e] .. rowStart[e+1]-1, columns ascending
    int *rowStart;
    int *colIndex;
    double *Mfull;
    int nnzFull;
};

#endif
