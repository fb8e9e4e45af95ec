#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

// The convergence tests, handlers, numberers, analysis models, algorithms, accelerators, line searches, integrators whose records can rebuild them.
void enterAnalysisClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
}
