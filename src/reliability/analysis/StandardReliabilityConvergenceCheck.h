#ifndef StandardReliabilityConvergenceCheck_h
#define StandardReliabilityConvergenceCheck_h

#include <fstream>

#include "reliability/analysis/ReliabilityConvergenceCheck.h"

// Criterion 1 |g / scale| < e1; criterion 2 |u - (u.G/G.G) G| / max(|u|, 1) < e2 (the part of u
// off the gradient direction). Every check is logged to "ConvergenceCheckLog.txt".
// With `optimality` the second criterion is 1 - |alpha . u| / |u| instead (1 at the origin).
class StandardReliabilityConvergenceCheck : public ReliabilityConvergenceCheck {
  public:
    StandardReliabilityConvergenceCheck(double e1, double e2, double scaleValue, int printFlag,
                                        bool optimality = false);

    int check(const Vector &u, double g, const Vector &gradU) override;
    int getNumberOfCriteria() override { return 2; }
    double getCriteriaValue(int whichCriterion) override;
    int setScaleValue(double value) override;
    double getScaleValue() override { return scaleValue; }
    void setScaleValueFixed(bool fixed) override { scaleValueFixed = fixed; }
    bool getScaleValueFixed() override { return scaleValueFixed; }
    double getCheck1() override { return criterium1; }
    double getCheck2() override { return criterium2; }
    int checkG(double g) override;

  private:
    double criterion1(double g, const char *who);
    const char *className() const;

    double e1, e2;
    double criterium1 = 0.0, criterium2 = 0.0;
    double scaleValue;
    int printFlag;
    bool scaleValueFixed;
    bool optimality;
    std::ofstream logfile;
};

#endif
