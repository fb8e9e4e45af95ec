#ifndef HHTGeneralized_h
#define HHTGeneralized_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Generalized HHT (Chung and Hulbert 1993 in the alphaI/alphaF form): Newmark relations for the
// end-of-step response, equilibrium at the intermediate point
//   U_a = (1 - aF) U_t + aF U,  Udot_a = (1 - aF) Udot_t + aF Udot,  Udotdot_a = (1 - aI) Udotdot_t + aI Udotdot
// at time t + aF dt. Tangent aF K + aF c2 C + aI c3 M with c2 = gamma/(beta dt), c3 = 1/(beta dt^2).
// From rhoInf: aI = (2 - r)/(1 + r), aF = 1/(1 + r), beta = 1/(1 + r)^2, gamma = (3 - r)/(2 (1 + r)).
// HHT (aI = 1) and GeneralizedAlpha (aI named alphaM) are the same scheme under other parameters.
class HHTGeneralized : public TransientIntegrator {
  public:
    explicit HHTGeneralized(double rhoInf);
    HHTGeneralized(double rhoInf, double alphaM, double betaK, double betaKi, double betaKc);
    HHTGeneralized(double alphaI, double alphaF, double beta, double gamma);
    HHTGeneralized(double alphaI, double alphaF, double beta, double gamma, double alphaM, double betaK,
                   double betaKi, double betaKc);
    ~HHTGeneralized() override;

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

    double getAlphaI() const { return alphaI; }
    double getAlphaF() const { return alphaF; }
    double getBeta() const { return beta; }
    double getGamma() const { return gamma; }

  protected:
    HHTGeneralized(int classTag, const char *className, double alphaI, double alphaF, double beta,
                   double gamma);
    void printCoefficients(TVL_Stream &s);
    // the fields of this scheme's record, in order; returns their number
    int recordFields(double *fields[8]);

    const char *className;
    double alphaI, alphaF, beta, gamma;
    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    bool haveVectors = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot, Ualpha, Ualphadot, Ualphadotdot;
};

#endif
