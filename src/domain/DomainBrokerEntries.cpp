#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/SP_Constraint.h"
#include "domain/Node.h"
#include "domain/NodalLoad.h"

// The nodes, constraints, nodal and elemental loads, parameters whose records can rebuild them.
void enterDomainClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.nodes.add(1, [] { return new Node(1); });
    broker.spConstraints.add(1, [] { return new SP_Constraint(1); });
    broker.nodalLoads.add(1, [] { return new NodalLoad(1); });
}
