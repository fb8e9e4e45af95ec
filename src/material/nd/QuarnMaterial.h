#ifndef QuarnMaterial_h
#define QuarnMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Base of the Quarn family of routine materials: a parameter array, a history array (committed
// half, then trial half) and the six strains 11, 22, 33, 12, 23, 13 (engineering shears) handed
// to the routine of the class tag (matl01, matl02, matl03), which always works on six components;
// the material maps them to the three-dimensional, plane-strain or axisymmetric layout.
// The routine runs once per trial strain: stress and tangent are computed together and kept until
// the strain or the committed history changes. Results are held per instance.
class QuarnMaterial : public NDMaterial {
  public:
    enum Formulation { ThreeDimensional = 1, PlaneStrain = 2, AxiSymmetric = 3 };

    QuarnMaterial(int tag, int classTag, int historyCount, int parameterCount, double density);
    ~QuarnMaterial() override;

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &strainRate) override { return setTrialStrain(strain); }
    const Vector &getStress() override;
    const Matrix &getTangent() override;
    // The tangent of the virgin state (zero strain, zero history), whatever the current state.
    const Matrix &getInitialTangent() override;
    const Vector &getStrain() override;
    double getRho() override { return density; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override;
    int getOrder() const override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    virtual int invokeSubroutine(int request);
    // Fills the routines' shared parameter block before each call; none of the routines reads it.
    virtual int fillSharedParameters() { return 0; }

  protected:
    double *parameters;

  private:
    bool storedValuesAccepted(int tag) const;  // of the record just received
    void setFormulation(int formulation);
    int compute();  // the routine at the current strain into the full-size results
    void project();  // the full-size results in the layout of the formulation

    double *history;
    double density;
    int historyCount;
    int parameterCount;
    double strain[6];
    int formulation;
    bool upToDate;        // the results belong to the current strain and committed history
    bool initialUpToDate;

    double fullStress[6];
    double fullTangent[36];
    Vector strainOut, stressOut;
    Matrix tangentOut, initialOut;
    Vector record;  // the Vector of the record: committed history, parameters, strain, density
};

#endif
