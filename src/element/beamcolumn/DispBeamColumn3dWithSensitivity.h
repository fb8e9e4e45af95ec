#ifndef DispBeamColumn3dWithSensitivity_h
#define DispBeamColumn3dWithSensitivity_h

#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/SectionForceGradients.h"

// Displacement-based spatial beam-column for direct differentiation. The state determination is
// the plain element's; at fixed nodal displacements
//   dq/dh|u = sum_i w_i B_i^T ds_i/dh|e,
// and the converged section deformation derivatives de_i/dh = B_i dv/dh / L are committed
// (node coordinates are not differentiated in space). Class-wide work objects: no allocation per call.
class DispBeamColumn3dWithSensitivity : public DispBeamColumn3d {
  public:
    DispBeamColumn3dWithSensitivity(int tag, int nodeI, int nodeJ, int numSections,
                                    SectionForceDeformation **sections, BeamIntegration &beamIntegr,
                                    CrdTransf &coordTransf, double rho = 0.0);
    // the empty form the broker fills from a record
    DispBeamColumn3dWithSensitivity();

    const char *classTypeName() const override { return "DispBeamColumn3d"; }

    // The record of DispBeamColumn3d (its rule and mass density included) under this class's
    // name; the gradients of the last sensitivity pass do not travel.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int getResponseGradient(int responseID, int gradNumber, Information &eleInfo) override;
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override;
    const Vector &getResistingForceSensitivity(int gradNumber) override;
    const Matrix &getMassGradient(int gradNumber) override;
    int commitGradient(int gradNumber, int numGrads) override;
    // rho of its own (a lumped mass, whose support-motion inertia load is not differentiated); the
    // sections carry the rest
    bool givesSensitivity(int parameterID) override { return parameterID == 1 && !supportsMove(); }
    void auditSensitivity(SensitivityAudit &audit) override;

    // response id of the stress-resultant derivative of section k (1-based), "section k dsdh"
    static int sectionGradientResponse(int k) { return 100 + k; }

  private:
    SectionForceGradients forceGradients;

    void setGradientOrders();

    void formSectionDeformationGradient(int gradNumber);
};

#endif
