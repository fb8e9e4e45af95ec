// The fixed-size kernels of element and section state determination against LAPACK's general path
// (Matrix::Solve / Matrix::Invert): orders 1 to 6, pivoting, singular matrices, and no allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Matrix.h"
#include "core/SmallMatrix.h"
#include "core/Vector.h"
#include "AllocationCounter.h"
#include "FloatingPointFlags.h"

namespace {

// A well-conditioned non-symmetric matrix of order n whose (0, 0) entry is zero, so that the first
// column needs a row interchange.
Matrix testMatrix(int n) {
    Matrix A(n, n);
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++)
            A(r, c) = std::sin(1.0 + 3.0 * r + 7.0 * c) + (r == c ? 4.0 : 0.0);
    if (n > 1)
        A(0, 0) = 0.0;
    return A;
}

double largestEntry(const Matrix &A) {
    double m = 0.0;
    for (int r = 0; r < A.noRows(); r++)
        for (int c = 0; c < A.noCols(); c++)
            m = std::fmax(m, std::fabs(A(r, c)));
    return m;
}

template <int N>
void checkOrder() {
    SCOPED_TRACE(N);
    Matrix A = testMatrix(N), lapackInv(N, N), inv(N, N);
    ASSERT_EQ(A.Invert(lapackInv), 0);
    ASSERT_EQ(SmallMatrix::invert(A, inv), 0);
    const double scale = largestEntry(lapackInv);
    for (int r = 0; r < N; r++)
        for (int c = 0; c < N; c++)
            EXPECT_NEAR(inv(r, c), lapackInv(r, c), 1e-14 * scale);
    // A A^-1 = I
    for (int r = 0; r < N; r++)
        for (int c = 0; c < N; c++) {
            double sum = 0.0;
            for (int k = 0; k < N; k++)
                sum += A(r, k) * inv(k, c);
            EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-14);
        }
    if (N > 1) {
        // the LU kernels of every order (the closed forms serve 2 and 3 in invert)
        Matrix luInv(N, N);
        ASSERT_EQ(SmallMatrix::inverse<N>(&A(0, 0), &luInv(0, 0)), 0);
        for (int r = 0; r < N; r++)
            for (int c = 0; c < N; c++)
                EXPECT_NEAR(luInv(r, c), lapackInv(r, c), 1e-14 * scale);
        // solve and multiply: x with A x = b, then A x gives b back
        Vector b(N), x(N), lapackX(N), Ax(N);
        for (int i = 0; i < N; i++)
            b(i) = 1.0 + i * i;
        ASSERT_EQ(A.Solve(b, lapackX), 0);
        ASSERT_EQ(SmallMatrix::solve<N>(&A(0, 0), &b(0), &x(0)), 0);
        SmallMatrix::multiply<N, N>(&A(0, 0), &x(0), &Ax(0));
        for (int i = 0; i < N; i++) {
            EXPECT_NEAR(x(i), lapackX(i), 1e-14 * std::fabs(lapackX(i)) + 1e-15);
            EXPECT_NEAR(Ax(i), b(i), 1e-13 * b(i));
        }
    }
}

TEST(SmallMatrix, KernelsOfOrdersOneToSixAgreeWithLapack) {
    checkOrder<1>();
    checkOrder<2>();
    checkOrder<3>();
    checkOrder<4>();
    checkOrder<5>();
    checkOrder<6>();
}

