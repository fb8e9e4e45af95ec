#ifndef CorrelatedStandardNormal_h
#define CorrelatedStandardNormal_h

// Bivariate standard normal distribution Phi2(a, b; rho) = P(X <= a, Y <= b): Sheppard's
// integral P(X > a, Y > b) = (1/2pi) int_{acos rho}^{pi} exp(-(a^2 + b^2 - 2ab cos t) / (2 sin^2 t)) dt
// by Simpson's rule on 1600 intervals, with the closed forms at rho = +-1.
class CorrelatedStandardNormal {
  public:
    explicit CorrelatedStandardNormal(double rho);

    // |rho| up to 1 + 1e-12 is taken as +-1 (rounding of alpha_i . alpha_j); beyond, 0 with a warning.
    int setCorrelation(double rho);
    double getCorrelation() const { return rho; }
    double getCDF(double a, double b) const;
    double getCDFbySheppard(double a, double b) const;
    static double sheppardIntegral(double r, double a, double b);
    static double sheppardIntegrand(double a, double b, double theta);

  private:
    double rho = 0.0;
};

#endif
