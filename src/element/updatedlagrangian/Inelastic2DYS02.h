#ifndef Inelastic2DYS02_h
#define Inelastic2DYS02_h

#include "element/updatedlagrangian/InelasticYS2DGNL.h"

class CyclicModel;

// Yield-surface hinge beam whose bending stiffness c EI degrades by a cyclic model; after every
// commit the model's factor becomes the residual factor of both surfaces' evolution, and the
// resultant factor handed to the model is exp(-power |peak plastic rotation| / wt) + algo (<= 1).
class Inelastic2DYS02 : public InelasticYS2DGNL {
  public:
    Inelastic2DYS02(int tag, double A, double E, double Iz, int Nd1, int Nd2, YieldSurface_BC *ys1,
                    YieldSurface_BC *ys2, CyclicModel *cycModel, double wt, double power, double algo,
                    int forceBalanceAlgo, bool isLinear = false, double rho = 0.0);
    ~Inelastic2DYS02() override;
    const char *classTypeName() const override { return "Inelastic2DYS02"; }
    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    // exp(-power e) + algo, at most 1, from the last commit (1 before the first)
    double getResidualFactor() const { return resFactor; }

  protected:
    void getLocalStiff(Matrix &K) override;

  private:
    double rotationMeasure();
    double A, E, Iz;
    double resFactor = 1.0;
    double power, algo, wt;
    double maxDefoPos = 0.0, maxDefoNeg = 0.0;
    CyclicModel *cyclicModel;
};

#endif
