#ifndef KrylovNewton_h
#define KrylovNewton_h

#include <vector>

#include "analysis/EquiSolnAlgo.h"
#include "core/AlignedDoubles.h"
#include "core/Vector.h"

// Modified Newton with Krylov subspace acceleration (Carlson and Miller 1998): each correction is
// combined with the earlier corrections of the cycle by the least-squares solution (DGELS) that
// best cancels the change of the plain solution; the tangent is formed again every maxDim + 1
// iterations.
class KrylovNewton : public EquiSolnAlgo {
  public:
    KrylovNewton(int tangent = 0, int maxDim = 3);
    KrylovNewton(ConvergenceTest &theTest, int tangent = 0, int maxDim = 3);
    ~KrylovNewton() override;

    int solveCurrentStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int leastSquares(int k);
    void sizeStorage(int numEqn);

    int tangent;
    int maxDimension;
    int numEqns = 0;
    std::vector<Vector> v;    // corrections V_0 .. V_m
    std::vector<Vector> Av;   // residual-change vectors W_0 .. W_m
    AlignedDoubleVector AvData;
    AlignedDoubleVector rData;
    AlignedDoubleVector work;
};

#endif
