#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The trusses, zero-length elements whose records can rebuild them.
void enterTrussZeroLengthClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
