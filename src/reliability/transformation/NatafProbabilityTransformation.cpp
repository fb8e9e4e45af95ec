/*
 * Transforms correlated random variables to independent standard normal ones and back, using the
 * marginal distributions and a modified correlation matrix R0. The constructor builds R0 pair by
 * pair, factors it as R0 = L L^T and sets ready; the later transforms rely on that L. Going to u,
 * the domain's current values become correlated normals z, and L u = z is solved; going to x, z =
 * L u is formed and each variable is mapped on its own. The sensitivities rebuild R0 with a
 * slightly shifted moment and restore it afterwards. The vector work is shared scratch space.
 */
#include "reliability/transformation/NatafProbabilityTransformation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/MatrixOperations.h"

extern "C" {
// LAPACK's Fortran interface: arguments go by pointer, matrices are stored by columns, and info is
// 0 on success. The result overwrites the input, so callers pass a copy where they still need the
// original.
void dpotrf_(const char *uplo, const int *n, double *a, const int *lda, int *info);
void dtrtrs_(const char *uplo, const char *trans, const char *diag, const int *n, const int *nrhs,
             const double *a, const int *lda, double *b, const int *ldb, int *info);
void dtrtri_(const char *uplo, const char *diag, const int *n, double *a, const int *lda,
             int *info);
}

