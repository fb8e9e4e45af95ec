#ifndef SmallMatrix_h
#define SmallMatrix_h

#include <cmath>
#include <limits>

#include "core/Matrix.h"

// Fixed-size dense kernels for the small matrices of element and section state determination:
// 3x3 and 6x6 element flexibilities, 2x2 and 3x3 section tangents and the like. The arrays are
// column-major like Matrix storage (entry (r, c) at r + c N), the sizes are template arguments so
// the loops unroll, and nothing allocates or calls BLAS/LAPACK. Matrix::Solve and Matrix::Invert
// stay the path for general sizes.
//
// Results: 0 on success, -2 for a singular matrix (the convention of Matrix::Solve).
namespace SmallMatrix {

// P A = L U with partial pivoting, in place (unit lower L below the diagonal, U on and above it),
// in the order of LAPACK's unblocked dgetf2: the pivot of column j is the first entry of largest
// magnitude at or below the diagonal, rows j and piv[j] are swapped across the whole array, the
// column below the diagonal is scaled by the pivot's reciprocal, then the trailing block takes the
// rank-one update a(i, c) -= l(i) u(c). A zero pivot is skipped (the factorization completes) and
// makes the result -2.
template <int N>
inline int luFactor(double *a, int *piv) {
    int info = 0;
#pragma GCC unroll 8
    for (int j = 0; j < N; j++) {
        int p = j;
        double big = std::fabs(a[j + j * N]);
#pragma GCC unroll 8
        for (int i = j + 1; i < N; i++) {
            const double v = std::fabs(a[i + j * N]);
            if (v > big) {
                big = v;
                p = i;
            }
        }
        piv[j] = p;
        const double pivot = a[p + j * N];
        if (pivot != 0.0) {
            if (p != j)
#pragma GCC unroll 8
                for (int c = 0; c < N; c++) {
                    const double t = a[j + c * N];
                    a[j + c * N] = a[p + c * N];
                    a[p + c * N] = t;
                }
            if (std::fabs(pivot) >= std::numeric_limits<double>::min()) {
                const double r = 1.0 / pivot;
#pragma GCC unroll 8
                for (int i = j + 1; i < N; i++)
                    a[i + j * N] *= r;
            } else {
#pragma GCC unroll 8
                for (int i = j + 1; i < N; i++)
                    a[i + j * N] /= pivot;
            }
        } else if (info == 0) {
            info = -2;
        }
#pragma GCC unroll 8
        for (int c = j + 1; c < N; c++) {
            const double u = a[j + c * N];
            if (u != 0.0)
#pragma GCC unroll 8
                for (int i = j + 1; i < N; i++)
                    a[i + c * N] -= a[i + j * N] * u;
        }
    }
    return info;
}

// The substitutions of luSolve on b whose rows are already interchanged: the unit lower forward one,
// then the upper back one (dtrsm's column order), each passing over the zero entries of b. The
// factors have no zero on the diagonal.
template <int N>
inline void luSubstitute(const double *lu, double *b) {
#pragma GCC unroll 8
    for (int k = 0; k < N; k++)
        if (b[k] != 0.0)
#pragma GCC unroll 8
            for (int i = k + 1; i < N; i++)
                b[i] -= b[k] * lu[i + k * N];
#pragma GCC unroll 8
    for (int k = N - 1; k >= 0; k--)
        if (b[k] != 0.0) {
            b[k] /= lu[k + k * N];
#pragma GCC unroll 8
            for (int i = 0; i < k; i++)
                b[i] -= b[k] * lu[i + k * N];
        }
}

// Solves A x = b in place on b from the factors of luFactor: the row interchanges, then the
// substitutions (dgetrs). Factors with a zero pivot (A singular) have no solution: -2, with b
// untouched.
template <int N>
inline int luSolve(const double *lu, const int *piv, double *b) {
#pragma GCC unroll 8
    for (int k = 0; k < N; k++)
        if (lu[k + k * N] == 0.0)
            return -2;
#pragma GCC unroll 8
    for (int j = 0; j < N; j++)
        if (piv[j] != j) {
            const double t = b[j];
            b[j] = b[piv[j]];
            b[piv[j]] = t;
        }
    luSubstitute<N>(lu, b);
    return 0;
}

// x with A x = b; A is not changed. -2 when A is singular (x untouched).
template <int N>
inline int solve(const double *A, const double *b, double *x) {
    double lu[N * N];
    int piv[N];
#pragma GCC unroll 8
    for (int i = 0; i < N * N; i++)
        lu[i] = A[i];
    const int info = luFactor<N>(lu, piv);
    if (info != 0)
        return info;
#pragma GCC unroll 8
    for (int i = 0; i < N; i++)
        x[i] = b[i];
    return luSolve<N>(lu, piv, x);
}

// A^-1 as the solution of A X = I, column by column (what Matrix::Solve of the identity gives): each
// column takes the steps of luSolve on its column of the identity, whose row interchanges only move
// its one, in registers; the factors of a matrix that is not singular have no zero on the diagonal.
// -2 when A is singular (Ainv untouched).
template <int N>
inline int inverse(const double *A, double *Ainv) {
    double lu[N * N];
    int piv[N];
    for (int i = 0; i < N * N; i++)
        lu[i] = A[i];
    const int info = luFactor<N>(lu, piv);
    if (info != 0)
        return info;
    // row i of P I is row order[i] of I
    int order[N];
#pragma GCC unroll 8
    for (int i = 0; i < N; i++)
        order[i] = i;
#pragma GCC unroll 8
    for (int j = 0; j < N; j++) {
        const int t = order[j];
        order[j] = order[piv[j]];
        order[piv[j]] = t;
    }
#pragma GCC unroll 8
    for (int c = 0; c < N; c++) {
        double x[N];
#pragma GCC unroll 8
        for (int i = 0; i < N; i++)
            x[i] = (order[i] == c) ? 1.0 : 0.0;
        luSubstitute<N>(lu, x);
        for (int i = 0; i < N; i++)
            Ainv[i + c * N] = x[i];
    }
    return 0;
}

// Closed-form inverse of a 2x2 matrix, k^-1 = [d -b; -c a] / (ad - bc). -2 (f untouched) when the
// determinant is zero or not finite.
inline int inverse2x2(const double *k, double *f) {
    const double a = k[0], c = k[1], b = k[2], d = k[3];
    const double det = a * d - b * c;
    if (det == 0.0 || !std::isfinite(det))
        return -2;
    const double r = 1.0 / det;
    f[0] = d * r;
    f[1] = -c * r;
    f[2] = -b * r;
    f[3] = a * r;
    return 0;
}

// Closed-form inverse of a 3x3 matrix by cofactors, k^-1 = adj(k) / det(k), the determinant expanded
// along the first row. -2 (f untouched) when the determinant is zero or not finite.
inline int inverse3x3(const double *k, double *f) {
    auto K = [k](int r, int c) { return k[r + 3 * c]; };
    const double c00 = K(1, 1) * K(2, 2) - K(1, 2) * K(2, 1);
    const double c01 = K(1, 2) * K(2, 0) - K(1, 0) * K(2, 2);
    const double c02 = K(1, 0) * K(2, 1) - K(1, 1) * K(2, 0);
    const double det = K(0, 0) * c00 + K(0, 1) * c01 + K(0, 2) * c02;
    if (det == 0.0 || !std::isfinite(det))
        return -2;
    const double r = 1.0 / det;
    // row i of the inverse, column j: f(i, j) at i + 3 j
    f[0] = c00 * r;
    f[3] = (K(0, 2) * K(2, 1) - K(0, 1) * K(2, 2)) * r;
    f[6] = (K(0, 1) * K(1, 2) - K(0, 2) * K(1, 1)) * r;
    f[1] = c01 * r;
    f[4] = (K(0, 0) * K(2, 2) - K(0, 2) * K(2, 0)) * r;
    f[7] = (K(0, 2) * K(1, 0) - K(0, 0) * K(1, 2)) * r;
    f[2] = c02 * r;
    f[5] = (K(0, 1) * K(2, 0) - K(0, 0) * K(2, 1)) * r;
    f[8] = (K(0, 0) * K(1, 1) - K(0, 1) * K(1, 0)) * r;
    return 0;
}

// y = M x for an R x C column-major M, each entry summing the columns in increasing order (the
// order of Vector::addMatrixVector).
template <int R, int C>
inline void multiply(const double *M, const double *x, double *y) {
    for (int i = 0; i < R; i++)
        y[i] = M[i] * x[0];
    for (int j = 1; j < C; j++)
        for (int i = 0; i < R; i++)
            y[i] += M[i + j * R] * x[j];
}

// v scaled by the power of two that brings its largest magnitude into [1/2, 1): the same direction,
// exactly (a power of two scales without rounding), and products of such vectors stay within the
// range of a double whatever length v was given with. A zero or non-finite v is left as it is.
template <int N>
inline void scaleToUnitOrder(double *v) {
    double m = 0.0;
    for (int i = 0; i < N; i++)
        m = std::fmax(m, std::fabs(v[i]));
    if (!(m > 0.0) || !std::isfinite(m))
        return;
    int e = 0;
    std::frexp(m, &e);
    for (int i = 0; i < N; i++)
        v[i] = std::ldexp(v[i], -e);
}

// Inverse of a square Matrix of order 1 to 6 by the kernels above, larger ones by Matrix::Invert.
// Returns 0, -2 for a singular matrix (inv untouched), or Matrix::Invert's result.
inline int invert(const Matrix &A, Matrix &inv) {
    const int n = A.noRows();
    if (n != A.noCols() || inv.noRows() != n || inv.noCols() != n || n == 0)
        return A.Invert(inv);
    const double *a = &A(0, 0);
    double *f = &inv(0, 0);
    switch (n) {
    case 1:
        if (a[0] == 0.0)
            return -2;
        f[0] = 1.0 / a[0];
        return 0;
    case 2: return inverse2x2(a, f);
    case 3: return inverse3x3(a, f);
    case 4: return inverse<4>(a, f);
    case 5: return inverse<5>(a, f);
    case 6: return inverse<6>(a, f);
    default: return A.Invert(inv);
    }
}

}  // namespace SmallMatrix

#endif
