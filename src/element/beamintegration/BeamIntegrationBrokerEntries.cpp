#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"

// The beam integration rules whose records can rebuild them.
void enterBeamIntegrationClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.beamIntegrations.add(1, []() -> BeamIntegration * { return new LobattoBeamIntegration(); });
    broker.beamIntegrations.add(2, []() -> BeamIntegration * { return new LegendreBeamIntegration(); });
    broker.beamIntegrations.add(3, []() -> BeamIntegration * { return new RadauBeamIntegration(); });
}
