#ifndef ReeseSoftClayBackbone_h
#define ReeseSoftClayBackbone_h

#include "material/backbone/HystereticBackbone.h"

// Reese's p-y curve for soft clay (odd in y): p = 0.5 pu (y / y50)^(1/n) up to 2^n y50, pu
// beyond, and a straight line through the origin below 0.001 y50.
class ReeseSoftClayBackbone : public HystereticBackbone {
  public:
    ReeseSoftClayBackbone(int tag, double pu, double y50, double n);
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double pu, double y50, double n);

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
    double pu, y50, n;
};

#endif