namespace {

// Marginal families that share correlation-factor formulas.
enum Group { N, U, E, R, T1L, T1S, LN, G, T2, T3, B, NONE };

// The type name must match exactly, in upper case. Two names may share a group, as WEIBULL and
// TYPE3SMALLESTVALUE do; a name outside the table gives NONE, which sends the pair to the
// numerical solution.
Group groupOf(const char *type) {
    struct Entry { const char *word; Group g; };
    static const Entry table[] = {
        {"NORMAL", N},  {"UNIFORM", U}, {"EXPONENTIAL", E}, {"SHIFTEDEXPONENTIAL", E},
        {"RAYLEIGH", R}, {"SHIFTEDRAYLEIGH", R}, {"TYPE1LARGESTVALUE", T1L}, {"GUMBEL", T1L},
        {"TYPE1SMALLESTVALUE", T1S}, {"LOGNORMAL", LN}, {"GAMMA", G}, {"TYPE2LARGESTVALUE", T2},
        {"TYPE3SMALLESTVALUE", T3}, {"WEIBULL", T3}, {"BETA", B}};
    for (const Entry &e : table)
        if (std::strcmp(type, e.word) == 0)
            return e.g;
    return NONE;
}

// The long rows of the pairs with a Beta variable: cubic polynomials in rho, the Beta variable's
// relative mean q = (mu - a)/(b - a) and relative spread s = sigma/(b - a), and the other
// variable's coefficient of variation d.
double lognormalBetaFactor(double r, double q, double s, double d) {
    // Returns the factor by which rho is multiplied, not rho0 itself; tableCorrelation applies it.
    // d belongs to the lognormal variable, which comes as the a variable because LN precedes B in
    // the enum.
    return 0.979 + 0.053 * r + 0.181 * q + 0.293 * s + 0.002 * d - 0.004 * r * r - 0.181 * q * q + 5.796 * s * s +
           0.277 * d * d - 0.107 * r * q - 0.619 * r * s - 0.190 * r * d - 3.976 * q * s - 0.097 * q * d +
           0.133 * s * d - 14.402 * s * s * s - 0.069 * d * d * d + 0.031 * r * r * s + 0.015 * r * r * d +
           3.976 * q * q * s + 0.097 * q * q * d - 0.430 * s * s * d + 0.113 * s * d * d + 1.239 * r * q * s +
           0.380 * r * q * d;
}

// two forms, chosen on the sign of the given rho
double gammaBetaFactor(double r, double q, double s, double d) {
    // r = 0 falls to the second form, which has no effect on rho0 because the factor is then
    // multiplied by r.
    if (r > 0.0)
        return 0.931 + 0.050 * r + 0.366 * q + 0.549 * s + 0.181 * d - 0.055 * r * r - 0.515 * q * q +
               4.804 * s * s - 0.484 * d * d - 0.064 * r * q - 0.637 * r * s + 0.032 * r * d - 4.059 * q * s -
               0.319 * q * d - 0.211 * s * d + 0.052 * r * r * r + 0.227 * q * q * q - 10.220 * s * s * s +
               0.559 * d * d * d - 0.042 * r * r * q + 0.223 * r * r * s - 0.172 * r * r * d + 0.028 * r * q * q +
               0.695 * r * s * s + 0.126 * r * d * d + 3.845 * q * q * s + 0.019 * q * q * d - 1.244 * q * s * s +
               0.008 * q * d * d - 2.075 * s * s * d + 0.167 * s * d * d + 0.666 * r * q * s + 0.386 * r * q * d -
               0.517 * r * s * d + 2.125 * q * s * d;
    return 1.025 + 0.050 * r - 0.029 * q + 0.047 * s - 0.136 * d + 0.069 * r * r + 0.178 * q * q + 6.281 * s * s +
           0.548 * d * d - 0.027 * r * q - 0.686 * r * s + 0.046 * r * d - 3.513 * q * s + 0.231 * q * d +
           0.299 * s * d + 0.063 * r * r * r - 0.226 * q * q * q - 17.507 * s * s * s - 0.366 * d * d * d +
           0.051 * r * r * q - 0.246 * r * r * s + 0.186 * r * r * d - 0.001 * r * q * q + 0.984 * r * s * s +
           0.121 * r * d * d + 3.700 * q * q * s + 0.081 * q * q * d + 1.356 * q * s * s + 0.002 * q * d * d +
           1.654 * s * s * d - 0.135 * s * d * d + 0.619 * r * q * s + 0.410 * r * q * d - 0.686 * r * s * d -
           2.205 * q * s * d;
}

double typeTwoBetaFactor(double r, double q, double s, double d) {
    return 1.005 + 0.091 * r + 0.285 * q + 0.260 * s + 0.199 * d - 0.023 * r * r - 0.285 * q * q + 8.180 * s * s +
           0.543 * d * d - 0.181 * r * q - 1.744 * r * s - 0.336 * r * d - 5.450 * q * s - 0.265 * q * d +
           0.514 * s * d - 19.661 * s * s * s - 0.178 * d * d * d + 0.244 * r * r * s + 0.066 * r * r * d -
           0.001 * r * s * s + 5.450 * q * q * s + 0.265 * q * q * d - 0.986 * s * s * d + 0.133 * s * d * d +
           3.488 * r * q * s + 0.671 * r * q * d;
}

// Two Beta variables, symmetric in them through the sums Q, S, Q2, S2, Q3, S3 and products P, T
// of their q and s; two forms, chosen on the sign of the given rho.
double betaBetaFactor(double r, double q1, double s1, double q2, double s2) {
    // The two variables enter only through these sums and products, so exchanging (q1, s1) with
    // (q2, s2) leaves the factor unchanged and the order of a Beta pair does not matter.
    const double Q = q1 + q2, S = s1 + s2, Q2 = q1 * q1 + q2 * q2, S2 = s1 * s1 + s2 * s2;
    const double Q3 = q1 * q1 * q1 + q2 * q2 * q2, S3 = s1 * s1 * s1 + s2 * s2 * s2, P = q1 * q2, T = s1 * s2;
    if (r > 0.0)
        return 1.030 - 0.050 * r - 0.056 * Q + 0.094 * S + 0.009 * r * r - 0.084 * Q2 + 2.583 * S2 + 0.100 * r * Q +
               0.010 * r * S - 0.485 * Q * S + 0.270 * P - 0.688 * T - 0.011 * r * r * r + 0.024 * Q3 -
               10.786 * S3 + 0.013 * r * r * Q - 0.035 * r * r * S + 0.001 * r * Q2 - 0.069 * r * S2 +
               1.174 * Q2 * S + 0.004 * P * Q + 0.227 * S2 * Q + 2.783 * T * S + 0.058 * r * Q * S - 0.260 * r * P -
               0.352 * r * T - 1.609 * P * S + 0.194 * T * Q;
    return 0.939 - 0.023 * r + 0.147 * Q + 0.668 * S + 0.035 * r * r - 0.008 * Q2 + 3.146 * S2 + 0.103 * r * Q -
           0.126 * r * S - 1.866 * Q * S - 0.268 * P - 0.304 * T + 0.011 * r * r * r - 0.024 * Q3 - 10.836 * S3 -
           0.013 * r * r * Q - 0.035 * r * r * S - 0.001 * r * Q2 + 0.069 * r * S2 + 1.175 * Q2 * S - 0.005 * P * Q -
           0.270 * S2 * Q + 2.781 * T * S + 0.058 * r * Q * S - 0.259 * r * P + 0.352 * r * T + 1.608 * P * S -
           0.189 * T * Q;
}

// rho0 for groups a <= b (in the order of the enum); da and db are the coefficients of
// variation of the a and b variables (d1, d2 for a pair of one group); (qa, sa) and (qb, sb)
// describe the a and the b variable when it is a Beta variable. found is false for a pair
// without an entry.
double tableCorrelation(Group a, Group b, double r, double da, double db, double qa, double sa, double qb,
                        double sb, bool &found) {
    // Assumed true until the switch is left without a return; only then do the last lines clear it
    // and hand back r unchanged.
    found = true;
    const double r2 = r * r;
    // F turns a factor into rho0: NORMAL with UNIFORM at r = 0.5 gives 1.023 * 0.5 = 0.5115.
    auto F = [&](double f) { return f * r; };
    switch (a) {
    case N:
        switch (b) {
        case N: return r;
        case U: return F(1.023);
        case E: return F(1.107);
        case R: return F(1.014);
        case T1L: case T1S: return F(1.031);
        // With db = 0.5 and r = 0.4, sqrt(ln 1.25) is about 0.4724, so rho0 is about 0.2 / 0.4724
        // = 0.423.
        case LN: return r * db / std::sqrt(std::log(1.0 + db * db));
        case G: return F(1.001 - 0.007 * db + 0.118 * db * db);
        case T2: return F(1.030 + 0.238 * db + 0.364 * db * db);
        case T3: return F(1.031 - 0.195 * db + 0.328 * db * db);
        case B: return F(1.026 + 0.001 * r - 0.178 * qb + 0.268 * sb - 0.001 * r2 + 0.178 * qb * qb - 0.679 * sb * sb - 0.003 * r * sb);
        default: break;
        }
        break;
    case U:
        switch (b) {
        case U: return F(1.047 - 0.047 * r2);
        case E: return F(1.133 + 0.029 * r2);
        case R: return F(1.038 - 0.008 * r2);
        case T1L: case T1S: return F(1.055 + 0.015 * r2);
        case LN: return F(1.019 + 0.014 * db + 0.010 * r2 + 0.249 * db * db);
        case G: return F(1.023 - 0.007 * db + 0.002 * r2 + 0.127 * db * db);
        case T2: return F(1.033 + 0.305 * db + 0.074 * r2 + 0.405 * db * db);
        case T3: return F(1.061 - 0.237 * db - 0.005 * r2 + 0.379 * db * db);
        case B: return F(1.040 + 0.015 * r - 0.176 * qb + 0.432 * sb - 0.008 * r2 + 0.176 * qb * qb - 1.286 * sb * sb - 0.137 * r * sb);
        default: break;
        }
        break;
    case E:
        switch (b) {
        case E: return F(1.229 - 0.367 * r + 0.153 * r2);
        case R: return F(1.123 - 0.100 * r + 0.021 * r2);
        // The largest-value and smallest-value rows differ only in the sign of the term linear in
        // r: at r = 0.5 the factors are 1.07275 and 1.22675.
        case T1L: return F(1.142 - 0.154 * r + 0.031 * r2);
        case T1S: return F(1.142 + 0.154 * r + 0.031 * r2);
        case LN: return F(1.098 + 0.003 * r + 0.019 * db + 0.025 * r2 + 0.303 * db * db - 0.437 * r * db);
        case G: return F(1.104 + 0.003 * r - 0.008 * db + 0.014 * r2 + 0.173 * db * db - 0.296 * r * db);
        case T2: return F(1.109 - 0.152 * r + 0.361 * db + 0.130 * r2 + 0.455 * db * db - 0.728 * r * db);
        case T3: return F(1.147 + 0.145 * r - 0.271 * db + 0.010 * r2 + 0.459 * db * db - 0.467 * r * db);
        case B: return F(1.082 - 0.004 * r + 0.204 * qb + 0.432 * sb - 0.001 * r2 - 0.204 * qb * qb + 7.728 * sb * sb + 0.008 * r * qb - 1.699 * r * sb - 5.338 * qb * sb - 19.741 * sb * sb * sb + 0.135 * r2 * sb + 5.338 * qb * qb * sb + 3.397 * r * qb * sb);
        default: break;
        }
        break;
    case R:
        switch (b) {
        case R: return F(1.028 - 0.029 * r);
        case T1L: return F(1.046 - 0.045 * r + 0.006 * r2);
        case T1S: return F(1.046 + 0.045 * r + 0.006 * r2);
        case LN: return F(1.011 + 0.001 * r + 0.014 * db + 0.004 * r2 + 0.231 * db * db - 0.130 * r * db);
        case G: return F(1.014 + 0.001 * r - 0.007 * db + 0.002 * r2 + 0.126 * db * db - 0.090 * r * db);
        case T2: return F(1.036 - 0.038 * r + 0.266 * db + 0.028 * r2 + 0.383 * db * db - 0.229 * r * db);
        case T3: return F(1.047 + 0.042 * r - 0.212 * db + 0.353 * db * db - 0.136 * r * db);
        case B: return F(1.037 - 0.042 * r - 0.182 * qb + 0.369 * sb - 0.001 * r2 + 0.182 * qb * qb - 1.150 * sb * sb + 0.084 * r * qb);
        default: break;
        }
        break;
    case T1L:
    case T1S: {
        double s = (a == T1L) ? 1.0 : -1.0;  // the smallest-value rows flip the odd terms in rho
        switch (b) {
        case T1L: return F(1.064 - 0.069 * r + 0.005 * r2);
        case T1S: return a == T1L ? F(1.064 + 0.069 * r + 0.005 * r2) : F(1.064 - 0.069 * r + 0.005 * r2);
        case LN: return F(1.029 + s * 0.001 * r + 0.014 * db + 0.004 * r2 + 0.233 * db * db - s * 0.197 * r * db);
        case G: return F(1.031 + s * 0.001 * r - 0.007 * db + 0.003 * r2 + 0.131 * db * db - s * 0.132 * r * db);
        case T2: return F(1.056 - s * 0.060 * r + 0.263 * db + 0.020 * r2 + 0.383 * db * db - s * 0.332 * r * db);
        case T3: return F(1.064 + s * 0.065 * r - 0.210 * db + 0.003 * r2 + 0.356 * db * db - s * 0.211 * r * db);
        case B: return F(1.055 - s * 0.066 * r - 0.194 * qb + 0.391 * sb + 0.003 * r2 + 0.194 * qb * qb - 1.134 * sb * sb + s * 0.130 * r * qb + s * 0.003 * r * sb);
        default: break;
        }
        break;
    }
    case LN:
        switch (b) {
        // Exact for two lognormals; the logarithm needs 1 + r da db > 0. With r = 0.5 and da = db
        // = 0.5 it gives ln 1.125 / ln 1.25, about 0.528.
        case LN: return std::log(1.0 + r * da * db) / (std::sqrt(std::log(1.0 + da * da)) * std::sqrt(std::log(1.0 + db * db)));
        case G: return F(1.001 + 0.033 * r + 0.004 * da - 0.016 * db + 0.002 * r2 + 0.223 * da * da + 0.013 * db * db - 0.104 * r * da + 0.029 * da * db - 0.119 * r * db);
        case T2: return F(1.026 + 0.082 * r - 0.019 * da + 0.222 * db + 0.018 * r2 + 0.288 * da * da + 0.379 * db * db - 0.441 * r * da + 0.126 * da * db - 0.277 * r * db);
        case T3: return F(1.031 + 0.052 * r + 0.011 * da - 0.210 * db + 0.002 * r2 + 0.220 * da * da + 0.350 * db * db + 0.005 * r * da + 0.009 * da * db - 0.174 * r * db);
        case B: return F(lognormalBetaFactor(r, qb, sb, da));
        default: break;
        }
        break;
    case G:
        switch (b) {
        case G: return F(1.002 + 0.022 * r - 0.012 * (da + db) + 0.001 * r2 + 0.125 * (da * da + db * db) - 0.077 * r * (da + db) + 0.014 * da * db);
        case T2: return F(1.029 + 0.056 * r - 0.030 * da + 0.225 * db + 0.012 * r2 + 0.174 * da * da + 0.379 * db * db - 0.313 * r * da + 0.075 * da * db - 0.182 * r * db);
        case T3: return F(1.032 + 0.034 * r - 0.007 * da - 0.202 * db + 0.121 * da * da + 0.339 * db * db - 0.006 * r * da + 0.003 * da * db - 0.111 * r * db);
        case B: return F(gammaBetaFactor(r, qb, sb, da));
        default: break;
        }
        break;
    case T2:
        switch (b) {
        case T2: {
            double S1 = da + db, S2 = da * da + db * db, S3 = da * da * da + db * db * db, P = da * db;
            return F(1.086 + 0.054 * r + 0.104 * S1 - 0.055 * r2 + 0.662 * S2 - 0.570 * r * S1 + 0.203 * P - 0.020 * r2 * r - 0.218 * S3 - 0.371 * r * S2 + 0.257 * r2 * S1 + 0.141 * P * S1);
        }
        case T3: return F(1.065 + 0.146 * r + 0.241 * da - 0.259 * db + 0.013 * r2 + 0.372 * da * da + 0.435 * db * db + 0.005 * r * da + 0.034 * da * db - 0.481 * r * db);
        case B: return F(typeTwoBetaFactor(r, qb, sb, da));
        default: break;
        }
        break;
    case T3:
        // Only a Beta partner has an entry here, so two T3 variables leave the switch with found
        // false and modifiedCorrelation solves for rho0 numerically.
        if (b == B)
            return F(1.054 + 0.002 * r - 0.176 * qb + 0.366 * sb - 0.201 * da - 0.002 * r2 + 0.176 * qb * qb - 1.098 * sb * sb + 0.340 * da * da - 0.004 * r * qb - 0.029 * sb * da);
        break;
    case B:
        if (b == B)
            return F(betaBetaFactor(r, qa, sa, qb, sb));
        break;
    default:
        break;
    }
    found = false;
    return r;
}

}  // namespace

