/*
 * Supplies the energy-based deterioration of a hysteresis whose records and shared steps come from
 * SnapHysteresis. One override gives the unloading stiffness at a reversal from the committed
 * record, the other the losses at a zero crossing from the trial record. Both weigh the energy of
 * the current excursion against what is left of a capacity. The capacities follow from params
 * alone, so construction and restart compute them again, while the energies live in the records.
 */
#include "material/uniaxial/snap/Clough.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"

namespace {
// Each capacity is gamma fy dy: elstk = 100, fy = 10 and gamma = 50 give dy = 0.1 and a capacity
// of 50. A gamma of 0 gives a capacity of 0, which callers must read as switched off, not as used
// up.
void computeCapacities(const double *p, double &capS, double &capK, double &capA, double &capC) {
    const double fy = p[1], dy = p[1] / p[0];
    capS = p[8] * fy * dy;
    capK = p[9] * fy * dy;
    capA = p[10] * fy * dy;
    capC = p[11] * fy * dy;
}
}  // namespace

Clough::Clough(int tag, const double *p) : Clough(tag, 3002, p) {}

Clough::Clough(int tag, int classTag, const double *p) : SnapHysteresis(tag, classTag, p) {
    std::memcpy(params, p, sizeof params);
    computeCapacities(params, energyCapS, energyCapK, energyCapA, energyCapC);
}

bool Clough::checkParameters(const char *name, const double *p) {
    bool ok = true;
    auto fail = [&](const char *what) {
        errorStream << "Error: " << name << "::" << name << "  : " << what << "\n";
        bell();
        ok = false;
    };
    if (p[8] < 0.0 || p[9] < 0.0 || p[10] < 0.0 || p[11] < 0.0)
        fail("All gamma values must be >= 0");
    if (p[12] < 0.0 || p[13] < 0.0 || p[14] < 0.0 || p[15] < 0.0)
        fail("All 'c' values must be >= 0");
    // checkBackbone stands before ok so that its messages appear even after a failure above.
    return checkBackbone(name, p) && ok;
}

int Clough::revertToStart() {
    SnapHysteresis::revertToStart();
    computeCapacities(params, energyCapS, energyCapK, energyCapA, energyCapC);
    return 0;
}

UniaxialMaterial *Clough::getCopy() {
    Clough *copy = new Clough(getTag(), params);
    copy->copyRecords(*this);
    return copy;
}

// kUnload = (1 - betaK) kExcursion, with the elastic energy at the committed force taken off the
// energies (unless that leaves nothing).
double Clough::reversalStiffness(bool towardsPositive) {
    const double *c = committed;
    // Elastic energy still stored at the committed force is not dissipated: F = 10 and kUnload =
    // 100 give E = 0.5.
    double E = c[fP] * c[fP] / (2.0 * c[kUnload]);
    if (c[energyExcursion] - E <= 0.0 || energyCapK - (c[energyTotal] - E) < 0.0)
        E = 0.0;
    const double remaining = energyCapK - (c[energyTotal] - E);
    auto warn = [&](const char *what) {
        errorStream << "Warning: " << messageName() << "::SetTrial  : " << what << "\n";
        bell();
    };
    if (towardsPositive && remaining <= 0.0 && energyCapK != 0.0)
        warn("Maximum energy capacity has been reached for stiffness degradation");
    double k = c[kUnload];
    if (params[9] != 0.0) {
        const double betaK = energyFactor(c[energyExcursion] - E, remaining, params[13]);
        k = (1.0 - betaK) * c[kExcursion];
        if (towardsPositive && k <= c[alfaNeg] * elstk)
            warn("Maximum energy capacity has been reached for stiffness degradation");
    }
    if (towardsPositive && k <= 1.0e-7)
        warn("Total stiffness loss");
    return k;
}

void Clough::crossingFactors(double &betaS, double &betaA, double &betaC) {
    const double *t = trial;
    auto factor = [&](double gamma, double cap, double power, const char *loss) {
        if (gamma == 0.0)
            return 0.0;
        // With 2 in the excursion, a capacity of 50, a total of 10 and a power of 1, beta = 2 / 40
        // = 0.05. The limit of 1 below keeps 1 - beta from turning negative.
        double beta = energyFactor(t[energyExcursion], cap - t[energyTotal], power);
        if (beta >= 1.0) {
            errorStream << "Warning: " << messageName() << "::SetTrial  : " << loss << "\n";
            bell();
            beta = 1.0;
        }
        return beta;
    };
    betaS = factor(params[8], energyCapS, params[12], "Total Strength loss");
    betaA = factor(params[10], energyCapA, params[14], "Total accelerated stiffness loss");
    betaC = factor(params[11], energyCapC, params[15], "Total capping loss");
}
