/*
 * Runs LAPACK's symmetric band eigensolver on the arrays of the attached SymBandEigenSOE and
 * serves the results by mode number, starting at 1. solve folds in the mass, calls dsbevx and
 * scales the vectors back; the getters then read the stored results. numModes is the limit both
 * getters check, and failures after the argument and attachment checks reset it to 0 or leave only
 * the modes that were computed.
 */
#include "system_of_eqn/SymBandEigenSolver.h"

#include <cmath>
#include <new>
#include <vector>

#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "system_of_eqn/LapackRoutines.h"
#include "system_of_eqn/SymBandEigenSOE.h"

SymBandEigenSolver::SymBandEigenSolver()
    : EigenSolver(3), theSOE(nullptr), numModes(0), eigenvalue(nullptr), eigenvector(nullptr)
{
}

SymBandEigenSolver::~SymBandEigenSolver()
{
    deleteAlignedDoubles(eigenvalue);
    deleteAlignedDoubles(eigenvector);
}

int SymBandEigenSolver::setEigenSOE(SymBandEigenSOE &theBandSOE)
{
    theSOE = &theBandSOE;
    return 0;
}

int SymBandEigenSolver::setSize()
{
    int size = theSOE->size;
    // resize is judged by the size it leaves behind, so the second comparison detects a failed
    // allocation.
    if (eigenV.Size() != size) {
        eigenV.resize(size);
        if (eigenV.Size() != size) {
            errorStream << "SymBandEigenSolver::ssetSize() -- ran out of memory for eigenvector of size " << size
                        << "\n";
            return -2;
        }
    }
    eigenV.Zero();
    return 0;
}

