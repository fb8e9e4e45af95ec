// Round-trip and refusal cases of the beam integration rules.
#include "channel/RoundTrip.h"

#include "core/Vector.h"
#include "element/beamintegration/ConstantHingeBeamIntegration.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/FixedLocationBeamIntegration.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LowOrderBeamIntegration.h"
#include "element/beamintegration/MidDistanceBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/beamintegration/UserDefinedHingeIntegration.h"

namespace {

Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

MovableObject *refused(BeamIntegration *b) { return b; }

RoundTripEntry entries[] = {
    RoundTripEntry(beamIntegrationCase(1, "LobattoBeamIntegration", [] { return new LobattoBeamIntegration(); }, 5,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(2, "LegendreBeamIntegration", [] { return new LegendreBeamIntegration(); }, 4,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(3, "RadauBeamIntegration", [] { return new RadauBeamIntegration(); }, 3,
                                       120.0)),
    RoundTripEntry(beamIntegrationCase(4, "NewtonCotesBeamIntegration", [] { return new NewtonCotesBeamIntegration(); },
                                       5, 120.0)),
    RoundTripEntry(beamIntegrationCase(5, "TrapezoidalBeamIntegration", [] { return new TrapezoidalBeamIntegration(); },
                                       4, 120.0)),
    // hinge lengths that differ at the two ends, so that a swap shows
    RoundTripEntry(beamIntegrationCase(10, "HingeMidpointBeamIntegration",
                                       [] { return new HingeMidpointBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(11, "HingeEndpointBeamIntegration",
                                       [] { return new HingeEndpointBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(12, "HingeRadauBeamIntegration",
                                       [] { return new HingeRadauBeamIntegration(12.5, 7.25); }, 6, 120.0)),
    RoundTripEntry(beamIntegrationCase(13, "HingeRadauTwoBeamIntegration",
                                       [] { return new HingeRadauTwoBeamIntegration(12.5, 7.25); }, 6, 120.0)),

    // refused: user-given points, or an inner rule the record does not carry
    RoundTripEntry(RefusalCase{"beam integration", "UserDefinedBeamIntegration",
                               [] {
                                   return refused(new UserDefinedBeamIntegration(2, values({0.2, 0.8}),
                                                                                 values({0.5, 0.5})));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"beam integration", "MidDistanceBeamIntegration",
                               [] { return refused(new MidDistanceBeamIntegration(2, values({0.2, 0.8}))); }, "",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "FixedLocationBeamIntegration",
                               [] { return refused(new FixedLocationBeamIntegration(2, values({0.2, 0.8}))); }, "",
                               ""}),
    RoundTripEntry(RefusalCase{"beam integration", "LowOrderBeamIntegration",
                               [] {
                                   return refused(new LowOrderBeamIntegration(3, values({0.0, 0.5, 1.0}), 1,
                                                                              values({0.5})));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"beam integration", "UserDefinedHingeIntegration",
                               [] {
                                   return refused(new UserDefinedHingeIntegration(1, values({0.05}), values({0.1}), 1,
                                                                                  values({0.95}), values({0.1})));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"beam integration", "DistHingeIntegration",
                               [] {
                                   NewtonCotesBeamIntegration inner;
                                   return refused(new DistHingeIntegration(10.0, 10.0, inner));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"beam integration", "RegularizedHingeIntegration",
                               [] {
                                   NewtonCotesBeamIntegration inner;
                                   return refused(new RegularizedHingeIntegration(inner, 10.0, 10.0, 0.1, 0.1));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"beam integration", "ConstantHingeBeamIntegration",
                               [] {
                                   NewtonCotesBeamIntegration inner;
                                   const int hinges[2] = {0, 4};
                                   return refused(new ConstantHingeBeamIntegration(inner, 5, hinges, 2));
                               },
                               "", ""}),
};

}  // namespace
