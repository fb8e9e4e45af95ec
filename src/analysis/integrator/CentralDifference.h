#ifndef CentralDifference_h
#define CentralDifference_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Central difference in displacement form: equilibrium at t,
//   (M/dt^2 + C/(2 dt)) U_{t+dt} = P_t - R(U_t) + M (2 U_t - U_{t-dt})/dt^2 + C U_{t-dt}/(2 dt),
// formed as the residual at zero trial end displacement with the rates Udot = -U_{t-dt}/(2 dt),
// Udotdot = (U_{t-dt} - 2 U_t)/dt^2, so the system's solution is U_{t+dt} itself.
// Explicit (one solve per step, Linear algorithm); stable for omega dt <= 2.
class CentralDifference : public TransientIntegrator {
  public:
    CentralDifference();
    ~CentralDifference() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &U) override;
    int commit() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    int updateCount = 0;
    double c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Utm1, Ut, Utdot, Utdotdot, Udot, Udotdot;
};

#endif
