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
    // An empty slider that a record fills.
    explicit SliderBearing2d(int classTag);

    // The record's data vector: tag, the class's geometry (R and h of the pendulum, none for the
    // flat slider), uy, shearDistI, addRayleigh, mass, maxIter, tol and the orientation sizes.
    virtual int geometryLength() const { return 0; }
    virtual void fillGeometry(Vector &) const {}
    virtual bool geometryAcceptable(const Vector &, int) const { return true; }
    // Takes the geometry and uy (for Print) and gives the effective radius.
    virtual double takeGeometry(const Vector &data, double uy) = 0;
    int recordLength() const override { return 9 + geometryLength(); }
    void fillRecord(Vector &data) const override;
    bool recordAcceptable(const Vector &data, int tag) const override;
    void takeRecord(const Vector &data) override;
    // The committed slip, and the trial state of the last update (basic deformations, forces,
    // tangent and slip), from which the shear iteration of the next update starts.
    int stateLength() const override { return 11; }
    void fillState(Vector &state) const override;
    void takeState(const Vector &state) override;
    bool usesFriction() const override { return true; }
    FrictionModel *frictionModel() const override { return theFrnModel; }
    void replaceFrictionModel(FrictionModel *theModel) override;
    void rebuildInitialStiffness() override;

    // The line after "  FrictionModel: " in Print (R, h, uy or uy alone).
    virtual void printGeometry(TVL_Stream &s) = 0;
    void addGeometricTangent(double kl[6][6]) override;
    void addGeometricForce(double ql[6]) override;
    void printOwn(TVL_Stream &s) override;
    bool addsRayleighForces() const override { return addRayleigh == 1; }

  private:
    // The state determination after formBasic.
    int slide();

    FrictionModel *theFrnModel;
    double invReff;  // 1/Reff, 0 for the flat slider
    double uy;
    int addRayleigh;
    int maxIter;
    double tol;
    // A received trial state, given back by an update at the same basic deformations (the one a
    // restored model makes before it goes on), so that the restored bearing resumes the sent one's
    // iteration exactly.
    bool heldState;
    double heldUb[3];
    double shearPlastic, shearPlasticCommitted;
};

#endif
