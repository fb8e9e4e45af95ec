#include "system_of_eqn/SuperLU.h"

#include <new>

#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "system_of_eqn/SparseGenColLinSOE.h"

// SuperLU keeps its supernodes and its solve work array in memory it allocates itself, through
// superlu_malloc and superlu_free, and hands them to the BLAS kernels (dtrsv, dgemv, dgemm on the
// supernodes). A kernel's last bits depend on the alignment of its arrays, so memory that lands at
// another address modulo 64 in another run would solve the same system to other bits. The
// program supplies the two functions (it exports its symbols, so the library's calls reach these):
// every block starts on the boundary of the program's own kernel arrays.
extern "C" void *superlu_malloc(size_t size)
{
    return ::operator new(size, std::align_val_t(alignedDoublesBoundary), std::nothrow);
}

extern "C" void superlu_free(void *addr)
{
    ::operator delete(addr, std::align_val_t(alignedDoublesBoundary));
}

SuperLU::SuperLU(int perm, double drop_tolerance, int panel, int relx, char symm)
    : SparseGenColLinSolver(11), perm_r(nullptr), perm_c(nullptr), etree(nullptr), sizePerm(0), relax(relx),
      permSpec(perm), panelSize(panel), drop_tol(drop_tolerance), symmetric(symm), statInitialised(false),
      patternMade(false), factorsMade(false)
{
    set_default_options(&options);
    options.Fact = DOFACT;
    options.Equil = YES;
    options.ColPerm = COLAMD;
    options.Trans = NOTRANS;
    options.IterRefine = NOREFINE;
    options.DiagPivotThresh = 1.0;
    options.SymmetricMode = (symmetric == 'Y') ? YES : NO;
    options.PivotGrowth = NO;
    options.ConditionNumber = NO;
    options.PrintStat = NO;
    A.ncol = L.ncol = U.ncol = B.ncol = AC.ncol = 0;
}

SuperLU::~SuperLU()
{
    freeFactors();
    freePattern();
    delete[] perm_r;
    delete[] perm_c;
    delete[] etree;
}

void SuperLU::freeFactors()
{
    if (factorsMade) {
        Destroy_SuperNode_Matrix(&L);
        Destroy_CompCol_Matrix(&U);
        factorsMade = false;
    }
}

void SuperLU::freePattern()
{
    if (patternMade) {
        Destroy_CompCol_Permuted(&AC);
        Destroy_SuperMatrix_Store(&A);
        Destroy_SuperMatrix_Store(&B);
        patternMade = false;
    }
    if (statInitialised) {
        StatFree(&stat);
        statInitialised = false;
    }
}

int SuperLU::setSize()
{
    int n = theSOE->size;
    if (n < 0) {
        errorStream << "WARNING SuperLU::setSize()" << " - order of system <  0\n";
        return -1;
    }
    // Whatever the previous set-up made goes: factors, the permuted matrix and the statistics.
    freeFactors();
    freePattern();
    if (n == 0)
        return 0;

    if (sizePerm < n) {
        delete[] perm_r;
        delete[] perm_c;
        delete[] etree;
        perm_r = new (std::nothrow) int[n];
        perm_c = new (std::nothrow) int[n];
        etree = new (std::nothrow) int[n];
        if (perm_r == nullptr || perm_c == nullptr || etree == nullptr) {
            errorStream << "WARNING SuperLU::setSize()" << " - ran out of memory\n";
            delete[] perm_r;
            delete[] perm_c;
            delete[] etree;
            perm_r = perm_c = etree = nullptr;
            sizePerm = 0;
            return -1;
        }
        sizePerm = n;
    }

    StatInit(&stat);
    statInitialised = true;
    dCreate_CompCol_Matrix(&A, n, n, theSOE->nnz, theSOE->A, theSOE->rowA, theSOE->colStartA, SLU_NC, SLU_D,
                           SLU_GE);
    get_perm_c(permSpec, &A, perm_c);
    sp_preorder(&options, &A, perm_c, etree, &AC);
    dCreate_Dense_Matrix(&B, n, 1, theSOE->X, n, SLU_DN, SLU_D, SLU_GE);
    patternMade = true;

    options.Fact = DOFACT;
    options.SymmetricMode = (symmetric == 'Y') ? YES : NO;
    return 0;
}

int SuperLU::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING SuperLU::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    if (sizePerm == 0 || !patternMade) {
        errorStream << "WARNING SuperLU::solve(void)- "
                    << " size for row and col permutations 0 - has setSize() been called?\n";
        return -1;
    }

    double *Xptr = theSOE->X;
    double *Bptr = theSOE->B;
    for (int i = 0; i < n; i++)
        Xptr[i] = Bptr[i];

    int info = 0;
    if (!theSOE->factored) {
        // SamePattern_SameRowPerm refills the kept L and U; any other mode builds them anew.
        if (options.Fact != SamePattern_SameRowPerm || !factorsMade) {
            freeFactors();
            if (options.Fact == SamePattern_SameRowPerm)
                options.Fact = SamePattern;
        }
        dgstrf(&options, &AC, relax, panelSize, etree, nullptr, 0, perm_c, perm_r, &L, &U, &Glu, &stat, &info);
        // info in 1..n: a zero pivot, L and U exist; info > n: SuperLU ran out of memory.
        factorsMade = (info >= 0 && info <= n);
        if (info != 0) {
            errorStream << "WARNING SuperLU::solve(void)- " << " Error " << info
                        << " returned in factorization dgstrf()\n";
            freeFactors();
            options.Fact = DOFACT;
            return info > 0 ? -info : info;
        }
        options.Fact = (symmetric == 'Y') ? SamePattern_SameRowPerm : SamePattern;
        theSOE->factored = true;
    }

    trans_t trans = NOTRANS;
    dgstrs(trans, &L, &U, perm_c, perm_r, &B, &stat, &info);
    if (info != 0) {
        errorStream << "WARNING SuperLU::solve(void)- " << " Error " << info
                    << " returned in substitution dgstrs()\n";
        return info > 0 ? -info : info;
    }
    return 0;
}
