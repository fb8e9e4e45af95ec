#ifndef YS_Evolution2D_h
#define YS_Evolution2D_h

#include "material/yieldsurface/evolution/YS_Evolution.h"

// The two-dimensional evolution step shared by every 2-D model. A plastic increment lamda along
// the gradient G at the surface point F gives, per axis d, a kinematic and an isotropic force
// increment lamda * ratio * Kp_d * G_d / cap_d; the surface is translated so that the kinematically
// advanced point lies on it (approached along the line from the model's direction point) and grown
// by the isotropic increment, never below minIsoFactor. The subclasses say where the plastic
// stiffnesses come from and along which line the surface moves.
class YS_Evolution2D : public YS_Evolution {
  public:
    YS_Evolution2D(int tag, int classTag, double minIsoFactor, double iso_ratio, double kin_ratio);

    int update(int flag) override;
    int commitState() override;
    int revertToLastCommit() override;
    // No picture of its own: -1.
    int displaySelf(Renderer &, int, float) override { return -1; }
    int evolveSurface(YieldSurface_BC *ys, double magPlasticDefo, Vector &G, Vector &F_Surface,
                      int flag) override;

    virtual int setTrialPlasticStrains(double lamda, const Vector &f, const Vector &g) = 0;
    virtual double getIsoPlasticStiffness(int dir) = 0;
    virtual double getKinPlasticStiffness(int dir) = 0;
    virtual const Vector &getEvolDirection(Vector &f_new) = 0;

    double getMinIsoFactor() const { return minIsoFactor; }

  protected:
    static double sign(double v) { return v < 0.0 ? -1.0 : 1.0; }
    double minIsoFactor;
    // shared result vector of getEquiPlasticStiffness and getEvolDirection
    static Vector evolutionResult;
};

#endif
