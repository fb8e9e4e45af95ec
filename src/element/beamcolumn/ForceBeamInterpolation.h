#ifndef ForceBeamInterpolation_h
#define ForceBeamInterpolation_h

#include <vector>

#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamintegration/BeamIntegration.h"
#include "material/section/SectionForceDeformation.h"

// The integration points xi_i and weights w_i of a force-based element's sections and the rows of
// its force interpolation b(xi_i), s_i = b(xi_i) q, with nb basic forces. They depend only on the
// rule, the element length and the sections' resultant codes, so they are formed once for a length
// and kept until the length changes or the element says the rule or the sections did. A rule that a
// parameter reaches may move its points at any time: its rows are then formed at every call.
class ForceBeamInterpolation {
  public:
    bool formedFor(double L) const { return L == length && !everyTime; }
    // new sections, a new rule or a new geometry: form again at the next call
    void invalidate() { length = -1.0; }
    // The id the rule returned for a parameter offered to it, -1 when it did not take it, handed
    // back; a rule that took one may move its points with it, so the rows are formed at every call.
    int ruleParameter(int id) {
        if (id != -1)
            everyTime = true;
        return id;
    }

    // bRow(code, xi, L, row) writes the nb entries of the row of a resultant code at xi.
    template <class BRow>
    void form(int nb, int numSections, SectionForceDeformation *const *sections, BeamIntegration &rule, double L,
              BRow bRow) {
        double xiRule[maxBeamSections + 8], wtRule[maxBeamSections + 8];
        rule.getLocations(numSections, L, xiRule);
        rule.getWeights(numSections, L, wtRule);
        int numRows = 0;
        for (int i = 0; i < numSections; i++)
            numRows += sections[i]->getOrder();
        values.resize(2 * numSections + nb * numRows);
        layout.resize(3 * numSections);
        double *xi = values.data(), *wt = xi + numSections, *b = wt + numSections;
        int *orders = layout.data(), *starts = orders + numSections, *axial = starts + numSections;
        for (int i = 0, row = 0; i < numSections; i++) {
            xi[i] = xiRule[i];
            wt[i] = wtRule[i];
            const ID &code = sections[i]->getType();
            orders[i] = sections[i]->getOrder();
            starts[i] = row;
            for (int k = 0; k < orders[i]; k++, row++)
                bRow(code(k), xi[i], L, b + nb * row);
            // a plane section of axial force and moment: rows [1 0 0] and [0 b1 b2]
            const double *r = b + nb * starts[i];
            axial[i] = nb == 3 && orders[i] == 2 && r[0] == 1.0 && r[1] == 0.0 && r[2] == 0.0 && r[3] == 0.0;
        }
        count = numSections;
        length = L;
    }

    const double *locations() const { return values.data(); }
    const double *weights() const { return values.data() + count; }
    const double *rows() const { return values.data() + 2 * count; }
    const int *orders() const { return layout.data(); }
    // first row of each section in rows()
    const int *starts() const { return layout.data() + count; }
    // nonzero where the section is a plane axial-moment section with rows [1 0 0], [0 b1 b2]
    const int *axialMoment() const { return layout.data() + 2 * count; }

  private:
    std::vector<double> values;  // xi, then w, then the rows (nb entries each), section by section
    std::vector<int> layout;     // orders, first rows, axial-moment flags
    int count = 0;
    double length = -1.0;
    bool everyTime = false;
};

#endif
