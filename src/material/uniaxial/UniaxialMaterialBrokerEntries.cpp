#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/ElasticMaterial.h"

// The uniaxial materials whose records can rebuild them.
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.uniaxialMaterials.add(1, []() -> UniaxialMaterial * { return new ElasticMaterial(); });
    broker.uniaxialMaterials.add(4, []() -> UniaxialMaterial * { return new Concrete01(); });
    broker.uniaxialMaterials.add(5, []() -> UniaxialMaterial * { return new Steel01(); });
    broker.uniaxialMaterials.add(25, []() -> UniaxialMaterial * { return new Concrete02(); });
    broker.uniaxialMaterials.add(26, []() -> UniaxialMaterial * { return new Steel02(); });
}
