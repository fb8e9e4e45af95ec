#ifndef FullGenEigenSOE_h
#define FullGenEigenSOE_h

#include <cstddef>

#include "system_of_eqn/EigenSOE.h"

class FullGenEigenSolver;

// K and M as dense n x n arrays, column by column, for the general pencil K x = lambda M x.
class FullGenEigenSOE : public EigenSOE {
  public:
    FullGenEigenSOE(FullGenEigenSolver &theSolver, AnalysisModel &theModel);
    ~FullGenEigenSOE() override;

    virtual int getNumEqn() const;
    int setSize(Graph &theGraph) override;
    int addA(const Matrix &m, const ID &id, double fact = 1.0) override;
    int addM(const Matrix &m, const ID &id, double fact = 1.0) override;
    void zeroA() override;
    void zeroM() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class FullGenEigenSolver;

  protected:
    int size;
    double *A;
    std::size_t Asize;
    double *M;
    std::size_t Msize;
    bool factored;
    AnalysisModel *theModel;
};

#endif
