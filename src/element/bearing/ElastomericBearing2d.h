#ifndef ElastomericBearing2d_h
#define ElastomericBearing2d_h

#include "element/bearing/SimpleBearing2d.h"

// Plane laminated elastomeric bearing: the shear is a linear spring k2 = alpha ke in parallel with an
// elastic-perfectly plastic spring of stiffness k0 = (1 - alpha) ke and yield force qYield =
// (1 - alpha) fy, so the loop is bilinear (ke up to fy, alpha ke beyond). P-Delta moments of half the
// axial force act at each end.
class ElastomericBearing2d : public SimpleBearing2d {
  public:
    ElastomericBearing2d(int tag, int Nd1, int Nd2, double ke, double fy, double alpha,
                         UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                         double mass);
    // An empty bearing that a record fills.
    ElastomericBearing2d();
    const char *classTypeName() const override { return "ElastomericBearing2d"; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

  protected:
    int recordLength() const override { return 8; }
    void fillRecord(Vector &data) const override;
    bool recordAcceptable(const Vector &data, int tag) const override;
    void takeRecord(const Vector &data) override;
    int stateLength() const override { return 5; }
    void fillState(Vector &state) const override;
    void takeState(const Vector &state) override;
    void rebuildInitialStiffness() override;
    void addGeometricTangent(double kl[6][6]) override;
    void addGeometricForce(double ql[6]) override;
    void printOwn(TVL_Stream &s) override;

  private:
    // The state determination after formBasic.
    int deform();

    double k0, qYield, k2;
    // A received trial state, given back by an update at the same basic deformations (the one a
    // restored model makes before it goes on).
    bool heldState = false;
    double heldUb[3] = {};
    double shearPlastic, shearPlasticCommitted;
};

#endif
