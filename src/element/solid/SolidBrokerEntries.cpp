#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The solid elements whose records can rebuild them.
void enterSolidClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
