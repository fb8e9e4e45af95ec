#ifndef ContactMaterial2D_h
#define ContactMaterial2D_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Coulomb friction with cohesion and a tension cut-off at a two-dimensional contact point. The
// "strain" is (gap g, sliding increment ds since the last commit, normal force p, compression
// positive), the "stress" (p, tangential force q, g):
//   q = G s,  s = s_c + ds (elastic slide),  |q| <= mu p + c,
// a contact separates when p <= -t, and t never exceeds the apex c / mu of the friction cone.
// Friction is switched off for every contact material at once by a class-wide stage (1 on).
class ContactMaterial2D : public NDMaterial {
  public:
    ContactMaterial2D(int tag, double mu, double G, double c, double t);
    ContactMaterial2D();

    const char *classTypeName() const override { return "ContactMaterial2D"; }
    double getRho() override { return 0.0; }

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override { return stressVec; }
    const Vector &getStrain() override { return strainVec; }

    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override { return "Two_Dimensional"; }
    int getOrder() const override { return 3; }

    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }
    int updateParameter(int parameterID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getFrictionCoefficient() const { return mu; }
    double getTensileStrength() const { return t; }
    double getElasticSlide() const { return committedElasticSlide; }
    bool isSliding() const { return sliding; }
    static int getContactStage() { return contactStage; }

  private:
    void reset();
    void stageCheck();

    double mu, G, c, t;
    double muInput, cInput, tInput;
    int initPending;
    double committedElasticSlide, trialElasticSlide;
    double slideDirection;
    bool sliding;
    Vector strainVec, stressVec;
    Matrix tangentMatrix, initialTangent;

    static int contactStage;
};

#endif
