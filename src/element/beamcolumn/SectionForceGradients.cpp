/*
 * Keeps two flat arrays, conditional and totals, ordered by gradient and then by section, so entry
 * j of a section sits at g * stride + offsets[section] + j. setOrders has to fix that layout
 * first; the setters then grow the arrays through reserve and write, and total reads back.
 * commitTotal builds on whatever conditional part is stored for the same gradient and section, so
 * setConditional or a direct write must come before it.
 */
#include "element/beamcolumn/SectionForceGradients.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/section/SectionForceDeformation.h"

// Orders 3, 2, 4 give offsets 0, 3, 5 and stride 9. Stored values are dropped because they would
// be misplaced under a new stride.
void SectionForceGradients::setOrders(const int *orders, int numSections) {
    offsets.assign(numSections > 0 ? numSections : 0, 0);
    stride = 0;
    for (int i = 0; i < numSections; i++) {
        offsets[i] = stride;
        stride += orders[i];
    }
    numGrads = 0;
    conditional.clear();
    totals.clear();
}

bool SectionForceGradients::reserve(int g) {
    if (g < 0 || stride == 0)
        return false;
    if (g >= numGrads) {
        numGrads = g + 1;
        // The gradient is the outermost index, so growing appends zeroed blocks and earlier
        // gradients keep their positions. The buffers may move, which invalidates pointers taken
        // from conditionalOf and totalOf.
        conditional.resize(static_cast<std::size_t>(numGrads) * stride, 0.0);
        totals.resize(static_cast<std::size_t>(numGrads) * stride, 0.0);
    }
    return true;
}

bool SectionForceGradients::reserveBatch(const int *grads, int n) {
    int maxG = -1;
    for (int k = 0; k < n; k++) {
        if (grads[k] < 0)
            return false;
        if (grads[k] > maxG)
            maxG = grads[k];
    }
    // Growing once to the largest index lets pointers be taken for the whole batch without a
    // resize in between. An empty batch leaves maxG at -1 and gives false.
    return maxG >= 0 && reserve(maxG);
}

void SectionForceGradients::setConditional(int g, int section, const Vector &ds) {
    if (section < 0 || section >= static_cast<int>(offsets.size()) || !reserve(g))
        return;
    // The last section has no following offset, so its entries run up to stride.
    const int n = (section + 1 < static_cast<int>(offsets.size()) ? offsets[section + 1] : stride) - offsets[section];
    double *c = conditional.data() + static_cast<std::size_t>(g) * stride + offsets[section];
    for (int j = 0; j < n; j++)
        c[j] = j < ds.Size() ? ds(j) : 0.0;
}

void SectionForceGradients::commitTotal(int g, int section, const Matrix &ks, const double *de) {
    if (section < 0 || section >= static_cast<int>(offsets.size()) || !reserve(g))
        return;
    const int n = (section + 1 < static_cast<int>(offsets.size()) ? offsets[section + 1] : stride) - offsets[section];
    const std::size_t at = static_cast<std::size_t>(g) * stride + offsets[section];
    for (int j = 0; j < n; j++) {
        double s = conditional[at + j];
        // Rows and columns that the tangent lacks count as zero.
        for (int m = 0; m < n && m < ks.noCols() && j < ks.noRows(); m++)
            s += ks(j, m) * de[m];
        totals[at + j] = s;
    }
}

void SectionForceGradients::setTotal(int g, int section, const double *ds) {
    if (section < 0 || section >= static_cast<int>(offsets.size()) || !reserve(g))
        return;
    const int n = (section + 1 < static_cast<int>(offsets.size()) ? offsets[section + 1] : stride) - offsets[section];
    double *t = totals.data() + static_cast<std::size_t>(g) * stride + offsets[section];
    for (int j = 0; j < n; j++)
        t[j] = ds[j];
}

double SectionForceGradients::total(int g, int section, int j) const {
    if (g < 0 || g >= numGrads || section < 0 || section >= static_cast<int>(offsets.size()))
        return 0.0;
    const int n = (section + 1 < static_cast<int>(offsets.size()) ? offsets[section + 1] : stride) - offsets[section];
    if (j < 0 || j >= n)
        return 0.0;
    return totals[static_cast<std::size_t>(g) * stride + offsets[section] + j];
}

void SectionForceGradients::commitSections(int g, int numGradients, SectionForceDeformation **sections,
                                           int numSections, const double *de, int maxOrder) {
    for (int i = 0; i < numSections; i++) {
        // Rows of de are maxOrder apart even when a section's own order is smaller. The total is
        // formed from the tangent before commitSensitivity runs, and the result of that call is
        // not checked.
        const Vector e(const_cast<double *>(de) + i * maxOrder, sections[i]->getOrder());
        commitTotal(g, i, sections[i]->getSectionTangent(), de + i * maxOrder);
        sections[i]->commitSensitivity(e, g, numGradients);
    }
}

int SectionForceGradients::setGradient(int g, int k, int order, double *ds, Information &info) const {
    for (int j = 0; j < order; j++)
        ds[j] = total(g, k - 1, j);
    return info.setVector(Vector(ds, order));
}

int SectionForceGradients::dsdhSection(const char **argv, int argc, int numSections) {
    if (argc != 3 || std::strstr(argv[0], "section") == nullptr || std::strcmp(argv[2], "dsdh") != 0)
        return 0;
    char *end = nullptr;
    const long k = std::strtol(argv[1], &end, 10);
    // Refuses a word without digits, trailing characters as in 2x, and a number outside the range.
    if (end == argv[1] || *end != '\0' || k < 1 || k > numSections)
        return 0;
    return static_cast<int>(k);
}
