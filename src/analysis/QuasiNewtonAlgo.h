#ifndef QuasiNewtonAlgo_h
#define QuasiNewtonAlgo_h

#include <vector>

#include "analysis/EquiSolnAlgo.h"

class Vector;

// Outer/inner iteration shared by the quasi-Newton methods: each outer iteration forms and factors a
// tangent K0, then up to count inner iterations reuse that factorisation, with K0^-1 corrected by
// low-rank updates built from the stored increments s_i and the vectors z_i (see correct()).
class QuasiNewtonAlgo : public EquiSolnAlgo {
  public:
    ~QuasiNewtonAlgo() override;

    int solveCurrentStep() override;
    int setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                 ConvergenceTest *theTest) override;
    int setConvergenceTest(ConvergenceTest *theNewTest) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // the tangent option of the outer iterations and the number of updates per tangent
    int getTangent() const { return tangent; }
    int getCount() const { return numberLoops; }

  protected:
    // name heads every message and the Print line; copyFailure is the message written when the
    // inner test cannot be copied from the step's test.
    QuasiNewtonAlgo(int classTag, const char *name, const char *copyFailure, int tangent, int count);
    QuasiNewtonAlgo(int classTag, const char *name, const char *copyFailure, ConvergenceTest &theTest,
                    int tangent, int count);

    // Corrects du (the K0 solution for the current unbalance, which the SOE still holds in B) by the
    // update at level m; s[m] is the previous increment, residOld/residNew the last two unbalances.
    virtual void correct(Vector &du, int m) = 0;
    // Writes "WARNING <name>::solveCurrentStep() -the LinearSysOfEqn failed in solve()".
    void warnSolveFailed() const;

    const char *name;
    const char *copyFailure;
    int tangent;
    int numberLoops;
    ConvergenceTest *localTest = nullptr;
    std::vector<Vector *> s;
    std::vector<Vector *> z;
    Vector *residOld = nullptr;
    Vector *residNew = nullptr;
    Vector *du = nullptr;
    Vector *temp = nullptr;

  private:
    void freeVectors();
};

#endif
