/*
 * Eliminates the first numInt (interior) equations of a profile system and later recovers their
 * solution. condenseA() factors the interior block and reduces the external block in place,
 * condenseRHS() does the same for the load, and the getters expose the external part. Once the
 * external solution is known, setComputedxExt() stores it and solveXint() back-substitutes, in
 * that order. All steps share the system's A, B and X along with numInt, and the column pointers
 * and reciprocal pivots of the base class.
 */
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "core/StandardStream.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

// BLAS matrix product (gfortran convention: hidden lengths of the character arguments last).
extern "C" void dgemm_(const char *transa, const char *transb, const int *m, const int *n, const int *k,
                       const double *alpha, const double *a, const int *lda, const double *b, const int *ldb,
                       const double *beta, double *c, const int *ldc, std::size_t, std::size_t);

ProfileSPDLinSubstrSolver::ProfileSPDLinSubstrSolver(double tol)
    : ProfileSPDLinDirectSolver(tol), DomainSolver(5), Aext(nullptr), Yext(nullptr)
{
}

ProfileSPDLinSubstrSolver::~ProfileSPDLinSubstrSolver()
{
    // The condensed matrix and load objects are created on demand by the getters and owned here.
    delete Aext;
    delete Yext;
}

int ProfileSPDLinSubstrSolver::solve() { return ProfileSPDLinDirectSolver::solve(); }

int ProfileSPDLinSubstrSolver::setSize() { return ProfileSPDLinDirectSolver::setSize(); }

int ProfileSPDLinSubstrSolver::condenseA(int numInt)
{
    if (theSOE == nullptr)
        return -1;
    // Nothing to eliminate: with numInt = 0 the getters treat the whole system as external.
    if (numInt == 0) {
        theSOE->numInt = 0;
        return 0;
    }
    // The interior block is factored and the external block reduced once per assembly: a second
    // condensation of the same A would subtract the interior contribution twice.
    if (theSOE->condensed && theSOE->factored) {
        errorStream << "ProfileSPDLinSubstrSolver::condenseA() - A is already condensed; assemble it anew first\n";
        return -1;
    }
    int n = theSOE->size;
    if (numInt > n || numInt < 0) {
        errorStream << "ProfileSPDLinDirectSolver::factor: " << " - n " << numInt << " greater than size of system"
                    << n << "\n";
        return -1;
    }
    theSOE->factored = false;
    int res = this->factor(numInt);
    if (res < 0)
        return res;

    // u(j, i) = (L^-1 A_ie)(j, i) for the interior rows of every external column
    for (int i = numInt; i < n; i++)
        if (RowTop[i] < numInt)
            this->reduceColumn(i, numInt);

    // Needs the reduced columns from the loop above. As an example, A = [4 2; 2 5] with numInt = 1
    // has u = 2 and invD = 0.25, so the external entry becomes 5 - 2 * 0.25 * 2 = 4.
    if (schurUpdate(numInt) < 0)
        return -1;
    theSOE->condensed = true;
    theSOE->numInt = numInt;
    return 0;
}

