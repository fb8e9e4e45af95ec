#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "element/hybrid/GenericCopy.h"

// The hybrid elements whose records can rebuild them: the copy, which has no state of its own.
// The client and the server elements hold their state in their peers and are never saved.
void enterHybridClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(2104, []() -> Element * { return new GenericCopy(0, ID(0), 0); });
    broker.elements.nameClass(2103, "GenericClient");
    broker.elements.nameClass(9907, "ActuatorCorot");
    broker.elements.nameClass(9908, "Actuator");
    broker.elements.nameClass(9909, "Adapter");
}