// Each early return comes before ready is set. That covers a null domain, an absent variable, a
// correlation that names an unknown tag and a matrix that cannot be factored.
NatafProbabilityTransformation::NatafProbabilityTransformation(ReliabilityDomain *domain, int flag)
    : theDomain(domain), n(domain ? domain->getNumberOfRandomVariables() : 0), printFlag(flag),
      R0(n, n), L(n, n), work(n) {
    if (theDomain == nullptr)
        return;
    for (int i = 0; i < n; i++)
        if (theDomain->getRandomVariablePtrFromIndex(i) == nullptr)
            return;
    if (setCorrelationMatrix(0, 0, 0) != 0)
        return;
    Matrix A(R0);
    int info = 0;
    // Skipped for n = 0, where element (0, 0) does not exist. A positive info means that R0 is not
    // positive definite, which can happen with three or more variables even when each pair is
    // admissible by itself.
    if (n > 0)
        dpotrf_("L", &n, &A(0, 0), &n, &info);
    if (info != 0) {
        errorStream << "NatafProbabilityTransformation::lapackCholesky -- error code " << info
                    << " returned from LAPACK DPOTRF\n";
        return;
    }
    // Only the lower triangle holds the factor; the upper one still has entries of R0 and is
    // replaced by zeros. For rho0 = 0.6 between two variables, L has the rows (1, 0) and (0.6,
    // 0.8).
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++)
            L(i, j) = i >= j ? A(i, j) : 0.0;
    ready = true;
}

