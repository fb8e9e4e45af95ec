#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The bearing elements and friction models whose records can rebuild them.
void enterBearingClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
