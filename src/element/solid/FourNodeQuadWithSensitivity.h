#ifndef FourNodeQuadWithSensitivity_h
#define FourNodeQuadWithSensitivity_h

#include "element/solid/FourNodeQuad.h"

// The plane quadrilateral with direct-differentiation sensitivities. With the strain held at its
// converged value, the derivative of the resisting force by the active parameter theta is
//   dP/dtheta = sum_i B_i^T (dsigma_i/dtheta) t detJ_i  -  dp_edge/dtheta,
// the stress derivatives coming from the point materials; when the edge pressure itself is the
// parameter the second term is the edge load of a unit pressure. After the displacement
// sensitivities are solved, each point material receives deps_i = B_i du/dtheta to carry its history
// derivatives into the next step. Body force, thickness, density and node coordinates contribute no
// term, and the mass has no gradient. The lumped mass takes the element's rho plus each point
// material's density.
class FourNodeQuadWithSensitivity : public FourNodeQuad {
  public:
    FourNodeQuadWithSensitivity(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type,
                                double thickness, double pressure = 0.0, double rho = 0.0, double b1 = 0.0,
                                double b2 = 0.0);
    // the empty form the broker fills from a record
    FourNodeQuadWithSensitivity();

    const char *classTypeName() const override { return "FourNodeQuadWithSensitivity"; }
    // Record: a Vector of 10 (tag, thickness, rho, b1, b2, pressure, the four Rayleigh factors),
    // then the plain quad's ID of 12 and the four materials. The active parameter does not travel.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // "pressure" registers the element (id 2); a first word containing "material" hands the rest of
    // the words to each of the four materials, which register themselves.
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    // "force(s)" (8 values), "stiff(ness)" (the 8 x 8 tangent), "stresses" (sigma_xx and sigma_yy of
    // points 1 to 4, 8 values) and "material"/"integrPoint" n (point n's own response, n 1 to 4);
    // nothing is written to the stream but what a point material writes
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    const Vector &getResistingForceSensitivity(int gradIndex) override;
    const Matrix &getMassGradient(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    // the edge pressure of its own; the point materials carry the rest
    bool givesSensitivity(int parameterID) override { return parameterID == 2; }
    void auditSensitivity(SensitivityAudit &audit) override;

  protected:
    // the element's rho is added to each material's density
    double pointDensities(double rhoAt[4]) const override;

  private:
    int activeParameter;

    // shared by every FourNodeQuadWithSensitivity: a result is valid until the next call on any of them
    static Matrix workMatrix;
    static Vector workVector;
};

#endif
