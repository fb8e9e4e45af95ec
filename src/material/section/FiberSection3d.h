#ifndef FiberSection3d_h
#define FiberSection3d_h

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberMaterialBatch.h"
#include "material/section/SectionForceDeformation.h"

class Fiber;
class UniaxialMaterial;
class Parameter;

// Space fiber section, deformation (e0, kz, ky) -> resultant (N, Mz, My). With y' = y - ybar and
// z' = z - zbar measured from the area centroid: eps = e0 - y' kz + z' ky,
//   N = sum sig A, Mz = -sum sig A y', My = sum sig A z', k = sum Et A a a^T with a = (1, -y', z').
// A state determination works on contiguous strain, stress and tangent arrays and reaches the
// materials one run of a class at a time (FiberMaterialBatch).
class FiberSection3d : public SectionForceDeformation {
  public:
    FiberSection3d(int tag, int numFibers, Fiber **fibers);
    FiberSection3d();
    ~FiberSection3d() override;
    FiberSection3d(const FiberSection3d &) = delete;  // the tangent and resultant views point into this object
    FiberSection3d &operator=(const FiberSection3d &) = delete;

    int addFiber(Fiber &theFiber);

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    bool getFiberStrainRange(double &minStrain, double &maxStrain) override;
    int getResponse(int responseID, Information &info) override;

    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return ks; }
    const Matrix &getSectionFlexibility() override { return flexibilityOfTangent(kData, 3); }
    const Matrix &getInitialTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 3; }

    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Vector &getSectionDeformationSensitivity(int gradNumber) override;
    const Matrix &getSectionTangentSensitivity(int gradNumber) override;
    int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) override;

    const char *classTypeName() const override { return "FiberSection3d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    // The fiber part of the record, after the header: the material tags, the fiber table
    // (-y, z, A) and the materials' own records, under dbTag; messages begin with className, so a
    // section holding this one as its bending part sends its own header and then this. Results
    // are the channel's sums; receiving sizes nothing for an impossible count n.
    int sendFibers(const char *className, int dbTag, int commitTag, Channel &theChannel);
    int recvFibers(const char *className, int n, int dbTag, int commitTag, Channel &theChannel,
                   FEM_ObjectBroker &theBroker);
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // The materials' part of setParameter (argc >= 3): -1 when no material answers.
    int setMaterialParameter(const char **argv, int argc, Parameter &param);
    // the fibers' laws carry the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;

    int getNumFibers() const { return static_cast<int>(theMaterials.size()); }
    void getCentroid(double &y, double &z) const { y = yBar, z = zBar; }
    void getFiber(int i, double &y, double &z, double &A) const { y = yLoc[i], z = zLoc[i], A = area[i]; }
    UniaxialMaterial *getFiberMaterial(int i) { return theMaterials[i]; }
    // The "fiberData" response: the tags of one FiberOutput element per fiber, and the values,
    // per fiber y, z, A, stress and strain (5 n), into the information's vector.
    void tagFiberData(TVL_Stream &output) const;
    int getFiberData(Information &info);

  private:
    void computeCentroid();
    void rebuildFromMaterials();

    std::vector<UniaxialMaterial *> theMaterials;
    std::vector<double> yLoc, zLoc, area;
    std::vector<double> yRel, zRel;  // y - ybar and z - zbar of each fiber
    FiberMaterialBatch batch;        // fiber strains, stresses and tangents; the materials by class
    double yBar, zBar;
    double kData[9], sData[3];
    Matrix ks;
    Vector s;
    Vector e, eCommit;
    Matrix *dedhCommit;  // committed deformation sensitivities, 3 x numGrads
};

#endif
