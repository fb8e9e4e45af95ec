// Round-trip cases of the reinforcing bar, the multi-dimensional wrappers and laws, and the
// isolator and torsion-carrying fiber sections.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>

#include "material/uniaxial/ReinforcingSteel.h"

namespace {

// past yield into hardening both ways, with reversals inside the loop so that the bar's curve
// memory holds several half cycles
const std::vector<double> barCycle = {0.001, 0.02, 0.01, -0.01, -0.02, 0.0, 0.01, 0.005, 0.012};

ReinforcingSteel *gaBuckledBar() {
    // -GABuck, isotropic hardening and Coffin-Manson fatigue: damage and the backbone's T move
    return new ReinforcingSteel(70, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 1, 6.0, 1.0, 0.4, 0.5, 0.26, 0.506, 0.389,
                                1.0 / 3.0, 18.0, 4.0, 4.3, 0.01);
}

RoundTripEntry entries[] = {
    RoundTripEntry(uniaxialCase(24, "ReinforcingSteel", [] { return gaBuckledBar(); }, barCycle, 0.03)),
};

}  // namespace

// The other buckling model, deep into compression and back: the received bar goes on with the
// same bits.
TEST(MaterialRecordRoundTripTest, DMBuckledBarResumes) {
    uniaxialCase(24, "ReinforcingSteel",
                 [] { return new ReinforcingSteel(71, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 2, 6.0, 1.0, 1.0, 0.5); },
                 {0.001, 0.02, 0.01, -0.01, -0.02, -0.03, 0.0, 0.01}, -0.025)
        .check();
}
