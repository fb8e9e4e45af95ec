#ifndef ArctangentBackbone_h
#define ArctangentBackbone_h

#include "material/backbone/HystereticBackbone.h"

// s = K1 atan(a e), a = tan(alpha) / gammaY: a smooth curve through (gammaY, K1 alpha).
class ArctangentBackbone : public HystereticBackbone {
  public:
    ArctangentBackbone(int tag, double K1, double gammaY, double alpha);
    // The empty form a record is received into.
    ArctangentBackbone();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double K1, double gammaY, double alpha);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 5: the tag, then K1, gammaY, alpha, a.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double K1, a, gammaY, alpha;
};

#endif
