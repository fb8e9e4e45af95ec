#ifndef PY_Macro2D_h
#define PY_Macro2D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Soil-pile p-y macro element: one hysteretic spring along the axis from iNode to jNode. With the
// extension U and the hysteretic variable z,
//   dz = (K / C) dU [1 - tanh(|z| a) / tanh(a) (beta sgn(z dU) + gamma)],   F = C r1 z,
// the strength factor r1 degrading with the energy dissipated while |z| <= zt and recovering at the
// rate kappa r1^p towards 1 - h (h the second displacement of iNode); beyond zt it follows
//   r1 = (zt^2 + 1) r2 / (sqrt(1 + zt^2 - z^2) + |z| zt).
// The force uses the committed r1, the tangent the trial one.
class PY_Macro2D : public Element {
  public:
    // p: the 13 parameters K, C, a, gamma, beta, thresholdDivisor, thresholdNumerator, energyScale,
    // recoveryPower, responseConstant, recoveryRate and two inert ones
    PY_Macro2D(int tag, int iNode, int jNode, const double p[13]);

    // The parameters that divide in update: 0, or -1 after the message.
    static int checkParameters(int tag, const double p[13]);
    // The set-up checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "PY_Macro2D"; }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 4; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    int addInertiaLoadToUnbalance(const Vector &accel) override { return -1; }
    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    double getZ() const { return z; }
    double getStrengthFactor() const { return r1; }
    double getForce() const { return F; }

  private:
    struct State {
        double U, z, F, Kt, E, r1, r2, t;
    };
    void startState();
    const Matrix &axial(double k);

    ID nodeTags;
    Node *theNodes[2];
    double K, C, a, gamma, beta, zt, energyScale, recoveryPower, responseConstant, recoveryRate;
    double T[4];
    // trial and committed values
    double U, z, F, Kt, E, r1, r2, t;
    State committed;
    Matrix work;
    Vector force, response2, response4;
};

#endif
