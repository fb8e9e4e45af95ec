#ifndef HHT1_h
#define HHT1_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// HHT alpha scheme on Newmark's displacement-form predictor and corrector (gamma = 3/2 - alpha,
// beta = (2 - alpha)^2/4), with the nodes set to U_a = (1 - alpha) U_t + alpha U and
// Udot_a = (1 - alpha) Udot_t + alpha Udot; the tangent is alpha K + alpha c2 C + c3 M, the exact
// derivative of that residual. Carries its own Rayleigh factors.
class HHT1 : public TransientIntegrator {
  public:
    explicit HHT1(double alpha);
    HHT1(double alpha, double alphaM, double betaK, double betaKi, double betaKc);
    ~HHT1() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &deltaU) override;
    int commit() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double alpha, gamma, beta;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot, Ualpha, Ualphadot;
};

#endif
