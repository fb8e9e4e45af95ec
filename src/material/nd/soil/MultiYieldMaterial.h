#ifndef MultiYieldMaterial_h
#define MultiYieldMaterial_h

#include <vector>

#include "material/nd/NDMaterial.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

// The state and the trial-strain plumbing shared by the multi-yield soil materials: the nested
// surfaces (trial and committed), the committed stress and strain with the present increment, and
// the cached stress update, which runs when the trial strain is set and is kept until the trial
// strain or the material's table row (stage, moduli) changes. A subclass supplies the stress update
// and the view of its table row.
class MultiYieldMaterial : public NDMaterial {
  public:
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Vector &getStress() override;
    const Vector &getStrain() override;
    int revertToLastCommit() override;
    const char *getType() const override;
    int getOrder() const override;
    // Targets of "updateMaterialStage" (id 1), "shearModulus" (10) and "bulkModulus" (11) when the
    // second word names this material.
    int setParameter(const char **argv, int argc, Parameter &param) override;

    // Elastic-plastic sub-steps of the last stress update (0 when it was elastic).
    int getSubSteps() const { return subSteps; }
    int getActiveSurface() const { return activeSurface; }

  protected:
    // `row` is -1 for a blank object; `result` the cached update result until the first update;
    // `prefix` opens the message on a strain of the wrong size.
    MultiYieldMaterial(int tag, int classTag, int row, int result, const char *prefix);
    MultiYieldMaterial(const MultiYieldMaterial &other);

    // The element layout of the table row (3 for a blank object).
    int layout() const { return tableRow < 0 ? 3 : rowNd(); }
    int ensureEvaluated();

    int tableRow;
    int plasticStarted;
    std::vector<MultiYieldSurface> trialSurfaces, committedSurfaces;  // 1 .. N, element 0 unused
    int activeSurface, committedActiveSurface;
    T2Vector currentStress, trialStress, currentStrain, strainIncrement;

    // the cached stress update
    bool evaluated;
    unsigned evaluatedVersion;
    int evaluationResult;
    int subSteps;      // of the last stress update
    int trialTouched;  // trial surfaces 1..trialTouched may differ from the committed ones

  private:
    virtual int evaluate() = 0;
    virtual int rowNd() const = 0;
    virtual bool rowUsable() const = 0;
    virtual unsigned rowVersion() const = 0;

    const char *strainPrefix;
};

#endif
