#ifndef DispBeamColumn2dWithSensitivity_h
#define DispBeamColumn2dWithSensitivity_h

#include "element/beamcolumn/DispBeamColumn2d.h"
#include "domain/GradientBatchElement.h"
#include "element/beamcolumn/SectionForceGradients.h"

// Displacement-based plane beam-column for direct differentiation. The state determination is the
// plain element's; the sensitivity operations differentiate q = sum_i w_i B_i^T s_i(e_i),
// e_i = B_i v / L, at fixed nodal displacements:
//   dq/dh|u = sum_i w_i B_i^T ds_i/dh|e  +  kShape (dv/dh|u / L + v d(1/L)/dh),
//   kShape  = sum_i w_i B_i^T ks_i B_i,
// the second term only when a node coordinate is the parameter. The converged derivatives of the
// section deformations are committed through de_i/dh = B_i (dv/dh / L + v d(1/L)/dh).
// All results live in class-wide work objects: no allocation per call.
class DispBeamColumn2dWithSensitivity : public DispBeamColumn2d, public GradientBatchElement {
  public:
    DispBeamColumn2dWithSensitivity(int tag, int nodeI, int nodeJ, int numSections,
                                    SectionForceDeformation **sections, BeamIntegration &beamIntegr,
                                    CrdTransf &coordTransf, double rho = 0.0);
    // the empty form the broker fills from a record
    DispBeamColumn2dWithSensitivity();

    // the plane class gives itself no name of its own: MovableObject's "UnknownMovableObject"
    const char *classTypeName() const override { return MovableObject::classTypeName(); }

    // The record of DispBeamColumn2d (its rule and mass density included) under this class's
    // name; the gradients of the last sensitivity pass do not travel.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int getResponseGradient(int responseID, int gradNumber, Information &eleInfo) override;
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override;
    const Vector &getResistingForceSensitivity(int gradNumber) override;
    const Matrix &getInitialStiffGradient(int gradNumber) override;
    const Matrix &getMassGradient(int gradNumber) override;
    int commitGradient(int gradNumber, int numGrads) override;

    // Several gradients per visit, for fiber sections whose materials take batches.
    bool acceptsGradientBatch() override;
    const double *getResistingForceSensitivities(const int *grads, int numBatch) override;
    int commitGradients(const int *grads, int numBatch, int numGrads) override;

    // response id of the stress-resultant derivative of section k (1-based), "section k dsdh"
    static int sectionGradientResponse(int k) { return 100 + k; }

  private:
    SectionForceGradients forceGradients;

    void setGradientOrders();

    void formSectionDeformationGradient(int gradNumber, bool withShape);
};

#endif
