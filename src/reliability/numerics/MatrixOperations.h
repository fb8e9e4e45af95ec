#ifndef MatrixOperations_h
#define MatrixOperations_h

#include "core/Matrix.h"
#include "core/Vector.h"

// Dense operations on one square matrix (a correlation or covariance matrix, a Hessian):
// the lower Cholesky factor A = L L^T with L^-1 (DPOTRF, DTRTRI), the inverse (DGETRF,
// DGETRI), the product of the diagonal entries, and the symmetric eigen analysis (DSYEVR).
// Every compute operation returns 0, or -1 with a message when the matrix is not square,
// singular or not positive definite; a failed operation leaves its kept result zero.
class MatrixOperations {
  public:
    explicit MatrixOperations(const Matrix &A);

    int computeLowerCholesky();
    int computeCholeskyAndItsInverse();
    int computeInverse();
    int computeTrace();

    Matrix getLowerCholesky() const { return lowerCholesky; }
    Matrix getInverseLowerCholesky() const { return inverseLowerCholesky; }
    Matrix getInverse() const { return inverse; }
    double getTrace() const { return traceValue; }

    // Eigenpairs numbered 1..n in ascending order of eigenvalue; performEigenAnalysis keeps
    // those from number `first` to `last` (none when last < first; -12 or -13 when the range
    // leaves 1..n). Before the first analysis, or outside the kept range, the getters print
    // why and answer 0 or a zero vector.
    int setSize(int first, int last);
    int performEigenAnalysis(int first, int last);
    double getEigenvalue(int mode) const;
    Vector getEigenVector(int mode) const;
    int getNumberOfEigenpairs() const { return numEigen; }

  private:
    bool isSquare(const char *who) const;

    Matrix theMatrix;
    Matrix lowerCholesky;
    Matrix inverseLowerCholesky;
    Matrix inverse;
    double traceValue = 0.0;

    int modeFirst = 1;
    int modeLast;
    int numEigen;
    Vector eigenvalues;
    Matrix eigenvectors;
    bool computed = false;
};

#endif