// A_ee -= U^T D^-1 U as matrix products over bands of interior rows: in each band the external
// columns that reach into it are gathered densely as W (the rows of U) and V = D^-1 W, and
// W^T V is added into S (m x m, m external equations); the columns that do not reach a band
// stay out of its product, so the work follows the profile. S is then taken from the stored
// part of A_ee (the rows from each column's top).
int ProfileSPDLinSubstrSolver::schurUpdate(int numInt)
{
    const int n = theSOE->size;
    const int m = n - numInt;
    int first = numInt;
    for (int i = numInt; i < n; i++)
        first = std::min(first, RowTop[i]);
    // No external column reaches an interior row, so there is no coupling to subtract.
    if (first >= numInt || m == 0)
        return 0;
    const int band = 256;
    // All work space is obtained before the external block is modified, so running out of memory
    // leaves that block unreduced.
    try {
        schur.assign(static_cast<size_t>(m) * m, 0.0);
        panelW.resize(static_cast<size_t>(band) * m);
        panelV.resize(static_cast<size_t>(band) * m);
        panelProduct.resize(static_cast<size_t>(m) * m);
        active.reserve(static_cast<size_t>(m));
    } catch (const std::bad_alloc &) {
        errorStream << "ProfileSPDLinSubstrSolver::condenseA()" << " - ran out of memory for work space\n";
        return -1;
    }
    const double one = 1.0, zero = 0.0;
    // The last band may be shorter: first = 100 and numInt = 600 give bands of 256 rows from 100
    // and 244 rows from 356.
    for (int r0 = first; r0 < numInt; r0 += band) {
        int rows = std::min(band, numInt - r0);
        active.clear();
        for (int c = 0; c < m; c++)
            if (RowTop[numInt + c] < r0 + rows)
                active.push_back(c);
        int ma = static_cast<int>(active.size());
        if (ma == 0)
            continue;
        for (int a = 0; a < ma; a++) {
            int i = numInt + active[static_cast<size_t>(a)];
            int t = RowTop[i];
            // Columns are packed with a stride of rows, not band, to match the leading dimension
            // passed to dgemm_ when the last band is short.
            double *w = &panelW[static_cast<size_t>(a) * rows];
            double *v = &panelV[static_cast<size_t>(a) * rows];
            for (int r = 0; r < rows; r++) {
                int row = r0 + r;
                // Rows above the column's top have no storage and count as zero; reading them
                // would index before the column.
                double value = row >= t ? topRowPtr[i][row - t] : 0.0;
                w[r] = value;
                v[r] = value * invD[row];
            }
        }
        // A beta of zero overwrites panelProduct, so it needs no clearing between bands.
        dgemm_("T", "N", &ma, &ma, &rows, &one, panelW.data(), &rows, panelV.data(), &rows, &zero,
               panelProduct.data(), &ma, 1, 1);
        // Scatters the dense product back: position a in the product stands for external column
        // active[a].
        for (int a = 0; a < ma; a++) {
            double *column = &schur[static_cast<size_t>(active[static_cast<size_t>(a)]) * m];
            const double *part = &panelProduct[static_cast<size_t>(a) * ma];
            for (int b = 0; b < ma; b++)
                column[active[static_cast<size_t>(b)]] += part[b];
        }
    }
    for (int c = 0; c < m; c++) {
        int i = numInt + c;
        int t = RowTop[i];
        const double *column = &schur[static_cast<size_t>(c) * m];
        // Skipping rows above the top loses nothing: a column starting below row numInt has no
        // interior rows, is in no band, and so has a zero column in schur.
        for (int j = std::max(numInt, t); j <= i; j++)
            topRowPtr[i][j - t] -= column[j - numInt];
    }
    return 0;
}

int ProfileSPDLinSubstrSolver::condenseRHS(int numInt, Vector *u)
{
    if (theSOE == nullptr)
        return -1;
    if (numInt == 0) {
        theSOE->numInt = 0;
        return 0;
    }
    // Condenses the matrix on demand, so a caller may start with the load.
    if (!theSOE->condensed) {
        int res = this->condenseA(numInt);
        if (res < 0) {
            errorStream << "ProfileSPDLinSubstrSolver::condenseRHS()" << " - failed to condenseA\n";
            return res;
        }
    }
    if (numInt != theSOE->numInt) {
        errorStream << "ProfileSPDLinSubstrSolver::condenseRHS()" << " - numInt " << numInt
                    << "does not agree with condensedA" << " numInt " << theSOE->numInt << "\n";
        return -1;
    }
    int n = theSOE->size;
    double *B = theSOE->B;
    // Forward reduction with the unit triangular factor; equation 0 has nothing above it. B is
    // overwritten, so it must be assembled again before another reduction.
    for (int i = 1; i < numInt; i++) {
        int t = RowTop[i];
        double sum = 0.0;
        for (int k = t; k < i; k++)
            sum += topRowPtr[i][k - t] * B[k];
        B[i] -= sum;
    }
    // The scaling must precede the external loop, because the external columns hold u, not yet
    // divided by the pivots. Continuing the example with b = (8, 7): B[0] = 8 * 0.25 = 2, then
    // B[1] = 7 - 2 * 2 = 3.
    for (int i = 0; i < numInt; i++)
        B[i] *= invD[i];
    for (int j = numInt; j < n; j++) {
        int t = RowTop[j];
        double sum = 0.0;
        for (int k = t; k < numInt; k++)
            sum += topRowPtr[j][k - t] * B[k];
        B[j] -= sum;
    }
    return 0;
}

