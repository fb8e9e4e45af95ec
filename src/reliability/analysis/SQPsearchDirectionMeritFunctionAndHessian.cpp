/*
 * Finds steps toward the point of g(u) = 0 nearest the origin by solving a quadratic subproblem,
 * judges step lengths with a penalised merit function, and learns curvature from the steps taken.
 * These roles share the multiplier estimates, the penalty c and the matrix B, so their order
 * matters: a direction is computed first, check() then tests steps with the multiplier and penalty
 * it left, and the Hessian update moves the multiplier estimate forward before the next direction.
 * Step number 1 starts a new search and resets this state.
 */
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"

SQPsearchDirectionMeritFunctionAndHessian::SQPsearchDirectionMeritFunctionAndHessian(double cb, double eb)
    : c_bar(cb), e_bar(eb), c(cb) {
    // Values out of range are reported but kept. c_bar is the base of the penalty's powers, and
    // e_bar replaces the ratio r when the multiplier hardly changes.
    if (c_bar < 1.0)
        errorStream << "ERROR: Parameter c_bar in SQP algorithm is invalid." << "\n";
    if (e_bar > 1.0)
        errorStream << "ERROR: Parameter e_bar in SQP algorithm is invalid." << "\n";
}

int SQPsearchDirectionMeritFunctionAndHessian::setAlpha(double a) {
    if (a > 0.5)
        errorStream << "ERROR: Parameter alpha in SQP algorithm is invalid." << "\n";
    alpha = a;
    return 0;
}

int SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection(int step, const Vector &u, double g,
                                                                      const Vector &G) {
    int n = u.Size();
    HessianApproximation *h = theHessianApproximation != nullptr ? theHessianApproximation : this;
    if (theHessianApproximation == nullptr)
        errorStream << "WARNING: SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection() -- " << "\n"
                    << "theHessianApproximation has not been set! " << "\n";
    // Without this reset the penalty, which otherwise can only grow, and the multiplier of an
    // earlier search would carry over.
    if (step == 1) {
        h->setHessianToIdentity(n);
        gammaMin = 1.0;
        c = c_bar;
        lambdaPrev = 1.0;
    }
    const Matrix &H = h->getHessianApproximation();
    if (H.noRows() != n || H.noCols() != n) {
        errorStream << "ERROR: SQPsearchDirectionMeritFunctionAndHessian -- the Hessian approximation has the "
                       "wrong size\n";
        return -1;
    }
    // The last row states the linearised constraint G.d = -g. With n = 1, H = 1, G = 2, u = 1 and
    // g = 3 the solution is d = -1.5 and lambda = 0.25.
    Matrix K(n + 1, n + 1);
    Vector rhs(n + 1), sol(n + 1);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            K(i, j) = H(i, j);
        K(i, n) = K(n, i) = G(i);
        rhs(i) = -u(i);
    }
    rhs(n) = -g;
    if (K.Solve(rhs, sol) != 0) {
        errorStream << "ERROR: SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection() -- the "
                       "subproblem is singular\n";
        return -1;
    }
    if (searchDirection.Size() != n)
        searchDirection.resize(n);
    for (int i = 0; i < n; i++)
        searchDirection(i) = sol(i);
    lambda = sol(n);
    Vector Hd(n);
    Hd.addMatrixVector(0.0, H, searchDirection, 1.0);
    double dd = searchDirection.dot(searchDirection);
    // Keeps the smallest curvature d.Hd / d.d met in this search, capped at 1. A zero direction is
    // left out because it would give 0/0.
    if (dd > 0.0)
        gammaMin = std::min(gammaMin, searchDirection.dot(Hd) / dd);
    double dl = lambda - lambdaPrev;
    double r = std::fabs(dl) < 1e-9 ? e_bar : dd / (dl * dl);
    // With c_bar = 2, gammaMin = 1 and r = 0.1 the argument of the logarithm is 0.01875, the
    // quotient is -5.74, k is 5 and c becomes at least 32. A negative gammaMin makes the logarithm
    // NaN, and the isfinite test then leaves c as it was.
    double k = std::max(-std::ceil(std::log((1.0 - gammaMin / 4.0) * (r * gammaMin / 4.0)) / std::log(c_bar)), 0.0);
    if (std::isfinite(k))
        c = std::max(c, std::pow(c_bar, k));
    return 0;
}

