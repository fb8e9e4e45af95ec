#ifndef WilsonTheta_h
#define WilsonTheta_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Wilson theta (Bathe and Wilson 1973): linear acceleration over the extended step tau = theta dt,
// equilibrium at t + tau with the tangent K + (3/tau) C + (6/tau^2) M, then interpolation back to
// t + dt: a_{n+1} = a_n + (a_tau - a_n)/theta, v and u from the linear acceleration over dt.
class WilsonTheta : public TransientIntegrator {
  public:
    explicit WilsonTheta(double theta);
    WilsonTheta(double theta, double alphaM, double betaK, double betaKi, double betaKc);
    ~WilsonTheta() override;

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

  private:
    double theta;
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot;
};

#endif