// The inverse is the solution of A X = I column by column: each column of inverse<N> is, to the bit,
// what luSolve gives on that column of the identity from the same factors (results are compared bit
// for bit across versions of the program, so the kernel may not reorder a single operation). Matrices
// of many exact zeros (the substitutions skip them), negative zeros, subnormal entries, entries
// spread over forty binary orders and rows that need interchanges; a singular one gives -2 and leaves
// the result as it was. Matrices whose inverse would overflow (a pivot below 2^-40) are passed over,
// so that no infinity or NaN is formed; at least a quarter of the cases of each order are compared.
template <int N>
void checkInverseColumns(std::uint64_t &seed) {
    auto next = [&seed]() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    int compared = 0, singular = 0;
    for (int t = 0; t < 2000; t++) {
        double A[N * N];
        for (int i = 0; i < N * N; i++) {
            const std::uint64_t r = next();
            const double x = static_cast<double>(r >> 12) / 4503599627370496.0 - 0.5;  // (-1/2, 1/2)
            switch (r % 8) {
            case 0:
            case 1: A[i] = 0.0; break;
            case 2: A[i] = -0.0; break;
            case 3: A[i] = 1.0; break;
            case 4: A[i] = std::ldexp(x, -1060); break;  // subnormal
            default: A[i] = std::ldexp(x, static_cast<int>(r % 41) - 20);
            }
        }
        double lu[N * N];
        int piv[N];
        std::memcpy(lu, A, sizeof lu);
        const int info = SmallMatrix::luFactor<N>(lu, piv);
        bool small = false;
        for (int k = 0; k < N; k++)
            small = small || std::fabs(lu[k + k * N]) < std::ldexp(1.0, -40);
        if (info == 0 && small)
            continue;
        double inv[N * N];
        for (double &v : inv)
            v = 42.0;
        ASSERT_EQ(SmallMatrix::inverse<N>(A, inv), info) << "order " << N << " case " << t;
        if (info != 0) {
            singular++;
            for (double v : inv)
                ASSERT_EQ(v, 42.0) << "order " << N << " case " << t;
            continue;
        }
        compared++;
        for (int c = 0; c < N; c++) {
            double x[N];
            for (int i = 0; i < N; i++)
                x[i] = i == c ? 1.0 : 0.0;
            ASSERT_EQ(SmallMatrix::luSolve<N>(lu, piv, x), 0);
            ASSERT_EQ(std::memcmp(x, inv + c * N, sizeof x), 0) << "order " << N << " case " << t << " column " << c;
        }
    }
    EXPECT_GE(compared, 500) << "order " << N;
    EXPECT_GE(singular, 1) << "order " << N;
}

TEST(SmallMatrix, InverseIsTheSolveOfEachColumnOfTheIdentityToTheBit) {
    std::uint64_t seed = 20240611;
    checkInverseColumns<2>(seed);
    checkInverseColumns<3>(seed);
    checkInverseColumns<4>(seed);
    checkInverseColumns<5>(seed);
    checkInverseColumns<6>(seed);
    checkInverseColumns<8>(seed);
}

// A singular matrix gives -2 and leaves the result untouched, with no substitution through the zero
// pivot (no 1/0, no 0/0 formed); a solve on such factors refuses as well.
TEST(SmallMatrixBadInput, SingularMatricesAreReported) {
    for (int n = 1; n <= 6; n++) {
        SCOPED_TRACE(n);
        Matrix A = testMatrix(n), inv(n, n);
        for (int c = 0; c < n; c++)
            A(n - 1, c) = n > 1 ? A(0, c) : 0.0;  // two equal rows (a zero for order 1)
        inv.Zero();
        inv(0, 0) = 42.0;
        FloatingPointFlags flags;
        EXPECT_EQ(SmallMatrix::invert(A, inv), -2);
        EXPECT_EQ(flags.raised(FE_INVALID | FE_DIVBYZERO), "");
        EXPECT_EQ(inv(0, 0), 42.0);
    }
    Matrix Z(4, 4), inv(4, 4);
    Z.Zero();
    EXPECT_EQ(SmallMatrix::inverse<4>(&Z(0, 0), &inv(0, 0)), -2);
    // the factors of the singular matrix of order 4, and the solve through them
    Matrix S = testMatrix(4);
    for (int c = 0; c < 4; c++)
        S(3, c) = S(0, c);
    int piv[4];
    double b[4] = {1.0, 2.0, 3.0, 4.0}, x[4] = {7.0, 7.0, 7.0, 7.0};
    FloatingPointFlags flags;
    EXPECT_EQ(SmallMatrix::solve<4>(&S(0, 0), b, x), -2);
    EXPECT_EQ(x[0], 7.0);
    ASSERT_EQ(SmallMatrix::luFactor<4>(&S(0, 0), piv), -2);
    EXPECT_EQ(SmallMatrix::luSolve<4>(&S(0, 0), piv, b), -2);
    EXPECT_EQ(b[0], 1.0);
    EXPECT_EQ(b[3], 4.0);
    EXPECT_EQ(flags.raised(FE_INVALID | FE_DIVBYZERO), "");
}

