#ifndef CentralDifferenceNoDamping_h
#define CentralDifferenceNoDamping_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Central difference without damping, in acceleration form (leapfrog):
//   M a_t = P_t - R(U_t),  Udot_{t+dt/2} = Udot_{t-dt/2} + dt a_t,  U_{t+dt} = U_t + dt Udot_{t+dt/2}.
// The tangent is the mass alone; one solve per step (Linear algorithm); stable for omega dt <= 2.
class CentralDifferenceNoDamping : public TransientIntegrator {
  public:
    CentralDifferenceNoDamping();
    ~CentralDifferenceNoDamping() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int formEleResidual(FE_Element *theEle) override;
    int formNodUnbalance(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &A) override;
    int commit() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    bool formsInertiaUnbalance() const override { return false; }  // the forms above have no inertia

  private:
    int updateCount = 0;
    bool haveVectors = false;
    Vector U, Udot, Udotdot;
    double deltaT = 0.0;
};

#endif
