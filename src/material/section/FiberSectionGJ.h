#ifndef FiberSectionGJ_h
#define FiberSectionGJ_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class Fiber;
class FiberSection3d;
class Parameter;

// Space fiber section with an uncoupled elastic torsion: (e0, kz, ky) act on the fibers exactly as in
// FiberSection3d, the rate of twist theta gives T = GJ theta. Order 4, codes (P, Mz, My, T).
class FiberSectionGJ : public SectionForceDeformation {
  public:
    FiberSectionGJ(int tag, int numFibers, Fiber **fibers, double GJ);
    FiberSectionGJ();
    ~FiberSectionGJ() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    bool getFiberStrainRange(double &minStrain, double &maxStrain) override;

    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override;
    // Block inverse: the bending flexibility of the fibers and 1/GJ for the twist.
    const Matrix &getSectionFlexibility() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 4; }

    const char *classTypeName() const override { return "FiberSectionGJ"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;

    double getGJ() const { return GJ; }
    int getNumFibers() const;

  private:
    FiberSection3d *bending;  // the fibers, resisting (e0, kz, ky)
    Vector e, eCommit;
    Vector e3;  // work: the bending part of e
    double GJ;
    Vector s;
    Matrix ks;
    Matrix fs;
};

#endif
