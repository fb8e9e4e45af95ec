#ifndef TRBDF2_h
#define TRBDF2_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// TR-BDF2 (Bank et al. 1985; Bathe 2005): steps of equal size alternate between the trapezoidal
// rule (average acceleration, c2 = 2/dt, c3 = 4/dt^2) and the three-point backward difference
//   Udot = (3 U - 4 U_t + U_{t-1}) / (2 dt),  Udotdot = (3 Udot - 4 Udot_t + Udot_{t-1}) / (2 dt),
// which damps the high frequencies while staying second order.
class TRBDF2 : public TransientIntegrator {
  public:
    TRBDF2();
    ~TRBDF2() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &deltaU) override;
    int revertToLastStep() override;
    int revertToStart() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int bdfStage = 0;
    double lastDeltaT = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Utm1, Utdotm1, Ut, Utdot, Utdotdot, U, Udot, Udotdot;
};

#endif
