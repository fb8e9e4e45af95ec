#ifndef SuperLU_h
#define SuperLU_h

#include <superlu/slu_ddefs.h>

#include "system_of_eqn/SparseGenColLinSolver.h"

// Sparse LU with partial pivoting by SuperLU: the column ordering and the column elimination
// tree are computed once per setSize, the factorisation at the first solve after each change of
// A (re-using the pattern), and later solves substitute with the kept factors.
class SuperLU : public SparseGenColLinSolver {
  public:
    SuperLU(int permSpec = 0, double drop_tol = 0.0, int panelSize = 6, int relax = 6, char symmetric = 'N');
    ~SuperLU() override;

    int solve() override;
    int setSize() override;
    // the factorisation prefers the diagonal and keeps the row order of the first one
    bool symmetricMode() const { return symmetric == 'Y'; }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    void freeFactors();
    void freePattern();

    SuperMatrix A, L, U, B, AC;
    int *perm_r;
    int *perm_c;
    int *etree;
    int sizePerm;
    int relax, permSpec, panelSize;
    double drop_tol;
    char symmetric;
    superlu_options_t options;
    SuperLUStat_t stat;
    GlobalLU_t Glu;
    bool statInitialised;
    bool patternMade;
    bool factorsMade;
};

#endif
