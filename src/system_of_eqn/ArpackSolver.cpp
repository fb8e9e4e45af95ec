/*
 * Finds the nev modes nearest the shift by running ARPACK's symmetric Lanczos iteration on the
 * inverse of K - shift M. solve answers the requests of dsaupd_ with mass products from myMv and
 * solutions from the linear system that ArpackSOE assembled, then lets dseupd_ extract the
 * eigenvalues and vectors. setEigenSOE and then setSize must have run before it. The modes stay in
 * arrays owned here, and the getters, which count modes from 1, read them from there.
 */
#include "system_of_eqn/ArpackSolver.h"

#include <climits>
#include <algorithm>
#include <new>

#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "system_of_eqn/ArpackSOE.h"
#include "system_of_eqn/LapackRoutines.h"
#include "system_of_eqn/LinearSOE.h"

ArpackSolver::ArpackSolver()
    : EigenSolver(5), theArpackSOE(nullptr), theLinearSOE(nullptr), shift(0.0), size(0), numModes(0),
      allocatedModes(0), allocatedSize(0), eigenvalues(nullptr), eigenvectors(nullptr), v(nullptr),
      workl(nullptr), workd(nullptr), resid(nullptr), select(nullptr)
{
    for (int i = 0; i < 11; i++)
        iparam[i] = ipntr[i] = 0;
}

ArpackSolver::~ArpackSolver()
{
    freeWork();
}

// The modes live in these arrays too, so this also discards the results. The null pointers tell
// the getters that nothing is determined and make the next solve allocate again.
void ArpackSolver::freeWork()
{
    deleteAlignedDoubles(eigenvalues);
    deleteAlignedDoubles(eigenvectors);
    deleteAlignedDoubles(v);
    deleteAlignedDoubles(workl);
    deleteAlignedDoubles(workd);
    deleteAlignedDoubles(resid);
    delete[] select;
    eigenvalues = eigenvectors = v = workl = workd = resid = nullptr;
    select = nullptr;
    allocatedModes = 0;
    allocatedSize = 0;
}

int ArpackSolver::setEigenSOE(ArpackSOE &theSOE)
{
    theArpackSOE = &theSOE;
    shift = theSOE.getShift();
    return 0;
}

int ArpackSolver::setSize()
{
    // Only the size is taken here; the work arrays also depend on nev, so solve allocates them.
    size = theArpackSOE->Msize;
    zeroVector.resize(size);
    zeroVector.Zero();
    return 0;
}

// y = M x: the diagonal while the mass is diagonal, otherwise the compressed rows.
void ArpackSolver::myMv(int n, double *x, double *y)
{
    ArpackSOE &soe = *theArpackSOE;
    if (soe.Msize < n) {
        errorStream << "ArpackSolver::myMv() n > Msize!\n";
        return;
    }
    // While no nonzero off-diagonal term has been added, M holds the whole mass, and one product
    // per equation is enough.
    if (soe.mDiagonal) {
        const double *M = soe.M;
        for (int i = 0; i < n; i++)
            y[i] = M[i] * x[i];
        return;
    }
    const int *rowStart = soe.rowStart;
    const int *col = soe.colIndex;
    const double *Mf = soe.Mfull;
    // With rowStart 0, 2, 5, 7, row 1 sums entries 2 to 4. x and y must not overlap, because later
    // rows still read x.
    for (int i = 0; i < n; i++) {
        double sum = 0.0;
        for (int k = rowStart[i]; k < rowStart[i + 1]; k++)
            sum += Mf[k] * x[col[k]];
        y[i] = sum;
    }
}

