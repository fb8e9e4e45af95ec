#ifndef MembranePlateFiberSection_h
#define MembranePlateFiberSection_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class NDMaterial;

// Shell section of order 8 integrating one plate-fiber material through the thickness h at five
// points (Gauss-Lobatto locations sg on [-1, 1], z = h sg / 2, w = h wg / 2):
//   p = sum w s(0..2),  m = sum z w s(0..2),  q = r sum w s(3..4),  r = sqrt(5/6) also on the strains,
// with the fiber strain (eps - z theta, r gamma). The bending block of the tangent is negative definite.
class MembranePlateFiberSection : public SectionForceDeformation {
  public:
    MembranePlateFiberSection(int tag, double h, NDMaterial &material);
    MembranePlateFiberSection();
    ~MembranePlateFiberSection() override;

    // false when a point's "PlateFiber" copy is missing or is not of order 5
    bool isValid() const;
    // The strain of the material at point i (0 at z = -h/2 ... 4 at z = +h/2).
    const Vector &getPointStrain(int i);

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return strain; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override { return getSectionTangent(); }
    double getRho() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 8; }

    const char *classTypeName() const override { return "MembranePlateFiberSection"; }
    // An ID (the five point materials' class and database tags, the section tag), the thickness,
    // then each point material's own record; the trial deformation does not travel.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    static const double sg[5];
    static const double wg[5];

  private:
    double h;
    NDMaterial *materials[5];
    Vector strain;
    Vector fiberStrain;  // work
    Vector resultant;
    Matrix tangent;
};

#endif