int ProfileSPDLinSubstrSolver::computeCondensedMatVect(int numInt, const Vector &u)
{
    errorStream << "ProfileSPDLinSubstrSolver::computeCondensedMatVect() -" << " not implemented yet\n";
    return -1;
}

const Vector &ProfileSPDLinSubstrSolver::getCondensedMatVect()
{
    errorStream << "ProfileSPDLinSubstrSolver::computeCondensedMatVect() -" << " not implemented yet\n";
    return emptyVector;
}

const Matrix &ProfileSPDLinSubstrSolver::getCondensedA()
{
    int n = theSOE->size;
    int numInt = theSOE->numInt;
    int m = n - numInt;
    if (Aext == nullptr || Aext->noRows() != m) {
        delete Aext;
        Aext = new Matrix(m, m);
    }
    // Entries above a column's top are not copied below and must read as zero. The returned matrix
    // is reused, so the next call overwrites it.
    Aext->Zero();
    for (int i = numInt; i < n; i++) {
        int t = RowTop[i];
        for (int j = std::max(numInt, t); j < i; j++) {
            double a = topRowPtr[i][j - t];
            (*Aext)(j - numInt, i - numInt) = a;
            (*Aext)(i - numInt, j - numInt) = a;
        }
        (*Aext)(i - numInt, i - numInt) = topRowPtr[i][i - t];
    }
    return *Aext;
}

const Vector &ProfileSPDLinSubstrSolver::getCondensedRHS()
{
    int n = theSOE->size;
    int numInt = theSOE->numInt;
    int m = n - numInt;
    if (Yext == nullptr)
        Yext = new Vector();
    // Interior equations come first, so the external loads form one contiguous tail of B starting
    // at numInt.
    if (m > 0)
        Yext->setData(theSOE->B + numInt, m);
    else
        Yext->resize(0);
    return *Yext;
}

int ProfileSPDLinSubstrSolver::setComputedxExt(const Vector &xExt)
{
    int n = theSOE->size;
    int numInt = theSOE->numInt;
    if (xExt.Size() != n - numInt) {
        errorStream << "ProfileSPDLinSubstrSolver::setComputedxExt() :" << " - size mismatch " << xExt.Size()
                    << " and " << n - numInt << "\n";
        return -1;
    }
    // Fills the tail of X, which solveXint() reads as the known external solution.
    double *X = theSOE->X;
    for (int i = 0; i < n - numInt; i++)
        X[numInt + i] = xExt(i);
    return 0;
}

int ProfileSPDLinSubstrSolver::solveXint()
{
    int n = theSOE->size;
    int numInt = theSOE->numInt;
    double *X = theSOE->X;
    double *B = theSOE->B;
    // Dividing by the reciprocal pivot undoes the scaling done in condenseRHS(), so that the
    // unscaled coupling terms can be subtracted. In the example, with x_e = 3 / 4 = 0.75, X[0] = 2
    // / 0.25 = 8, then 8 - 0.75 * 2 = 6.5, and finally 6.5 * 0.25 = 1.625. B stays unchanged.
    for (int i = 0; i < numInt; i++)
        X[i] = B[i] / invD[i];
    for (int k = numInt; k < n; k++) {
        int t = RowTop[k];
        double x = X[k];
        for (int r = t; r < numInt; r++)
            X[r] -= x * topRowPtr[k][r - t];
    }
    for (int i = 0; i < numInt; i++)
        X[i] *= invD[i];
    // Back substitution by columns from the last interior equation: X[k] is final when visited,
    // because the later columns have already been subtracted from it.
    for (int k = numInt - 1; k > 0; k--) {
        int t = RowTop[k];
        double x = X[k];
        for (int r = t; r < k; r++)
            X[r] -= x * topRowPtr[k][r - t];
    }
    return 0;
}

int ProfileSPDLinSubstrSolver::sendSelf(int commitTag, Channel &theChannel)
{
    if (size != 0)
        errorStream << "ProfileSPDLinSubstrSolver::sendSelf - does not send itself YET\n";
    return 0;
}
