// Round-trip cases of the friction models.
#include "channel/RoundTrip.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"

namespace {

// The values given to each model differ from one another, as 0.05, 0.11 and 25.0 do in the second,
// so exchanging two of them would make a different model.
RoundTripEntry entries[] = {
    RoundTripEntry(frictionCase(1, "CoulombFriction", [] { return new CoulombFriction(1, 0.12); })),
    RoundTripEntry(frictionCase(2, "VDependentFriction", [] { return new VDependentFriction(2, 0.05, 0.11, 25.0); })),
    RoundTripEntry(frictionCase(3, "VPDependentFriction",
                                [] { return new VPDependentFriction(3, 0.05, 0.11, 0.3, 0.02, 0.08, 25.0); })),
};

}  // namespace
