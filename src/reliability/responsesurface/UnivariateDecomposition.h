#ifndef UnivariateDecomposition_h
#define UnivariateDecomposition_h

#include <vector>

#include "core/Vector.h"
#include "reliability/responsesurface/AxisPolynomials.h"
#include "reliability/responsesurface/SurfaceDesign.h"

// Univariate dimension-reduction surface: g(z) ~ sum_i P_i(t_i), each P_i interpolating the
// values on principal axis i (Rahman and Xu 2004). With the second function,
// G2(z) ~ sum_i Q_i(t_i) - (M - 1) Q_M(0) + (p.f) + (q.f), p the part of z - h outside the
// axes' span and q that of h (the linear term of the shifted design point).
class UnivariateDecomposition : public SurfaceDesign {
  public:
    UnivariateDecomposition(int numAxes, PrincipalAxis **axes, bool hasSecondFunction);

    const char *getType() const override { return "UnivariateDecomposition"; }
    void setPrincipalAxes(PrincipalAxis **axes) override { thePrincipalAxes = axes; }
    int fitSurface() override;
    double getFunctionValue(const Vector &z) override;
    void getFunctionValues(const double *z, int n, int count, const unsigned char *needed, double *G) override;
    void evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu, double *zz,
                       unsigned char *needed, double *G) override;
    double getFunctionValue2(const Vector &z, const Vector &h, const Vector &f) override;

    const AxisPolynomials &getAxisPolynomials() const { return axisPolynomials; }

  private:
    // G at the points of the block whose `needed` flag is set, from their coordinates in blockT
    void valuesFromCoordinates(int count, const unsigned char *needed, double *G);

    bool hasSecondFunction;
    PrincipalAxis **thePrincipalAxes;
    int numAxes;
    double crossTerm = 0.0;
    bool crossTermKnown = false;
    bool fitted = false;
    AxisPolynomials axisPolynomials;
    Vector t, p;  // work: axis coordinates and the orthogonal remainder
    std::vector<double> blockT;     // axis coordinates of a block of points
    std::vector<int> neededPoints;  // and the indices of those evaluated
    bool useAvx = false;
};

#endif
