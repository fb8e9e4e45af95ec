#ifndef SymBandEigenSOE_h
#define SymBandEigenSOE_h

#include <cstddef>

#include "system_of_eqn/EigenSOE.h"

class SymBandEigenSolver;

// K in symmetric upper band storage (LAPACK layout, leading dimension kd + 1:
// K(row, col) at col (kd + 1) + kd + row - col) and, when assembled, a diagonal M.
class SymBandEigenSOE : public EigenSOE {
  public:
    SymBandEigenSOE(SymBandEigenSolver &theSolver, AnalysisModel &theModel);
    ~SymBandEigenSOE() override;

    virtual int getNumEqn() const;
    int setSize(Graph &theGraph) override;
    int addA(const Matrix &m, const ID &id, double fact = 1.0) override;
    int addM(const Matrix &m, const ID &id, double fact = 1.0) override;
    void zeroA() override;
    void zeroM() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class SymBandEigenSolver;

  protected:
    int size;
    int numSuperD;
    double *A;
    std::size_t Asize;
    bool factored;
    AnalysisModel *theModel;
    double *M;
    int Msize;
    // true once addM has put a mass in since the last zeroM: a cleared M is no mass at all
    bool massAssembled;
};

#endif