bool NatafProbabilityTransformation::usable(int vectorSize) {
    if (!ready) {
        errorStream << "NatafProbabilityTransformation -- no factor of the correlation matrix\n";
        return false;
    }
    // The domain can be read without a null test here, because ready is set only for a non-null
    // domain.
    if (theDomain->getNumberOfRandomVariables() != n || vectorSize != n) {
        errorStream << "NatafProbabilityTransformation -- the reliability domain holds "
                    << theDomain->getNumberOfRandomVariables() << " random variables and the vector has "
                    << vectorSize << " entries; " << n << " expected\n";
        return false;
    }
    return true;
}

// Reads the domain and not an argument, so the caller must have stored the realization in the
// random variables first.
void NatafProbabilityTransformation::standardNormals(Vector &z) {
    for (int i = 0; i < n; i++)
        z(i) = theDomain->getRandomVariablePtrFromIndex(i)->getCurrentStandardNormalValue();
}

// Forward substitution that replaces b with L^-1 b. For L with rows (1, 0) and (0.6, 0.8), b = (1,
// 1) becomes (1, 0.5). A positive info reports a zero on the diagonal of L.
int NatafProbabilityTransformation::solveLower(Vector &b) {
    int info = 0, one = 1;
    if (n > 0)
        dtrtrs_("L", "N", "N", &n, &one, &L(0, 0), &n, &b(0), &n, &info);
    if (info != 0)
        errorStream << "NatafProbabilityTransformation::transform_x_to_u -- error code " << info
                    << " returned from LAPACK DTRTRS\n";
    return info;
}

