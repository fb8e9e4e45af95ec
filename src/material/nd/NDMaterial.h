#ifndef NDMaterial_h
#define NDMaterial_h

#include <atomic>

#include "material/Material.h"

class Vector;
class Matrix;
class Information;
class Response;
class TVL_Stream;

// Abstract multi-dimensional constitutive law: a trial strain vector gives a stress vector and the
// tangent d(stress)/d(strain). The component layout is named by getType():
//   "ThreeDimensional" (6): eps11 eps22 eps33 gamma12 gamma23 gamma31
//   "PlaneStrain"/"PlaneStress" (3): eps11 eps22 gamma12     "AxiSymmetric" (4): eps11 eps22 eps33 gamma12
//   "PlateFiber" (5): eps11 eps22 gamma12 gamma23 gamma31  "BeamFiber" (3): eps11 gamma12 gamma31
//   "BeamFiber2d" (2): eps11 gamma12
// Shear strains are engineering strains, shear stresses tensor components. Results are references
// valid until the next call on a material of the same class.
class NDMaterial : public Material {
  public:
    NDMaterial(int tag, int classTag);
    NDMaterial();
    ~NDMaterial() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    virtual double getRho() { return 0.0; }

    virtual int setTrialStrain(const Vector &strain, const Vector &strainRate);
    virtual int setTrialStrain(const Vector &strain);
    virtual int setTrialStrainIncr(const Vector &strainIncrement, const Vector &strainRate);
    virtual int setTrialStrainIncr(const Vector &strainIncrement);

    virtual const Matrix &getTangent();
    virtual const Matrix &getInitialTangent() { return getTangent(); }
    // A number that stays the same for as long as getTangent() and getRho() give the same values,
    // whatever the trial state: a material whose tangent and density depend on its constants alone
    // returns a revision of them, taken anew (newConstantsRevision) whenever one of them changes, so
    // that no two such states of any materials share one. Every other material returns -1, and a
    // caller that keeps a tangent compares it entry by entry.
    virtual long constantsRevision() const { return -1; }
    // The last revision handed out to any material: while it stays the same, no material's
    // constants revision has changed, and a caller that noted the revisions of its materials knows
    // them without asking the materials again.
    static long latestConstantsRevision() { return lastRevision.load(std::memory_order_relaxed); }
    // True when setting again the trial strain the material holds (that of its last setTrialStrain,
    // with commits but no revert since) changes nothing and returns 0: a response that is a function
    // of the trial strain alone, with no path, rate or time in it. A caller may then skip that call.
    virtual bool stateFollowsStrain() const { return false; }
    virtual const Vector &getStress();
    virtual const Vector &getStrain();

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    // A new material in the named layout, owned by the caller, or null when it cannot supply it.
    // The base wraps getCopy("ThreeDimensional") in a plane-stress, beam-fiber or plate-fiber reduction.
    virtual NDMaterial *getCopy(const char *type);
    virtual NDMaterial *getCopy() = 0;
    virtual const char *getType() const = 0;
    virtual int getOrder() const { return 0; }

    virtual const Vector &getStressSensitivity(int gradIndex, bool conditional);
    virtual const Vector &getStrainSensitivity(int gradIndex);
    virtual const Matrix &getMatrixSensitivityA(int gradIndex);
    virtual const Matrix &getMatrixSensitivityB(int gradIndex);
    virtual const Matrix &getMatrixSensitivityC(int gradIndex);
    virtual double getAuxSensitivity(int gradIndex) { return 0.0; }
    virtual int commitSensitivity(const Vector &strainSensitivity, int gradIndex, int numGrads) { return 0; }

  protected:
    // A constants revision no material has had.
    static long newConstantsRevision() { return ++lastRevision; }

  private:
    inline static std::atomic<long> lastRevision{0};
};

#endif
