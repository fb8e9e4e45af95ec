#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The coordinate transformations whose records can rebuild them.
void enterCrdTransfClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
