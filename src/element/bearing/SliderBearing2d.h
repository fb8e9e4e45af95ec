#ifndef SliderBearing2d_h
#define SliderBearing2d_h

#include "element/bearing/SimpleBearing2d.h"

class FrictionModel;

// A plane sliding bearing: a slider on a spherical surface of effective radius Reff (flat: 1/Reff = 0).
// The shear force is elastic-perfectly plastic friction, Fy = mu(N, v) N and k0 = Fy / uy, plus the
// pendulum restoring force N u1 / Reff; the normal force N = -q0 + q1 u1 / Reff - q1 uI,rot depends
// on the shear, so the update iterates on q1 until it settles. A bearing in tension carries nothing.
class SliderBearing2d : public SimpleBearing2d {
  public:
    // The flat form passes effectiveRadius 0.
    SliderBearing2d(int tag, int classTag, int Nd1, int Nd2, FrictionModel &theFrnModel, double effectiveRadius,
                    double uy, UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                    int addRayleigh, double mass, int maxIter, double tol);
    ~SliderBearing2d() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;
    const Matrix &getDampMatrix() override;

  protected:
    // The line after "  FrictionModel: " in Print (R, h, uy or uy alone).
    virtual void printGeometry(TVL_Stream &s) = 0;
    void addGeometricTangent(double kl[6][6]) override;
    void addGeometricForce(double ql[6]) override;
    void printOwn(TVL_Stream &s) override;
    bool addsRayleighForces() const override { return addRayleigh == 1; }

  private:
    FrictionModel *theFrnModel;
    double invReff;  // 1/Reff, 0 for the flat slider
    double uy;
    int addRayleigh;
    int maxIter;
    double tol;
    double shearPlastic, shearPlasticCommitted;
};

#endif
