#ifndef UmfpackGenLinSOE_h
#define UmfpackGenLinSOE_h

#include <vector>

#include "system_of_eqn/AssemblyPositions.h"
#include "system_of_eqn/LinearSOE.h"

class UmfpackGenLinSolver;

// General sparse system stored equation by equation: the run of equation e lists e and its
// adjacent equations, ascending, at rowStartA[e] .. rowStartA[e+1]-1, with A(e, colA[k]) at A[k].
// With factorOnce the first factorisation is kept until the next setSize. The analysis model it is
// linked to tells whether the matrix carries penalty springs (which decides the solver's strategy).
class UmfpackGenLinSOE : public LinearSOE {
  public:
    UmfpackGenLinSOE(UmfpackGenLinSolver &theSolver, int lValueFact = 10, int factorOnce = 0, int printTime = 0);
    ~UmfpackGenLinSOE() override;

    int getNumEqn() const override;
    int setLinks(AnalysisModel &theModel) override;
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
    int solve() override;
    void keepFactorsOfUnchangedMatrix(bool keep) override;
    bool keepsFactorsOfUnchangedMatrix() const override { return keepFactors; }
    int solveWithFactorsOfUnchangedMatrix() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // the handler of the linked model adds penalty springs (known at setSize)
    bool holdsPenaltyTerms() const { return penaltyTerms; }
    // A(e, c) and A(c, e) agree to rounding of the entries of rows e and c, for every stored pair
    bool isSymmetric();
    // the work-memory factor per stored entry, and whether the first factors serve every solve
    int getLValueFact() const { return lValueFact; }
    bool factorsOnce() const { return factorOnce == 1; }

    friend class UmfpackGenLinSolver;

  protected:
    int size;
    int nnz;
    double *A, *B, *X;
    int *colA, *rowStartA;
    int lValue;
    Vector *vectX;
    Vector *vectB;
    int Asize, Bsize;
    bool factored;
    int lValueFact;
    int factorOnce;
    int printTime;
    AnalysisModel *theModel;
    bool penaltyTerms;
    std::vector<double> rowMax;  // work space of isSymmetric
    std::vector<int> mirrorAt;

  private:
    // Kept factors: the solver's numeric factors outlive zeroA, which puts the factored A aside
    // (keptA, Asize entries) instead of zeroing it; the next solve with kept factors takes them if
    // the new A equals it.
    bool keepFactors = false;
    bool factorsKept = false;
    double *keptA = nullptr;
    int keptSize = 0;
    // the places in A of each element's pairs of equations, kept from the first assembly after
    // setSize (-1: not in the pattern)
    AssemblyPositions<int> positions;
};

#endif
