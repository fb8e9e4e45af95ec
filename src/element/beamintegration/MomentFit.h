#ifndef MomentFit_h
#define MomentFit_h

#include <cmath>

// Moment fitting on [0, 1]: solves sum_j x_j^i s_j = R_i (i < n) for s by Gaussian elimination with
// partial pivoting on a stack copy (n <= 100). Returns false for a singular system (coincident points).
namespace momentFit {

inline double power(double x, int i) {
    double result = 1.0;
    double base = x;
    while (i > 0) {
        if (i & 1)
            result *= base;
        base *= base;
        i >>= 1;
    }
    return result;
}

inline bool solve(int n, const double *x, const double *R, double *s) {
    if (n <= 0)
        return true;
    if (n > 100)
        return false;
    double J[100][101];
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            J[i][j] = power(x[j], i);
        J[i][n] = R[i];
    }
    for (int c = 0; c < n; c++) {
        int p = c;
        for (int r = c + 1; r < n; r++)
            if (std::fabs(J[r][c]) > std::fabs(J[p][c]))
                p = r;
        if (J[p][c] == 0.0)
            return false;
        if (p != c)
            for (int k = c; k <= n; k++) {
                const double t = J[c][k];
                J[c][k] = J[p][k];
                J[p][k] = t;
            }
        for (int r = c + 1; r < n; r++) {
            const double f = J[r][c] / J[c][c];
            if (f == 0.0)
                continue;
            for (int k = c; k <= n; k++)
                J[r][k] -= f * J[c][k];
        }
    }
    for (int i = n - 1; i >= 0; i--) {
        double sum = J[i][n];
        for (int k = i + 1; k < n; k++)
            sum -= J[i][k] * s[k];
        s[i] = sum / J[i][i];
    }
    return true;
}

}  // namespace momentFit

#endif
