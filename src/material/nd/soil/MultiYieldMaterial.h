#ifndef MultiYieldMaterial_h
#define MultiYieldMaterial_h

#include <vector>

#include "core/Matrix.h"
#include "domain/Information.h"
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

    // The largest number of elastic-plastic sub-steps a stress update may ask for. The counts
    // give one sub-step per surface spacing (at most the number of surfaces) and one per 1e-4 or
    // 1e-5 of shear or volume strain, so a million admits strain increments of 10 to 100: far
    // beyond any converging step. Larger ones come from a diverging iteration; the update is
    // refused instead of running for minutes, and a non-finite increment is refused as well.
    static constexpr int maxSubStepCount = 1000000;

  protected:
    // The whole part of a sub-step count x (a non-positive x needs none): false, with the
    // material's message, when x is not finite or exceeds maxSubStepCount.
    bool wholeSubSteps(double x, int &count) const;

    // `row` is -1 for a blank object; `result` the cached update result until the first update;
    // `prefix` opens the message on a strain of the wrong size.
    MultiYieldMaterial(int tag, int classTag, int row, int result, const char *prefix);
    MultiYieldMaterial(const MultiYieldMaterial &other);

    // The element layout of the table row (3 for a blank object).
    int layout() const { return tableRow < 0 ? 3 : rowNd(); }
    int ensureEvaluated();

    // The trial stress and the strain increment become the committed state (the increment is cleared).
    void commitStressAndStrain();
    // The active surface and the trial surfaces touched since the last commit become the committed ones.
    void commitSurfaces();
    // The built state: no plasticity, the given set-up surfaces (trial and committed), zero stress and strain.
    void resetToSetup(const std::vector<MultiYieldSurface> &setup);

    // Parameter updates of a material that keeps its stage and reference moduli in its table row
    // (so they act on every copy): id 1 the stage (0, 1 or 2; others refused), 10 and 11 the shear
    // and bulk moduli (refused when not positive), 20 a plane-strain row turned to six-entry output.
    template <class Row>
    static int updateRowParameter(Row &r, double Row::*shear, double Row::*bulk, int id, Information &info) {
        switch (id) {
        case 1:
            if (info.theInt < 0 || info.theInt > 2)
                return -1;
            r.loadStage = info.theInt;
            break;
        case 10:
        case 11:
            if (!(info.theDouble > 0.0))
                return -1;
            r.*(id == 10 ? shear : bulk) = info.theDouble;
            break;
        case 20:
            if (r.nd != 2)
                return 0;
            r.nd = 0;
            break;
        default:
            return 0;
        }
        r.version++;
        return 0;
    }

    // A row whose input was refused (reached only by direct use: the parser refuses such input
    // before it builds anything) is kept but marked unusable, with at least one blank surface in
    // `surfaces` and a valid layout, so the object answers without indexing past its surfaces.
    template <class Row> static void markUnusable(Row &r, std::vector<MultiYieldSurface> &surfaces) {
        r.usable = false;
        if (r.numberOfSurfaces < 1)
            r.numberOfSurfaces = 1;
        surfaces.assign(r.numberOfSurfaces + 1, MultiYieldSurface());
        if (r.nd != 2 && r.nd != 3)
            r.nd = 3;
    }

    // How the "backbone" response keeps the confinements it read: cut to whole numbers (as an
    // integer conversion reads "99.9"), or as read and echoed one a line to the error stream.
    enum class Confinements { Whole, Echoed };
    // The responses every multi-yield material records: "stress"/"stresses" (id 1, sized as
    // `stress`), "strain"/"strains" (2), "tangent" (3) and "backbone" p1 p2 ... (4: an (N + 1) x 2n
    // matrix with p_i in row 0 of column 2(i - 1)); null for another word or a bad confinement.
    Response *sharedResponse(const char **argv, int argc, const Vector &stress, int numSurfaces,
                             Confinements kept);
    // Ids 2 (the committed strain) and 3 (the tangent); -1 for another id.
    int strainOrTangent(int responseID, Information &info);
    // Id 4: each pair of backbone columns whose confinement p (row 0) is positive is filled by
    // fill(matrix, column, p); another confinement is reported and its pair left as it is.
    template <class Fill> int backboneResult(Information &info, Fill fill) {
        if (info.theMatrix == nullptr)
            return 0;
        Matrix &m = *info.theMatrix;
        for (int pair = 0; pair < m.noCols() / 2; pair++) {
            double p = m(0, 2 * pair);
            if (p <= 0.0)
                reportConfinement(pair, p);
            else
                fill(m, 2 * pair, p);
        }
        return 0;
    }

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
    void reportConfinement(int pair, double p) const;

    const char *strainPrefix;
};

#endif
