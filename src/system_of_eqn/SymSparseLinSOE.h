#ifndef SymSparseLinSOE_h
#define SymSparseLinSOE_h

#include "system_of_eqn/AssemblyPositions.h"
#include "system_of_eqn/BlockEnvelopeMatrix.h"
#include "system_of_eqn/LinearSOE.h"

class SymSparseLinSolver;

// Symmetric sparse system in the program's block-envelope format (BlockEnvelopeMatrix): the
// equations are reordered at setSize by the chosen fill-reducing ordering, assembly writes into
// the factor's storage in the new numbering, and the solution is handed back in the outer
// numbering. B is kept in the new numbering; getB returns it in the outer numbering as a copy
// rebuilt on every call.
class SymSparseLinSOE : public LinearSOE {
  public:
    SymSparseLinSOE(SymSparseLinSolver &theSolver, int orderingChoice);
    ~SymSparseLinSOE() override;

    int getNumEqn() const override;
    int setSize(Graph &theGraph) override;
    int addA(const Matrix &m, const ID &id, double fact = 1.0) override;
    int addB(const Vector &v, const ID &id, double fact = 1.0) override;
    int setB(const Vector &v, double fact = 1.0) override;
    void zeroA() override;
    void zeroB() override;
    const Vector &getX() override;
    const Vector &getB() override;
    double normRHS() override;
    void setX(int loc, double value) override;
    void setX(const Vector &x) override;

    // stored off-diagonal entries of the factor
    long long getFactorSize() const { return storage.numOffDiagonal(); }
    int getNumBlocks() const { return storage.numBlocks(); }
    // floating-point operations of the factorisation, estimated
    double getFactorFlops() const { return storage.factorFlops(); }
    // the threads the last factorisation ran on
    int getFactorThreads() const { return storage.threadsUsed(); }
    // the ordering the factor was laid out with: the one asked for, or 5 when METIS's nested
    // dissection gave the smaller factor (0: the natural order)
    int getOrderingInUse() const { return storage.orderingInUse(); }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class SymSparseLinSolver;

  protected:
    int size;
    int nnz;
    double *B, *X;
    Vector *vectX;
    Vector *vectB;
    Vector *outerB;
    int Bsize;
    bool factored;
    int orderingChoice;
    BlockEnvelopeMatrix storage;
    std::vector<int> localNew;
    std::vector<int> localPos;

  private:
    void addBySearch(const Matrix &m, const ID &id, double fact);
    // the places of the entries of each element's pairs of equations, kept from the first assembly
    // after setSize (a null place: two local positions of one equation, added by search)
    AssemblyPositions<double *> positions;
    double outside = 0.0;  // where pairs without a stored entry go
};

#endif
