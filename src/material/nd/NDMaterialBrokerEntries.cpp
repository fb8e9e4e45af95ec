#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The multi-dimensional materials whose records can rebuild them.
void enterNDMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
