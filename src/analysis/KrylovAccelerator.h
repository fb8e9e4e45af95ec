#ifndef KrylovAccelerator_h
#define KrylovAccelerator_h

#include <vector>

#include "analysis/Accelerator.h"
#include "core/AlignedDoubles.h"
#include "core/Vector.h"

// Krylov subspace accelerator (Carlson and Miller 1998): v* += sum c_j (v_j - Av_j) with c the
// least-squares (DGELS) minimiser of |A c - v*| over the differences of the plain corrections.
class KrylovAccelerator : public Accelerator {
  public:
    KrylovAccelerator(int maxDim, int tangent);
    ~KrylovAccelerator() override;

    int newStep(LinearSOE &theSOE) override;
    int accelerate(Vector &v, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    bool needsNewTangent() override;
    int updateTangent(IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int maxDimension;
    int tangent;
    int dimension = 0;
    int numEqns = 0;
    std::vector<Vector> v;
    std::vector<Vector> Av;
    AlignedDoubleVector AvData;
    AlignedDoubleVector rData;
    AlignedDoubleVector work;
};

#endif
