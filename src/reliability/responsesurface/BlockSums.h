#ifndef BlockSums_h
#define BlockSums_h

#include <vector>

// The sums the sampling forms for a block of points z_j (n entries each, one after another)
// around the design point u*:
//   uu_j = sum_k (u*_k + z_jk)^2,   zz_j = sum_k z_jk^2,   t_ji = sum_k z_jk e_ik  (i < M),
// e_i the unit directions of the principal axes (none for the norms alone). Every sum runs in
// entry order, so each value is that of the plain loop; two points share an SSE2 register (four
// an AVX register, where the processor has them), one a lane, and the sums of a group run side
// by side, so that their chains of dependent additions overlap and one instruction does the
// work of two (four) points. The lanes' products and additions are those of the plain loop, not
// fused, so the values do not depend on the register width.
class BlockSums {
  public:
    // The M directions, row by row (M x n); M = 0 for the norms alone.
    void setDirections(const double *directions, int M, int n);
    // The processor runs AVX instructions (and the system keeps their registers).
    static bool hasAvx();
    int getDimension() const { return dimension; }
    int getNumberOfDirections() const { return numDirections; }

    // uu, zz of the `count` points and, when there are directions, t (point j's M coordinates at
    // t + j M). Allocates nothing.
    void compute(const double *uStar, const double *z, int count, double *uu, double *zz, double *t);

  private:
    int dimension = 0;
    int numDirections = 0;
    // each entry twice, (a, a), so that a pair of points reads it as one aligned register, and
    // four times for four points in one AVX register (when the processor has them)
    std::vector<double> pairedDirections, pairedCentre, quadDirections, quadCentre;
    bool useAvx = false;
};

#endif
