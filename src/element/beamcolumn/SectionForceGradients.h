#ifndef SectionForceGradients_h
#define SectionForceGradients_h

#include <vector>

class Matrix;
class Vector;

// Per-element store of the section stress-resultant derivatives of every gradient,
//   ds_i/dh = ds_i/dh|e + ks_i de_i/dh,
// evaluated while the converged trial state is current (before the commit, when the section
// tangent matches the branch the material laws are on). The conditional part is kept from the
// pseudo-load pass, the total from the gradient commit. Storage grows only when a gradient index
// is first seen.
class SectionForceGradients {
  public:
    // orders of the element's sections, one entry each
    void setOrders(const int *orders, int numSections);
    // after the pseudo-load pass: ds_i/dh|e of section i for gradient g
    void setConditional(int g, int section, const Vector &ds);
    // at the gradient commit: total = conditional + ks de (de: the section's deformation derivative)
    void commitTotal(int g, int section, const Matrix &ks, const double *de);
    // the stored total of section i, entry j; 0 for a gradient never committed
    double total(int g, int section, int j) const;

  private:
    bool reserve(int g);

    std::vector<int> offsets;  // start of each section's entries within one gradient
    int stride = 0;            // entries per gradient (sum of the section orders)
    int numGrads = 0;
    std::vector<double> conditional;
    std::vector<double> totals;
};

#endif
