#ifndef ReeseSandBackbone_h
#define ReeseSandBackbone_h

#include "material/backbone/HystereticBackbone.h"

// Reese's p-y curve for sand (odd in y): initial line kx y, the parabola C y^(1/n) through
// (ym, pm) tangent there to the straight segment up to (yu, pu), then pu.
class ReeseSandBackbone : public HystereticBackbone {
  public:
    ReeseSandBackbone(int tag, double kx, double ym, double pm, double yu, double pu);
    // The empty form a record is received into.
    ReeseSandBackbone();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double kx, double ym, double pm, double yu, double pu);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 6: the tag, then kx, ym, pm, yu, pu.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double kx, ym, pm, yu, pu;
};

#endif
