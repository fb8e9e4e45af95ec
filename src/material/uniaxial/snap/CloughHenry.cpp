/*
 * Adds one capacity message to the Clough crossing and keeps copies of the derived type, since the
 * inherited getCopy would build a plain Clough that reports tension as well.
 */
#include "material/uniaxial/snap/CloughHenry.h"

#include "core/StandardStream.h"

CloughHenry::CloughHenry(int tag, const double *p) : Clough(tag, 0, p) {}

UniaxialMaterial *CloughHenry::getCopy() {
    CloughHenry *copy = new CloughHenry(getTag(), params);
    copy->copyRecords(*this);
    return copy;
}

void CloughHenry::crossingFactors(double &betaS, double &betaA, double &betaC) {
    const double E = trial[energyTotal];
    const double caps[4] = {energyCapS, energyCapK, energyCapA, energyCapC};
    // A zero capacity means switched off and is skipped.
    for (double cap : caps)
        if (cap != 0.0 && E >= cap) {
            errorStream << "Total Energy greater than capacity\n";
            break;
        }
    Clough::crossingFactors(betaS, betaA, betaC);
}
