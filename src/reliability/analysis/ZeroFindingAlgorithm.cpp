/*
 * Appends evaluated points to two histories and reads back the second, each point split over an x
 * and a g vector at the same index.
 */
#include "reliability/analysis/ZeroFindingAlgorithm.h"

#include "core/StandardStream.h"

void ZeroFindingAlgorithm::saveXG1(double x, double g) {
    x1.push_back(x);
    g1.push_back(g);
}

void ZeroFindingAlgorithm::saveXG2(double x, double g) {
    x2.push_back(x);
    g2.push_back(g);
}

double ZeroFindingAlgorithm::getX2(int i) {
    // With three saved points the valid indices are 0 to 2.
    if (i < 0 || i >= getCount2()) {
        errorStream << "wrong in ZeroFindingAlgorithm::getX2.  i>=ii_2 " << "\n";
        return -999.0;
    }
    return x2[i];
}

double ZeroFindingAlgorithm::getG2(int i) {
    if (i < 0 || i >= getCount2()) {
        errorStream << "wrong in ZeroFindingAlgorithm::getG2.  i>=ii_2 " << "\n";
        return -999.0;
    }
    return g2[i];
}
