#ifndef AlphaOSGeneralized_h
#define AlphaOSGeneralized_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Generalized alpha operator-splitting scheme (Combescure and Pegon 1997 in the generalized-alpha
// form): an explicit Newmark predictor U~ = U_t + dt Udot_t + (1/2 - beta) dt^2 Udotdot_t, restoring
// forces at (1 - aF) U~_prev + aF U~ (corrected by (1 - aF) K (U~_prev - U_t)), and one linear solve
// per step with aF K + aF c2 C + aI c3 M for the displacement correction.
class AlphaOSGeneralized : public TransientIntegrator {
  public:
    AlphaOSGeneralized(double rhoInf, bool updDomFlag);
    AlphaOSGeneralized(double rhoInf, double alphaM, double betaK, double betaKi, double betaKc, bool updDomFlag);
    AlphaOSGeneralized(double alphaI, double alphaF, double beta, double gamma, bool updDomFlag);
    AlphaOSGeneralized(double alphaI, double alphaF, double beta, double gamma, double alphaM, double betaK,
                       double betaKi, double betaKc, bool updDomFlag);
    ~AlphaOSGeneralized() override;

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

  protected:
    AlphaOSGeneralized(int classTag, const char *className, double alphaI, double alphaF, double beta,
                       double gamma, bool updDomFlag);
    void setRayleigh(double aM, double bK, double bKi, double bKc);
    // the fields of this scheme's record before the update flag, in order; returns their number
    int recordFields(double *fields[8]);
    int formElementResidual() override;
    void printRest(TVL_Stream &s);

    const char *className;
    double alphaI, alphaF, beta, gamma;
    bool updDomFlag;
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    int updateCount = 0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot, Ualpha, Ualphadot, Ualphadotdot, Upt, Uptdot;
    Vector UptStart, work;
};

#endif
