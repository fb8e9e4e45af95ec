#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The sections and fibers whose records can rebuild them.
void enterSectionClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
