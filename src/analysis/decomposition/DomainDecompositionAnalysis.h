#ifndef DomainDecompositionAnalysis_h
#define DomainDecompositionAnalysis_h

#include "analysis/Analysis.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"

class Subdomain;
class ConstraintHandler;
class DOF_Numberer;
class AnalysisModel;
class DomainDecompAlgo;
class IncrementalIntegrator;
class LinearSOE;
class EigenSOE;
class DomainSolver;
class ConvergenceTest;
class Vector;

// The analysis of one subdomain for an outer analysis that treats it as one element: the
// equations of the external nodes are numbered last, and the tangent and residual are condensed
// onto them by the domain solver,
//   A_c = A_ee - A_ei A_ii^-1 A_ie,   b_c = b_e - A_ei A_ii^-1 b_i.
// Once the outer analysis has the external increments, solveInternal recovers the interior.
class DomainDecompositionAnalysis : public Analysis, public MovableObject {
  public:
    // Empty: the pieces come through recvSelf.
    explicit DomainDecompositionAnalysis(Subdomain &theSubdomain);
    // With its pieces, which the analysis owns from here on (the domain solver belongs to the
    // linear system); linked as a received analysis links them.
    DomainDecompositionAnalysis(Subdomain &theSubdomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                                AnalysisModel &theModel, DomainDecompAlgo &theAlgorithm,
                                IncrementalIntegrator &theIntegrator, LinearSOE &theSOE, DomainSolver &theSolver,
                                ConvergenceTest *theTest = nullptr);
    ~DomainDecompositionAnalysis() override;

    int domainChanged() override;
    virtual int clearAll();
    virtual int initialize() { return 0; }
    virtual bool isSelfDriven() const { return false; }
    virtual int analyze() { return 0; }
    virtual int getExternalEqnCount() const { return externalEquationCount; }
    virtual int getInternalEqnCount() const { return equationCount - externalEquationCount; }
    virtual int newStep(double dT);
    virtual int advanceStep(double dT);
    virtual int eigenAnalysis();
    virtual int solveInternal();

    virtual int formTangent();
    virtual int formResidual();
    virtual int formTangentProduct(const Vector &u);
    // A_c; without interior equations it is A_ee itself, both triangles as the elements give
    // them (the profile store of the condensation keeps the upper one only, and a mirrored
    // upper triangle is not the tangent an unbroken model of the same elements solves with).
    virtual const Matrix &getTangent();
    virtual const Vector &getResidual();
    virtual const Vector &getTangentProduct();

    virtual int setAlgorithm(DomainDecompAlgo &theAlgorithm);
    virtual int setIntegrator(IncrementalIntegrator &theIntegrator);
    virtual int setLinearSOE(LinearSOE &theSOE);
    virtual int setEigenSOE(EigenSOE &theSOE);
    virtual int setConvergenceTest(ConvergenceTest &theTest);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    ConstraintHandler *getConstraintHandler() const { return handler; }
    LinearSOE *getLinearSOE() const { return linearSystem; }
    DomainSolver *getDomainSolver() const { return domainSolver; }
    // times the tangent was formed since the last domainChanged (-1: formed on demand)
    int getTangentFormedCount() const { return tangentFormedCount; }
    // Whether every interior entry of the residual last formed (before its condensation) was
    // zero: the interior was then in equilibrium and its recovery for Δu_e = 0 moves nothing.
    bool isInteriorResidualZero() const { return interiorResidualZero; }

  private:
    // Runs domainChanged when the subdomain's change stamp is new; its result.
    int checkStamp();
    void linkPieces();
    // The system's tangent and externalTangent from the element tangents at the present state
    // (no interior equations); the integrator's result.
    int assembleExternalTangent();

    Subdomain &subdomain;
    ConstraintHandler *handler = nullptr;
    DOF_Numberer *numberer = nullptr;
    AnalysisModel *analysisModel = nullptr;
    DomainDecompAlgo *algorithm = nullptr;
    IncrementalIntegrator *integrator = nullptr;
    LinearSOE *linearSystem = nullptr;
    DomainSolver *domainSolver = nullptr;
    ConvergenceTest *convergenceTest = nullptr;
    Vector *condensedResidual = nullptr;
    int equationCount = 0;
    int externalEquationCount = 0;
    bool tangentFormed = false;
    int tangentFormedCount = 0;
    int lastChangeStamp = 0;
    bool interiorResidualZero = false;
    Matrix externalTangent;  // A_ee as assembled, when there are no interior equations
};

#endif
