/*
 * Declares a yield-surface beam that holds only its section constants and overrides the stiffness
 * hook; trial state, hinge flow, commits and reverts are all left to InelasticYS2DGNL.
 */
#ifndef Inelastic2DYS01_h
#define Inelastic2DYS01_h

#include "element/updatedlagrangian/InelasticYS2DGNL.h"

// Yield-surface hinge beam with a constant elastic interior EA, EI.
class Inelastic2DYS01 : public InelasticYS2DGNL {
  public:
    Inelastic2DYS01(int tag, double A, double E, double Iz, int Nd1, int Nd2, YieldSurface_BC *ys1,
                    YieldSurface_BC *ys2, int algo, bool isLinear = false, double rho = 0.0);
    const char *classTypeName() const override { return "Inelastic2DYS01"; }

  protected:
    void getLocalStiff(Matrix &K) override;

  private:
    double A, Iz, E;
};

#endif
