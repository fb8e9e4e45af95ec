/*
 * Solves the dense pencil K x = lambda M x with one LAPACK call and keeps all n eigenvalues and
 * eigenvectors, of which the first numModes can be read. solve takes both matrices from the
 * attached system, sorts the eigenvalues and records in sortingID which eigenvector column belongs
 * to each. The getters then read these arrays by a mode number that starts at 1. A system must be
 * attached through setEigenSOE first, and its matrices assembled afresh before each solve, because
 * the call destroys them.
 */
#include "system_of_eqn/FullGenEigenSolver.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/LapackRoutines.h"

FullGenEigenSolver::FullGenEigenSolver()
    : EigenSolver(4), theSOE(nullptr), numEqn(0), numModes(0), eigenvalue(nullptr), eigenvector(nullptr),
      sortingID(nullptr)
{
}

FullGenEigenSolver::~FullGenEigenSolver()
{
    deleteAlignedDoubles(eigenvalue);
    deleteAlignedDoubles(eigenvector);
    delete[] sortingID;
}

int FullGenEigenSolver::setEigenSOE(FullGenEigenSOE &thePencil)
{
    // Only the address is kept: the destructor does not delete the system, which has to stay alive
    // while this solver uses it.
    theSOE = &thePencil;
    return 0;
}

// Prepares only eigenV, the vector getEigenvector returns; the eigenvalue and eigenvector arrays
// are allocated by solve itself. It reads the size from theSOE, so a system must be attached.
int FullGenEigenSolver::setSize()
{
    int size = theSOE->size;
    if (eigenV.Size() != size) {
        eigenV.resize(size);
        if (eigenV.Size() != size) {
            errorStream << "FullGenEigenSolver::setSize() " << " - ran out of memory for eigenVector of size "
                        << size << "\n";
            return -2;
        }
    }
    eigenV.Zero();
    return 0;
}

