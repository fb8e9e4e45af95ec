#ifndef ElasticMembranePlateSection_h
#define ElasticMembranePlateSection_h

#include "core/ID.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// Linear elastic shell section of order 8, deformation (eps11, eps22, gamma12, theta11, theta22,
// theta33, gamma13, gamma23) and resultants (p11, p22, p12, m11, m22, m12, q1, q2):
//   p = C [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]] eps,   C = E h / (1 - nu^2), G h = C (1 - nu)/2,
//   m = -D [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]] theta, D = E h^3 / (12 (1 - nu^2)),
//   q = 5/6 G h gamma.
// The bending block is negative definite; the shell elements negate it back.
class ElasticMembranePlateSection : public SectionForceDeformation {
  public:
    ElasticMembranePlateSection(int tag, double E, double nu, double h, double rho = 0.0);
    ElasticMembranePlateSection();

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return strain; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override { return getSectionTangent(); }
    double getRho() override { return rhoH; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 8; }

    const char *classTypeName() const override { return "ElasticMembranePlate"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double E, nu, h, rhoH;
    Vector strain;
};

#endif
