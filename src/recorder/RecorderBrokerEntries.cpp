#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The recorders and output streams whose records can rebuild them.
void enterRecorderClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
