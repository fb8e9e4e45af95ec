#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The uniaxial materials whose records can rebuild them.
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
