#ifndef ConcreteS_h
#define ConcreteS_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Plane-stress concrete (eps11, eps22, gamma12): an elastic predictor from the committed history
// stress, one von Mises correction in compression (q = sqrt(s0^2 - s0 s1 + s1^2 + 3 s2^2) > fc with
// both principal stresses below ft), a cap p2 >= -fc while p1 > 0, and a tension threshold
// H kappa + ft (H = 10 E, kappa += (p - threshold)/(11 E)) whose tensile principal stresses are
// reported softened by exp(d kappa), d = -(11 Es + 10 E)/ft. The history stress is what commits;
// every trial starts from the committed stress, strain and kappa. The tangent carries the elastic
// and von Mises parts only.
class ConcreteS : public NDMaterial {
  public:
    ConcreteS(int tag, double E, double nu, double fc, double ft, double Es);
    ConcreteS();

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    const Matrix &getTangent() override { return Ct; }
    const Matrix &getInitialTangent() override { return Ce; }
    const Vector &getStress() override { return reportedStress; }
    const Vector &getStrain() override { return trialStrain; }
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override { return getCopy(); }
    NDMaterial *getCopy() override;
    const char *getType() const override { return "ConcreteS"; }
    int getOrder() const override { return 3; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getTrialKappa() const { return trialKappa; }

  private:
    void setUp();

    Matrix Ct, Ce;
    Vector committedStrain, trialStrain;
    Vector committedHistory, trialHistory;
    Vector reportedStress;
    double E, nu, fc, ft, Es;
    double a, H, d;
    double committedKappa, trialKappa;
};

#endif
