#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

#include <algorithm>
#include <new>

#include "core/StandardStream.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

ProfileSPDLinSubstrSolver::ProfileSPDLinSubstrSolver(double tol)
    : ProfileSPDLinDirectSolver(tol), DomainSolver(5), dSize(0), DU(nullptr), Aext(nullptr), Yext(nullptr)
{
}

ProfileSPDLinSubstrSolver::~ProfileSPDLinSubstrSolver()
{
    delete[] DU;
    delete Aext;
    delete Yext;
}

int ProfileSPDLinSubstrSolver::solve() { return ProfileSPDLinDirectSolver::solve(); }

int ProfileSPDLinSubstrSolver::setSize() { return ProfileSPDLinDirectSolver::setSize(); }

int ProfileSPDLinSubstrSolver::condenseA(int numInt)
{
    if (theSOE == nullptr)
        return -1;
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
    if (dSize < numInt) {
        delete[] DU;
        DU = new (std::nothrow) double[numInt];
        if (DU == nullptr) {
            errorStream << "ProfileSPDLinSubstrSolver::condenseA()" << " - ran out of memory for work space\n";
            dSize = 0;
            return -1;
        }
        dSize = numInt;
    }
    theSOE->factored = false;
    int res = this->factor(numInt);
    if (res < 0)
        return res;

    // u(j, i) = (L^-1 A_ie)(j, i) for the interior rows of every external column
    for (int i = numInt; i < n; i++)
        if (RowTop[i] < numInt)
            this->reduceColumn(i, numInt);

    // A_ee -= U^T D^-1 U, column by column
    for (int i = numInt; i < n; i++) {
        int t = RowTop[i];
        if (t >= numInt)
            continue;
        double *ui = topRowPtr[i];
        for (int j = t; j < numInt; j++)
            DU[j - t] = invD[j] * ui[j - t];
        for (int j = std::max(numInt, t); j <= i; j++) {
            int tj = RowTop[j];
            int from = std::max(t, tj);
            double sum = 0.0;
            for (int k = from; k < numInt; k++)
                sum += topRowPtr[j][k - tj] * DU[k - t];
            topRowPtr[i][j - t] -= sum;
        }
    }
    theSOE->condensed = true;
    theSOE->numInt = numInt;
    errorStream << "ProfileSPDLinSubstrSolver::condenseA  numDOF: " << n << "  numInt: " << numInt
                << "  numExt: " << n - numInt << "\n";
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
    for (int i = 1; i < numInt; i++) {
        int t = RowTop[i];
        double sum = 0.0;
        for (int k = t; k < i; k++)
            sum += topRowPtr[i][k - t] * B[k];
        B[i] -= sum;
    }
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