int FullGenEigenSolver::solve(int nEigen, bool generalized)
{
    if (!generalized) {
        errorStream << "FullGenEigenSolver::solve() - only solves generalized problem\n";
        return -1;
    }
    if (theSOE == nullptr) {
        errorStream << "FullGenEigenSolver::solve()- " << " No EigenSOE object has been set yet\n";
        return -1;
    }
    int n = theSOE->size;
    if (nEigen <= 0 || n == 0) {
        // With numModes at 0 both getters refuse every mode, even if arrays from an earlier solve
        // still exist.
        numModes = 0;
        return 0;
    }
    // More modes than equations would hand the caller modes that do not exist.
    if (nEigen > n) {
        errorStream << "FullGenEigenSolver::solve() - " << nEigen << " modes asked for but the system has only "
                    << n << " equations\n";
        numModes = 0;
        return -1;
    }
    numModes = nEigen;

    // A copy of M for the mass normalisation (DGGEV overwrites both matrices).
    std::size_t n2 = (std::size_t)n * n;
    std::vector<double> Mcopy(theSOE->M, theSOE->M + n2);

    AlignedDoubleVector alphaR(n), alphaI(n), beta(n);
    deleteAlignedDoubles(eigenvalue);
    deleteAlignedDoubles(eigenvector);
    delete[] sortingID;
    eigenvalue = newAlignedDoubles(n);
    eigenvector = newAlignedDoubles(n2);
    sortingID = new (std::nothrow) int[n];
    // DGGEV needs at least 8n entries. A larger workspace only helps its speed, so falling short
    // of the optimum is reported further down and is not a failure.
    int lwork = 72 * n;
    AlignedDoubleVector work(lwork);
    if (eigenvalue == nullptr || eigenvector == nullptr || sortingID == nullptr) {
        errorStream << "FullGenEigenSolver::solve() - out of memory for the eigenvectors\n";
        deleteAlignedDoubles(eigenvalue);
        deleteAlignedDoubles(eigenvector);
        delete[] sortingID;
        // The pointers are cleared after the release so that neither the next solve nor the
        // destructor frees them twice.
        eigenvalue = eigenvector = nullptr;
        sortingID = nullptr;
        numModes = 0;
        return -1;
    }
    int ldA = n, ldB = n, ldvl = 1, ldvr = n, info = 0;
    double vl[1];
    // "N" skips the left eigenvectors, so vl is a dummy of leading dimension 1; "V" stores the
    // right ones as columns of eigenvector. The two trailing ones are the hidden lengths of these
    // strings.
    dggev_("N", "V", &n, theSOE->A, &ldA, theSOE->M, &ldB, alphaR.data(), alphaI.data(), beta.data(), vl, &ldvl,
           eigenvector, &ldvr, work.data(), &lwork, &info, 1, 1);
    if (info < 0) {
        errorStream << "FullGenEigenSolver::solve() - invalid argument number " << -info
                    << " passed to LAPACK dggev routine\n";
        numModes = 0;
        return info;
    }
    // A positive code means the iteration did not complete; it is returned negated so that callers
    // see a negative result for each failure.
    if (info > 0) {
        errorStream << "FullGenEigenSolver::solve() - the LAPACK dggev routine " << "returned error code " << info
                    << "\n";
        numModes = 0;
        return -info;
    }
    theSOE->factored = true;

    for (int i = 0; i < n; i++) {
        double mag = std::sqrt(alphaR[i] * alphaR[i] + alphaI[i] * alphaI[i]);
        // The quotient is formed only if beta is not negligible against alpha. A direction without
        // mass gives beta = 0 and gets DBL_MAX, which sorts it behind the finite eigenvalues;
        // alpha = beta = 0 ends there too.
        if (std::fabs(beta[i]) > mag * DBL_EPSILON) {
            // A symmetric pencil has real eigenvalues; an imaginary part at rounding level of the
            // real part is noise, not a complex pair.
            bool complex = alphaI[i] != 0.0 && std::fabs(alphaI[i]) > 1.0e-10 * std::fabs(alphaR[i]);
            if (complex) {
                // A complex value is stored as its negated magnitude: alphaR = 3, alphaI = 4, beta
                // = 1 gives -5, which sorts ahead of the positive eigenvalues. The number in the
                // message counts in DGGEV's order, before the sort.
                eigenvalue[i] = -mag / beta[i];
                errorStream << "FullGenEigenSolver::solve() - the eigenvalue " << i + 1
                            << " is complex with magnitude " << mag / beta[i] << "\n";
            } else
                eigenvalue[i] = alphaR[i] / beta[i];
        } else
            eigenvalue[i] = DBL_MAX;
        sortingID[i] = i;
    }

    // Shell sort with gaps halving, moving the column numbers along.
    int gap = n;
    // The flag starts true so that n = 1 also enters the loop. For n = 5 the gaps are 3, 2, 1, and
    // passes with gap 1 repeat until one makes no exchange, which proves the order.
    bool flag = true;
    while (flag || gap > 1) {
        gap = (gap + 1) / 2;
        flag = false;
        for (int k = 0; k < n - gap; k++) {
            if (eigenvalue[k] > eigenvalue[k + gap]) {
                double tmp = eigenvalue[k];
                eigenvalue[k] = eigenvalue[k + gap];
                eigenvalue[k + gap] = tmp;
                // Only the column number moves; the eigenvectors stay where DGGEV put them.
                // Eigenvalues 9, 4 become 4, 9 with sortingID 1, 0, so mode 1 reads column 1.
                int itmp = sortingID[k];
                sortingID[k] = sortingID[k + gap];
                sortingID[k + gap] = itmp;
                flag = true;
            }
        }
    }
    for (int k = 0; k < numModes; k++)
        if (eigenvalue[k] == DBL_MAX)
            errorStream << "FullGenEigenSolver::solve() - the eigenvalue " << k + 1
                        << " is numerically undetermined or infinite\n";
    int lworkOpt = (int)work[0];
    if (lwork < lworkOpt)
        errorStream << "FullGenEigenSolver::solve() - optimal workspace size " << lworkOpt
                    << " is larger than provided workspace size " << lwork << " consider increasing workspace\n";

    // Mass normalisation x^T M x = 1 of every real eigenvector with a positive modal mass.
    std::vector<double> Mx(n);
    // Runs over the columns in DGGEV's order, which is enough because each is scaled independently
    // of its eigenvalue.
    for (int c = 0; c < n; c++) {
        double *x = eigenvector + (std::size_t)c * n;
        for (int r = 0; r < n; r++)
            Mx[r] = 0.0;
        for (int j = 0; j < n; j++) {
            double xj = x[j];
            if (xj == 0.0)
                continue;
            const double *Mcol = Mcopy.data() + (std::size_t)j * n;
            for (int r = 0; r < n; r++)
                Mx[r] += Mcol[r] * xj;
        }
        double mass = 0.0;
        for (int r = 0; r < n; r++)
            mass += x[r] * Mx[r];
        // A modal mass of 4 scales the vector by 0.5. A zero or negative mass has no usable root,
        // so that vector keeps the scaling DGGEV gave it.
        if (mass > 0.0) {
            double scale = 1.0 / std::sqrt(mass);
            for (int r = 0; r < n; r++)
                x[r] *= scale;
        }
    }
    return 0;
}

// Copies one eigenvector into eigenV and returns a reference to it, so the next call overwrites
// the result. An invalid mode gives a zero vector and a message.
const Vector &FullGenEigenSolver::getEigenvector(int mode)
{
    int n = theSOE->size;
    if (eigenV.Size() != n)
        eigenV.resize(n);
    if (mode < 1 || mode > numModes) {
        errorStream << "FullGenEigenSolver::getEigenVector() - mode " << mode << " is out of range (1 - "
                    << numModes << ")\n";
        eigenV.Zero();
        return eigenV;
    }
    if (eigenvector == nullptr) {
        errorStream << "FullGenEigenSolver::getEigenvector() - " << "eigenvectors not computed yet\n";
        eigenV.Zero();
        return eigenV;
    }
    int c = sortingID[mode - 1];
    for (int i = 0; i < n; i++)
        eigenV(i) = eigenvector[(std::size_t)c * n + i];
    return eigenV;
}

double FullGenEigenSolver::getEigenvalue(int mode)
{
    if (mode < 1 || mode > numModes) {
        errorStream << "FullGenEigenSolver::getEigenvalue() - mode " << mode << " is out of range (1 - "
                    << numModes << ")\n";
        // Zero can also be a genuine eigenvalue, as for a rigid body mode, so the return value
        // alone does not reveal a refused mode.
        return 0.0;
    }
    if (eigenvalue == nullptr) {
        errorStream << "FullGenEigenSolver::getEigenvalue() - " << "eigenvalues not yet computed\n";
        return 0.0;
    }
    return eigenvalue[mode - 1];
}
