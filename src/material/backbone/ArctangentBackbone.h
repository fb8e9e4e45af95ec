#ifndef ArctangentBackbone_h
#define ArctangentBackbone_h

#include "material/backbone/HystereticBackbone.h"

// s = K1 atan(a e), a = tan(alpha) / gammaY: a smooth curve through (gammaY, K1 alpha).
class ArctangentBackbone : public HystereticBackbone {
  public:
    ArctangentBackbone(int tag, double K1, double gammaY, double alpha);
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double K1, double gammaY, double alpha);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;

    // Backbones travel once channels land; until then they refuse to be sent.
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    double K1, a, gammaY, alpha;
};

#endif
