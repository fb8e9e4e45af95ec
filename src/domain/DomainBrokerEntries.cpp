#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The nodes, constraints, nodal and elemental loads, parameters whose records can rebuild them.
void enterDomainClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
