#ifndef ReeseStiffClayBelowWS_h
#define ReeseStiffClayBelowWS_h

#include "material/backbone/HystereticBackbone.h"

// Reese's p-y curve for stiff clay below the water table (odd in y): initial line Esi y, the
// parabola 0.5 Pc (y / y50)^0.5, softening from As y50 to 18 As y50, then a residual resistance.
class ReeseStiffClayBelowWS : public HystereticBackbone {
  public:
    ReeseStiffClayBelowWS(int tag, double Esi, double y50, double As, double Pc);
    // The empty form a record is received into.
    ReeseStiffClayBelowWS();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double Esi, double y50, double As, double Pc);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 5: the tag, then Esi, y50, As, Pc.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double Esi, y50, As, Pc;
};

#endif
