#ifndef TFP_Bearing2d_h
#define TFP_Bearing2d_h

#include "element/bearing/TFPBearingElement.h"

// Planar triple friction pendulum bearing: one horizontal direction (DOF 0) and the vertical (DOF 1);
// nodes with 2 or 3 DOF. Every y entry of the surface state stays 0.
class TFP_Bearing2d : public TFPBearingElement {
  public:
    TFP_Bearing2d(int tag, int Nd1, int Nd2, const double R[4], const double dOut[4], const double dIn[4],
                  const double mu[4], const double h[4], double H0, double a, double kv, double K);

  protected:
    const char *formName() const override { return "TFP_Bearing2d"; }
    bool isSurfaceDispWord(const char *w) const override;
    bool isPlasticDispWord(const char *w) const override;
};

#endif
