#ifndef BarSlipMaterial_h
#define BarSlipMaterial_h

#include "core/Matrix.h"
#include "material/uniaxial/hysteretic/FourPointPinchingMaterial.h"

// Force-slip law of a group of reinforcing bars anchored in concrete, on the four-point pinching
// rules. The backbone follows from a bond model: uniform bond stresses tau = c sqrt(fc) (elastic
// and yielded, in tension and in compression) acting on the bar perimeter over the lengths needed
// to develop the bar stress give the slip at half yield, at yield and at the ultimate stress,
//   slip_y = fy As / k1,   k1 = (tau_e / fy) Es 2 p As,   p = pi db / Ab,
// and a fourth point on the extension (pull-out) or at a thousandth of k1 (push-in, where the
// concrete in compression shares the force through the area factor Ac/As). The damage code picks
// the strength-damage rule and its parameters.
class BarSlipMaterial : public FourPointPinchingMaterial {
  public:
    // bsflag 0 strong, 1 weak bond; type 0 beam top, 1 beam bottom, 2 column bars; damage 0, 1, 2;
    // unit 1 MPa, 2 psi, 3 Pa, 4 psf, 5 ksi, 6 ksf, 0 inferred from the magnitude of fc.
    BarSlipMaterial(int tag, double fc, double fy, double Es, double fu, double Eh, double db, double ld, int nb,
                    double width, double depth, int bsflag, int type, int damage = 1, int unit = 0);

    UniaxialMaterial *getCopy() override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // Every pull-out slip positive and every push-in slip negative.
    bool hasValidBackbone() const;
    const Matrix &getPositiveEnvelope() const { return posSlipEnvelope; }
    const Matrix &getNegativeEnvelope() const { return negSlipEnvelope; }

  protected:
    void updateDamage(double u, double du) override;

  private:
    void computeBondStresses();
    void computeEnvelopes(double ratios[6], double &strengthLimit);

    double fc, fy, Es, fu, Eh, db, ld;
    int nb;
    double width, depth;
    int bsflag, type, damageCode, unit;
    double tauElasticTension = 0.0, tauYieldTension = 0.0, tauElasticCompression = 0.0;
    double tauYieldCompression = 0.0, tauResidual = 0.0;
    Matrix posSlipEnvelope, negSlipEnvelope;  // rows: (slip, force) of points 1 to 4
};

#endif
