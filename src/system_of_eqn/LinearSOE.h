#ifndef LinearSOE_h
#define LinearSOE_h

#include "core/MovableObject.h"

class LinearSOESolver;
class AnalysisModel;
class Graph;
class Matrix;
class Vector;
class ID;

// The linear system A x = b of the numbered equations 0..n-1. A concrete system owns the storage
// of A, b and x in its own layout and one solver that factors A and computes x. Results: 0 for
// success, a negative number for failure (a failed factorisation never leaves a solution).
class LinearSOE : public MovableObject {
  public:
    LinearSOE(LinearSOESolver &theSolver, int classTag);
    explicit LinearSOE(int classTag);
    ~LinearSOE() override;

    virtual int solve();
    virtual int setLinks(AnalysisModel &theModel);

    virtual int setSize(Graph &theGraph) = 0;
    virtual int getNumEqn() const = 0;

    virtual int addA(const Matrix &m, const ID &id, double fact = 1.0) = 0;
    virtual int addB(const Vector &v, const ID &id, double fact = 1.0) = 0;
    virtual int setB(const Vector &v, double fact = 1.0) = 0;

    virtual void zeroA() = 0;
    virtual void zeroB() = 0;

    virtual const Vector &getX() = 0;
    virtual const Vector &getB() = 0;
    virtual double getDeterminant();
    virtual double normRHS() = 0;

    virtual void setX(int loc, double value) = 0;
    virtual void setX(const Vector &x) = 0;

    // With keep on, a system keeps a copy of A as it was when last factored and keeps the factors
    // through zeroA. solveWithFactorsOfUnchangedMatrix is solve, except that when the assembly
    // since zeroA reproduced that matrix bit for bit (a tangent formed again at a state that left
    // it unchanged) it substitutes with the kept factors instead of factoring again: the same
    // solution for less work. A system that cannot keep factors ignores keep and just solves.
    virtual void keepFactorsOfUnchangedMatrix(bool keep) {}
    virtual bool keepsFactorsOfUnchangedMatrix() const { return false; }
    virtual int solveWithFactorsOfUnchangedMatrix() { return solve(); }

    LinearSOESolver *getSolver();

  protected:
    int setSolver(LinearSOESolver &newSolver);

  private:
    LinearSOESolver *theSolver;
};

#endif
