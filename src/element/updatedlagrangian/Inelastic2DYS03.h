#ifndef Inelastic2DYS03_h
#define Inelastic2DYS03_h

#include "element/updatedlagrangian/InelasticYS2DGNL.h"

// Yield-surface hinge beam with different areas in tension and compression and different moments
// of inertia for positive and negative curvature: the member is split at the point of
// contraflexure into two prismatic segments, whose exact stiffness it takes.
class Inelastic2DYS03 : public InelasticYS2DGNL {
  public:
    Inelastic2DYS03(int tag, double A_ten, double A_com, double E, double IzPos, double IzNeg, int Nd1, int Nd2,
                    YieldSurface_BC *ys1, YieldSurface_BC *ys2, int algo, bool isLinear = false, double rho = 0.0);
    const char *classTypeName() const override { return "Inelastic2DYS03"; }
    int commitState() override;
    int revertToStart() override;

  protected:
    void getLocalStiff(Matrix &K) override;

  private:
    double A_ten, A_com, E, IzPos, IzNeg;
    Vector defoTrial, defoHist;
};

// The local stiffness of two prismatic segments in series: length L1 and inertia I1 at node i,
// L2 and I2 at node j; axial EA / (L1 + L2).
void fillTwoSegmentStiffness(Matrix &K, double EA, double E, double I1, double I2, double L1, double L2);

#endif
