#ifndef Elastic2dGNL_h
#define Elastic2dGNL_h

#include "element/updatedlagrangian/UpdatedLagrangianBeam2D.h"

// Elastic plane frame element, first order (fixed geometry) or second order (updated-Lagrangian
// kinematics and the geometric stiffness of the committed axial force). No mass.
class Elastic2dGNL : public UpdatedLagrangianBeam2D {
  public:
    Elastic2dGNL(int tag, double A, double E, double Iz, int nd1, int nd2, bool isLinear = false, double rho = 0.0);
    void Print(TVL_Stream &s, int flag = 0) override;
    const char *classTypeName() const override { return "Elastic2dGNL"; }
    int sendSelf(int, Channel &) override;
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override;

    // The element force (the committed one plus the stiffness times the increment since the commit)
    // follows every update, so that the commit, which keeps it as the start of the next step, and
    // the force responses see that of the nodes' trial displacements even when no force request
    // came after the update (algorithm Linear). The nodes commit before the elements, so the commit
    // itself could not form it any more.
    int update() override;

  protected:
    void getLocalStiff(Matrix &K) override;
    void getLocalMass(Matrix &M) override { M.Zero(); }

  private:
    double A, E, Iz;
};

// The 6 x 6 Euler-Bernoulli stiffness of a prismatic member of length l (local dofs), written
// into the non-zero places of a K the caller has zeroed.
void fillElasticBeamStiffness(Matrix &K, double EA, double EI, double l);

#endif
