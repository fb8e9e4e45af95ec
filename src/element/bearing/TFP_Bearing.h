#ifndef TFP_Bearing_h
#define TFP_Bearing_h

#include "element/bearing/TFPBearingElement.h"

// Spatial triple friction pendulum bearing: both horizontal directions (x, y) and the vertical z;
// nodes with 3 or 6 DOF.
class TFP_Bearing : public TFPBearingElement {
  public:
    TFP_Bearing(int tag, int Nd1, int Nd2, const double R[4], const double dOut[4], const double dIn[4],
                const double mu[4], const double h[4], double H0, double a, double kv, double K);

  protected:
    const char *formName() const override { return "TFP_Bearing"; }
    bool isSurfaceDispWord(const char *w) const override;
    bool isPlasticDispWord(const char *w) const override;
};

#endif
