#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The beam integration rules whose records can rebuild them.
void enterBeamIntegrationClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