// Finds the correlation rho0 that the underlying normals need so that the two variables have
// correlation rho. A table formula is used where the pair has one; otherwise solveForCorrelation
// solves the integral equation.
double NatafProbabilityTransformation::modifiedCorrelation(RandomVariable *rv1, RandomVariable *rv2,
                                                           double rho, double d1, double d2,
                                                           int tag1, int tag2) {
    Group g1 = groupOf(rv1->getType()), g2 = groupOf(rv2->getType());
    // A mirrored lognormal is the negative of an ordinary one: its z changes sign, so it
    // enters as s F(s rho, |delta|) with s = -1.
    double s = 1.0;
    // Two mirrored lognormals flip s twice and are treated as an ordinary pair. With one mirrored
    // lognormal and rho = 0.5, the table is entered at -0.5 and its result is negated.
    if (g1 == LN && rv1->getMean() < 0.0)
        s = -s;
    if (g2 == LN && rv2->getMean() < 0.0)
        s = -s;
    d1 = std::fabs(d1);
    d2 = std::fabs(d2);
    // relative mean and spread of a Beta variable on its bounds [a, b]
    double q[2] = {0.0, 0.0}, sp[2] = {0.0, 0.0};
    RandomVariable *rvs[2] = {rv1, rv2};
    for (int k = 0; k < 2; k++)
        if (groupOf(rvs[k]->getType()) == B) {
            Vector p = rvs[k]->getParameters();
            // A Beta variable with mean 3 and standard deviation 1 on [1, 5] gives q = 0.5 and sp
            // = 0.25. For other groups both stay 0, and their formulas do not read them.
            q[k] = (rvs[k]->getMean() - p(0)) / (p(1) - p(0));
            sp[k] = rvs[k]->getStdv() / (p(1) - p(0));
        }
    bool found = false;
    double rho0 = rho;
    if (g1 != NONE && g2 != NONE) {
        // The table covers only a <= b in enum order, so a pair such as GUMBEL with NORMAL is
        // swapped together with its coefficients of variation and its Beta values.
        if (g1 <= g2)
            rho0 = tableCorrelation(g1, g2, s * rho, d1, d2, q[0], sp[0], q[1], sp[1], found);
        else
            rho0 = tableCorrelation(g2, g1, s * rho, d2, d1, q[1], sp[1], q[0], sp[0], found);
        rho0 *= s;
    }
    if (!found) {
        errorStream << "Did not find the given combination of distributions in CorrelationModifier\n";
        rho0 = solveForCorrelation(tag1, tag2, rho);
    }
    return rho0;
}