int ArpackSolver::solve(int nev, bool generalized)
{
    if (!generalized) {
        errorStream << "ArpackSolver::solve() - at moment only solves generalized problem\n";
        return -1;
    }
    // Fetched again for each solve, because recvSelf may have replaced the linear system.
    theLinearSOE = theArpackSOE->theSOE;
    if (theLinearSOE == nullptr) {
        errorStream << "ArpackSolver::setSize() - no LinearSOE set\n";
        return -1;
    }
    // numModes stays that of the last solve that succeeded; every failure from here on discards
    // the modes (freeWork), so that they read as not determined.
    int n = size;
    int ldv = n;
    // ARPACK's own bounds, 0 < nev < ncv <= n, checked before any work array is sized by nev (a
    // script may ask for any int of modes); the Lanczos work of ncv (ncv + 8) words must fit an int.
    long long ncvWide = std::min({2LL * nev, nev + 8LL, static_cast<long long>(n)});
    // For n = 100, 5 modes give ncv = min(10, 13, 100) = 10, and 20 modes give 28. With n = 6,
    // asking for 6 modes gives ncv = 6, which is not above nev, so at most n - 1 modes can be had.
    if (nev > 0 && ncvWide <= nev) {
        errorStream << "ArpackSolver::Error with _saupd info = " << -3 << "\n";
        printSaupdError(-3, 0);
        freeWork();
        return -3;
    }
    // Formed in long long so that a large nev is caught here instead of wrapping an int; the
    // largest ncv that passes is 46336.
    if (ncvWide * (ncvWide + 8) > INT_MAX) {
        errorStream << "ArpackSolver::solve() - " << nev << " modes need a Lanczos work array larger than"
                    << " ARPACK can index\n";
        freeWork();
        return -1;
    }
    int ncv = static_cast<int>(ncvWide);
    int lworkl = ncv * (ncv + 8);

    // Work arrays fit the n and nev of this solve.
    if (nev != allocatedModes || n != allocatedSize || eigenvalues == nullptr) {
        freeWork();
        // Counts below 1 are allocated as 1, and dsaupd_ is left to reject the argument itself.
        int nevAlloc = nev > 0 ? nev : 1;
        int ncvAlloc = ncv > 0 ? ncv : 1;
        int nAlloc = n > 0 ? n : 1;
        v = newAlignedDoubles((std::size_t)nAlloc * ncvAlloc);
        workl = newAlignedDoubles((std::size_t)ncvAlloc * (ncvAlloc + 8) + 1);
        workd = newAlignedDoubles(3 * (std::size_t)nAlloc + 1);
        eigenvalues = newAlignedDoubles(nevAlloc);
        eigenvectors = newAlignedDoubles((std::size_t)nAlloc * nevAlloc);
        resid = newAlignedDoubles(nAlloc);
        select = new (std::nothrow) int[ncvAlloc];
        if (!v || !workl || !workd || !eigenvalues || !eigenvectors || !resid || !select) {
            errorStream << "ArpackSolver::solve() - out of memory for the Lanczos work arrays\n";
            freeWork();
            return -1;
        }
        std::fill(v, v + (std::size_t)nAlloc * ncvAlloc, 0.0);
        std::fill(workl, workl + (std::size_t)ncvAlloc * (ncvAlloc + 8) + 1, 0.0);
        std::fill(workd, workd + 3 * (std::size_t)nAlloc + 1, 0.0);
        allocatedModes = nev;
        allocatedSize = n;
    }

    // LM takes the values of 1 / (lambda - shift) largest in magnitude, which belong to the
    // eigenvalues nearest the shift. At shift 0, eigenvalues 4, 25 and 100 become 0.25, 0.04 and
    // 0.01, so a single mode is the one at 4; at shift 30 it is the one at 25.
    const char *which = "LM";
    const char *bmat = "G";
    const char *howmny = "A";
    int rvec = 1;
    double tol = 0.0;
    // Zero makes dsaupd_ create its own starting vector, so resid needs no filling.
    int info = 0;
    int ido = 0;
    for (int i = 0; i < 11; i++)
        iparam[i] = ipntr[i] = 0;
    // ARPACK counts from 1, so these are its elements 1, 3 and 7: exact shifts, at most 1000
    // update iterations and shift-invert mode.
    iparam[0] = 1;
    iparam[2] = 1000;
    iparam[6] = 3;

    bool linearFailure = false;
    while (true) {
        // dsaupd_ returns whenever it needs an operation and resumes according to ido, so between
        // calls only the requested vector may be changed.
        dsaupd_(&ido, bmat, &n, which, &nev, &tol, resid, &ncv, v, &ldv, iparam, ipntr, workd, workl, &lworkl,
                &info, 1, 2);
        if (ido == -1 || ido == 1) {
            double *x = &workd[ipntr[0] - 1];
            double *y = &workd[ipntr[1] - 1];
            // Both requests want the inverse of K - shift M applied to M x. For ido 1 ARPACK
            // already has M x and passes its position, which saves a product.
            if (ido == -1)
                myMv(n, x, y);
            else {
                double *Mx = &workd[ipntr[2] - 1];
                for (int i = 0; i < n; i++)
                    y[i] = Mx[i];
            }
            // y serves first as the right-hand side and is then overwritten with the solution.
            resultView.setData(y, n);
            // A singular K - shift M (a mechanism, a free body at shift 0) stops the iteration.
            if (theLinearSOE->setB(resultView, 1.0) < 0 || theLinearSOE->solve() < 0) {
                linearFailure = true;
                break;
            }
            const Vector &X = theLinearSOE->getX();
            for (int i = 0; i < n; i++)
                y[i] = X(i);
        } else if (ido == 2) {
            myMv(n, &workd[ipntr[0] - 1], &workd[ipntr[1] - 1]);
        } else
            break;
    }

    if (linearFailure) {
        errorStream << "ArpackSolver::solve() - the linear system of K - shift M could not be solved\n";
        freeWork();
        return -1;
    }
    if (info < 0) {
        errorStream << "ArpackSolver::Error with _saupd info = " << info << "\n";
        printSaupdError(info, iparam[4]);
        freeWork();
        return info;
    }
    // These two outcomes only give a warning; the count of converged values below decides.
    if (info == 1)
        errorStream << "ArpackSolver::Maximum number of iteration reached." << "\n";
    else if (info == 3)
        errorStream << "ArpackSolver::No Shifts could be applied during implicit,"
                    << "Arnoldi update, try increasing NCV." << "\n";

    int numConverged = iparam[4];
    // A partial set is refused, so after success every mode from 1 to nev exists.
    if (numConverged < nev) {
        errorStream << "ArpackSolver::solve() - only " << numConverged << " of the " << nev
                    << " eigenvalues requested converged\n";
        freeWork();
        return -1;
    }

    // Turns the iterated values back into eigenvalues of the original problem: 0.25 at shift 0
    // becomes 0 + 1 / 0.25 = 4. It needs the work arrays just as dsaupd_ left them.
    dseupd_(&rvec, howmny, select, eigenvalues, eigenvectors, &ldv, &shift, bmat, &n, which, &nev, &tol, resid,
            &ncv, v, &ldv, iparam, ipntr, workd, workl, &lworkl, &info, 1, 1, 2);
    if (info != 0) {
        errorStream << "ArpackSolver::Error with dseupd_" << info;
        printSeupdError(info);
        freeWork();
        // Positive codes are negated, so a failure is below zero whatever its sign in ARPACK.
        return info < 0 ? info : -info;
    }
    numModes = nev;
    return 0;
}

