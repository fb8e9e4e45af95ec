#ifndef BlockSums_h
#define BlockSums_h

#include <vector>

// The sums the sampling forms for a block of points z_j (n entries each, one after another)
// around the design point u*:
//   uu_j = sum_k (u*_k + z_jk)^2,   zz_j = sum_k z_jk^2,   t_ji = sum_k z_jk e_ik  (i < M),
// e_i the unit directions of the principal axes (none for the norms alone). Every sum runs in
// entry order, so each value is that of the plain loop; two points share an SSE2 register, one
// a lane, and the sums of a pair run side by side, so that their chains of dependent additions
// overlap and one instruction does the work of two points.
class BlockSums {
  public:
    // The M directions, row by row (M x n); M = 0 for the norms alone.
    void setDirections(const double *directions, int M, int n);
    int getDimension() const { return dimension; }
    int getNumberOfDirections() const { return numDirections; }

    // uu, zz of the `count` points and, when there are directions, t (point j's M coordinates at
    // t + j M). Allocates only when u* is seen first or changes size.
    void compute(const double *uStar, const double *z, int count, double *uu, double *zz, double *t);

  private:
    int dimension = 0;
    int numDirections = 0;
    // each entry twice, (a, a), so that a pair of points reads it as one aligned register
    std::vector<double> pairedDirections, pairedCentre;
};

#endif
