#ifndef RaynorBackbone_h
#define RaynorBackbone_h

#include "material/backbone/HystereticBackbone.h"

// Raynor's reinforcing-steel curve, symmetric: elastic to fy / Es, a plateau of slope Ey to
// Epsilonsh, then s = fsu - (fsu - fsh) ((Epsilonsm - e) / (Epsilonsm - Epsilonsh))^C1 up to
// Epsilonsm and fsu beyond.
class RaynorBackbone : public HystereticBackbone {
  public:
    RaynorBackbone(int tag, double Es, double fy, double fsu, double Epsilonsh, double Epsilonsm, double C1, double Ey);
    // The empty form a record is received into.
    RaynorBackbone();
    // Null when the values give a curve that cannot be evaluated (a zero divisor or a non-finite
    // derived constant), else the reason it is refused.
    static const char *invalidInput(double Es, double fy, double fsu, double Epsilonsh, double Epsilonsm, double C1, double Ey);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override;
    HystereticBackbone *getCopy() override;
    // One Vector of 8: the tag, then Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey;
};

#endif
