#ifndef PanelMaterial_h
#define PanelMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

class UniaxialMaterial;
class Response;

// Reinforced or prestressed concrete membrane in plane stress, after the softened-membrane
// model (Hsu and Zhu, 2002): concrete as two uniaxial struts along an orthogonal pair of axes at
// angle theta, smeared reinforcement as two or four uniaxial layers along fixed angles a_k.
// With [T(a)] the rotation of (x, y, half-shear) triples and the Poisson matrix of the cracked
// concrete (Velkor ratios v12, v21, D = 1 - v12 v21)
//   [V] = [[1/D, v12/D, 0], [v21/D, 1/D, 0], [0, 0, 1]],
// the struts take the first two components of [V][T(theta)](ex, ey, g/2), layer k the first
// component of [T(a_k - theta)][V][T(theta)](ex, ey, g/2), and
//   sigma = [T(-theta)](fc1, fc2, tau12) + sum_k rho_k f_k (c_k^2, s_k^2, c_k s_k).
// The rotating-angle members put theta on the principal strain direction (tau12 = 0.01 h12);
// the fixed-angle members search theta for which the principal stress axes fall on the strut
// axes (tau12 = G12 h12, G12 the secant shear modulus of the struts).
//
// The eight classes differ only in the data of their Layout: layer count, tendons, solution and
// the ratio rule of the embedded-steel yield limit.
class PanelMaterial : public NDMaterial {
  public:
    enum class RatioRule { SmallerAtLeastMinimum, LargestAtLeastMinimum, Own, LargestOfPair };
    struct Layout {
        const char *name;
        int classTag;
        int layers;      // 2 or 4
        int tendons;     // 0, 1 or 2: the first layers are tendons
        bool fixedAngle;
        RatioRule ratioRule;
        int parameterCount;  // 8, 10, 12 or 15
        const char *handleMessage;  // when a constituent does not answer its response word
        bool handleMessageHasTag;
    };

    // constituents: the layers in order, then concrete 1 and concrete 2 (copied, not kept);
    // parameters: the class's parameters in its order (angles, ratios, prestrains, fpc, yield
    // stresses, E0, epsc0).
    PanelMaterial(int tag, const Layout &layout, double rho, UniaxialMaterial *const *constituents,
                  const double *parameters);
    ~PanelMaterial() override;
    PanelMaterial(const PanelMaterial &) = delete;
    PanelMaterial &operator=(const PanelMaterial &) = delete;

    // Why parameters in the class's order cannot be built - a negative steel ratio or tendon
    // prestrain, a yield stress or modulus that is not positive ("<name> - <reason>") - or null.
    static const char *invalidParameters(const Layout &layout, const double *parameters);

    // False when a constituent does not answer the word its role needs (the message is written).
    bool isComplete() const { return complete; }

    double getRho() override { return rho; }
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    const Matrix &getTangent() override { return tangentMatrix; }
    const Vector &getStress() override { return stressVec; }
    const Vector &getStrain() override { return strainVec; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    // A new panel of the same class in its start state.
    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override { return getCopy(); }
    const char *getType() const override { return "PlaneStress"; }
    int getOrder() const override { return 3; }

    // The parameters and the panel's own state, the constituents' class and database tags, then
    // the constituents' records.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    const Layout &getLayout() const { return layout; }
    double getStrainAngle() const { return citaStrain; }
    double getStressAngle() const { return citaStress; }
    double getCrackAngle() const { return crackAngle; }  // strut angle of the last evaluation
    double getV12() const { return v12; }
    double getV21() const { return v21; }
    int getSteelStatus() const { return steelStatus; }
    int getEvaluationCount() const { return evaluations; }  // evaluations of the last trial
    UniaxialMaterial *getConstituent(int i) { return materials[i]; }

  protected:
    // The empty form of a class, which a record is received into.
    explicit PanelMaterial(const Layout &layout);
    // The class's own constructor, on these arguments.
    virtual PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                                 const double *parameters) const = 0;

  private:
    // The angle solutions' constants (quarter, half and whole turn) differ in their digits.
    struct AngleConstants {
        double quarter, half, whole;
    };
    static const AngleConstants rotatingConstants, fixedConstants;

    void computeDerived();
    bool openResponses();
    void determineTrialStress();
    // One evaluation of the whole panel with the struts at theta; the principal stress angle.
    double getPrincipalStressAngle(double theta);
    double getAngleError(double theta);
    double principalAngle(double x, double y, double z, const AngleConstants &k, const char *operation,
                          const char *what, const char *label) const;
    void strainTriple(double &ex, double &ey, double &h) const;

    const Layout &layout;
    double rho;
    UniaxialMaterial *materials[6];
    Response *responses[8];
    int constituentCount;
    bool complete;
    double parameters[15];
    double angle[4], ratio[4], prestrain[2], fpc, fyTendon, fySteel, E0, epsc0;
    double cosA[4], sinA[4];
    double yieldLimit[4];  // committed strain beyond which a layer counts as yielded
    int steelStatus;
    double citaStrain, citaStress, v12, v21;
    double Tstress[3];
    int evaluations;
    double crackAngle;
    Vector strainVec, stressVec;
    Matrix tangentMatrix;
};

#endif