int SymBandEigenSolver::solve(int nModes, bool generalized)
{
    // Refused even when a mass has been assembled: the mass is taken from the system's own state,
    // not from this argument.
    if (generalized) {
        errorStream << "SymBandEigenSolver::solve() - only does standard problem\n";
        return -1;
    }
    if (theSOE == nullptr) {
        errorStream << "SymBandEigenSolver::solve() -- no EigenSOE has been set yet\n";
        return -1;
    }
    int n = theSOE->size;
    if (nModes <= 0 || n == 0) {
        numModes = 0;
        return 0;
    }
    // More modes than equations would hand the caller modes that do not exist.
    if (nModes > n) {
        errorStream << "SymBandEigenSolver::solve() - " << nModes << " modes asked for but the system has only "
                    << n << " equations\n";
        numModes = 0;
        return -1;
    }
    numModes = nModes;

    // dsbevx needs room for n eigenvalues even when fewer are requested, whereas the vectors take
    // one column of length n per requested mode.
    deleteAlignedDoubles(eigenvalue);
    deleteAlignedDoubles(eigenvector);
    eigenvalue = newAlignedDoubles(n);
    eigenvector = newAlignedDoubles((std::size_t)n * numModes);
    if (eigenvalue == nullptr || eigenvector == nullptr) {
        errorStream << "SymBandEigenSolver::solve() -- out of memory for the eigenvectors\n";
        deleteAlignedDoubles(eigenvalue);
        deleteAlignedDoubles(eigenvector);
        eigenvalue = eigenvector = nullptr;
        numModes = 0;
        return -1;
    }

    int kd = theSOE->numSuperD;
    int ldab = kd + 1;
    double *ab = theSOE->A;

    // Fold a mass assembled for this solve: K(r, c) m_r^-1/2 m_c^-1/2.
    bool fold = theSOE->massAssembled && theSOE->M != nullptr && theSOE->Msize == n;
    std::vector<double> scale;
    if (fold) {
        scale.resize(n);
        const double *M = theSOE->M;
        // All masses are checked and inverted before the band is touched, so a nonpositive mass
        // leaves A unchanged. A mass of 4 gives scale 0.5.
        for (int j = 0; j < n; j++) {
            if (M[j] <= 0.0) {
                errorStream << "SymBandEigenSolver::solve() - M matrix singular\n";
                numModes = 0;
                return -1;
            }
            scale[j] = 1.0 / std::sqrt(M[j]);
        }
        // Only the stored upper triangle is scaled, with the same indexing as the assembly. With
        // kd = 2, column 1 starts at row 0 and column 5 at row 3. An entry 6 between masses 4 and
        // 9 becomes 6 * 1/2 * 1/3 = 1.
        for (int col = 0; col < n; col++) {
            int rowStart = col - kd > 0 ? col - kd : 0;
            for (int row = rowStart; row <= col; row++)
                ab[(std::size_t)col * ldab + kd + row - col] *= scale[row] * scale[col];
        }
    }

    // il and iu count eigenvalues in ascending order, so 1 to numModes selects the lowest.
    int ldq = n, ldz = n, il = 1, iu = numModes, m = 0, info = 0;
    // vl and vu are ignored when selecting by index, and a negative abstol makes LAPACK use its
    // default tolerance.
    double vl = 0.0, vu = 1.0, abstol = -1.0;
    AlignedDoubleVector q((std::size_t)n * n), work(7 * (std::size_t)n);
    std::vector<int> iwork(5 * (std::size_t)n), ifail(n);
    // Reduces the band to tridiagonal form in place, which destroys ab, and keeps the
    // transformation in q to recover the vectors. The trailing ones are the lengths of the three
    // character arguments.
    dsbevx_("V", "I", "U", &n, &kd, ab, &ldab, q.data(), &ldq, &vl, &vu, &il, &iu, &abstol, &m, eigenvalue,
            eigenvector, &ldz, work.data(), iwork.data(), ifail.data(), &info, 1, 1, 1);
    if (info < 0) {
        errorStream << "SymBandEigenSolver::solve() -- invalid argument number " << -info
                    << " passed to LAPACK dsbevx\n";
        numModes = 0;
        return info;
    }
    // Here LAPACK reports vectors that failed to converge. The count is negated so that callers
    // see a negative result for this failure too.
    if (info > 0) {
        errorStream << "SymBandEigenSolver::solve() -- LAPACK dsbevx returned error code " << info << "\n";
        numModes = 0;
        return -info;
    }
    if (m < numModes) {
        errorStream << "SymBandEigenSolver::solve() -- LAPACK dsbevx only computed " << m << " eigenvalues, "
                    << numModes << "were requested\n";
        numModes = m;
    }
    theSOE->factored = true;
    // The computed y has unit length and x = M^-1/2 y, so x^T M x = 1. Without a mass the vectors
    // stay as LAPACK returned them.
    if (fold)
        for (int k = 0; k < numModes; k++)
            for (int i = 0; i < n; i++)
                eigenvector[(std::size_t)k * n + i] *= scale[i];
    return 0;
}

// Copies one column into eigenV and returns a reference to it, so the next call overwrites the
// previous mode. For n = 5, mode 2 starts at offset 5. A mode out of range gives a zero vector.
const Vector &SymBandEigenSolver::getEigenvector(int mode)
{
    int n = theSOE->size;
    if (eigenV.Size() != n)
        eigenV.resize(n);
    if (mode <= 0 || mode > numModes) {
        errorStream << "SymBandEigenSolver::getEigenVector() -- mode " << mode << " is out of range (1 - "
                    << numModes << ")\n";
        eigenV.Zero();
        return eigenV;
    }
    if (eigenvector == nullptr) {
        errorStream << "SymBandEigenSolver::getEigenVector() -- eigenvectors not yet computed\n";
        eigenV.Zero();
        return eigenV;
    }
    for (int i = 0; i < n; i++)
        eigenV(i) = eigenvector[(std::size_t)(mode - 1) * n + i];
    return eigenV;
}

double SymBandEigenSolver::getEigenvalue(int mode)
{
    // A bad mode is signalled by the message, since 0.0 can also be a true eigenvalue.
    if (mode <= 0 || mode > numModes) {
        errorStream << "SymBandEigenSolver::getEigenvalue() -- mode " << mode << " is out of range (1 - "
                    << numModes << ")\n";
        return 0.0;
    }
    if (eigenvalue == nullptr) {
        errorStream << "SymBandEigenSolver::getEigenvalue() -- eigenvalues not yet computed\n";
        return 0.0;
    }
    return eigenvalue[mode - 1];
}
