#ifndef SectionForceGradients_h
#define SectionForceGradients_h

#include <cstddef>
#include <vector>

class Information;
class Matrix;
class SectionForceDeformation;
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
    bool hasOrders() const { return !offsets.empty(); }
    // after the pseudo-load pass: ds_i/dh|e of section i for gradient g
    void setConditional(int g, int section, const Vector &ds);
    // at the gradient commit: total = conditional + ks de (de: the section's deformation derivative)
    void commitTotal(int g, int section, const Matrix &ks, const double *de);
    // at the gradient commit of an element that forms the total itself
    void setTotal(int g, int section, const double *ds);
    // the stored total of section i, entry j; 0 for a gradient never committed
    double total(int g, int section, int j) const;

    // The batched passes: the store made ready for every gradient of grads[0..n) (false when one
    // is negative or the element has no sections), then direct access to the conditional and total
    // entries of section i of gradient g (the section's order entries from there).
    bool reserveBatch(const int *grads, int n);
    double *conditionalOf(int g, int section) {
        return conditional.data() + static_cast<std::size_t>(g) * stride + offsets[section];
    }
    double *totalOf(int g, int section) { return totals.data() + static_cast<std::size_t>(g) * stride + offsets[section]; }

    // The gradient commit of an element's sections: each section's deformation derivative (de,
    // rows maxOrder apart) is stored with its tangent and handed to the section (sections without
    // history answer -1 there and have nothing to commit).
    void commitSections(int g, int numGrads, SectionForceDeformation **sections, int numSections, const double *de,
                        int maxOrder);
    // info <- ds/dh of section k (1-based) of gradient g, through the caller's work row ds
    int setGradient(int g, int k, int order, double *ds, Information &info) const;
    // k for the response words "section k dsdh" with k in 1..numSections, else 0
    static int dsdhSection(const char **argv, int argc, int numSections);

  private:
    bool reserve(int g);

    std::vector<int> offsets;  // start of each section's entries within one gradient
    int stride = 0;            // entries per gradient (sum of the section orders)
    int numGrads = 0;
    std::vector<double> conditional;
    std::vector<double> totals;
};

#endif
