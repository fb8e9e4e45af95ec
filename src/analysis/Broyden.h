#ifndef Broyden_h
#define Broyden_h

#include "analysis/QuasiNewtonAlgo.h"

class Vector;

// Quasi-Newton: each outer iteration forms and factors a tangent, then up to count inner
// iterations reuse the factorisation, corrected by rank-one (Broyden) updates of the inverse tangent.
class Broyden : public QuasiNewtonAlgo {
  public:
    Broyden(int tangent = 0, int count = 10);
    Broyden(ConvergenceTest &theTest, int tangent = 0, int count = 10);
    ~Broyden() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    void correct(Vector &du, int m) override;
};

#endif