// numConverged is used only for -9999, where that element holds the size of the factorization
// reached.
void ArpackSolver::printSaupdError(int info, int numConverged)
{
    switch (info) {
    case -1: errorStream << "N must be positive.\n"; break;
    case -2: errorStream << "NEV must be positive.\n"; break;
    case -3: errorStream << "NCV must be greater than NEV and less than or equal to N.\n"; break;
    case -4: errorStream << "The maximum number of Arnoldi update iterations allowed"; break;
    case -5: errorStream << "WHICH must be one of 'LM', 'SM', 'LA', 'SA' or 'BE'.\n"; break;
    case -6: errorStream << "BMAT must be one of 'I' or 'G'.\n"; break;
    case -7: errorStream << "Length of private work array WORKL is not sufficient.\n"; break;
    case -8:
        errorStream << "Error return from trid. eigenvalue calculation"
                    << "Informatinal error from LAPACK routine dsteqr.\n";
        break;
    case -9: errorStream << "Starting vector is zero.\n"; break;
    case -10: errorStream << "IPARAM(7) must be 1,2,3,4,5.\n"; break;
    case -11: errorStream << "IPARAM(7) = 1 and BMAT = 'G' are incompatable.\n"; break;
    case -12: errorStream << "IPARAM(1) must be equal to 0 or 1.\n"; break;
    case -13: errorStream << "NEV and WHICH = 'BE' are incompatable.\n"; break;
    case -9999:
        errorStream << "Could not build an Arnoldi factorization."
                    << "IPARAM(5) the size of the current Arnoldi factorization: is " << numConverged
                    << "factorization. The user is advised to check that"
                    << "enough workspace and array storage has been allocated.\n";
        break;
    default: errorStream << "unrecognised return value\n";
    }
}

