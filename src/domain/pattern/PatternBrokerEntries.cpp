#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The load patterns, ground motions, time series and their integrators whose records can rebuild them.
void enterPatternClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
