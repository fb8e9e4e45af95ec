#ifndef LinearSOE_h
#define LinearSOE_h

#include "core/ID.h"
#include "core/MovableObject.h"
#include "core/Vector.h"

class LinearSOESolver;
class AnalysisModel;
class Graph;
class Matrix;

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
    // addB(v, id, 1.0). Inline, without the call, for a vector of at most two entries (a node or
    // a two-node element of one DOF each, the assembly of every step of a shear building or a
    // spring model) when the system keeps b as plain entries (keepRHSEntries).
    int assembleB(const Vector &v, const ID &id) {
        const int idSize = id.Size();
        if (rhsEntries == nullptr || idSize > 2 || idSize != v.Size())
            return addB(v, id, 1.0);
        if (idSize > 0) {
            const int *ids = &id(0);
            const double *x = &v(0);
            if (ids[0] < rhsSize && ids[0] >= 0)
                rhsEntries[ids[0]] += x[0];
            if (idSize > 1 && ids[1] < rhsSize && ids[1] >= 0)
                rhsEntries[ids[1]] += x[1];
        }
        return 0;
    }

    // True while b is kept as plain entries (see keepRHSEntries): addToRHSEntry may then be used.
    bool keepsRHSEntries() const { return rhsEntries != nullptr; }
    // b[loc] += value when loc is an equation (what assembleB does with one entry); only while
    // keepsRHSEntries().
    void addToRHSEntry(double value, int loc) {
        if (loc >= 0 && loc < rhsSize)
            rhsEntries[loc] += value;
    }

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
    // For a system whose addB(v, id, 1.0) does nothing but add v(i) to b[id(i)] for the equations
    // 0 <= id(i) < size (refusing a vector and an ID of different sizes): its b, handed again
    // whenever it is taken anew (null: assembleB calls addB).
    void keepRHSEntries(double *b, int size) {
        rhsEntries = b;
        rhsSize = size;
    }

  private:
    LinearSOESolver *theSolver;
    double *rhsEntries = nullptr;
    int rhsSize = 0;
};

#endif
