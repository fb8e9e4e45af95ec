#ifndef Bidirectional_h
#define Bidirectional_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// Two-component elastoplastic section with one circular yield surface in the force plane:
//   s = E (e - ep),  f = |s - q| - (sigY + Hiso a) <= 0,  linear isotropic (Hiso) and kinematic (Hkin)
// hardening, radial return, and the consistent tangent (E - c1) I + (c1 - c2) n n^T.
class Bidirectional : public SectionForceDeformation {
  public:
    Bidirectional(int tag, double E, double sigY, double Hiso, double Hkin, int code1 = 3, int code2 = 2);
    Bidirectional();

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override;
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 2; }

    const char *classTypeName() const override { return "Bidirectionald"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Trial force, its relative force xi = s - q, |xi| and the yield function from the committed state.
    double trialState(double s[2], double xi[2], double &r) const;

    double E, sigY, Hiso, Hkin;
    double eTrial[2];
    double epCommit[2], epTrial[2];
    double qCommit[2], qTrial[2];
    double aCommit, aTrial;
    int code1, code2;
    Vector def, force;  // per-object results
    Matrix k;
    ID code;
};

#endif
