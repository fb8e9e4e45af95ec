/*
 * Fills the broker's tables with one factory per domain class, keyed by class tag, so that a
 * receiver that has read a tag from a record can ask for an empty object of that class and let it
 * take its data. enterDomainClasses has to run before such a lookup can succeed.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/ImposedMotionSP.h"
#include "domain/ImposedMotionSP1.h"
#include "domain/SP_Constraint.h"
#include "domain/Node.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/MP_Constraint.h"
#include "domain/MatParameter.h"
#include "domain/MaterialStageParameter.h"
#include "domain/NodalLoad.h"

// The nodes, constraints, nodal and elemental loads, parameters whose records can rebuild them.
void enterDomainClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    // The key and the constructor argument are the same number here: both are the class tag.
    broker.nodes.add(1, [] { return new Node(1); });
    broker.spConstraints.add(1, [] { return new SP_Constraint(1); });
    // Tags are distinct only within one table: 3 also names a load and a parameter below. The
    // stated return type makes the lambda yield the base pointer.
    broker.spConstraints.add(3, []() -> SP_Constraint * { return new ImposedMotionSP(); });
    broker.spConstraints.add(4, []() -> SP_Constraint * { return new ImposedMotionSP1(); });
    broker.mpConstraints.add(2, [] { return new MP_Constraint(2); });
    broker.nodalLoads.add(1, [] { return new NodalLoad(1); });
    broker.elementalLoads.add(3, []() -> ElementalLoad * { return new Beam2dUniformLoad(); });
    broker.elementalLoads.add(4, []() -> ElementalLoad * { return new Beam2dPointLoad(); });
    broker.elementalLoads.add(5, []() -> ElementalLoad * { return new Beam3dUniformLoad(); });
    broker.elementalLoads.add(6, []() -> ElementalLoad * { return new Beam3dPointLoad(); });
    broker.parameters.add(2, []() -> Parameter * { return new MaterialStageParameter(); });
    broker.parameters.add(3, []() -> Parameter * { return new MatParameter(); });
}
