#ifndef RandomVariable_h
#define RandomVariable_h

#include "core/Vector.h"
#include "reliability/domain/ReliabilityDomainComponent.h"

// A random variable of the reliability model: a distribution with a start value (where
// design-point searches begin) and a current value (the realisation being worked on), and
// the map x = F^-1(Phi(u)) to and from one independent standard normal variable u.
// Also holds the special functions the distributions are built from.
class RandomVariable : public ReliabilityDomainComponent {
  public:
    RandomVariable(int tag, int classTag);
    ~RandomVariable() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual const char *getType() = 0;
    virtual double getMean() = 0;
    virtual double getStdv() = 0;
    // The parameters in their documented order. One vector per class, overwritten by every
    // call: copy it before asking another variable of the same class.
    virtual const Vector &getParameters() = 0;
    virtual int setParameters(double mean, double stdv);
    virtual double getPDFvalue(double x) = 0;
    virtual double getCDFvalue(double x) = 0;
    virtual double getInverseCDFvalue(double p) = 0;

    virtual int setStartValue(double v);
    virtual double getStartValue();
    virtual int setCurrentValue(double v);
    virtual double getCurrentValue();

    // u = Phi^-1(F(x)) at the current value; x = F^-1(Phi(u)); dx/du = phi(u)/f(x).
    virtual double getCurrentStandardNormalValue();
    virtual double transformStandardNormalToX(double u);
    virtual double getDxDuValue(double u);

    // Derivatives of F(current value) with respect to each parameter, and of each parameter
    // with respect to the mean and to the standard deviation; 0, out untouched, by default.
    virtual int getCDFparameterSensitivity(Vector &out);
    virtual int getMeanSensitivity(Vector &out);
    virtual int getStdvSensitivity(Vector &out);
    // Whether the distribution forms the three derivatives above; an analysis that needs them
    // refuses a variable whose distribution does not (the defaults' zeros are no derivatives).
    virtual bool givesSensitivities() const { return false; }

    double getCDFMeanSensitivity();
    double getCDFStdvSensitivity();

    static double gammaFunction(double x);
    // ln Gamma(x) for x > 0, finite where Gamma(x) overflows.
    static double logGammaFunction(double x);
    // ln(y^a e^-y / Gamma(a)) for a, y > 0, formed without the overflow of its factors.
    static double logGammaKernel(double a, double y);
    static double incompleteGammaFunction(double a, double x);
    static double betaFunction(double a, double b);
    static double logBetaFunction(double a, double b);
    // Regularised incomplete beta function I_x(a, b) (Lentz's continued fraction).
    static double incompleteBetaFunction(double a, double b, double x);
    static double errorFunction(double x);
    static double complementaryErrorFunction(double x);
    static double inverseErrorFunction(double y);
    static double standardNormalPhi(double z);
    static double standardNormalInversePhi(double p);
    static double harmonicNumber(double x);
    // s sqrt(Gamma(b) - Gamma(a)^2) for s > 0: the standard deviation of the power-law extremes
    // (Weibull a = 1 + 1/k, b = 1 + 2/k; type 2 largest a = 1 - 1/k, b = 1 - 2/k). Where the Gammas
    // leave the range of a double it is formed as s Gamma(b)^(1/2) sqrt(1 - Gamma(a)^2 / Gamma(b)) in
    // logarithms, and it is HUGE_VAL where the spread itself does; a difference that rounding leaves
    // below 0 (Gamma(b) ~ Gamma(a)^2 at a large shape) is 0.
    static double powerLawSpread(double s, double a, double b);

    static const double pi;
    static const double eulerGamma;

  protected:
    // The shape k of a power-law extreme with Gamma(1 + 2s/k) / Gamma(1 + s/k)^2 = b, b = 1 + CoV^2:
    // s = +1 the Weibull form, s = -1 the type-2 largest (finite variance needs k > kFloor = 2).
    // Newton on F(k) = s b Gamma(s/k)^2 - 2k Gamma(2s/k) from k = ln(1/(b - 1)) while its steps
    // shrink; bisection on [bisectLow, 1000] when Newton diverges or meets a non-number.
    static double powerExtremeShape(double b, double s, double kFloor, double bisectLow);

    // Step of a forward difference in a parameter theta: theta/1000, or stdv/1000 when the
    // parameter is 0 (which would otherwise give 0/0).
    double differenceStep(double theta);

  private:
    double startValue = 0.0;
    double currentValue = 0.0;
};

#endif
