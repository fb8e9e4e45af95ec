#ifndef ElasticPlateSection_h
#define ElasticPlateSection_h

#include "core/ID.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// Linear elastic Reissner-Mindlin plate section of order 5, deformation (theta11, theta22, theta33,
// gamma13, gamma23), resultants (m11, m22, m12, q1, q2):
//   m = -D [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]] theta, D = E h^3 / (12 (1 - nu^2)),
//   q = 5/6 G h gamma.
// Bending only: the shell elements, which need order 8, refuse it.
class ElasticPlateSection : public SectionForceDeformation {
  public:
    ElasticPlateSection(int tag, double E, double nu, double h);
    ElasticPlateSection();

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return strain; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override { return getSectionTangent(); }
    double getRho() override { return 0.0; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 5; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double E, nu, h;
    Vector strain;
};

#endif
