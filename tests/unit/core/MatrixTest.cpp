/*
 * Checks Matrix against small results worked out by hand and against plain loops written here,
 * covering storage, assembly, solving, products, operators and printing. Literals come from mat,
 * larger operands from filled, and expectNear compares shapes before entries. Tests of refused
 * input also capture the error stream and check that the operands or results are left in a known
 * state. Some tests read the allocation counter around the kernels; the work area that solves and
 * triple products use is shared between matrices, so an earlier call can influence how much a
 * later one allocates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RecordingStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

namespace {

// A marker for entries that must not be read: 0 times NaN is still NaN, so a kernel that scales
// old entries by 0 instead of overwriting them gives itself away.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Row-major literal into a column-major matrix.
Matrix mat(int rows, int cols, std::initializer_list<double> rowMajor) {
    Matrix M(rows, cols);
    // k counts along the rows: with three columns, the fifth value (k = 4) goes to row 4 / 3 = 1
    // and column 4 % 3 = 1.
    int k = 0;
    for (double x : rowMajor) {
        M(k / cols, k % cols) = x;
        k++;
    }
    return M;
}

// Deterministic, well-conditioned filler: diagonally dominant for square matrices.
Matrix filled(int rows, int cols, int seed) {
    Matrix M(rows, cols);
    // Unsigned arithmetic wraps around by definition, so the same seed gives the same entries on
    // every run.
    unsigned s = 12345u + 977u * seed;
    for (int c = 0; c < cols; c++)
        for (int r = 0; r < rows; r++) {
            s = s * 1103515245u + 12345u;
            // The remainder lies in 0 to 2000, which gives entries from -1.0 to 1.0 in steps of
            // 0.001.
            M(r, c) = ((s >> 8) % 2001) / 1000.0 - 1.0;
        }
    // Each diagonal entry ends up at least rows - 1, which the other entries of its row cannot
    // exceed in sum. For three rows the diagonal is at least 2 and the other two entries add up to
    // at most 2 in magnitude.
    if (rows == cols)
        for (int i = 0; i < rows; i++)
            M(i, i) += rows;
    return M;
}

// Textbook triple loop, the reference for the kernels.
Matrix naiveProduct(const Matrix &A, const Matrix &B, bool transposeA = false) {
    // With transposeA the result has as many rows as A has columns, and the sum runs down the rows
    // of A: a 3 x 5 A and a 3 x 4 B give 5 x 4.
    int n = transposeA ? A.noCols() : A.noRows();
    int k = transposeA ? A.noRows() : A.noCols();
    Matrix C(n, B.noCols());
    for (int i = 0; i < n; i++)
        for (int j = 0; j < B.noCols(); j++) {
            double s = 0.0;
            for (int l = 0; l < k; l++)
                s += (transposeA ? A(l, i) : A(i, l)) * B(l, j);
            C(i, j) = s;
        }
    return C;
}

Matrix transposed(const Matrix &A) {
    Matrix T(A.noCols(), A.noRows());
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            T(j, i) = A(i, j);
    return T;
}

// A tolerance of 0.0 asks for equal values, and a NaN on either side fails at any tolerance. A
// shape mismatch leaves only this helper, before entries outside the smaller matrix are read.
void expectNear(const Matrix &A, const Matrix &B, double tol) {
    ASSERT_EQ(A.noRows(), B.noRows());
    ASSERT_EQ(A.noCols(), B.noCols());
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            EXPECT_NEAR(A(i, j), B(i, j), tol) << "(" << i << "," << j << ")";
}

ID ids(std::initializer_list<int> values) {
    ID l(static_cast<int>(values.size()));
    int i = 0;
    for (int x : values)
        l(i++) = x;
    return l;
}

}  // namespace

TEST(Matrix, ShapesAndEmptyMatrices) {
    // No entries, yet the column count is kept and copied; each operation has to cope with nothing
    // to do.
    Matrix E(0, 6);
    EXPECT_EQ(E.noRows(), 0);
    EXPECT_EQ(E.noCols(), 6);
    E.Zero();
    E *= 3.0;
    E.addMatrix(0.0, E, 1.0);
    Matrix copy(E);
    EXPECT_EQ(copy.noCols(), 6);
    Matrix Z(2, 3);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(Z(i, j), 0.0);
}

TEST(Matrix, StorageIsColumnMajorAndViewsWriteThrough) {
    double store[6] = {1, 2, 3, 4, 5, 6};
    Matrix V(store, 2, 3);
    EXPECT_EQ(V(1, 0), 2.0);
    EXPECT_EQ(V(0, 1), 3.0);
    // Row 1 of column 2 with two rows per column is element 1 + 2 * 2 = 5 of the array.
    V(1, 2) = 60.0;
    EXPECT_EQ(store[5], 60.0);
    V = mat(2, 3, {0, 0, 0, 0, 0, 1});  // same shape: copied into the caller's array
    EXPECT_EQ(store[5], 1.0);
    double other[4] = {9, 9, 9, 9};
    // From here on V refers to the other array. The first array keeps what the assignment wrote,
    // hence 0.0 in its first element.
    EXPECT_EQ(V.setData(other, 2, 2), 0);
    V(0, 0) = 7.0;
    EXPECT_EQ(other[0], 7.0);
    EXPECT_EQ(store[0], 0.0);
}

TEST(Matrix, ResizeKeepsTheStorageWhenItFits) {
    Matrix M = mat(2, 3, {1, 3, 5, 2, 4, 6});  // column-major storage 1..6
    // Both shapes hold six entries, so the storage stays in order and is only divided into columns
    // anew: the 3 that was at (0,1) is now at (2,0).
    EXPECT_EQ(M.resize(3, 2), 0);
    EXPECT_EQ(M(0, 0), 1.0);
    EXPECT_EQ(M(2, 0), 3.0);
    EXPECT_EQ(M(0, 1), 4.0);
    EXPECT_EQ(M(2, 1), 6.0);
    EXPECT_EQ(M.resize(4, 4), 0);  // grows: new storage, zero-filled
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(M(i, j), 0.0);
}

TEST(MatrixBadInput, ResizeWithoutEntriesIsRefused) {
    Matrix M(2, 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(M.resize(0, 4), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Matrix::resize) - rows 0 or cols 4 specified <= 0\n");
    EXPECT_EQ(M.noRows(), 2);
}

TEST(Matrix, AssignmentAcrossShapes) {
    Matrix A = mat(2, 3, {1, 2, 3, 4, 5, 6});
    Matrix B = mat(3, 2, {1, 2, 3, 4, 5, 6});
    // The target takes the shape of the source but has entries of its own, so the later write of
    // 100 does not reach B.
    A = B;
    EXPECT_EQ(A.noRows(), 3);
    EXPECT_EQ(A.noCols(), 2);
    expectNear(A, B, 0.0);
    A(0, 0) = 100.0;
    EXPECT_EQ(B(0, 0), 1.0);
    Matrix C;
    C = A * 2.0;
    EXPECT_EQ(C(0, 0), 200.0);
}

TEST(Matrix, AssembleThroughIds) {
    Matrix K(3, 3);
    Matrix k = mat(2, 2, {1, 2, 3, 4});
    // Entry (i,j) of the small matrix, times 10, goes to the row and column named by the ids.
    // Entry (0,1) = 2 lands at (2,0) as 20, and (1,0) = 3 lands at (0,2) as 30.
    EXPECT_EQ(K.Assemble(k, ids({2, 0}), ids({2, 0}), 10.0), 0);
    expectNear(K, mat(3, 3, {40, 0, 30, 0, 0, 0, 20, 0, 10}), 0.0);
}

TEST(MatrixBadInput, AssembleReportsPairsOutsideAndGoesOn) {
    Matrix K(2, 2);
    Matrix V = mat(2, 1, {5, 7});
    testing::internal::CaptureStderr();
    // The pair (0,1) is still added although the call answers -1, so a negative result does not
    // mean that the matrix is unchanged.
    EXPECT_EQ(K.Assemble(V, ids({0, -1}), ids({1}), 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: Matrix::Assemble(const Matrix &V, const ID &l):  - position (-1,1) outside bounds \n");
    expectNear(K, mat(2, 2, {0, 5, 0, 0}), 0.0);
}

TEST(Matrix, BlockAssemblyAndExtraction) {
    Matrix K(3, 4);
    Matrix b = mat(2, 2, {1, 2, 3, 4});
    // The block starts at row 1, column 2. The transposed block at the origin, doubled, puts 2 * 4
    // = 8 at (1,1), and the column piece below adds 1 to make the 9 in the expected matrix.
    EXPECT_EQ(K.Assemble(b, 1, 2, 1.0), 0);
    EXPECT_EQ(K.AssembleTranspose(b, 0, 0, 2.0), 0);
    Vector v(2);
    v(0) = 1.0;
    v(1) = -1.0;
    EXPECT_EQ(K.Assemble(v, 1, 1, 1.0), 0);           // column piece
    EXPECT_EQ(K.AssembleTranspose(v, 0, 2, 3.0), 0);  // row piece
    expectNear(K, mat(3, 4, {2, 6, 3, -3, 4, 9, 1, 2, 0, -1, 3, 4}), 0.0);
    Matrix part(2, 2);
    // Reads the block of K that starts at (1,2) and scales it by 0.5, so the 1, 2, 3, 4 placed
    // there by the first call come back halved.
    EXPECT_EQ(part.Extract(K, 1, 2, 0.5), 0);
    expectNear(part, mat(2, 2, {0.5, 1, 1.5, 2}), 0.0);
}

TEST(MatrixBadInput, BlocksOutsideTheMatrixChangeNothing) {
    Matrix K = mat(2, 2, {1, 2, 3, 4});
    Matrix big(3, 1);
    Vector v(2);
    Matrix part(2, 2);
    // The calls run while the array is being initialised, so the comparison of K after the loop
    // covers their combined effect. Each piece overshoots by its position or size: the column of
    // two entries starting at row 1 would need a row 2, for example.
    struct Case {
        const char *what;
        int result;
    } cases[] = {
        {"Assemble block", K.Assemble(big, 0, 0, 1.0)},
        {"Assemble negative", K.Assemble(Matrix(1, 1), -1, 0, 1.0)},
        {"Assemble column", K.Assemble(v, 1, 0, 1.0)},
        {"AssembleTranspose block", K.AssembleTranspose(big, 0, 0, 1.0)},
        {"AssembleTranspose row", K.AssembleTranspose(v, 0, 1, 1.0)},
        {"Extract", part.Extract(K, 1, 0, 1.0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, -1) << c.what;
    expectNear(K, mat(2, 2, {1, 2, 3, 4}), 0.0);
    // Captured separately so that the text of this one call can be compared in full.
    testing::internal::CaptureStderr();
    K.Extract(big, 0, 0, 1.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: Matrix::Extract(const Matrix &V, int init_row, int init_col, double fact): position "
              "outside bounds \n");
}

TEST(Matrix, SolveAndInvertSmallSystem) {
    // The determinant is 2 * 1 - 1 * 1 = 1, so the inverse has whole entries. For the right-hand
    // side (3, 2) the solution is (1, 1), as 2 + 1 = 3 and 1 + 1 = 2.
    const Matrix A = mat(2, 2, {2, 1, 1, 1});
    Matrix inv;
    EXPECT_EQ(A.Invert(inv), 0);
    expectNear(inv, mat(2, 2, {1, -1, -1, 2}), 1e-14);
    // x starts out empty; the solve gives it its size.
    Vector b(2), x;
    b(0) = 3.0;
    b(1) = 2.0;
    EXPECT_EQ(A.Solve(b, x), 0);
    ASSERT_EQ(x.Size(), 2);
    EXPECT_NEAR(x(0), 1.0, 1e-14);
    EXPECT_NEAR(x(1), 1.0, 1e-14);
    Matrix X;
    // Each column is a system of its own: the second right-hand side (1, 0) gives (1, -1), since 2
    // - 1 = 1 and 1 - 1 = 0.
    EXPECT_EQ(A.Solve(mat(2, 2, {3, 1, 2, 0}), X), 0);
    expectNear(X, mat(2, 2, {1, 1, 1, -1}), 1e-14);
    expectNear(A, mat(2, 2, {2, 1, 1, 1}), 0.0);  // A is left untouched
}

TEST(Matrix, SolveLargerSystemsReproduceTheRightHandSide) {
    for (int n : {3, 12, 30}) {
        Matrix A = filled(n, n, n);
        Matrix saved(A);
        Vector b(n), x;
        for (int i = 0; i < n; i++)
            b(i) = i - 2.5;
        ASSERT_EQ(A.Solve(b, x), 0);
        // Substituting x back tests the solution without a second solver to compare with.
        Vector r = A * x - b;
        EXPECT_LT(r.Norm(), 1e-12) << n;
        Matrix inv;
        ASSERT_EQ(A.Invert(inv), 0);
        Matrix I(n, n);
        for (int i = 0; i < n; i++)
            I(i, i) = 1.0;
        expectNear(A * inv, I, 1e-12);
        expectNear(A, saved, 0.0);
    }
}

// An exactly singular matrix (U(2,2) = 0 after the elimination): each of the three answers -2,
// so that a caller testing for a negative result sees the failure; the vector solve leaves the
// right-hand side in x and the inverse is left holding the matrix, not a partial factorisation.
TEST(MatrixBadInput, ExactlySingularSystemsAnswerMinusTwo) {
    // The second row is twice the first, so elimination gives 4 - 2 * 2 = 0 without rounding, and
    // the zero pivot is met exactly.
    const Matrix S = mat(2, 2, {1, 2, 2, 4});
    Vector b(2), x;
    b(0) = 1.0;
    b(1) = 3.0;
    EXPECT_EQ(S.Solve(b, x), -2);
    ASSERT_EQ(x.Size(), 2);
    EXPECT_EQ(x(0), 1.0);
    EXPECT_EQ(x(1), 3.0);
    Matrix X;
    EXPECT_EQ(S.Solve(mat(2, 1, {1, 1}), X), -2);
    Matrix inv;
    EXPECT_EQ(S.Invert(inv), -2);
    expectNear(inv, S, 0.0);
}

// A 30 x 30 solve leaves its matrix as it was and the shared work area at least 900 doubles, so a
// 30 x 30 triple product afterwards runs in the work area without allocating.
TEST(Matrix, ThirtyByThirtySolveLeavesRoomForItsTripleProduct) {
    const Matrix A = filled(30, 30, 30), saved(A);
    Vector b(30), x;
    for (int i = 0; i < 30; i++)
        b(i) = 1.0 + i;
    ASSERT_EQ(A.Solve(b, x), 0);
    expectNear(A, saved, 0.0);
    const Matrix T = filled(30, 30, 31);
    // K and T exist before the counter is read, so only allocations of the product itself can show
    // up.
    Matrix K(30, 30);
    long before = allocationCount();
    K.addMatrixTripleProduct(0.0, T, A, 1.0);
    EXPECT_EQ(allocationCount() - before, 0);
    expectNear(K, naiveProduct(transposed(T), naiveProduct(A, T)), 1e-9);
}

TEST(MatrixBadInput, SingularAndMisSizedSystemsGiveNegativeResults) {
    const Matrix S = mat(2, 2, {1, 2, 2, 4});
    Vector b(2), x;
    b(0) = 1.0;
    Matrix X, inv;
    EXPECT_LT(S.Solve(b, x), 0);
    EXPECT_LT(S.Solve(mat(2, 1, {1, 1}), X), 0);
    EXPECT_LT(S.Invert(inv), 0);

    // Two rows and three columns: neither a solve nor an inverse is defined, whatever the entries
    // are.
    const Matrix R(2, 3);
    testing::internal::CaptureStderr();
    EXPECT_LT(R.Solve(b, x), 0);
    EXPECT_LT(R.Invert(inv), 0);
    // Here the matrix is regular and only the length of the right-hand side is wrong, 3 against an
    // order of 2.
    EXPECT_LT(mat(2, 2, {1, 0, 0, 1}).Solve(Vector(3), x), 0);
    EXPECT_LT(mat(2, 2, {1, 0, 0, 1}).Solve(Matrix(3, 1), X), 0);
    std::string msg = testing::internal::GetCapturedStderr();
    EXPECT_NE(msg.find("Matrix::Solve"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Matrix::Invert"), std::string::npos) << msg;
}

TEST(Matrix, ProductsMatchTheTextbookLoops) {
    const Matrix A = filled(5, 3, 1), B = filled(3, 4, 2), At = filled(3, 5, 3);
    Matrix C = filled(5, 4, 4);
    // The expected result has to be formed before the call, because the product overwrites C,
    // whose old entries count with the factor 0.5.
    Matrix expect = C * 0.5;
    expect += naiveProduct(A, B) * 2.0;
    C.addMatrixProduct(0.5, A, B, 2.0);
    expectNear(C, expect, 1e-13);

    Matrix D = filled(5, 4, 5);
    Matrix expectD = naiveProduct(At, B, true) * -1.0;
    D.addMatrixTransposeProduct(0.0, At, B, -1.0);
    expectNear(D, expectD, 1e-13);

    expectNear(A * B, naiveProduct(A, B), 1e-13);
    expectNear(At.transposeTimes(B), naiveProduct(At, B, true), 1e-13);
}

TEST(Matrix, TripleProducts) {
    // T swaps the two DOFs: T^T diag(1,2) T = diag(2,1)
    Matrix K(2, 2);
    K.addMatrixTripleProduct(0.0, mat(2, 2, {0, 1, 1, 0}), mat(2, 2, {1, 0, 0, 2}), 1.0);
    expectNear(K, mat(2, 2, {2, 0, 0, 1}), 0.0);

    // T is 6 x 4, so the 6 x 6 matrix B is reduced to 4 x 4. B is not symmetric, so using its
    // transpose by mistake would change the result.
    const Matrix T = filled(6, 4, 7), B = filled(6, 6, 8);
    Matrix M = filled(4, 4, 9);
    Matrix expect = M * 3.0 + naiveProduct(transposed(T), naiveProduct(B, T)) * 0.5;
    M.addMatrixTripleProduct(3.0, T, B, 0.5);
    expectNear(M, expect, 1e-12);

    // The form with three different matrices: 3 x 6 times 6 x 6 times 6 x 5 gives 3 x 5.
    const Matrix A = filled(6, 3, 10), Cm = filled(6, 5, 11);
    Matrix P = filled(3, 5, 12);
    Matrix expectP = P + naiveProduct(transposed(A), naiveProduct(B, Cm)) * -2.0;
    P.addMatrixTripleProduct(1.0, A, B, Cm, -2.0);
    expectNear(P, expectP, 1e-12);
}

TEST(Matrix, TripleProductLargerThanThePresizedScratch) {
    const int n = 80;  // beyond the scratch the work area starts with: it grows once
    const Matrix T = filled(n, n, 13), B = filled(n, n, 14);
    Matrix M(n, n);
    M.addMatrixTripleProduct(0.0, T, B, 1.0);
    // The diagonals of T and B are near 80, so entries of the product reach about 80 * 80 * 80 =
    // 512000; the absolute tolerance is wider to match.
    expectNear(M, naiveProduct(transposed(T), naiveProduct(B, T)), 1e-6);
    long before = allocationCount();
    // The work area has grown by now, so no allocation is expected. Subtracting the same product
    // leaves only rounding in M.
    M.addMatrixTripleProduct(1.0, T, B, -1.0);
    EXPECT_EQ(allocationCount() - before, 0);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            EXPECT_NEAR(M(i, j), 0.0, 1e-9);
}

TEST(Matrix, FactorSpecialCasesKeepOrOverwriteNaN) {
    Matrix M = mat(1, 2, {NaN, 1.0});
    const Matrix other = mat(1, 2, {2.0, 3.0});
    // Factors 1 and 0 must leave M as it is, NaN included.
    M.addMatrix(1.0, other, 0.0);
    EXPECT_TRUE(std::isnan(M(0, 0)));
    // A factor of 0 on M has to store zeros outright, since multiplying would keep the NaN.
    M.addMatrix(0.0, other, 0.0);
    EXPECT_EQ(M(0, 0), 0.0);
    EXPECT_EQ(M(0, 1), 0.0);
    M.addMatrix(2.0, other, 1.0);
    expectNear(M, other, 0.0);
    Matrix N = mat(2, 2, {NaN, 0, 0, NaN});
    N.addMatrixProduct(0.0, mat(2, 1, {1, 2}), mat(1, 2, {3, 4}), 1.0);  // a = 0 clears without reading
    expectNear(N, mat(2, 2, {3, 4, 6, 8}), 0.0);
}

TEST(Matrix, OperatorsMakeNewMatrices) {
    const Matrix A = mat(2, 2, {1, 2, 3, 4}), B = mat(2, 2, {4, 3, 2, 1});
    expectNear(A + B, mat(2, 2, {5, 5, 5, 5}), 0.0);
    expectNear(A - B, mat(2, 2, {-3, -1, 1, 3}), 0.0);
    expectNear(2.0 * A, mat(2, 2, {2, 4, 6, 8}), 0.0);
    expectNear(A / 2.0, mat(2, 2, {0.5, 1, 1.5, 2}), 0.0);
    Matrix C(A);
    C -= B;
    C += B;
    C /= 4.0;
    // The entries are small whole numbers and quarters, which a double holds exactly, so the
    // comparison can ask for equality.
    expectNear(C, mat(2, 2, {0.25, 0.5, 0.75, 1}), 0.0);
}

TEST(MatrixBadInput, DivisionByZeroFillsWith1e213AndTheRunGoesOn) {
    Matrix A = mat(1, 2, {1, 2});
    testing::internal::CaptureStderr();
    // The operator fills a new matrix and leaves A alone; the /= further down fills A itself.
    Matrix Q = A / 0.0;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Matrix::operator/(const double &fact): ERROR divide-by-zero\n");
    expectNear(Q, mat(1, 2, {1e213, 1e213}), 0.0);
    testing::internal::CaptureStderr();
    A /= 0.0;
    std::string msg = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 makes this a test of the beginning only, so the value
    // printed after it is not fixed here.
    EXPECT_EQ(msg.rfind("WARNING:Matrix::operator/= - 0 factor specified all values in Matrix set to ", 0), 0u);
    expectNear(A, mat(1, 2, {1e213, 1e213}), 0.0);
}

TEST(MatrixBadInput, ProductsOfMismatchedShapesGiveZeros) {
    const Matrix A = mat(2, 3, {1, 2, 3, 4, 5, 6});
    testing::internal::CaptureStderr();
    // A has three columns, so a vector of two does not fit. The answers still have the shape of
    // the product, two entries here and three for z, so a caller can index them after the error.
    Vector y = A * Vector(2);
    Matrix P = A * A;
    Vector z = A.transposeTimes(Vector(3));
    Matrix Q = A.transposeTimes(Matrix(3, 3));
    std::string msg = testing::internal::GetCapturedStderr();
    EXPECT_NE(msg.find("Matrix::operator*(Vector): incompatable sizes\n"), std::string::npos);
    EXPECT_NE(msg.find("Matrix::operator*(Matrix): incompatable sizes\n"), std::string::npos);
    ASSERT_EQ(y.Size(), 2);
    EXPECT_EQ(y(0), 0.0);
    EXPECT_EQ(P.noRows(), 2);
    EXPECT_EQ(P.noCols(), 3);
    EXPECT_EQ(z.Size(), 3);
    EXPECT_EQ(Q.noRows(), 3);
}

TEST(Matrix, PrintsRowByRow) {
    RecordingStream s;
    s << mat(2, 2, {1, 2.5, -3, 4});
    // The text starts with a newline, each entry is followed by a space, and an empty line closes
    // the matrix.
    EXPECT_EQ(s.text, "\n1 2.5 \n-3 4 \n\n");
}

// The element-loop kernels at element sizes, after the matrices exist, allocate nothing; the
// 24 x 24 triple product fits the pre-sized scratch without any Solve having run before.
TEST(Matrix, ElementLoopKernelsAllocateNothing) {
    for (int n : {6, 12, 24}) {
        Matrix K(n, n), T = filled(n, n, 20), B = filled(n, n, 21), C = filled(n, n, 22);
        // Twice the order of K, so that the ids 0, 2, up to 2n - 2 and the blocks that start at n
        // all fit inside.
        Matrix S(2 * n, 2 * n);
        ID l(n);
        for (int i = 0; i < n; i++)
            l(i) = 2 * i;
        long before = allocationCount();
        K.addMatrixTripleProduct(0.0, T, B, 1.0);
        K.addMatrixTripleProduct(1.0, T, B, C, 2.0);
        K.addMatrixProduct(1.0, T, B, 1.0);
        K.addMatrixTransposeProduct(0.5, T, B, 1.0);
        K.addMatrix(1.0, B, -1.0);
        K += B;
        K -= C;
        K *= 2.0;
        S.Assemble(K, l, l, 1.0);
        S.Assemble(K, n, 0, 1.0);
        K.Extract(S, 0, n, 1.0);
        // The shapes are equal, so the assignment copies into the storage K already has.
        K = B;
        EXPECT_EQ(allocationCount() - before, 0) << n;
    }
}

// The kernels work in blocks of 4 columns and 2 x 4 entries: shapes around those blocks, against
// the textbook loops, with each special factor (the 6 x 6 and 12 x 12 products of frame elements
// take fixed-size loops).
TEST(Matrix, KernelsMatchTheTextbookLoopsAcrossBlockEdges) {
    // Sizes such as 3, 5, 7 and 9 leave one or three rows or columns over beside the full blocks
    // of four.
    const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    const double factors[][2] = {{0.0, 1.0}, {1.0, -1.0}, {1.0, 0.5}, {-2.0, 1.5}};
    for (int r : sizes)
        for (int k : sizes)
            for (int c : {1, 3, 4, 6}) {
                // At has k rows and r columns, so its transposed product with B has the same r x c
                // shape as A times B and can start from the same C0.
                const Matrix A = filled(r, k, r + 3 * k), B = filled(k, c, k + 5 * c), At = filled(k, r, 2 * r + k);
                const Matrix C0 = filled(r, c, r * c);
                for (auto &f : factors) {
                    // Each pair of factors starts from a fresh copy, so an error cannot carry over
                    // into the next pair.
                    Matrix C(C0);
                    C.addMatrixProduct(f[0], A, B, f[1]);
                    expectNear(C, C0 * f[0] + naiveProduct(A, B) * f[1], 1e-12);
                    Matrix D(C0);
                    D.addMatrixTransposeProduct(f[0], At, B, f[1]);
                    expectNear(D, C0 * f[0] + naiveProduct(At, B, true) * f[1], 1e-12);
                }
                Vector x(k);
                for (int i = 0; i < k; i++)
                    x(i) = 1.0 - 0.25 * i;
                // Views the entries of x as a matrix of one column, so the same reference loop
                // also serves the matrix-vector product.
                Matrix Ax = naiveProduct(A, Matrix(&x(0), k, 1));
                // Adds b = -1 to each a, while the table alone pairs it only with a = 1.
                for (auto &f : factors)
                    for (double b : {f[1], -1.0}) {
                        Vector y(r), expect(r);
                        for (int i = 0; i < r; i++) {
                            y(i) = i;
                            // Computed from y before the call below overwrites it.
                            expect(i) = f[0] * y(i) + b * Ax(i, 0);
                        }
                        y.addMatrixVector(f[0], A, x, b);
                        for (int i = 0; i < r; i++)
                            EXPECT_NEAR(y(i), expect(i), 1e-12) << r << " x " << k << ", a " << f[0] << ", b " << b;
                    }
            }
}

// Solvers hand their own arrays in as views: the solution lands in the caller's storage.
TEST(Matrix, SolveIntoViewsWritesTheCallersArrays) {
    const Matrix A = mat(2, 2, {2, 1, 1, 1});
    double b[2] = {3.0, 2.0}, x[2] = {0.0, 0.0};
    // Both views already have the right size, so the solve has to write through them; a solve that
    // took new storage would leave the zeros in x.
    Vector bv(b, 2), xv(x, 2);
    ASSERT_EQ(A.Solve(bv, xv), 0);
    EXPECT_NEAR(x[0], 1.0, 1e-14);
    EXPECT_NEAR(x[1], 1.0, 1e-14);
    double inv[4] = {0, 0, 0, 0};
    Matrix invView(inv, 2, 2);
    ASSERT_EQ(A.Invert(invView), 0);
    EXPECT_NEAR(inv[0], 1.0, 1e-14);
    // Storage runs down the columns, so element 1 is entry (1,0) of the inverse and element 3 is
    // entry (1,1).
    EXPECT_NEAR(inv[1], -1.0, 1e-14);
    EXPECT_NEAR(inv[3], 2.0, 1e-14);
    testing::internal::CaptureStderr();
    // The division has no result code to return, so a caller can recognise the failure only by the
    // message and by a zero vector of the right length.
    Vector none = bv / mat(2, 2, {1, 2, 2, 4});  // singular: reported, zeros
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Vector::operator/(Matrix)"), std::string::npos);
    ASSERT_EQ(none.Size(), 2);
    EXPECT_EQ(none(0), 0.0);
}