// Finishes the line that solve began with the code, hence the leading spaces and the bare line end
// for other codes.
void ArpackSolver::printSeupdError(int info)
{
    switch (info) {
    case -1: errorStream << " N must be positive.\n"; break;
    case -2: errorStream << " NEV must be positive.\n"; break;
    case -3: errorStream << " NCV must be greater than NEV and less than or equal to N.\n"; break;
    case -5: errorStream << " WHICH must be one of 'LM', 'SM', 'LA', 'SA' or 'BE'.\n"; break;
    case -6: errorStream << " BMAT must be one of 'I' or 'G'.\n"; break;
    case -7: errorStream << " Length of private work WORKL array is not sufficient.\n"; break;
    case -8:
        errorStream << " Error return from trid. eigenvalue calculation"
                    << "Information error from LAPACK routine dsteqr.\n";
        break;
    case -9: errorStream << " Starting vector is zero.\n"; break;
    case -10: errorStream << " IPARAM(7) must be 1,2,3,4,5.\n"; break;
    case -11: errorStream << " IPARAM(7) = 1 and BMAT = 'G' are incompatibl\n"; break;
    case -12: errorStream << " NEV and WHICH = 'BE' are incompatible.\n"; break;
    case -14: errorStream << " DSAUPD did not find any eigenvalues to sufficient accuracy.\n"; break;
    case -15: errorStream << " HOWMNY must be one of 'A' or 'S' if RVEC = .true.\n"; break;
    case -16: errorStream << " HOWMNY = 'S' not yet implemented\n"; break;
    default: errorStream << "\n"; break;
    }
}

const Vector &ArpackSolver::getEigenvector(int mode)
{
    // After a failed solve numModes may still be that of an earlier one, so the pointer is tested
    // too.
    if (mode <= 0 || mode > numModes || eigenvectors == nullptr) {
        zeroVector.Zero();
        return zeroVector;
    }
    // The vectors lie one after another: with size 4, mode 2 starts at element 4. resultView is
    // shared, so the next call or solve redirects the returned reference; a caller that needs the
    // vector longer must copy it.
    resultView.setData(&eigenvectors[(std::size_t)(mode - 1) * size], size);
    return resultView;
}

double ArpackSolver::getEigenvalue(int mode)
{
    // The two failures differ in their result: -1 for a mode out of range, -2 when a failed solve
    // has discarded the modes.
    if (mode <= 0 || mode > numModes) {
        errorStream << "ArpackSOE::getEigenvalue() - mode is out of range(1 - nev)";
        return -1.0;
    }
    if (eigenvalues == nullptr) {
        errorStream << "ArpackSOE::getEigenvalue() - eigenvalues not yet determined";
        return -2.0;
    }
    return eigenvalues[mode - 1];
}
