#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"

namespace {
template <class T> UniaxialMaterial *make() { return new T(); }
}  // namespace

// The uniaxial materials whose records can rebuild them.
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.uniaxialMaterials.add(6, make<HardeningMaterial>);
    broker.uniaxialMaterials.add(23, make<Steel03>);
    broker.uniaxialMaterials.add(30, make<Concrete04>);
    broker.uniaxialMaterials.add(34, make<Concrete06>);
    broker.uniaxialMaterials.add(37, make<Concrete07>);
    broker.uniaxialMaterials.add(51, make<CastFuse>);
    broker.uniaxialMaterials.add(102, make<UniaxialJ2Plasticity>);
    broker.uniaxialMaterials.add(1989, make<SteelMP>);
    broker.uniaxialMaterials.add(3010, make<ECC01>);
    broker.uniaxialMaterials.add(3011, make<Concrete01WithSITC>);
    broker.uniaxialMaterials.add(35457, make<SmoothPSConcrete>);
}
