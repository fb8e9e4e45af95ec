/*
 * Holds one correlation value and the pair it belongs to, fixed at construction since there are no
 * setters.
 */
#ifndef CorrelationCoefficient_h
#define CorrelationCoefficient_h

#include "reliability/domain/ReliabilityDomainComponent.h"

// Correlation rho between the random variables with tags rv1 and rv2.
class CorrelationCoefficient : public ReliabilityDomainComponent {
  public:
    CorrelationCoefficient(int tag, int rv1, int rv2, double correlation)
        : ReliabilityDomainComponent(tag), rv1(rv1), rv2(rv2), correlation(correlation) {}
    void Print(TVL_Stream &s, int flag = 0) override;
    int getRv1() const { return rv1; }
    int getRv2() const { return rv2; }
    double getCorrelation() const { return correlation; }

  private:
    // Tags, not pointers, so this object neither owns the variables nor depends on their lifetime.
    int rv1, rv2;
    double correlation;
};

#endif
