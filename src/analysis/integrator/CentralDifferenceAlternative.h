#ifndef CentralDifferenceAlternative_h
#define CentralDifferenceAlternative_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Central difference with the velocity kept at the middle of the step:
//   M a_t = P_t - R(U_t) - C Udot_{t-dt/2},  U_{t+dt} = U_t + dt Udot_{t-dt/2} + dt^2 a_t,
//   Udot_{t+dt/2} = (U_{t+dt} - U_t)/dt.
// The tangent is the mass alone; one solve per step (Linear algorithm).
class CentralDifferenceAlternative : public TransientIntegrator {
  public:
    CentralDifferenceAlternative();
    ~CentralDifferenceAlternative() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &A) override;
    int commit() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int updateCount = 0;
    bool haveVectors = false;
    Vector Ut, Utp1, Udot;
    double deltaT = 0.0;
};

#endif
