/*
 * Wraps LAPACK for one dense matrix that is copied at construction and never modified afterwards.
 * Each routine works on a scratch copy, since LAPACK overwrites its input, and stores the result
 * in a member only after success, so a failed call leaves the earlier result in place. The
 * Cholesky inverse builds on the factor computed just before it, while the other computations are
 * independent of each other. The eigen analysis also records which modes it kept, and the two
 * eigen getters translate a mode number into a position through that record.
 */
#include "reliability/numerics/MatrixOperations.h"

#include <vector>

#include "core/InvalidOperationTrap.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

extern "C" {
// Fortran entry points: every argument goes by address, and matrices are passed as a pointer to
// their first entry plus the leading dimension, here the row count.
void dpotrf_(const char *uplo, const int *n, double *a, const int *lda, int *info);
void dtrtri_(const char *uplo, const char *diag, const int *n, double *a, const int *lda,
             int *info);
void dgetrf_(int *m, int *n, double *a, int *lda, int *ipiv, int *info);
void dgetri_(const int *n, double *a, const int *lda, const int *ipiv, double *work,
             const int *lwork, int *info);
void dsyevr_(const char *jobz, const char *range, const char *uplo, const int *n, double *a,
             const int *lda, const double *vl, const double *vu, const int *il, const int *iu,
             const double *abstol, int *m, double *w, double *z, const int *ldz, int *isuppz,
             double *work, const int *lwork, int *iwork, const int *liwork, int *info);
}

// The result matrices get their full size here, so the getters return matrices of the right shape
// even before a computation.
MatrixOperations::MatrixOperations(const Matrix &A)
    : theMatrix(A), lowerCholesky(A.noRows(), A.noCols()),
      inverseLowerCholesky(A.noRows(), A.noCols()), inverse(A.noRows(), A.noCols()),
      modeLast(A.noRows()), numEigen(A.noRows()) {}

bool MatrixOperations::isSquare(const char *who) const {
    if (theMatrix.noRows() == theMatrix.noCols())
        return true;
    errorStream << "MatrixOperations::" << who << "() - can not\n"
                << " operate on a non-quadratic matrix.\n";
    return false;
}

// A = L L^T from the lower triangle; the strict upper triangle of L is zero.
int MatrixOperations::computeLowerCholesky() {
    if (!isSquare("computeLowerCholesky"))
        return -1;
    int n = theMatrix.noRows();
    Matrix L(theMatrix);
    int info = 0;
    // An empty matrix has no entry (0, 0) whose address could be passed, so LAPACK is skipped and
    // info stays 0.
    if (n > 0)
        dpotrf_("L", &n, &L(0, 0), &n, &info);
    if (info != 0) {
        errorStream << "WARNING: MatrixOperations::computeLowerCholesky()\n"
                    << " ... matrix is not positive definite (leading minor " << info << ").\n";
        return -1;
    }
    // dpotrf leaves the strict upper triangle untouched, so it still holds entries of A. For n = 3
    // the loop clears (0,1), (0,2) and (1,2).
    for (int j = 1; j < n; j++)
        for (int i = 0; i < j; i++)
            L(i, j) = 0.0;
    lowerCholesky = L;
    return 0;
}

// Refreshes the factor first, so no earlier call to computeLowerCholesky is needed. If only the
// inversion fails, the new factor is kept and the inverse stays as it was.
int MatrixOperations::computeCholeskyAndItsInverse() {
    if (computeLowerCholesky() != 0)
        return -1;
    int n = theMatrix.noRows();
    Matrix M(lowerCholesky);
    int info = 0;
    // "N" says the diagonal is not assumed to be 1. The zeros above the diagonal are not
    // referenced and carry over into the inverse.
    if (n > 0)
        dtrtri_("L", "N", &n, &M(0, 0), &n, &info);
    if (info != 0) {
        errorStream << "WARNING: MatrixOperations::computeCholeskyAndItsInverse()\n"
                    << " ... the Cholesky factor is singular.\n";
        return -1;
    }
    inverseLowerCholesky = M;
    return 0;
}

