#ifndef HHTGeneralizedExplicit_h
#define HHTGeneralizedExplicit_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Explicit generalized HHT: the end-of-step displacement and velocity are predicted from the start
// of the step, the model is evaluated at the point weighted by alphaF (displacements, velocities,
// time) and alphaI (accelerations), and one solve with the tangent aF gamma dt C + aI M gives the
// end-of-step acceleration a:
//   U = U_pred + beta dt^2 a,  Udot = Udot_pred + gamma dt a,  Udotdot = a.
// From (rhoB, alphaF): alphaI = (2 - rhoB)/(1 + rhoB), gamma = 1/2 + alphaI - alphaF, beta = N/D.
// One update per step: the scheme needs the Linear algorithm.
class HHTGeneralizedExplicit : public TransientIntegrator {
  public:
    HHTGeneralizedExplicit(double alphaI, double alphaF, double beta, double gamma, bool updDomFlag);
    HHTGeneralizedExplicit(double alphaI, double alphaF, double beta, double gamma, double alphaM, double betaK,
                           double betaKi, double betaKc, bool updDomFlag);
    HHTGeneralizedExplicit(double rhoB, double alphaF, bool updDomFlag);
    HHTGeneralizedExplicit(double rhoB, double alphaF, double alphaM, double betaK, double betaKi, double betaKc,
                           bool updDomFlag);
    ~HHTGeneralizedExplicit() override;

    // beta of the (rhoB, alphaF) form; not finite where its denominator vanishes.
    static double betaFromRhoB(double rhoB, double alphaF);

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int domainChanged() override;
    int newStep(double deltaT) override;
    int update(const Vector &a) override;
    int commit() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getBeta() const { return beta; }

  protected:
    HHTGeneralizedExplicit(int classTag, const char *className, double alphaI, double alphaF, double beta,
                           double gamma, bool updDomFlag);
    void setRayleigh(double aM, double bK, double bKi, double bKc);
    // the fields of this scheme's record before the update flag, in order; returns their number
    int recordFields(double *fields[8]);

    const char *className;
    double alphaI, alphaF, beta, gamma;
    bool updDomFlag;
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    int updateCount = 0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot, Ualpha, Ualphadot, Ualphadotdot;
};

#endif
