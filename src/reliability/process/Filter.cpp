#include "reliability/process/Filter.h"

#include <cmath>

#include "core/StandardStream.h"

int Filter::checkPeriodAndDamping(double period, double damping) {
    if (!(period > 0.0) || !std::isfinite(period)) {
        errorStream << "ERROR: invalid input: freq_wn \n";
        return -1;
    }
    if (!(damping >= 0.0 && damping < 1.0)) {
        errorStream << "ERROR: invalid input: damping \n";
        return -1;
    }
    return 0;
}
