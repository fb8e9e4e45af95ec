#ifndef FiberMaterialBatch_h
#define FiberMaterialBatch_h

#include <cstddef>
#include <vector>

#include "material/uniaxial/Steel01.h"

class GradientBatchMaterial;
class UniaxialMaterial;

// The fiber materials of a section seen as runs of consecutive fibers of one material class, with
// the strains, stresses and tangents of all fibers in contiguous arrays. A state determination
// writes the strains, makes one setTrialGroup call per run (so a class that overrides it updates
// its fibers without a virtual call each) and reads the stresses and tangents back. The states of
// the Steel01 fibers are held here, in field-major arrays (one row per field, one column per
// fiber), and the Steel01 runs update and commit them in loops over the rows; each of those
// materials is bound to its column and answers every other call from it.
class FiberMaterialBatch {
  public:
    FiberMaterialBatch() = default;
    FiberMaterialBatch(const FiberMaterialBatch &) = delete;  // the materials point into this object
    FiberMaterialBatch &operator=(const FiberMaterialBatch &) = delete;

    // Takes the section's materials (after every change of them): groups them by class, sizes the
    // arrays and binds the Steel01 materials to their slots. The pointers are not owned; the owner
    // deletes them before this object goes, and a material dropped from the list is deleted (or
    // no longer used) before the next assign.
    void assign(const std::vector<UniaxialMaterial *> &materials);

    double *strain() { return strains.data(); }
    const double *stress() const { return stresses.data(); }
    const double *tangent() const { return tangents.data(); }

    // strain() -> stress(), tangent() for every fiber; the sum of the materials' results.
    int setTrial();
    // The whole pass of a plane section: eps_i = e0 - yr[i] kz for every fiber, its trial state,
    // and with F_i = stress_i A[i], K_i = tangent_i A[i] the sums
    //   sums = {sum K_i, -sum K_i yr_i, sum K_i yr_i^2, sum F_i, -sum F_i yr_i},
    // added in fiber order. The stress and tangent arrays are not written for Steel01 fibers (the
    // sums read their states' rows). The sum of the materials' results.
    int setTrialPlane(double e0, double kz, const double *yr, const double *A, double sums[5]);
    // commitState of every fiber; the sum of the results.
    int commit();

    // The sensitivity passes, one group call per run: work()[i] <- the conditional stress
    // sensitivity of fiber i for gradient g; the gradient commit of every fiber with the strain
    // derivatives in work() (the sum of the results).
    double *work() { return sensitivities.data(); }
    void stressSensitivity(int gradIndex);
    int commitSensitivity(int gradIndex, int numGrads);

    // The same passes for several gradients at once (grads[0..numBatch)), when every run's class
    // takes batches: batchWork()[i*numBatch+k] is fiber i's entry of gradient grads[k]. The work
    // array grows to the largest batch seen and is kept.
    bool acceptsGradientBatch() const { return allRunsBatch; }
    double *batchWork(int numBatch);
    void stressSensitivities(const int *grads, int numBatch);
    int commitSensitivities(const int *grads, int numBatch, int numGrads);

  private:
    std::vector<UniaxialMaterial *> mats;
    std::vector<int> runStart;  // first fiber of each run, then the number of fibers
    std::vector<GradientBatchMaterial *> runBatch;  // each run's batch interface, or null
    std::vector<int> runSteel01;  // each Steel01 run's first column in steel01Fields, -1 for other classes
    int steel01Count = 0;         // the columns: the Steel01 fibers
    std::vector<double> steel01Fields;  // Steel01::F::count rows of steel01Count
    double *steel01Row(int field, int column) {
        return steel01Fields.data() + static_cast<std::ptrdiff_t>(field) * steel01Count + column;
    }
    bool allRunsBatch = false;
    std::vector<double> batchSensitivities;
    std::vector<double> strains, stresses, tangents;
    std::vector<double> sensitivities;
};

#endif
