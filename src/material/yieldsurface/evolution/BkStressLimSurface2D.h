#ifndef BkStressLimSurface2D_h
#define BkStressLimSurface2D_h

#include "material/yieldsurface/evolution/YS_Evolution2D.h"

class PlasticHardeningMaterial;

// 2-D evolution whose kinematic laws are driven by where the back force (the committed
// translation) lies relative to a limit surface: inside, by its distance from it; on or beyond it,
// the residual algorithm halts the translation, continues it at resFactor or returns it at
// appFactor times the laws' initial stiffness. Isotropic growth follows four laws of accumulated
// plastic flow, one per axis and sign.
class BkStressLimSurface2D : public YS_Evolution2D {
  public:
    BkStressLimSurface2D(int tag, int classTag, double minIsoFactor, double iso_ratio, double kin_ratio,
                         YieldSurface_BC &lim_surface, PlasticHardeningMaterial &kinX, PlasticHardeningMaterial &kinY,
                         PlasticHardeningMaterial &isoXPos, PlasticHardeningMaterial &isoXNeg,
                         PlasticHardeningMaterial &isoYPos, PlasticHardeningMaterial &isoYNeg, int restype,
                         double res_Fact, double app_Fact, double dir);
    ~BkStressLimSurface2D() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int commitState() override;
    int revertToLastCommit() override;
    const Vector &getEquiPlasticStiffness() override;
    double getTrialPlasticStrains(int dir) override;
    double getCommitPlasticStrains(int dir) override;
    void setResidual(double res) override;
    // The outline of the limit surface alone (its surface-only mode).
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;

    int setTrialPlasticStrains(double lamda, const Vector &f, const Vector &g) override;
    double getIsoPlasticStiffness(int dir) override;
    double getKinPlasticStiffness(int dir) override;
    const Vector &getEvolDirection(Vector &f_new) override;

  protected:
    virtual const char *header() const { return "BkStressLimSurface2D \n"; }
    PlasticHardeningMaterial *isoLawX() const { return pos_x ? isoMatXPos : isoMatXNeg; }
    PlasticHardeningMaterial *isoLawY() const { return pos_y ? isoMatYPos : isoMatYNeg; }

    PlasticHardeningMaterial *kinMatX, *kinMatY;
    PlasticHardeningMaterial *isoMatXPos, *isoMatXNeg, *isoMatYPos, *isoMatYNeg;
    YieldSurface_BC *limSurface;
    bool pos_x = true, pos_y = true;
    bool pos_x_hist = true, pos_y_hist = true;
    int resAlgo;
    double resFactor, appFactor;
    double direction, defaultDirection;
};

#endif
