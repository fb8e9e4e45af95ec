#ifndef ElasticIsotropicPlaneStrain2D_h
#define ElasticIsotropicPlaneStrain2D_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Plane strain: [m+l, l, 0; l, m+l, 0; 0, 0, G].
//
// The state (the moduli of the present E and v, the trial and the committed strain) can be kept
// outside the object, in a slot of a plane element that holds those of all its points next to each
// other (bindState): the element then sets, reads and commits the strains of its points in its own
// loops, through the same arithmetic (PointState, stress), and the material answers every call from
// the slot.
class ElasticIsotropicPlaneStrain2D : public ElasticIsotropicMaterial {
  public:
    struct PointState {
        double moduli[3];  // m + lambda, lambda, G
        double strain[3];
        double committed[3];
    };
    // sigma = D eps of a state, each entry summed over the columns of D in order from 0 (the sums of
    // Vector::addMatrixVector), the zeros of D included.
    static void stress(const PointState &s, double sigma[3]) {
        const double d = s.moduli[0], lam = s.moduli[1], G = s.moduli[2];
        const double e0 = s.strain[0], e1 = s.strain[1], e2 = s.strain[2];
        sigma[0] = ((0.0 + e0 * d) + e1 * lam) + e2 * 0.0;
        sigma[1] = ((0.0 + e0 * lam) + e1 * d) + e2 * 0.0;
        sigma[2] = ((0.0 + e0 * 0.0) + e1 * 0.0) + e2 * G;
    }
    // commitState of a state
    static void commit(PointState &s) {
        for (int i = 0; i < 3; i++)
            s.committed[i] = s.strain[i];
    }

    ElasticIsotropicPlaneStrain2D(int tag, double E, double v, double rho);
    ElasticIsotropicPlaneStrain2D();
    // A copy keeps its state in itself.
    ElasticIsotropicPlaneStrain2D(const ElasticIsotropicPlaneStrain2D &other);
    ElasticIsotropicPlaneStrain2D &operator=(const ElasticIsotropicPlaneStrain2D &) = delete;

    // The state moves to slot (with its present values) and is kept there from now on; null takes
    // it back into the object. The slot must outlive its use by this material.
    void bindState(PointState *slot);
    const PointState &pointState() const { return *state; }

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return getTangent(); }
    // D(E, v) and rho: the same until E, v or rho changes
    long constantsRevision() const override { return revision; }
    // the trial strain is the whole state
    bool stateFollowsStrain() const override { return true; }
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    // d(sigma)/d(theta) at the trial strain for the active constant (E or v), the strain held fixed.
    const Vector &getStressSensitivity(int gradIndex, bool conditional) override;
    // E and nu; the density enters no derivative of these elements
    bool givesSensitivity(int parameterID) override { return parameterID == 1 || parameterID == 2; }
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
    const char *classTypeName() const override { return "ElasticIsotropicPlaneStrain2D"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    // E, v and rho as the base class takes them, and the moduli formed again
    int updateParameter(int parameterID, Information &info) override;

  private:
    void fill(Matrix &D) const;
    // m + lambda, lambda and G of the present E and v, formed whenever either changes
    void formModuli();
    PointState *state;  // own, or the slot of a plane element
    PointState own;
    Vector strain;           // views state->strain
    Vector committedStrain;  // views state->committed
};

#endif
