#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The beam-column elements whose records can rebuild them.
void enterBeamColumnClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
