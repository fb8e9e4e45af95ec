#ifndef FiberSection2d_h
#define FiberSection2d_h

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberMaterialBatch.h"
#include "material/section/SectionForceDeformation.h"

class Fiber;
class UniaxialMaterial;
class SectionIntegration;
class Parameter;

// Plane fiber section, deformation (e0, kz) -> resultant (N, Mz). Fiber strains are measured from
// the area centroid: eps_i = e0 - (y_i - ybar) kz;
//   N = sum sig_i A_i,  Mz = -sum sig_i A_i (y_i - ybar),  k = sum Et_i A_i [1, -y'; -y', y'^2].
// Fiber data live in per-object arrays; a section built from a layout rule fills them from the
// rule and refreshes them from it only while one of the rule's parameters is active. A state
// determination works on contiguous strain, stress and tangent arrays and reaches the materials one
// run of a class at a time (FiberMaterialBatch).
class FiberSection2d : public SectionForceDeformation {
  public:
    FiberSection2d(int tag, int numFibers, Fiber **fibers);
    FiberSection2d(int tag, int numFibers, UniaxialMaterial **mats, SectionIntegration &rule);
    FiberSection2d();
    ~FiberSection2d() override;
    FiberSection2d(const FiberSection2d &) = delete;  // the tangent and resultant views point into this object
    FiberSection2d &operator=(const FiberSection2d &) = delete;

    int addFiber(Fiber &theFiber);

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    bool getFiberStrainRange(double &minStrain, double &maxStrain) override;

    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return ks; }
    const Matrix &getSectionFlexibility() override { return flexibilityOfTangent(kData, 2); }
    const Matrix &getInitialTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 2; }

    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Vector &getSectionDeformationSensitivity(int gradNumber) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;
    int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) override;

    // The sensitivity passes for several gradients at once (no rule or fiber-layout parameter may
    // be active, as in a batch only material parameters are): ds[2k], ds[2k+1] <- the conditional
    // resultant sensitivity of gradient grads[k]; the commit of every gradient with the deformation
    // derivatives dd[2k], dd[2k+1]. The results are those of the one-gradient calls.
    bool acceptsGradientBatch() const { return batch.acceptsGradientBatch(); }
    void getStressResultantSensitivities(const int *grads, int numBatch, double *ds);
    int commitSensitivities(const double *dd, const int *grads, int numBatch, int numGrads);

    const char *classTypeName() const override { return "FiberSection2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // the fibers' laws and the section rule carry the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;

    int getNumFibers() const { return static_cast<int>(theMaterials.size()); }
    double getCentroid() const { return yBar; }
    void getFiber(int i, double &y, double &A) const { y = yLoc[i], A = area[i]; }
    UniaxialMaterial *getFiberMaterial(int i) { return theMaterials[i]; }

  private:
    void refreshFromRule();
    void computeCentroid();
    void layoutRates();
    void rebuildFromMaterials();
    int closestFiber(double yC, int matTag) const;

    std::vector<UniaxialMaterial *> theMaterials;
    std::vector<double> yLoc, area;
    std::vector<double> yRel;  // y - ybar of each fiber
    FiberMaterialBatch batch;  // fiber strains, stresses and tangents; the materials by class
    std::vector<double> dyWork, dAWork;  // rates of the fibers' arms y - ybar and areas, sized with the fibers
    double yBar;
    double kData[4], sData[2];
    Matrix ks;
    Vector s;
    Vector e, eCommit;
    SectionIntegration *sectionIntegration;
};

#endif
