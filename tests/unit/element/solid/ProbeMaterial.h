#ifndef ProbeMaterial_h
#define ProbeMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// An elastic ND law that tells the tests what an element does with its copies: how many copies
// are alive, how many trial strains they were given, and an initial tangent scaled by a factor the
// test may change after the element was built. Copies are of the same class (and class tag) as
// the law it wraps, so a record of the plain law is "the same class" to an element holding these.
template <class Base> class ProbeMaterial : public Base {
  public:
    static int live;
    static long trialStrains;
    static double initialScale;

    ProbeMaterial(int tag, double E, double nu, double rho) : Base(tag, E, nu, rho) { live++; }
    ~ProbeMaterial() override { live--; }

    int setTrialStrain(const Vector &strain) override {
        trialStrains++;
        return Base::setTrialStrain(strain);
    }
    const Matrix &getInitialTangent() override {
        scaled = Base::getTangent();
        scaled *= initialScale;
        return scaled;
    }
    NDMaterial *getCopy() override { return new ProbeMaterial(this->getTag(), this->getE(), this->getNu(), this->getRho()); }
    NDMaterial *getCopy(const char *) override { return getCopy(); }

  private:
    Matrix scaled;
};
template <class Base> int ProbeMaterial<Base>::live = 0;
template <class Base> long ProbeMaterial<Base>::trialStrains = 0;
template <class Base> double ProbeMaterial<Base>::initialScale = 1.0;

#endif
