#ifndef Newmark_h
#define Newmark_h

#include "analysis/integrator/TransientIntegrator.h"

class Vector;

// Newmark predictor-corrector in displacement (or acceleration) form:
//   u_{n+1} = u_n + dt v_n + dt^2 [(1/2 - beta) a_n + beta a_{n+1}]
//   v_{n+1} = v_n + dt [(1 - gamma) a_n + gamma a_{n+1}]
// Tangent c1 K + c2 C + c3 M; displacement form c1 = 1, c2 = gamma/(beta dt), c3 = 1/(beta dt^2).
class Newmark : public TransientIntegrator {
  public:
    Newmark();
    Newmark(double gamma, double beta, bool displacementForm = true);
    ~Newmark() override;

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

  protected:
    // read by the sensitivity scheme, which differentiates this one
    double getGamma() const { return gamma; }
    double getBeta() const { return beta; }
    double getC2() const { return c2; }
    double getC3() const { return c3; }
    bool isDisplacementForm() const { return displacementForm; }
    const Vector *getTrialVel() const { return Udot; }
    const Vector *getTrialAccel() const { return Udotdot; }

  private:
    void deleteVectors();

    bool displacementForm;
    double gamma;
    double beta;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    Vector *Ut = nullptr, *Utdot = nullptr, *Utdotdot = nullptr;
    Vector *U = nullptr, *Udot = nullptr, *Udotdot = nullptr;
};

#endif
