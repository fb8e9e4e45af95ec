#ifndef ReeseSoftClayBackbone_h
#define ReeseSoftClayBackbone_h

#include "material/backbone/HystereticBackbone.h"

// Reese's p-y curve for soft clay (odd in y): p = 0.5 pu (y / y50)^(1/n) up to 2^n y50, pu
// beyond, and a straight line through the origin below 0.001 y50.
class ReeseSoftClayBackbone : public HystereticBackbone {
  public:
    ReeseSoftClayBackbone(int tag, double pu, double y50, double n);
    // The empty form a record is received into.
    ReeseSoftClayBackbone();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double pu, double y50, double n);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 4: the tag, then pu, y50, n.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double pu, y50, n;
};

#endif
