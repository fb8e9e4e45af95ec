#ifndef HybridSimulationScheme_h
#define HybridSimulationScheme_h

#include "analysis/integrator/TransientIntegrator.h"
#include "core/Vector.h"

// Common mechanics of the hybrid-simulation schemes. Each is one of three base schemes
//   Newmark (gamma, beta), generalized HHT (alphaI, alphaF, beta, gamma), collocation (theta, beta, gamma)
// with one of three ways to apply the solution increment deltaU of an iteration:
//   FixedNumIter: U moves to the Lagrange polynomial through U + deltaU (x = 1), U_t (x = 0) and
//                 the committed U_{t-1}, U_{t-2} (x = -1, -2) at x = iteration / maximum iterations;
//   IncrLimit:    deltaU scaled down to the norm limit when its norm exceeds it;
//   IncrReduct:   reduct deltaU.
// The step is predicted as in the base scheme (U_{n+1} = U_n); the tangent is wK c1 K + wC c2 C + wM c3 M
// with wK = wC = alphaF, wM = alphaI for HHT and 1 otherwise.
class HybridSimulationScheme : public TransientIntegrator {
  public:
    enum BaseScheme { NEWMARK, HHT_BASE, COLLOCATION };
    enum Correction { FIXED_NUM_ITER, INCR_LIMIT, INCR_REDUCT };

    ~HybridSimulationScheme() override;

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
    HybridSimulationScheme(int classTag, const char *className, BaseScheme base, Correction correction);
    void setNewmark(double gamma, double beta);
    void setHHT(double alphaI, double alphaF, double beta, double gamma);
    void setHHT(double rhoInf);
    void setCollocation(double theta, double beta, double gamma);
    void setCollocation(double theta);
    void setRayleigh(double aM, double bK, double bKi, double bKc);

    const char *className;
    BaseScheme base;
    Correction correction;
    double gamma = 0.5, beta = 0.25, alphaI = 1.0, alphaF = 1.0, theta = 1.0;
    int polyOrder = 2;
    double limit = 0.1;
    int normType = 2;
    double reduct = 1.0;

  private:
    int recordSize() const;  // entries of the record
    int commitFixedNumIter(AnalysisModel &theModel);
    void extrapolateToStepEnd();
    int updateAndCommit(AnalysisModel &theModel, int failCode);

    double deltaT = 0.0;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    double x = 1.0;
    bool haveVectors = false;
    bool warnedTest = false;
    Vector Ut, Utdot, Utdotdot, U, Udot, Udotdot, Ualpha, Ualphadot, Ualphadotdot, Utm1, Utm2, scaledDeltaU;
};

#endif