// Fills R0 with the modified correlation of each pair listed in the domain; unlisted pairs keep 0.
// A nonzero rvTagMean or rvTagStdv shifts that moment by h in the coefficient of variation
// computed here, so the random variable itself is not changed. On -1, R0 is left partly filled.
int NatafProbabilityTransformation::setCorrelationMatrix(int rvTagMean, int rvTagStdv, double h) {
    R0.Zero();
    for (int i = 0; i < n; i++)
        R0(i, i) = 1.0;
    TaggedObjectIter &it = theDomain->getCorrelationCoefficients();
    for (TaggedObject *o = it(); o != nullptr; o = it()) {
        auto *c = static_cast<CorrelationCoefficient *>(o);
        int t1 = c->getRv1(), t2 = c->getRv2();
        RandomVariable *rv1 = theDomain->getRandomVariablePtr(t1);
        RandomVariable *rv2 = theDomain->getRandomVariablePtr(t2);
        if (rv1 == nullptr || rv2 == nullptr) {
            errorStream << "NatafTransformation::setCorrelationMatrix -- rv with tag "
                        << (rv1 == nullptr ? t1 : t2) << " not found in reliability domain\n";
            return -1;
        }
        double m1 = rv1->getMean(), m2 = rv2->getMean(), s1 = rv1->getStdv(), s2 = rv2->getStdv();
        if (m1 == 0.0 || m2 == 0.0)
            errorStream << "WARNING: The Nataf-transformation is currently implemented \n"
                        << " with the assumption of non-zero mean. \n";
        double d1 = s1 / m1, d2 = s2 / m2;
        // The mean shift takes precedence if both tags are given. With s1 = 2, m1 = 10 and h =
        // 0.01, d1 goes from 0.2 to 2 / 10.01, about 0.1998.
        if (rvTagMean != 0) {
            if (rvTagMean == t1)
                d1 = s1 / (m1 + h);
            else if (rvTagMean == t2)
                d2 = s2 / (m2 + h);
        } else if (rvTagStdv != 0) {
            if (rvTagStdv == t1)
                d1 = (s1 + h) / m1;
            else if (rvTagStdv == t2)
                d2 = (s2 + h) / m2;
        }
        double rho0 = modifiedCorrelation(rv1, rv2, c->getCorrelation(), d1, d2, t1, t2);
        // The fitted formulas can overshoot: two exponentials with rho = 1 give 1.229 - 0.367 +
        // 0.153 = 1.015. Pulling the value just inside the range keeps 1 - rho0^2 above zero,
        // which the factorization needs.
        if (rho0 > 1.0)
            rho0 = 0.999999999;
        if (rho0 < -1.0)
            rho0 = -0.999999999;
        int i = theDomain->getRandomVariableIndex(t1), j = theDomain->getRandomVariableIndex(t2);
        // Both halves are written to keep R0 symmetric; a pair listed twice in the domain keeps
        // the later value.
        R0(i, j) = rho0;
        R0(j, i) = rho0;
    }
    return 0;
}

