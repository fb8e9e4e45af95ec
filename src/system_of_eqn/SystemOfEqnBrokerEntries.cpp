#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The linear and eigen systems whose records can rebuild them.
void enterSystemOfEqnClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