int MatrixOperations::computeInverse() {
    if (!isSquare("computeInverse"))
        return -1;
    int n = theMatrix.noRows();
    // The inverse of an empty matrix is the empty one made by the constructor, so this counts as
    // success.
    if (n == 0)
        return 0;
    Matrix B(theMatrix);
    std::vector<int> ipiv(n);
    int info = 0;
    dgetrf_(&n, &n, &B(0, 0), &n, ipiv.data(), &info);
    // dgetri needs the LU factors and pivots of a completed dgetrf. A positive info means a pivot
    // was exactly zero; a nearly singular matrix passes.
    if (info == 0) {
        // With lwork = -1 dgetri computes nothing and only writes the best workspace size into
        // query.
        int lwork = -1;
        double query = 0.0;
        dgetri_(&n, &B(0, 0), &n, ipiv.data(), &query, &lwork, &info);
        lwork = static_cast<int>(query);
        // At least n entries, the minimum dgetri accepts.
        std::vector<double> work(lwork > n ? lwork : n);
        lwork = static_cast<int>(work.size());
        dgetri_(&n, &B(0, 0), &n, ipiv.data(), work.data(), &lwork, &info);
    }
    if (info != 0) {
        errorStream << "WARNING: MatrixOperations::computeInverse()\n"
                    << " ... matrix is singular.\n";
        return -1;
    }
    inverse = B;
    return 0;
}

// The product of the diagonal entries: the determinant of a triangular matrix.
int MatrixOperations::computeTrace() {
    if (theMatrix.noRows() != theMatrix.noCols()) {
        errorStream << "MatrixOperations::computeTrace() - can not\n"
                    << " compute the trace of a non-quadratic matrix.\n";
        return -1;
    }
    // Diagonal entries 2 and 3 give 6; an empty matrix gives 1.
    double product = 1.0;
    for (int i = 0; i < theMatrix.noRows(); i++)
        product *= theMatrix(i, i);
    traceValue = product;
    return 0;
}

// Only records a range, computing nothing; performEigenAnalysis takes its own arguments and
// overwrites it.
int MatrixOperations::setSize(int first, int last) {
    int n = theMatrix.noRows();
    if (first < 1 || last > n || first > last) {
        errorStream << "MatrixOperations::setSize() - modes " << first << " ... " << last
                    << " outside 1 ... " << n << "\n";
        return -1;
    }
    modeFirst = first;
    modeLast = last;
    return 0;
}

