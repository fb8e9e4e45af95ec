#ifndef EigenSOE_h
#define EigenSOE_h

#include "core/MovableObject.h"

class EigenSolver;
class AnalysisModel;
class Graph;
class Matrix;
class Vector;
class ID;

// The eigen system K x = lambda M x (generalized) or K x = lambda x (standard) of the numbered
// equations; it owns one EigenSolver. Modes are numbered from 1.
class EigenSOE : public MovableObject {
  public:
    EigenSOE(EigenSolver &theSolver, int classTag);
    explicit EigenSOE(int classTag);
    ~EigenSOE() override;

    virtual int solve(int numModes, bool generalized);
    virtual int setLinks(AnalysisModel &theModel);

    virtual int addA(const Matrix &m, const ID &id, double fact = 1.0) = 0;
    virtual int addM(const Matrix &m, const ID &id, double fact = 1.0) = 0;
    virtual int setSize(Graph &theGraph) = 0;
    virtual void zeroA() = 0;
    virtual void zeroM() = 0;

    virtual const Vector &getEigenvector(int mode);
    virtual double getEigenvalue(int mode);

    virtual int setSolver(EigenSolver &newSolver);

    EigenSolver *getSolver();

  private:
    EigenSolver *theSolver;
};

#endif
