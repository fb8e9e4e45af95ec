#ifndef FiberMaterialBatch_h
#define FiberMaterialBatch_h

#include <vector>

class GradientBatchMaterial;
class UniaxialMaterial;

// The fiber materials of a section seen as runs of consecutive fibers of one material class, with
// the strains, stresses and tangents of all fibers in contiguous arrays. A state determination
// writes the strains, makes one setTrialGroup call per run (so a class that overrides it updates
// its fibers without a virtual call each) and reads the stresses and tangents back.
class FiberMaterialBatch {
  public:
    // Takes the section's materials (after every change of them): groups them by class and sizes
    // the arrays. The pointers are not owned.
    void assign(const std::vector<UniaxialMaterial *> &materials);

    double *strain() { return strains.data(); }
    const double *stress() const { return stresses.data(); }
    const double *tangent() const { return tangents.data(); }

    // strain() -> stress(), tangent() for every fiber; the sum of the materials' results.
    int setTrial();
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
    bool allRunsBatch = false;
    std::vector<double> batchSensitivities;
    std::vector<double> strains, stresses, tangents;
    std::vector<double> sensitivities;
};

#endif
