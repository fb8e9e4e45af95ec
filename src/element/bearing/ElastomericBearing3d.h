#ifndef ElastomericBearing3d_h
#define ElastomericBearing3d_h

#include "element/bearing/SimpleBearing3d.h"

// Spatial laminated elastomeric bearing: the shear (basic y and z) is a linear spring k2 = alpha ke in
// parallel with an elastic-perfectly plastic spring k0 = (1 - alpha) ke with a circular yield surface
// |q| = qYield = (1 - alpha) fy, so any direction gives the bilinear loop of the plane bearing. P-Delta
// moments of half the axial force act at each end about local y and z.
class ElastomericBearing3d : public SimpleBearing3d {
  public:
    ElastomericBearing3d(int tag, int Nd1, int Nd2, double ke, double fy, double alpha,
                         UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                         double mass);
    // An empty bearing that a record fills.
    ElastomericBearing3d();
    const char *classTypeName() const override { return "ElastomericBearing3d"; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

  protected:
    int recordLength() const override { return 8; }
    void fillRecord(Vector &data) const override;
    bool recordAcceptable(const Vector &data, int tag) const override;
    void takeRecord(const Vector &data) override;
    int stateLength() const override { return 40; }
    void fillState(Vector &state) const override;
    void takeState(const Vector &state) override;
    void rebuildInitialStiffness() override;
    void addGeometricTangent(double kl[12][12]) override;
    void addGeometricForce(double ql[12]) override;
    void printOwn(TVL_Stream &s) override;

  private:
    // The state determination after formBasic.
    int deform();

    double k0, qYield, k2;
    // A received trial state, given back by an update at the same basic deformations (the one a
    // restored model makes before it goes on).
    bool heldState = false;
    double heldUb[6] = {};
    double shearPlastic[2], shearPlasticCommitted[2];
};

#endif