// Solves integral(g) = rho for g by Newton's method, where integral(g) approximates the
// correlation of the two variables when their normals have correlation g. It returns rho itself if
// a variable is not found, and 0, so no correlation, if 100 steps bring no convergence.
double NatafProbabilityTransformation::solveForCorrelation(int rvTag1, int rvTag2, double rho) {
    RandomVariable *rv1 = theDomain->getRandomVariablePtr(rvTag1);
    RandomVariable *rv2 = theDomain->getRandomVariablePtr(rvTag2);
    if (rv1 == nullptr || rv2 == nullptr)
        return rho;
    const int m = 200;
    std::vector<double> y1(m), y2(m), z(m), a(m);
    double mu1 = rv1->getMean(), s1 = rv1->getStdv(), mu2 = rv2->getMean(), s2 = rv2->getStdv();
    for (int k = 0; k < m; k++) {
        z[k] = -5.0 + 0.05 * k;
        double p = RandomVariable::standardNormalPhi(z[k]);
        // The standardized values do not depend on the trial correlation, so they are computed
        // once, with 200 inverse CDF calls per variable, outside the Newton loop.
        y1[k] = (rv1->getInverseCDFvalue(p) - mu1) / s1;
        y2[k] = (rv2->getInverseCDFvalue(p) - mu2) / s2;
        a[k] = (k == 0) ? 5.0 : (k == m - 1 ? 1.0 : (k % 2 == 1 ? 2.0 : 4.0));
    }
    // A weighted double sum of y1 y2 times the bivariate normal density with correlation r, over
    // 200 * 200 = 40000 grid points. r must lie strictly between -1 and 1, since 1 - r * r is a
    // divisor and stands under a square root.
    auto integral = [&](double r) {
        double sum = 0.0, c = 1.0 / (6.28318530717958 * std::sqrt(1.0 - r * r));
        for (int i = 0; i < m; i++)
            for (int j = 0; j < m; j++) {
                double w = (i == 0 && j == m - 1) ? 7.0 : a[i] * a[j];
                double e = -(z[i] * z[i] + z[j] * z[j] - 2.0 * r * z[i] * z[j]) / (2.0 * (1.0 - r * r));
                sum += w * y1[i] * y2[j] * c * std::exp(e);
            }
        return sum * 0.00027777777777777783;
    };
    double g = rho;
    for (int it = 1; it <= 100; it++) {
        double f = rho - integral(g);
        // The slope is a forward difference in g, so each Newton step evaluates the integral
        // twice.
        double df = ((rho - integral(g + 0.0001)) - f) / 0.0001;
        if (std::fabs(df) < 1.0e-15) {
            errorStream << "WARNING: NatafProbabilityTransformation::solveForCorrelation() -- \n"
                        << " zero derivative in Newton algorithm. \n";
            continue;
        }
        double gNew = g - f / df;
        // Stops on the relative change: from g = 0.5 to gNew = 0.5000001 the ratio differs from 1
        // by about 2e-7, below the limit of 1e-6.
        if (std::fabs(1.0 - std::fabs(g / gNew)) < 1.0e-6)
            return gNew;
        g = gNew;
    }
    errorStream << "WARNING: NatafProbabilityTransformation::solveForCorrelation() -- \n"
                << " Newton scheme did not converge. \n";
    return 0.0;
}

int NatafProbabilityTransformation::transform_x_to_u(Vector &u) {
    if (!usable(u.Size()))
        return -1;
    // Solving in work leaves u untouched when the solver fails.
    standardNormals(work);
    int info = solveLower(work);
    if (info != 0)
        return -info;
    u = work;
    return 0;
}

int NatafProbabilityTransformation::transform_u_to_x(const Vector &u, Vector &x) {
    if (!usable(u.Size()) || x.Size() != n)
        return -1;
    // Forms z = L u; L is zero above the diagonal, so k stops at i. With L rows (1, 0) and (0.6,
    // 0.8), u = (1, 0.5) gives z = (1, 1).
    for (int i = 0; i < n; i++) {
        double s = 0.0;
        for (int k = 0; k <= i; k++)
            s += L(i, k) * u(k);
        work(i) = s;
    }
    for (int i = 0; i < n; i++)
        x(i) = theDomain->getRandomVariablePtrFromIndex(i)->transformStandardNormalToX(work(i));
    if (printFlag == 1) {
        errorStream << " CURRENT REALIZATION OF RANDOM VARIABLES:\n";
        for (int i = 0; i < n; i++) {
            RandomVariable *rv = theDomain->getRandomVariablePtrFromIndex(i);
            char line[160];
            std::snprintf(line, sizeof line,
                          " x_%d: %5.2e (%5.2f standard deviations away from the mean)", rv->getTag(),
                          x(i), (x(i) - rv->getMean()) / rv->getStdv());
            errorStream << line << "\n";
        }
    }
    return 0;
}

int NatafProbabilityTransformation::getJacobian_z_x(const Vector &z, Vector &dzdx) {
    if (z.Size() != n || dzdx.Size() != n)
        return -1;
    return inverseGradients(theDomain, n, z, dzdx);
}

// dx/du = diag(dx/dz) L (lower triangle).
int NatafProbabilityTransformation::getJacobian_x_to_u(Matrix &J) {
    if (!usable(J.noRows()) || J.noCols() != n)
        return -1;
    Vector z(n), dzdx(n);
    standardNormals(z);
    if (getJacobian_z_x(z, dzdx) != 0)
        return -1;
    // Writes only the lower triangle, so the caller has to clear the rest of J beforehand. With L
    // rows (1, 0) and (0.6, 0.8) and dz/dx = (0.5, 0.25), J has the rows (2, 0) and (2.4, 3.2).
    for (int i = 0; i < n; i++)
        for (int j = 0; j <= i; j++)
            J(i, j) = L(i, j) / dzdx(i);
    return 0;
}

