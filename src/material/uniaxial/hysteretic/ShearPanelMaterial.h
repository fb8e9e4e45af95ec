#ifndef ShearPanelMaterial_h
#define ShearPanelMaterial_h

#include "material/uniaxial/hysteretic/FourPointPinchingMaterial.h"

// Four-point pinching law for the shear of a panel. Its strength damage grows linearly with the
// demand beyond the yield strain e_y (where the positive backbone reaches YieldStress), plus an
// energy term:
//   gammaF = gammaFLimit u_ult/(u_ult - e_y) (u_max/u_ult) - gammaFLimit e_y u_ult/(u_ult - e_y)
//            + gammaF2 ((E - E_recoverable)/E_limit)^gammaF4;
// there is no cycle count, and gammaF1, gammaF3 take no part.
class ShearPanelMaterial : public FourPointPinchingMaterial {
  public:
    ShearPanelMaterial(int tag, const double backbone[16], const double ratios[6], const double damage[15],
                       double gammaE, double YieldStress);
    static ShearPanelMaterial *symmetric(int tag, const double positiveBackbone[8], const double ratios[3],
                                         const double damage[15], double gammaE, double YieldStress);

    UniaxialMaterial *getCopy() override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getYieldStrain() const { return yieldStrain; }

  protected:
    void updateDamage(double u, double du) override;

  private:
    double YieldStress;
    double yieldStrain = 0.0;
};

#endif
