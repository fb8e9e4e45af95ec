#ifndef MultiLinearKp_h
#define MultiLinearKp_h

#include "core/Vector.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

// Kp(x) interpolated linearly between break points (sumPlasDefo(i), Kp(i)); 0 below the first
// break point and Kp(n-1) beyond the last (a padded point at 1000 times the last strain holds it).
class MultiLinearKp : public PlasticHardeningMaterial {
  public:
    MultiLinearKp(int tag, const Vector &sumPlasDefo, const Vector &Kp);
    // Null when the break points can be used, else the reason they are refused (a negative one).
    static const char *invalidInput(const Vector &sumPlasDefo, const Vector &Kp);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getTrialPlasticStiffness() override;
    PlasticHardeningMaterial *getCopy() override;

  private:
    Vector sumPlasDefo;
    Vector Kp;
    int numPoints;
};

#endif