// du/dx = L^-1 diag(dz/dx), z = L u.
int NatafProbabilityTransformation::getJacobian_u_to_x(const Vector &u, Matrix &J) {
    if (!usable(u.Size()) || J.noRows() != n || J.noCols() != n)
        return -1;
    Vector z(n), dzdx(n);
    // The gradients are taken at the given u, whereas getJacobian_x_to_u takes them at the
    // domain's current values.
    for (int i = 0; i < n; i++) {
        double s = 0.0;
        for (int k = 0; k <= i; k++)
            s += L(i, k) * u(k);
        z(i) = s;
    }
    if (getJacobian_z_x(z, dzdx) != 0)
        return -1;
    // Column i solves L w = e_i dz_i/dx_i. solveLower overwrites work, so it is cleared on each
    // pass. With L rows (1, 0) and (0.6, 0.8) and dz/dx = (0.5, 0.25), column 0 starts as (0.5, 0)
    // and ends as (0.5, -0.375).
    for (int i = 0; i < n; i++) {
        work.Zero();
        work(i) = dzdx(i);
        int info = solveLower(work);
        if (info != 0)
            return -info;
        for (int r = 0; r < n; r++)
            J(r, i) = work(r);
    }
    return 0;
}

// u = L^-1 z: du/dtheta = (dL^-1/dtheta) z + L^-1 e_k dz_k/dtheta, the first term by a
// forward difference of R0 in the variable's moment.
Vector NatafProbabilityTransformation::sensitivity(int rvTag, bool ofMean) {
    if (!usable(n) || n == 0)
        return Vector();
    RandomVariable *rv = theDomain->getRandomVariablePtr(rvTag);
    if (rv == nullptr) {
        errorStream << "NatafProbTransf::" << (ofMean ? "mean" : "stdv")
                    << "SensitivityOf_x_to_u -- r.v. with tag " << rvTag
                    << " not found in reliability domain\n";
        return Vector();
    }
    const char *type = rv->getType();
    Group g = groupOf(type);
    // WEIBULL shares group T3 with TYPE3SMALLESTVALUE but is accepted, hence the test by name. A
    // refused type returns n entries and a failure an empty vector, so the caller can tell them
    // apart.
    if (g == T2 || g == NONE || std::strcmp(type, "TYPE3SMALLESTVALUE") == 0) {
        errorStream << "WARNING: Cannot compute reliability sensitivity results for \n"
                    << " type of random variable number " << rvTag << "\n";
        return Vector(n);
    }
    int k = theDomain->getRandomVariableIndex(rvTag);
    Vector z(n);
    standardNormals(z);
    double phi = std::exp(-0.5 * z(k) * z(k)) / std::sqrt(2.0 * RandomVariable::pi);
    // From z = Phi^-1(F(x; theta)) at fixed x, dz/dtheta is dF/dtheta divided by the normal
    // density at z.
    double dzdt = (ofMean ? rv->getCDFMeanSensitivity() : rv->getCDFStdvSensitivity()) / phi;
    Matrix Linv(L);
    int info = 0;
    // Inverts the lower triangle in place; the zeros of L above the diagonal remain, so the sum
    // below may run over the full row. L rows (1, 0) and (0.6, 0.8) give the inverse rows (1, 0)
    // and (-0.75, 1.25).
    dtrtri_("L", "N", &n, &Linv(0, 0), &n, &info);
    double h = rv->getStdv() / 200.0;
    // R0 itself is the work space for the shifted matrix. The inverse factor is computed before
    // the second call rebuilds R0 without a shift, and the failure test comes after that call, so
    // a failed factorization does not skip the rebuild. L is not touched.
    setCorrelationMatrix(ofMean ? rvTag : 0, ofMean ? 0 : rvTag, h);
    MatrixOperations ops(R0);
    int failed = ops.computeCholeskyAndItsInverse();
    setCorrelationMatrix(0, 0, 0);
    if (info != 0 || failed != 0) {
        errorStream << "NatafProbabilityTransformation - could not\n"
                    << " compute the Cholesky decomposition and its inverse \n"
                    << " for the correlation matrix.\n";
        return Vector();
    }
    Matrix Linvh = ops.getInverseLowerCholesky();
    Vector r(n);
    for (int i = 0; i < n; i++) {
        double s = 0.0;
        for (int j = 0; j < n; j++)
            s += (Linvh(i, j) - Linv(i, j)) / h * z(j);
        // e_k picks column k of L^-1, whose entries above row k are zero. With k = 0 and inverse
        // rows (1, 0) and (-0.75, 1.25), this term is dzdt times (1, -0.75).
        r(i) = s + (i >= k ? dzdt * Linv(i, k) : 0.0);
    }
    return r;
}

// x serves only for the size check; the values used are those in the domain, which must therefore
// hold the same x.
Vector NatafProbabilityTransformation::meanSensitivityOf_x_to_u(const Vector &x, int rvTag) {
    if (x.Size() != n)
        return Vector();
    return sensitivity(rvTag, true);
}

Vector NatafProbabilityTransformation::stdvSensitivityOf_x_to_u(const Vector &x, int rvTag) {
    if (x.Size() != n)
        return Vector();
    return sensitivity(rvTag, false);
}
