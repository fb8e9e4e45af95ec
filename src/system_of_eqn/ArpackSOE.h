#ifndef ArpackSOE_h
#define ArpackSOE_h

#include <vector>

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

    // An ID of 2 (this process's identifier on the channel, the linear system's class tag) under
    // database tag 0, the linear system's own record, then a Vector of 1: the shift.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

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
    // -1 before the first record; 0 on the side that sends to others, whose channels are numbered
    // from 1 in the order they were first used; the received identifier on a receiving side
    int processIndex = -1;
    std::vector<Channel *> channels;
};

#endif
