#ifndef GradientBatchMaterial_h
#define GradientBatchMaterial_h

#include "domain/GradientBatchTarget.h"

class UniaxialMaterial;

// A uniaxial law whose fibers serve several gradients in one pass: per fiber the conditional stress
// sensitivity, and the gradient commit, of every gradient of a batch. The group holds materials of
// exactly the implementing class; per fiber i and batch entry k the arrays hold entry i*numBatch+k.
class GradientBatchMaterial : public GradientBatchTarget {
  public:
    virtual void getStressSensitivityBatch(UniaxialMaterial *const *group, int n, const int *grads, int numBatch,
                                           double *out) = 0;
    virtual int commitSensitivityBatch(UniaxialMaterial *const *group, int n, const double *strainGradient,
                                       const int *grads, int numBatch, int numGrads) = 0;
};

#endif
