/*
 * Checks matrix results against hand-computed values, random data multiplied back together, the
 * identity, and input that must be refused. Each test builds the object from a matrix, runs a
 * compute step that returns 0 on success, and only then reads the matching getter. The getters
 * return zeros until a step has succeeded, and the failure tests rely on that too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/Matrix.h"
#include "reliability/numerics/MatrixOperations.h"

namespace {

// Fills row by row from one running index: with 3 columns the sixth value has k = 5 and lands at
// (5 / 3, 5 % 3) = (1, 2). The list must not hold more than rows * cols values, since k is not
// checked.
Matrix mat(int rows, int cols, std::initializer_list<double> rowMajor) {
    Matrix M(rows, cols);
    int k = 0;
    for (double x : rowMajor) {
        M(k / cols, k % cols) = x;
        k++;
    }
    return M;
}

// The shape checks come first so that B is never indexed outside its size. A failed ASSERT leaves
// this helper only, and the calling test goes on. A tol of 0.0 demands exact equality.
void expectMatrixNear(const Matrix &A, const Matrix &B, double tol) {
    ASSERT_EQ(A.noRows(), B.noRows());
    ASSERT_EQ(A.noCols(), B.noCols());
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            EXPECT_NEAR(A(i, j), B(i, j), tol) << "(" << i << ", " << j << ")";
}

TEST(MatrixOperations, HandValuesOfATwoByTwo) {
    MatrixOperations ops(mat(2, 2, {4, 2, 2, 5}));
    expectMatrixNear(ops.getInverse(), Matrix(2, 2), 0.0);  // zero until computed
    ASSERT_EQ(ops.computeCholeskyAndItsInverse(), 0);
    ASSERT_EQ(ops.computeInverse(), 0);
    ASSERT_EQ(ops.computeTrace(), 0);
    // L times its transpose gives the input back: 2*2 = 4, 1*2 = 2, 1*1 + 2*2 = 5.
    expectMatrixNear(ops.getLowerCholesky(), mat(2, 2, {2, 0, 1, 2}), 1e-15);
    expectMatrixNear(ops.getInverseLowerCholesky(), mat(2, 2, {0.5, 0, -0.25, 0.5}), 1e-15);
    // The determinant is 4*5 - 2*2 = 16, so the entries are 5/16, -2/16 and 4/16.
    expectMatrixNear(ops.getInverse(), mat(2, 2, {0.3125, -0.125, -0.125, 0.25}), 1e-15);
    EXPECT_DOUBLE_EQ(ops.getTrace(), 20.0);  // product of the diagonal
}

TEST(MatrixOperations, RandomSymmetricPositiveDefinite50) {
    const int n = 50;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    Matrix B(n, n), A(n, n);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            B(i, j) = d(gen);
    A.addMatrixTransposeProduct(0.0, B, B, 1.0);
    // The product of B transposed and B has no negative eigenvalue, so adding n to the diagonal
    // lifts them all to at least 50. That makes A positive definite for any draw, and well
    // conditioned enough for the tight tolerances below.
    for (int i = 0; i < n; i++)
        A(i, i) += n;
    MatrixOperations ops(A);
    ASSERT_EQ(ops.computeCholeskyAndItsInverse(), 0);
    ASSERT_EQ(ops.computeInverse(), 0);
    Matrix L = ops.getLowerCholesky(), M = ops.getInverseLowerCholesky(), Ai = ops.getInverse();
    Matrix LLt(n, n), ML(n, n), AAi(n, n), I(n, n);
    for (int i = 0; i < n; i++) {
        I(i, i) = 1.0;
        // Entries above the diagonal must be exactly zero, not merely small.
        for (int j = i + 1; j < n; j++)
            EXPECT_EQ(L(i, j), 0.0);
    }
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            // Sums over row i and row j of L, which is L times its transpose without forming the
            // transpose.
            double s = 0.0;
            for (int k = 0; k < n; k++)
                s += L(i, k) * L(j, k);
            LLt(i, j) = s;
        }
    ML.addMatrixProduct(0.0, M, L, 1.0);
    AAi.addMatrixProduct(0.0, A, Ai, 1.0);
    // The diagonal of A is above 50, so the allowed error grows with n; the two products below are
    // compared with entries of 0 and 1.
    expectMatrixNear(LLt, A, 1e-12 * n);
    expectMatrixNear(ML, I, 1e-12);
    expectMatrixNear(AAi, I, 1e-12);
}

TEST(MatrixOperations, IdentityIsItsOwnFactorInverseAndTrace) {
    MatrixOperations ops(mat(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    ASSERT_EQ(ops.computeCholeskyAndItsInverse(), 0);
    ASSERT_EQ(ops.computeInverse(), 0);
    ASSERT_EQ(ops.computeTrace(), 0);
    const Matrix I = mat(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    expectMatrixNear(ops.getLowerCholesky(), I, 0.0);
    expectMatrixNear(ops.getInverseLowerCholesky(), I, 0.0);
    expectMatrixNear(ops.getInverse(), I, 0.0);
    EXPECT_EQ(ops.getTrace(), 1.0);
}

TEST(MatrixOperations, BadInputFailsAndKeepsResultsZero) {
    // The first pivot is 1 and passes, the second is 1 - 2*2 = -3. The zero check therefore shows
    // that no half-finished factor is left behind.
    MatrixOperations indefinite(mat(2, 2, {1, 2, 2, 1}));
    EXPECT_EQ(indefinite.computeCholeskyAndItsInverse(), -1);
    expectMatrixNear(indefinite.getLowerCholesky(), Matrix(2, 2), 0.0);
    // a first entry of 0: no factor at all, where row-by-row elimination forms 1/0
    MatrixOperations zeroFirst(mat(2, 2, {0, 1, 1, 1}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(zeroFirst.computeCholeskyAndItsInverse(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not positive definite"), std::string::npos);
    expectMatrixNear(zeroFirst.getLowerCholesky(), Matrix(2, 2), 0.0);
    expectMatrixNear(zeroFirst.getInverseLowerCholesky(), Matrix(2, 2), 0.0);
    // The second row is twice the first, so the determinant is 1*4 - 2*2 = 0.
    MatrixOperations singular(mat(2, 2, {1, 2, 2, 4}));
    EXPECT_EQ(singular.computeInverse(), -1);
    expectMatrixNear(singular.getInverse(), Matrix(2, 2), 0.0);
    MatrixOperations rectangular(Matrix(2, 3));
    testing::internal::CaptureStderr();
    EXPECT_EQ(rectangular.computeTrace(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MatrixOperations::computeTrace() - can not\n compute the trace of a non-quadratic matrix.\n");
    EXPECT_EQ(rectangular.getTrace(), 0.0);
    EXPECT_EQ(rectangular.computeInverse(), -1);
    EXPECT_EQ(rectangular.computeCholeskyAndItsInverse(), -1);
}

TEST(MatrixOperations, EigenpairsOfASymmetricMatrix) {
    // [[2, 1], [1, 2]]: eigenvalues 1 and 3 with vectors (1, -1)/sqrt 2 and (1, 1)/sqrt 2.
    MatrixOperations ops(mat(2, 2, {2, 1, 1, 2}));
    // Mode numbers start at 1, both ends are included and eigenvalues ascend, while vector
    // components are indexed from 0.
    ASSERT_EQ(ops.performEigenAnalysis(1, 2), 0);
    EXPECT_NEAR(ops.getEigenvalue(1), 1.0, 1e-14);
    EXPECT_NEAR(ops.getEigenvalue(2), 3.0, 1e-14);
    Vector v1 = ops.getEigenVector(1), v2 = ops.getEigenVector(2);
    const double r = 1.0 / std::sqrt(2.0);
    // Making the first component positive still leaves the relative sign of the second one tested.
    double s1 = v1(0) > 0 ? 1.0 : -1.0, s2 = v2(0) > 0 ? 1.0 : -1.0;  // up to sign
    EXPECT_NEAR(s1 * v1(0), r, 1e-14);
    EXPECT_NEAR(s1 * v1(1), -r, 1e-14);
    EXPECT_NEAR(s2 * v2(0), r, 1e-14);
    EXPECT_NEAR(s2 * v2(1), r, 1e-14);
    EXPECT_EQ(ops.performEigenAnalysis(2, 3), -13);  // IU beyond n
    EXPECT_NEAR(ops.getEigenvalue(1), 1.0, 1e-14);  // the refused call kept the last results
    // Unlike the refused call, this one succeeds and drops the earlier results, so it has to come
    // last.
    EXPECT_EQ(ops.performEigenAnalysis(2, 1), 0);  // empty range
    EXPECT_EQ(ops.getEigenvalue(1), 0.0);
}

}  // namespace
