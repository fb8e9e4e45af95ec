#ifndef SliderBearing3d_h
#define SliderBearing3d_h

#include "element/bearing/SimpleBearing3d.h"

class FrictionModel;

// A spatial sliding bearing: a slider on a spherical surface of effective radius Reff (flat: no
// radius). With s1 = sqrt(Reff^2 - u2^2), s2 = sqrt(Reff^2 - u1^2) (flat: 1/s = 0) the shear force is
// isotropic elastic-perfectly plastic friction, Fy = mu(N, v) N, k0 = Fy / uy, plus the pendulum
// restoring force N u_i / s_i; the normal force N = -q0 + q1 u1/s1 + q2 u2/s2 - q1 rIz + q2 rIy depends
// on the shear, so the update iterates on (q1, q2) until they settle. A bearing in tension carries
// nothing.
class SliderBearing3d : public SimpleBearing3d {
  public:
    // The flat form passes effectiveRadius 0.
    SliderBearing3d(int tag, int classTag, int Nd1, int Nd2, FrictionModel &theFrnModel, double effectiveRadius,
                    double uy, UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                    int addRayleigh, double mass, int maxIter, double tol);
    ~SliderBearing3d() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;
    const Matrix &getDampMatrix() override;

  protected:
    // The line after "  FrictionModel: " in Print (R, h, uy or uy alone).
    virtual void printGeometry(TVL_Stream &s) = 0;
    void addGeometricTangent(double kl[12][12]) override;
    void addGeometricForce(double ql[12]) override;
    void printOwn(TVL_Stream &s) override;
    bool addsRayleighForces() const override { return addRayleigh == 1; }

  private:
    FrictionModel *theFrnModel;
    double Reff;  // 0 for the flat slider
    double uy;
    int addRayleigh;
    int maxIter;
    double tol;
    double shearPlastic[2], shearPlasticCommitted[2];
    Matrix dampWork;
};

#endif
