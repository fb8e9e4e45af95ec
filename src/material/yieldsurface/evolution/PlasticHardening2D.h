#ifndef PlasticHardening2D_h
#define PlasticHardening2D_h

#include "material/yieldsurface/evolution/YS_Evolution2D.h"

class PlasticHardeningMaterial;

// 2-D evolution driven by four plastic-hardening laws, one per axis and sign of plastic flow:
// the active law's stiffness Kp_d(accumulated flow) both translates and grows the surface, split by
// the kinematic and isotropic ratios. The translation runs along the line from (0, dir * y_new)
// (dir >= 0) or (0, dir * y_init) (dir < 0) to the new force point.
class PlasticHardening2D : public YS_Evolution2D {
  public:
    PlasticHardening2D(int tag, int classTag, double minIsoFactor, double iso_ratio, double kin_ratio,
                       PlasticHardeningMaterial &kpx_pos, PlasticHardeningMaterial &kpx_neg,
                       PlasticHardeningMaterial &kpy_pos, PlasticHardeningMaterial &kpy_neg, double dir);
    ~PlasticHardening2D() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int commitState() override;
    int revertToLastCommit() override;
    const Vector &getEquiPlasticStiffness() override;
    double getTrialPlasticStrains(int dir) override;
    double getCommitPlasticStrains(int dir) override;

    int setTrialPlasticStrains(double lamda, const Vector &f, const Vector &g) override;
    double getIsoPlasticStiffness(int dir) override;
    double getKinPlasticStiffness(int dir) override { return getIsoPlasticStiffness(dir); }
    const Vector &getEvolDirection(Vector &f_new) override;

  protected:
    virtual const char *header() const { return "PlasticHardening2D \n"; }
    PlasticHardeningMaterial *kpx_pos, *kpx_neg, *kpy_pos, *kpy_neg;
    bool pos_x = true, pos_y = true;
    bool pos_x_hist = true, pos_y_hist = true;
    double direction;
};

#endif
