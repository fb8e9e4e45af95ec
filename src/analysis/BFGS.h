#ifndef BFGS_h
#define BFGS_h

#include <vector>

#include "analysis/QuasiNewtonAlgo.h"

class Vector;

// Quasi-Newton: each outer iteration forms and factors a tangent, then up to count inner
// iterations reuse the factorisation, corrected by rank-two (BFGS) updates of the inverse tangent (Matthies and Strang 1979).
class BFGS : public QuasiNewtonAlgo {
  public:
    BFGS(int tangent = 0, int count = 10);
    BFGS(ConvergenceTest &theTest, int tangent = 0, int count = 10);
    ~BFGS() override;

  private:
    void correct(Vector &du, int m) override;

    Vector *b = nullptr;
    std::vector<double> rdotz;
    std::vector<double> sdotr;
};

#endif
