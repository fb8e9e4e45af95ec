#ifndef ContactMaterial3D_h
#define ContactMaterial3D_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Frictional contact law of the three-dimensional contact elements. Strain (gap, slip increment 1,
// slip increment 2, contact pressure lambda), stress (lambda, traction 1, traction 2, gap): the normal
// part passes through for the element's Lagrange multiplier; the tangential part is elastic-perfectly
// plastic Coulomb friction with cohesion in the surface metric g the element supplies:
//   t = G g s,  e = |s|_g,  phi = G e - mu lambda - c;  slip when phi > 0: s *= 1 - gamma/e,
//   gamma = (phi/G)(1 - 1e-12),
// in contact while lambda > -t (tension cut-off t <= c/mu). Friction coefficient and stiffness of each
// constructed material live in class-wide tables shared by its copies (ids 20 and 21 of
// updateParameter); a class-wide switch (id 1) makes every contact frictionless while it is not 1.
class ContactMaterial3D : public NDMaterial {
  public:
    ContactMaterial3D(int tag, double mu, double G, double c, double t);
    ContactMaterial3D();  // the empty form the broker makes; it takes a table entry of its own

    void setSurfaceMetric(const Matrix &g);

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return tangent; }
    const Vector &getStress() override { return stress; }
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
    int updateParameter(int parameterID, Information &info) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    bool isSlipping() const { return slipping; }
    double getTensileStrength() const { return t; }
    // the class-wide friction switch (1: friction on)
    static int frictionSwitch();
    static void setFrictionSwitch(int value);

  private:
    int tableIndex;
    double mu, G, c, t;
    int restorePending;
    double savedMu, savedC, savedT;
    Vector committedSlip, trialSlip, slipDirection;
    double slipMultiplier, trialSlipNorm;
    bool slipping;
    Matrix g;
    Vector strain, stress;
    Matrix tangent;
};

#endif
