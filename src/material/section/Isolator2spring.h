#ifndef Isolator2spring_h
#define Isolator2spring_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// Elastomeric bearing of height h: an elastoplastic shear spring (k1, k2, yield force growing with the
// compression, Fy (1 - exp(-P/Po))), a rotational spring Pe h and an axial spring kv, with P-Delta
// equilibrium. The trial top displacements (u, w) are resolved by Newton's method on the five unknowns
// (F, P, s, theta, v); resultants (F, -P, (P u + h F)/2).
class Isolator2spring : public SectionForceDeformation {
  public:
    Isolator2spring(int tag, double tol, double k1, double Fy, double k2, double kv, double h, double Pe, double Po);
    Isolator2spring();  // the empty form the broker makes; recvSelf gives it its properties

    void Print(TVL_Stream &s, int flag = 0) override;
    // Solves the equilibrium at once: < 0 when Newton's method did not converge in 20 updates.
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override;
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override { return tangent; }
    const Matrix &getInitialTangent() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 3; }

    const char *classTypeName() const override { return "Isolator2spring"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    void deriveHardening();  // Hkin = k1 k2 / (k1 - k2) and the root sqrt(k2 Pe h)
    int solve();
    void residual(const double x[5], double Fyeff, double R[5], double &kt);

    double tol, k1, Fy, k2, kv, h, Pe, Po;
    double utrial[3];
    double upCommit, upTrial, qbCommit, qbTrial;
    double Hkin, derivedRoot;
    double x[5];
    Vector def, s;
    Matrix tangent;
    ID code;
};

#endif
