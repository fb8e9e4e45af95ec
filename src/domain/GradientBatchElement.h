#ifndef GradientBatchElement_h
#define GradientBatchElement_h

// An element that forms the pseudo-load terms of several gradients in one visit and commits their
// state derivatives in one visit, so that the state of its sections and materials is read once for
// every parameter of a sensitivity computation. The results are those of the one-gradient calls
// (getResistingForceSensitivity, commitGradient) with the parameters activated per gradient.
class GradientBatchElement {
  public:
    virtual ~GradientBatchElement() = default;

    // Whether the element, as it stands, can serve the batched passes (its sections and materials
    // take gradients in batches and no node coordinate is a parameter).
    virtual bool acceptsGradientBatch() = 0;
    // dP/dh at fixed nodal displacements of gradient grads[k] into forces[k*numDOF ... ), numDOF the
    // element's number of degrees of freedom; the pointer stays valid until the next call.
    virtual const double *getResistingForceSensitivities(const int *grads, int numBatch) = 0;
    // The gradient commit of every gradient of the batch, the nodes holding their displacement
    // sensitivities.
    virtual int commitGradients(const int *grads, int numBatch, int numGrads) = 0;
};

#endif
