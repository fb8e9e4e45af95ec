#ifndef ManderBackbone_h
#define ManderBackbone_h

#include "material/backbone/HystereticBackbone.h"

// Mander's confined-concrete compression curve (compression negative, no tension):
//   s = -fpc r eta / (r - 1 + eta^r),  eta = -e / epsc,  r = Ec / (Ec - fpc / epsc).
class ManderBackbone : public HystereticBackbone {
  public:
    ManderBackbone(int tag, double fpc, double epsc, double Ec);
    // The empty form a record is received into.
    ManderBackbone();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double fpc, double epsc, double Ec);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 4: the tag, then fpc, epsc, Ec.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double fpc, epsc, Ec;
};

#endif
