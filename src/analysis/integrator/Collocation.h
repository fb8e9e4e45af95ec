#ifndef Collocation_h
#define Collocation_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Collocation scheme (Hilber and Hughes 1978): equilibrium at t + theta dt with the Newmark
// relations over the interval theta dt (tangent K + gamma/(theta beta dt) C + 1/(theta beta dt)^2 M),
// then back to t + dt with the acceleration linear over the step:
//   a_{n+1} = a_n + (a_theta - a_n)/theta, and the Newmark relations over dt for v and u.
// With theta alone, gamma = 1/2 and beta = P(theta), a fit over 1 <= theta <= 1.649.
class Collocation : public TransientIntegrator {
  public:
    explicit Collocation(double theta);
    Collocation(double theta, double alphaM, double betaK, double betaKi, double betaKc);
    Collocation(double theta, double beta, double gamma);
    Collocation(double theta, double beta, double gamma, double alphaM, double betaK, double betaKi,
                double betaKc);
    ~Collocation() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &deltaU) override;
    int commit() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getBeta() const { return beta; }
    double getGamma() const { return gamma; }

  private:
    double theta, beta, gamma;
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot;
};

#endif
