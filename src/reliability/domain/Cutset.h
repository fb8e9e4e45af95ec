#ifndef Cutset_h
#define Cutset_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/domain/ReliabilityDomainComponent.h"

// A cut set of limit-state functions (a negative tag takes the complement), with the
// reliability indices and correlations of its components once a system analysis fills them.
class Cutset : public ReliabilityDomainComponent {
  public:
    Cutset(int tag, const Vector &components);
    void Print(TVL_Stream &s, int flag = 0) override;
    const Vector &getComponents() const { return components; }
    int getNumberOfComponents() const { return components.Size(); }
    int setBetaCutset(const Vector &beta);
    int setRhoCutset(const Matrix &rho);
    const Vector &getBetaCutset() const { return betas; }
    const Matrix &getRhoCutset() const { return rhos; }

  private:
    Vector components;
    Vector betas;
    Matrix rhos;
};

#endif
