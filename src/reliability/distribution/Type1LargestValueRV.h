/*
 * Declares the Gumbel law both as a usable class and as a base for classes that differ only in
 * their labels. The parameter order u, alpha holds for the constructor vector, getParameters and
 * the sensitivity vectors.
 */
#ifndef Type1LargestValueRV_h
#define Type1LargestValueRV_h

#include "reliability/distribution/RandomVariable.h"

// Type I largest-value (Gumbel) distribution, F = exp(-exp(-alpha (x - u))).
class Type1LargestValueRV : public RandomVariable {
  public:
    Type1LargestValueRV(int tag, const Vector &parameters);
    Type1LargestValueRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  protected:
    // The same law under another name: `name` in the messages and Print, `typeWord` from getType.
    Type1LargestValueRV(int tag, const Vector &parameters, const char *name, const char *typeWord);
    // Passes the moments to setParameters after the labels are stored.
    Type1LargestValueRV(int tag, double mean, double stdv, const char *name, const char *typeWord);

  private:
    // u is where the density peaks; alpha is an inverse scale, so a larger alpha means a smaller
    // deviation.
    double u, alpha;
    // Only the pointers are kept, so the text must outlive the object; string literals, as the
    // public constructors pass, do.
    const char *name, *typeWord;
};

#endif
