/*
 * Solves a symmetric system stored by column profile through the factorisation A = L D L^T.
 * setSize derives the top row and start of each column, and must run again whenever the system's
 * storage or profile changes. solve factors and substitutes forward in one sweep, or only
 * substitutes if factored is set; factor does the reduction alone. The multipliers of L overwrite
 * the entries above the diagonal in A, the assembled diagonal stays, and the inverse pivots go to
 * invD.
 */
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"

#include <cmath>
#include <new>

#include "core/StandardStream.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

ProfileSPDLinDirectSolver::ProfileSPDLinDirectSolver(double tol)
    : ProfileSPDLinSolver(4), minDiagTol(tol), size(0), RowTop(nullptr), topRowPtr(nullptr), invD(nullptr),
      numNegativePivots(0)
{
}

ProfileSPDLinDirectSolver::~ProfileSPDLinDirectSolver()
{
    // Releases the table of pointers only; the columns they point to belong to the system.
    delete[] RowTop;
    delete[] topRowPtr;
    delete[] invD;
}

int ProfileSPDLinDirectSolver::setLinearSOE(ProfileSPDLinSOE &theNewSOE)
{
    theSOE = &theNewSOE;
    return 0;
}

int ProfileSPDLinDirectSolver::setProfileSOE(ProfileSPDLinSOE &theNewSOE)
{
    // Refuses to replace a system, whereas setLinearSOE replaces it unconditionally.
    if (theSOE != nullptr) {
        errorStream << "ProfileSPDLinDirectSolver::setProfileSOE() - " << " has already been called \n";
        return -1;
    }
    theSOE = &theNewSOE;
    return 0;
}

int ProfileSPDLinDirectSolver::setSize()
{
    if (theSOE == nullptr) {
        errorStream << "ProfileSPDLinDirectSolver::setSize()" << " No system has been set\n";
        return -1;
    }
    if (theSOE->size == 0)
        return 0;
    size = theSOE->size;
    delete[] RowTop;
    delete[] topRowPtr;
    delete[] invD;
    RowTop = new (std::nothrow) int[size];
    topRowPtr = new (std::nothrow) double *[size];
    invD = new (std::nothrow) double[size];
    if (RowTop == nullptr || topRowPtr == nullptr || invD == nullptr) {
        errorStream << "Warning :ProfileSPDLinDirectSolver::ProfileSPDLinDirectSolver :"
                    << " ran out of memory for work areas \n";
        delete[] RowTop;
        delete[] topRowPtr;
        delete[] invD;
        RowTop = nullptr;
        topRowPtr = nullptr;
        invD = nullptr;
        // Size 0 makes solve reject a nonempty system until setSize succeeds.
        size = 0;
        return -1;
    }
    int *iDiagLoc = theSOE->iDiagLoc;
    double *A = theSOE->A;
    RowTop[0] = 0;
    topRowPtr[0] = A;
    for (int j = 1; j < size; j++) {
        // iDiagLoc counts entries up to and including each diagonal, so the previous value is the
        // zero-based start of column j. With iDiagLoc 1, 3, 5 column 2 has two entries, its top
        // row is 1 and it starts at A[3].
        int icolsz = iDiagLoc[j] - iDiagLoc[j - 1];
        RowTop[j] = j - icolsz + 1;
        topRowPtr[j] = &A[iDiagLoc[j - 1]];
    }
    return 0;
}

// Subtracts from each entry of column i above lastRow the product of the rows it shares with
// column j. Columns before i must already hold their multipliers, and j must ascend, because each
// product uses entries of column i reduced just before. The diagonal is not touched when lastRow
// is i.
void ProfileSPDLinDirectSolver::reduceColumn(int i, int lastRow)
{
    int rowitop = RowTop[i];
    double *ajiPtr = topRowPtr[i];
    for (int j = rowitop; j < lastRow; j++) {
        double tmp = *ajiPtr;
        int rowjtop = RowTop[j];
        double *akiPtr, *akjPtr;
        int count;
        // Both pointers start at the lower of the two tops, since entries above a top are zero and
        // not stored. With tops 2 for i and 0 for j = 5, column j is entered two entries down and
        // rows 2 to 4 are multiplied.
        if (rowitop > rowjtop) {
            akjPtr = topRowPtr[j] + (rowitop - rowjtop);
            akiPtr = topRowPtr[i];
            count = j - rowitop;
        } else {
            akjPtr = topRowPtr[j];
            akiPtr = topRowPtr[i] + (rowjtop - rowitop);
            count = j - rowjtop;
        }
        // dot product over the rows both columns hold, unrolled by four
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        int k = 0;
        for (; k + 3 < count; k += 4) {
            s0 += akiPtr[k] * akjPtr[k];
            s1 += akiPtr[k + 1] * akjPtr[k + 1];
            s2 += akiPtr[k + 2] * akjPtr[k + 2];
            s3 += akiPtr[k + 3] * akjPtr[k + 3];
        }
        for (; k < count; k++)
            s0 += akiPtr[k] * akjPtr[k];
        *ajiPtr++ = tmp - ((s0 + s1) + (s2 + s3));
    }
}

int ProfileSPDLinDirectSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "ProfileSPDLinDirectSolver::solve(void): " << " - No ProfileSPDSOE has been assigned\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    if (n != size || invD == nullptr) {
        errorStream << "ProfileSPDLinDirectSolver::solve(void): " << " - setSize() has not been called\n";
        return -1;
    }

    double *B = theSOE->B;
    double *X = theSOE->X;
    // The substitutions work in place on X, so B survives for a later solve.
    for (int i = 0; i < n; i++)
        X[i] = B[i];

    if (!theSOE->factored) {
        double a00 = theSOE->A[0];
        if (a00 <= 0.0) {
            errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < 0 (i, aii): (0,0)\n";
            return -2;
        }
        invD[0] = 1.0 / a00;
        numNegativePivots = 0;

        // Finishes one column at a time and carries the right-hand side along. For A = [4 2; 2 3]
        // and B = (8, 7), column 1 gives the multiplier 0.5, pivot 3 - 1 = 2 and X[1] = 7 - 4 = 3;
        // the later steps give x = (1.25, 1.5).
        for (int i = 1; i < n; i++) {
            int rowitop = RowTop[i];
            this->reduceColumn(i, i);

            double *akiPtr = topRowPtr[i];
            double ak = *(akiPtr + (i - rowitop));  // the assembled diagonal (kept in A)
            double bk = 0.0;
            double *invDPtr = &invD[rowitop];
            double *XPtr = &X[rowitop];
            for (int k = rowitop; k < i; k++) {
                // tmp is still multiplier times pivot, so lki * tmp is the amount this row takes
                // from the diagonal. Storing lki first would lose it.
                double tmp = *akiPtr;
                double lki = tmp * *invDPtr++;
                ak -= lki * tmp;
                bk -= lki * *XPtr++;
                *akiPtr++ = lki;
            }
            // A failure leaves factored false with earlier columns already overwritten, so A must
            // be assembled again before another attempt.
            if (ak == 0.0) {
                errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < 0 (i, aii): (" << i << ", " << ak
                            << ")\n";
                return -2;
            }
            if (std::fabs(ak) <= minDiagTol) {
                errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < minDiagTol (i, aii): (" << i
                            << ", " << ak << ")\n";
                return -2;
            }
            // Beyond the first pivot, negative ones larger in magnitude than minDiagTol are
            // accepted and counted; factor refuses them.
            if (ak < 0.0)
                numNegativePivots++;
            invD[i] = 1.0 / ak;
            X[i] += bk;
        }
        theSOE->factored = true;
        theSOE->numInt = 0;
    } else {
        // Forward substitution alone, with the multipliers already in A.
        for (int i = 1; i < n; i++) {
            int rowitop = RowTop[i];
            double *akiPtr = topRowPtr[i];
            double *XPtr = &X[rowitop];
            double bk = 0.0;
            for (int k = rowitop; k < i; k++)
                bk += *akiPtr++ * *XPtr++;
            X[i] -= bk;
        }
    }

    for (int i = 0; i < n; i++)
        X[i] *= invD[i];

    // Back substitution by columns: X[i] is final once all later columns have been subtracted, so
    // i must descend. Column 0 has nothing above its diagonal.
    for (int i = n - 1; i > 0; i--) {
        int rowitop = RowTop[i];
        double Xi = X[i];
        double *akiPtr = topRowPtr[i];
        double *XPtr = &X[rowitop];
        for (int k = rowitop; k < i; k++)
            *XPtr++ -= *akiPtr++ * Xi;
    }
    return 0;
}

// Determinant as the product of the pivots, formed through the logarithm of their magnitudes
// and a count of the negative ones, so that large systems keep the sign.
double ProfileSPDLinDirectSolver::getDeterminant()
{
    if (theSOE == nullptr || invD == nullptr)
        return 0.0;
    int n = theSOE->size;
    double logDet = 0.0;
    int negatives = 0;
    for (int i = 0; i < n; i++) {
        double d = invD[i];
        if (d < 0.0)
            negatives++;
        // invD holds reciprocals, hence the minus sign: pivots 4 and 2 are stored as 0.25 and 0.5
        // and give exp(log 8) = 8.
        logDet -= std::log(std::fabs(d));
    }
    double det = std::exp(logDet);
    return (negatives % 2) ? -det : det;
}

// Reduces the first n columns without a right-hand side and needs the tables from setSize. An
// already factored system returns 0 at once, whatever n is.
int ProfileSPDLinDirectSolver::factor(int n)
{
    if (theSOE == nullptr) {
        errorStream << "ProfileSPDLinDirectSolver::factor: " << " - No ProfileSPDSOE has been assigned\n";
        return -1;
    }
    int theSize = theSOE->size;
    if (n > theSize) {
        errorStream << "ProfileSPDLinDirectSolver::factor: " << " - n " << n << " greater than size of system"
                    << theSize << "\n";
        return -1;
    }
    if (theSize == 0 || n == 0)
        return 0;
    if (theSOE->factored)
        return 0;

    double a00 = theSOE->A[0];
    if (a00 <= minDiagTol) {
        errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < 0 (i, aii): (0,0)\n";
        return -2;
    }
    invD[0] = 1.0 / a00;

    for (int i = 1; i < n; i++) {
        int rowitop = RowTop[i];
        this->reduceColumn(i, i);
        double *akiPtr = topRowPtr[i];
        double ak = *(akiPtr + (i - rowitop));
        double *invDPtr = &invD[rowitop];
        for (int k = rowitop; k < i; k++) {
            double tmp = *akiPtr;
            double lki = tmp * *invDPtr++;
            ak -= lki * tmp;
            *akiPtr++ = lki;
        }
        // Each pivot must be positive and above minDiagTol here, a stricter test than in solve.
        if (ak <= 0.0) {
            errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < 0 (i, aii): (" << i << ", " << ak
                        << ")\n";
            return -2;
        }
        if (ak <= minDiagTol) {
            errorStream << "ProfileSPDLinDirectSolver::solve() - " << " aii < minDiagTol (i, aii): (" << i << ", "
                        << ak << ")\n";
            return -2;
        }
        invD[i] = 1.0 / ak;
    }
    theSOE->factored = true;
    // numInt records how many columns were reduced; solve sets it to 0 after its own
    // factorisation.
    theSOE->numInt = n;
    return 0;
}
