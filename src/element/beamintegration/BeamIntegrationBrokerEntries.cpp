/*
 * Fills the broker's table of beam integration rules, pairing a class tag with a function that
 * makes a blank rule of that class. When a record is received, its stored tag selects the maker,
 * and the new rule's recvSelf then fills in the values.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"

namespace {
// Needs a default constructor in T. The result is a heap object that the receiver owns, and
// deletes if its record does not arrive.
template <class T> BeamIntegration *make() { return new T(); }
}  // namespace

// The beam integration rules whose records can rebuild them.
void enterBeamIntegrationClasses(FEM_ObjectBrokerAllClasses &broker) {
    // A tag must equal the one the class passes to the BeamIntegration constructor, as 15 does for
    // DistHingeIntegration; otherwise a record would be rebuilt as another class.
    broker.beamIntegrations.add(4, make<NewtonCotesBeamIntegration>);
    broker.beamIntegrations.add(5, make<TrapezoidalBeamIntegration>);
    broker.beamIntegrations.add(10, make<HingeMidpointBeamIntegration>);
    broker.beamIntegrations.add(11, make<HingeEndpointBeamIntegration>);
    broker.beamIntegrations.add(12, make<HingeRadauBeamIntegration>);
    broker.beamIntegrations.add(13, make<HingeRadauTwoBeamIntegration>);
    broker.beamIntegrations.add(15, make<DistHingeIntegration>);
    broker.beamIntegrations.add(16, make<RegularizedHingeIntegration>);
    broker.beamIntegrations.add(1, []() -> BeamIntegration * { return new LobattoBeamIntegration(); });
    broker.beamIntegrations.add(2, []() -> BeamIntegration * { return new LegendreBeamIntegration(); });
    broker.beamIntegrations.add(3, []() -> BeamIntegration * { return new RadauBeamIntegration(); });
}
