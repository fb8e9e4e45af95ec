#ifndef Pinching4Material_h
#define Pinching4Material_h

#include "material/uniaxial/hysteretic/FourPointPinchingMaterial.h"

// Four-point pinching law with demand and energy (damage type 0) or cycle (damage type 1) damage:
//   gamma = gamma1 (u_max/u_ult)^gamma3 + gamma2 x^gamma4,
//   x = (E - E_recoverable)/E_limit  or  the count of equivalent full cycles.
class Pinching4Material : public FourPointPinchingMaterial {
  public:
    // backbone: the four positive then the four negative (stress, strain) points; ratios: rDispP
    // rForceP uForceP rDispN rForceN uForceN; damage: gammaK1..4, gammaKLimit, gammaD..., gammaF....
    Pinching4Material(int tag, const double backbone[16], const double ratios[6], const double damage[15],
                      double gammaE, int damageType);
    // The negative side mirrored from the positive one (ratios rDispP rForceP uForceP).
    static Pinching4Material *symmetric(int tag, const double positiveBackbone[8], const double ratios[3],
                                        const double damage[15], double gammaE, int damageType);

    UniaxialMaterial *getCopy() override;
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    void updateDamage(double u, double du) override;

  private:
    int damageType;
};

#endif