double SQPsearchDirectionMeritFunctionAndHessian::merit(const Vector &u, double g, double l) const {
    return u.dot(u) / 2.0 + l * g + c * g * g / 2.0;
}

int SQPsearchDirectionMeritFunctionAndHessian::check(const Vector &u, double g, const Vector &G, double stepSize,
                                                     const Vector &d, double gNew, int) {
    if (alpha == 0.0)
        errorStream << "ERROR: SQPsearchDirectionMeritFunctionAndHessian::check()" << "\n"
                    << " the alpha factor is not set! " << "\n";
    Vector uNew = u;
    uNew.addVector(1.0, d, stepSize);
    // The multiplier moves the same fraction of its way as the point does, so a step of 1 tests
    // with lambda itself. pd is the slope of the merit function along d at u, with the multiplier
    // held at lambdaPrev.
    double lA = lambdaPrev + stepSize * (lambda - lambdaPrev);
    double pd = 0.0;
    for (int i = 0; i < u.Size(); i++)
        pd += (u(i) + lambdaPrev * G(i) + c * g * G(i)) * d(i);
    // Sufficient decrease: 0 accepts the step when the merit falls by at least the fraction alpha
    // of what the slope predicts, and -1 rejects it.
    return merit(uNew, gNew, lA) <= merit(u, g, lambdaPrev) + stepSize * alpha * pd ? 0 : -1;
}

double SQPsearchDirectionMeritFunctionAndHessian::getMeritFunctionValue(const Vector &, double, const Vector &) {
    errorStream << "WARNING: SQPsearchDirectionMeritFunctionAndHessian::getMeritFunctionValue() --" << "\n"
                << " no explicit merit function value is computed." << "\n";
    return 0.0;
}

// Changes nothing, since the penalty is adapted in computeSearchDirection().
int SQPsearchDirectionMeritFunctionAndHessian::updateMeritParameters(const Vector &, double, const Vector &, int) {
    errorStream << "WARNING: SQPsearchDirectionMeritFunctionAndHessian::updateMeritParameters() --" << "\n"
                << " no explicit merit function value is computed." << "\n";
    return 0;
}

int SQPsearchDirectionMeritFunctionAndHessian::setHessianToIdentity(int n) {
    if (B.noRows() != n || B.noCols() != n)
        B = Matrix(n, n);
    B.Zero();
    for (int i = 0; i < n; i++)
        B(i, i) = 1.0;
    return 0;
}

// Damped BFGS: y the change of the Lagrangian's gradient, r = th y + (1 - th) s B d.
int SQPsearchDirectionMeritFunctionAndHessian::updateHessianApproximation(const Vector &uOld, double,
                                                                          const Vector &GOld, double stepSize,
                                                                          const Vector &d, double,
                                                                          const Vector &GNew) {
    int n = uOld.Size();
    if (B.noRows() != n || B.noCols() != n)
        setHessianToIdentity(n);
    double lA = lambdaPrev + stepSize * (lambda - lambdaPrev);
    Vector y(n), Bd(n);
    for (int i = 0; i < n; i++)
        y(i) = (uOld(i) + stepSize * d(i) + lA * GNew(i)) - (uOld(i) + lambdaPrev * GOld(i));
    // Moved forward once per call, even when the matrix update below is skipped. check()
    // interpolates from this value, so it has to test a step before this call.
    lambdaPrev = lA;
    Bd.addMatrixVector(0.0, B, d, 1.0);
    double l = d.dot(Bd);
    double m = d.dot(y);
    // The damping keeps d.r at 0.2 * stepSize * l or more, so B stays positive definite if it was
    // before. With stepSize = 1, l = 1 and m = -1, th is 0.4 and d.r = -0.4 + 0.6 = 0.2.
    double th = m >= 0.2 * stepSize * l ? 1.0 : 0.8 * stepSize * l / (stepSize * l - m);
    Vector r(n);
    for (int i = 0; i < n; i++)
        r(i) = th * y(i) + (1.0 - th) * stepSize * Bd(i);
    double rd = stepSize * r.dot(d);
    // A zero step or direction would divide by zero below, so B is left unchanged.
    if (rd == 0.0 || l == 0.0 || !std::isfinite(rd))
        return 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            B(i, j) += r(i) * r(j) / rd - Bd(i) * Bd(j) / l;
    return 0;
}
