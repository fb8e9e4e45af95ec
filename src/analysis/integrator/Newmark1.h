#ifndef Newmark1_h
#define Newmark1_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Newmark-beta in predictor-corrector form (Hughes 1987, 9.1): the predictor
//   U~ = U + dt Udot + (1/2 - beta) dt^2 Udotdot,  Udot~ = Udot + (1 - gamma) dt Udotdot,  Udotdot = 0,
// and every correction a = (U - U~)/(beta dt^2), Udot = Udot~ + gamma dt a.
// Carries its own Rayleigh factors.
class Newmark1 : public TransientIntegrator {
  public:
    Newmark1(double gamma, double beta);
    Newmark1(double gamma, double beta, double alphaM, double betaK, double betaKi, double betaKc);
    ~Newmark1() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &deltaU) override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double gamma, beta;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;
    bool haveVectors = false;
    Vector Up, Updot, U, Udot, Udotdot;
};

#endif
