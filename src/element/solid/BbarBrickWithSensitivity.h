#ifndef BbarBrickWithSensitivity_h
#define BbarBrickWithSensitivity_h

#include "element/solid/BbarBrick.h"

// The B-bar brick with direct-differentiation sensitivities. With the strains held at their converged
// values, the derivative of the resisting force by the active parameter is
//   dP/dtheta = sum_k Bbar_k^T (dsigma_k/dtheta) dV_k,
// the stress derivatives coming from the point materials; afterwards each material receives
// deps_k = Bbar_k du/dtheta to carry its history derivatives into the next step. Only material
// parameters act: body force, density and node coordinates give no term and the mass no gradient.
// Unlike BbarBrick, update sets the trial strains, so the materials follow every new trial state.
class BbarBrickWithSensitivity : public BbarBrick {
  public:
    BbarBrickWithSensitivity(int tag, const int nodeTags[8], NDMaterial &m, double b1 = 0.0, double b2 = 0.0,
                             double b3 = 0.0);
    // the empty form the broker fills from a record; the record is BbarBrick's (materials, Rayleigh
    // factors and body force) under this class's name
    BbarBrickWithSensitivity();

    // the class gives itself no name of its own: MovableObject's "UnknownMovableObject"
    const char *classTypeName() const override { return MovableObject::classTypeName(); }
    int update() override;
    // one line: the tag and the eight node tags
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    // A first word containing "material" hands the rest of the words to each of the eight materials.
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    // 1: nothing; 0: every material inactive; above 100: material parameter id - 100 in every material.
    int activateParameter(int parameterID) override;

    const Vector &getResistingForceSensitivity(int gradIndex) override;
    const Matrix &getMassGradient(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;

  protected:
    void reportRefusedLoad(int type) override;

  private:
    static Matrix tangentWork;
    static Matrix massWork;
    static Vector forceWork;
};

#endif
