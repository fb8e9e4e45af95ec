/*
 * Maps each random variable to a standard normal one by itself, so both Jacobians are diagonal.
 * The x-to-u direction takes x from the current values stored in the domain, while the u-to-x
 * direction works on the vectors passed in. The public methods check the variable count and the
 * sizes through domainMatches and answer a mismatch with -1 or an empty vector. The sensitivities
 * differentiate u with respect to one variable's mean or standard deviation while x is held fixed.
 */
#include "reliability/transformation/AllIndependentTransformation.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"

// A null domain gives n = 0, and domainMatches then refuses each call.
AllIndependentTransformation::AllIndependentTransformation(ReliabilityDomain *domain, int flag)
    : theDomain(domain), n(domain ? domain->getNumberOfRandomVariables() : 0), printFlag(flag),
      z(n) {}

// The domain must still hold the n variables the transformation was made for, and the
// caller's vector must have that size.
bool AllIndependentTransformation::domainMatches(int vectorSize) {
    if (theDomain != nullptr && theDomain->getNumberOfRandomVariables() == n && vectorSize == n)
        return true;
    errorStream << "AllIndependentTransformation -- the reliability domain holds "
                << (theDomain ? theDomain->getNumberOfRandomVariables() : 0)
                << " random variables and the vector has " << vectorSize << " entries; "
                << n << " expected\n";
    return false;
}

int AllIndependentTransformation::transform_x_to_u(Vector &u) {
    if (!domainMatches(u.Size()))
        return -1;
    for (int i = 0; i < n; i++)
        u(i) = theDomain->getRandomVariablePtrFromIndex(i)->getCurrentStandardNormalValue();
    return 0;
}

int AllIndependentTransformation::transform_u_to_x(const Vector &u, Vector &x) {
    if (!domainMatches(u.Size()) || x.Size() != n)
        return -1;
    for (int i = 0; i < n; i++)
        x(i) = theDomain->getRandomVariablePtrFromIndex(i)->transformStandardNormalToX(u(i));
    return 0;
}

int AllIndependentTransformation::getJacobian_z_x(const Vector &zz, Vector &dzdx) {
    if (!domainMatches(zz.Size()) || dzdx.Size() != n)
        return -1;
    return inverseGradients(theDomain, n, zz, dzdx);
}

int AllIndependentTransformation::getJacobian_x_to_u(Matrix &J) {
    if (!domainMatches(J.noRows()) || J.noCols() != n)
        return -1;
    Vector zz(n), dzdx(n);
    transform_x_to_u(zz);
    if (getJacobian_z_x(zz, dzdx) != 0)
        return -1;
    // J receives dx/du, the reciprocal of dz/dx. Only the diagonal is written, so the caller has
    // to pass a matrix whose other entries are already zero.
    for (int i = 0; i < n; i++)
        J(i, i) = 1.0 / dzdx(i);
    return 0;
}

int AllIndependentTransformation::getJacobian_u_to_x(const Vector &u, Matrix &J) {
    if (!domainMatches(u.Size()) || J.noRows() != n || J.noCols() != n)
        return -1;
    Vector dzdx(n);
    if (getJacobian_z_x(u, dzdx) != 0)
        return -1;
    for (int i = 0; i < n; i++)
        J(i, i) = dzdx(i);
    return 0;
}

// du/dmean and du/dstdv of one variable, x held fixed: u = Phi^-1(F(x; mean, stdv)).
Vector AllIndependentTransformation::sensitivity(const Vector &x, int rvTag, bool ofMean) {
    if (!domainMatches(x.Size()))
        return Vector();
    int k = theDomain->getRandomVariableIndex(rvTag);
    if (k < 0)
        return Vector();
    Vector out(n);
    for (int i = 0; i < n; i++)
        z(i) = theDomain->getRandomVariablePtrFromIndex(i)->getCurrentStandardNormalValue();
    RandomVariable *rv = theDomain->getRandomVariablePtrFromIndex(k);
    const char *type = rv->getType();
    // xk comes from the argument but zk from the domain, so the formulas fit together only when x
    // equals the domain's current values.
    double xk = x(k), zk = z(k);
    double phi = 0.39894228048 * std::exp(-0.5 * zk * zk);
    if (std::strcmp(type, "NORMAL") == 0) {
        double mu = rv->getMean(), sigma = rv->getStdv();
        // From u = (x - mu) / sigma: with mu = 10, sigma = 2 and x = 13, du/dmean is -0.5 and
        // du/dstdv is -3 / 4 = -0.75.
        out(k) = ofMean ? -1.0 / sigma : -(xk - mu) / (sigma * sigma);
    } else if (std::strcmp(type, "LOGNORMAL") == 0) {
        double mu = std::fabs(rv->getMean()), sigma = rv->getStdv();
        double h = mu * mu + sigma * sigma, lx = std::log(std::fabs(xk)), lm = std::log(mu);
        // lh - 2 lm equals ln(1 + sigma^2 / mu^2), the variance of the logarithm, so the 1.5 power
        // makes den its standard deviation cubed.
        double lh = std::log(h), den = std::pow(lh - 2.0 * lm, 1.5);
        if (ofMean)
            out(k) = 0.5 *
                     (2.0 * sigma * sigma * lx + 4.0 * mu * mu * lm - 2.0 * mu * mu * lh -
                      3.0 * sigma * sigma * lh + 4.0 * sigma * sigma * lm) /
                     (den * mu * h);
        else
            out(k) = (lh - 2.0 * lx) * (sigma / 2.0) / (den * h);
    } else if (std::strcmp(type, "UNIFORM") == 0) {
        Vector p = rv->getParameters();
        double a = p(0), b = p(1);
        // Here F = (x - a) / (b - a). A change of the mean moves both bounds alike, and 1.732 is
        // sqrt(3), because b - a = 2 sqrt(3) sigma.
        out(k) = ofMean ? -1.0 / (phi * (b - a))
                        : ((a + b) - 2.0 * xk) * 1.732050807 / (phi * (b - a) * (b - a));
    } else if (rv->givesSensitivities()) {
        // u = Phi^-1(F(x)): du/dtheta at fixed x is dF/dtheta / phi(u)
        out(k) = (ofMean ? rv->getCDFMeanSensitivity() : rv->getCDFStdvSensitivity()) / phi;
    } else {
        // An unsupported type only prints a warning; entry k is not assigned and the vector still
        // has n entries.
        errorStream << "WARNING: Cannot compute reliability sensitivity results for \n"
                    << " type of random variable number " << rvTag << "\n";
    }
    return out;
}

Vector AllIndependentTransformation::meanSensitivityOf_x_to_u(const Vector &x, int rvTag) {
    return sensitivity(x, rvTag, true);
}

Vector AllIndependentTransformation::stdvSensitivityOf_x_to_u(const Vector &x, int rvTag) {
    return sensitivity(x, rvTag, false);
}
