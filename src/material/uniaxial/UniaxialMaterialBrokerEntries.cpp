#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Concrete02.h"

// The uniaxial materials whose records can rebuild them.
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.uniaxialMaterials.add(25, []() -> UniaxialMaterial * { return new Concrete02(); });
    broker.uniaxialMaterials.add(26, []() -> UniaxialMaterial * { return new Steel02(); });
}
