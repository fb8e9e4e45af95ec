#ifndef ReeseStiffClayBelowWS_h
#define ReeseStiffClayBelowWS_h

#include "material/backbone/HystereticBackbone.h"

// Reese's p-y curve for stiff clay below the water table (odd in y): initial line Esi y, the
// parabola 0.5 Pc (y / y50)^0.5, softening from As y50 to 18 As y50, then a residual resistance.
class ReeseStiffClayBelowWS : public HystereticBackbone {
  public:
    ReeseStiffClayBelowWS(int tag, double Esi, double y50, double As, double Pc);
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double Esi, double y50, double As, double Pc);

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
    double Esi, y50, As, Pc;
};

#endif