// Eigenpairs first..last (1-based, ascending) of the symmetric matrix by LAPACK DSYEVR. An
// empty range computes nothing; a range LAPACK would refuse is reported with the number of
// the offending argument (IL 12, IU 13) and that number, negative, is returned.
int MatrixOperations::performEigenAnalysis(int first, int last) {
    if (theMatrix.noRows() != theMatrix.noCols()) {
        errorStream << "MatrixOperations::performEigenAnalysis wrong. m!=n\n";
        return -1;
    }
    int n = theMatrix.noRows();
    // Tested before the bounds, so 0 ... -1 is accepted too. With modeLast below modeFirst the
    // getters then refuse every mode.
    if (last < first) {
        modeFirst = first;
        modeLast = last;
        numEigen = 0;
        eigenvalues = Vector();
        eigenvectors = Matrix();
        computed = true;
        return 0;
    }
    int badArgument = 0;
    // For n = 5 the range 6 ... 6 gives 12 and 3 ... 6 gives 13. The substitute 1 for n = 0 lets
    // first = 1 through, and last is then refused.
    if (first < 1 || first > (n > 0 ? n : 1))
        badArgument = 12;
    else if (last > n)
        badArgument = 13;
    if (badArgument != 0) {
        errorStream << "Hessian::performEigenAnalysis() -- invalid argument number " << badArgument
                    << " passed to LAPACK dsbevx\n";
        return -badArgument;
    }
    Matrix A(theMatrix);
    int count = last - first + 1;
    // LAPACK wants room for n eigenvalues even when fewer are selected; z needs one column for
    // each requested mode.
    Vector w(n);
    Matrix z(n, count);
    std::vector<int> isuppz(2 * count);
    // vl and vu are not read when selecting by index ("I"), and abstol = 0 leaves the tolerance to
    // LAPACK.
    double vl = 0.0, vu = 0.0, abstol = 0.0;
    int m = 0, info = 0, lwork = -1, liwork = -1, iworkQuery = 0;
    double workQuery = 0.0;
    {
        // dsyevr probes the IEEE arithmetic (ieeeck) by forming inf and NaN on purpose
        InvalidOperationTrap::Masked libraryProbe;
        // Workspace query: both lengths are -1, so only the two optimal sizes come back. The mask
        // stays in force until the block ends and so covers the real call as well.
        dsyevr_("V", "I", "L", &n, &A(0, 0), &n, &vl, &vu, &first, &last, &abstol, &m, &w(0),
                &z(0, 0), &n, isuppz.data(), &workQuery, &lwork, &iworkQuery, &liwork, &info);
        lwork = static_cast<int>(workQuery);
        liwork = iworkQuery;
        std::vector<double> work(lwork);
        std::vector<int> iwork(liwork);
        dsyevr_("V", "I", "L", &n, &A(0, 0), &n, &vl, &vu, &first, &last, &abstol, &m, &w(0),
                &z(0, 0), &n, isuppz.data(), work.data(), &lwork, iwork.data(), &liwork, &info);
    }
    if (info < 0) {
        errorStream << "Hessian::performEigenAnalysis() -- invalid argument number " << -info
                    << " passed to LAPACK dsbevx\n";
        return info;
    }
    // Positive codes are negated so that every LAPACK failure reaches the caller as a negative
    // number. Results of an earlier analysis are still in place here.
    if (info > 0) {
        errorStream << "Hessian::performEigenAnalysis() -- LAPACK dsbevx returned error code " << info << "\n";
        return -info;
    }
    if (m < count) {
        errorStream << "Hessian::performEigenAnalysis() -- LAPACK dsbevx only computed " << m << " eigenvalues, "
                    << count << "were requested\n";
        // A short result is still kept, with the range cut to the modes found: 2 of the requested
        // 3 ... 5 leave 3 ... 4.
        count = m;
    }
    modeFirst = first;
    modeLast = first + count - 1;
    numEigen = count;
    eigenvalues = Vector(count > 0 ? count : 0);
    for (int i = 0; i < count; i++)
        eigenvalues(i) = w(i);
    // All requested columns are stored; the range check in getEigenVector keeps callers from
    // columns beyond count.
    eigenvectors = z;
    computed = true;
    return 0;
}

double MatrixOperations::getEigenvalue(int mode) const {
    if (!computed) {
        errorStream << "Hessian::getEigenvalue() -- eigenvalues not yet computed\n";
        return 0.0;
    }
    if (mode < modeFirst || mode > modeLast) {
        errorStream << "Hessian::getEigenvalue() -- mode " << mode << " is out of range (1 - " << numEigen << ")\n";
        return 0.0;
    }
    // Modes are numbered over the whole spectrum but stored from index 0: with 3 ... 5 kept, mode
    // 4 is entry 1.
    return eigenvalues(mode - modeFirst);
}

Vector MatrixOperations::getEigenVector(int mode) const {
    int n = theMatrix.noRows();
    Vector v(n);
    if (!computed) {
        errorStream << "Hessian::getEigenVector() -- eigenvectors not yet computed\n";
        return v;
    }
    if (mode < modeFirst || mode > modeLast) {
        errorStream << "Hessian::getEigenVector() -- mode " << mode << " is out of range (1 - " << numEigen << ")\n";
        return v;
    }
    // The mode's column is copied out, so the caller's vector is unaffected by a later analysis.
    for (int i = 0; i < n; i++)
        v(i) = eigenvectors(i, mode - modeFirst);
    return v;
}
