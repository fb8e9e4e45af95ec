/*
 * Declares a linear elastic material whose strain and stress hold two normal entries followed by
 * three shears. The rate overloads drop the rate and forward to the strain-only setters, and the
 * initial tangent is the current one, since the stiffness depends on E and v alone.
 */
#ifndef ElasticIsotropicPlateFiber_h
#define ElasticIsotropicPlateFiber_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Plate fiber (sigma33 = 0): plane-stress block plus the two transverse shears.
class ElasticIsotropicPlateFiber : public ElasticIsotropicMaterial {
  public:
    ElasticIsotropicPlateFiber(int tag, double E, double v, double rho);
    ElasticIsotropicPlateFiber();

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return getTangent(); }
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "PlateFiber"; }
    int getOrder() const override { return 5; }
    const char *classTypeName() const override { return "ElasticIsotropicMaterial"; }

  private:
    // Writes only the entries that can be non-zero, so D must already hold zeros elsewhere.
    void fill(Matrix &D) const;
    Vector strain;
};

#endif