// Orders above six, results of another shape and non-square matrices take the general path.
TEST(SmallMatrix, LargerOrMisSizedMatricesTakeTheGeneralPath) {
    Matrix A = testMatrix(8), inv(8, 8), lapackInv(8, 8);
    ASSERT_EQ(SmallMatrix::invert(A, inv), 0);
    ASSERT_EQ(A.Invert(lapackInv), 0);
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 8; c++)
            EXPECT_EQ(inv(r, c), lapackInv(r, c));
    // a result of another shape takes the inverse's shape, as Matrix::Invert gives it
    Matrix B = testMatrix(3), other(2, 2), lapackB(3, 3);
    ASSERT_EQ(SmallMatrix::invert(B, other), 0);
    ASSERT_EQ(B.Invert(lapackB), 0);
    ASSERT_EQ(other.noRows(), 3);
    ASSERT_EQ(other.noCols(), 3);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_EQ(other(r, c), lapackB(r, c));
    Matrix notSquare(2, 3), notSquareInv(2, 3);
    notSquare.Zero();
    EXPECT_LT(SmallMatrix::invert(notSquare, notSquareInv), 0);
}

// An orientation vector of any length is brought to entries below 1 by a power of two: the largest
// magnitude lands in [1/2, 1), every entry is the given one scaled exactly (scaled back, it is the
// given one to the bit), and a vector of zeros or with an infinite entry is left as it is.
TEST(SmallMatrix, ScalingToUnitOrderIsExactAndKeepsTheDirection) {
    const double inf = HUGE_VAL;
    const struct Case {
        double v[3];
        bool scaled;
    } cases[] = {{{1e300, -3e300, 2e300}, true}, {{1e-310, 0.0, -4e-311}, true}, {{0.75, 0.0, -0.5}, true},
                 {{3.0, 4.0, 12.0}, true},       {{0.0, 0.0, 0.0}, false},      {{inf, 1.0, 0.0}, false}};
    for (const Case &c : cases) {
        double v[3] = {c.v[0], c.v[1], c.v[2]};
        FloatingPointFlags flags;
        SmallMatrix::scaleToUnitOrder<3>(v);
        EXPECT_EQ(flags.raised(), "") << c.v[0];
        const double m = std::fmax(std::fabs(v[0]), std::fmax(std::fabs(v[1]), std::fabs(v[2])));
        if (!c.scaled) {
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(v[i], c.v[i]);
            continue;
        }
        EXPECT_GE(m, 0.5) << c.v[0];
        EXPECT_LT(m, 1.0) << c.v[0];
        int e = 0;
        std::frexp(std::fmax(std::fabs(c.v[0]), std::fmax(std::fabs(c.v[1]), std::fabs(c.v[2]))), &e);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(std::ldexp(v[i], e), c.v[i]) << c.v[0] << " entry " << i;
    }
}

TEST(SmallMatrix, KernelsAllocateNothing) {
    Matrix A3 = testMatrix(3), A6 = testMatrix(6), inv3(3, 3), inv6(6, 6);
    Vector b(6), x(6);
    b(0) = 1.0;
    const long before = allocationCount();
    for (int i = 0; i < 5; i++) {
        SmallMatrix::invert(A3, inv3);
        SmallMatrix::invert(A6, inv6);
        SmallMatrix::solve<6>(&A6(0, 0), &b(0), &x(0));
    }
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
