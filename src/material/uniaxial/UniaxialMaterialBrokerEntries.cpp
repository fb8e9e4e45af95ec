/*
 * Fills the broker's table of uniaxial materials, pairing class tags with functions that build an
 * empty object of the matching class. A restore needs such an object first, because recvSelf is a
 * member that fills an existing one. Most entries share one template; the rest use small lambdas,
 * some of them because the constructor is given an argument. A last group of tags gets a name but
 * no builder. Adding a law takes its include, since the full class definition is needed to
 * construct it, and one entry under its class tag.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PathIndependentMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"
#include "material/uniaxial/ViscousMaterial.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/FatigueMaterial.h"
#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"
#include "material/uniaxial/soil/PySimple1.h"
#include "material/uniaxial/soil/PySimple2.h"
#include "material/uniaxial/soil/QzSimple1.h"
#include "material/uniaxial/soil/QzSimple2.h"
#include "material/uniaxial/soil/TzSimple1.h"
#include "material/uniaxial/soil/TzSimple2.h"
#include "material/uniaxial/soil/pyZORV.h"

namespace {
// Each use creates a separate function for one class, all with the same signature because the
// result is converted to the base pointer. T must have a constructor callable without arguments.
// The object is on the heap and nothing here keeps hold of it.
template <class T> UniaxialMaterial *make() { return new T(); }
}  // namespace

// The uniaxial materials whose records can rebuild them.
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The number must equal the class tag that the class passes to the UniaxialMaterial
    // constructor, not the tag a user gives a single material. The entries are not sorted, but no
    // number occurs twice in this function, so check the whole list before taking a new one.
    broker.uniaxialMaterials.add(2, make<ElasticPPMaterial>);
    broker.uniaxialMaterials.add(3, make<ParallelMaterial>);
    broker.uniaxialMaterials.add(6, make<HardeningMaterial>);
    broker.uniaxialMaterials.add(8, make<EPPGapMaterial>);
    // An example of the match: both ViscousMaterial constructors pass 9 to the base. The object
    // built here starts with material tag 0, and its recvSelf then sets the tag and the parameters
    // from the record.
    broker.uniaxialMaterials.add(9, make<ViscousMaterial>);
    broker.uniaxialMaterials.add(11, make<PathIndependentMaterial>);
    broker.uniaxialMaterials.add(12, make<SeriesMaterial>);
    broker.uniaxialMaterials.add(13, make<CableMaterial>);
    broker.uniaxialMaterials.add(14, make<ENTMaterial>);
    broker.uniaxialMaterials.add(16, make<MinMaxMaterial>);
    broker.uniaxialMaterials.add(23, make<Steel03>);
    broker.uniaxialMaterials.add(30, make<Concrete04>);
    broker.uniaxialMaterials.add(34, make<Concrete06>);
    broker.uniaxialMaterials.add(37, make<Concrete07>);
    broker.uniaxialMaterials.add(39, make<ImpactMaterial>);
    broker.uniaxialMaterials.add(46, make<ElasticBilin>);
    broker.uniaxialMaterials.add(47, make<InitStrainMaterial>);
    broker.uniaxialMaterials.add(48, make<InitStressMaterial>);
    broker.uniaxialMaterials.add(50, make<Maxwell>);
    broker.uniaxialMaterials.add(51, make<CastFuse>);
    // Uses the constructor without arguments, which leaves the real parameters to recvSelf;
    // removing that constructor from the class would stop this line from compiling.
    broker.uniaxialMaterials.add(102, make<UniaxialJ2Plasticity>);
    broker.uniaxialMaterials.add(1011, make<PlasticDamageMaterial>);
    broker.uniaxialMaterials.add(1973, make<Elastic2Material>);
    broker.uniaxialMaterials.add(1989, make<SteelMP>);
    broker.uniaxialMaterials.add(2001, make<SluvanHardeningMaterial>);
    broker.uniaxialMaterials.add(3010, make<ECC01>);
    broker.uniaxialMaterials.add(3011, make<Concrete01WithSITC>);
    broker.uniaxialMaterials.add(4600, make<ElasticMultiLinear>);
    broker.uniaxialMaterials.add(35457, make<SmoothPSConcrete>);
    // The return type is spelled out because the lambda would otherwise return ElasticMaterial *,
    // and a function returning a derived pointer does not convert to one returning the base
    // pointer.
    broker.uniaxialMaterials.add(1, []() -> UniaxialMaterial * { return new ElasticMaterial(); });
    broker.uniaxialMaterials.add(4, []() -> UniaxialMaterial * { return new Concrete01(); });
    broker.uniaxialMaterials.add(5, []() -> UniaxialMaterial * { return new Steel01(); });
    broker.uniaxialMaterials.add(25, []() -> UniaxialMaterial * { return new Concrete02(); });
    broker.uniaxialMaterials.add(26, []() -> UniaxialMaterial * { return new Steel02(); });
    // Built with an argument, which make cannot pass on since it calls T() with nothing.
    broker.uniaxialMaterials.add(24, []() -> UniaxialMaterial * { return new ReinforcingSteel(0); });
    // the hysteretic, degrading and soil laws
    broker.uniaxialMaterials.add(7, make<HystereticMaterial>);
    broker.uniaxialMaterials.add(10, make<BackboneMaterial>);
    broker.uniaxialMaterials.add(20, make<FatigueMaterial>);
    broker.uniaxialMaterials.add(38, make<HyperbolicGapMaterial>);
    broker.uniaxialMaterials.add(41, make<TARNMaterial>);
    broker.uniaxialMaterials.add(49, make<pyZORV>);
    broker.uniaxialMaterials.add(52, make<SelfCenteringMaterial>);
    broker.uniaxialMaterials.add(53, make<ConfinedConcrete01>);
    broker.uniaxialMaterials.add(1972, make<LimitStateMaterial>);
    broker.uniaxialMaterials.add(2007, make<Bilin>);
    broker.uniaxialMaterials.add(42, make<ConcreteL01>);
    broker.uniaxialMaterials.add(43, make<ConcreteZ01>);
    broker.uniaxialMaterials.add(44, make<TendonL01>);
    broker.uniaxialMaterials.add(45, make<SteelZ01>);
    // The number appears twice, as the table key and as the constructor argument, and so it does
    // in the next two entries. Change both together, or the object is built with another number
    // than the one it was looked up by.
    broker.uniaxialMaterials.add(205, []() -> UniaxialMaterial * { return new PySimple1(205); });
    broker.uniaxialMaterials.add(206, []() -> UniaxialMaterial * { return new TzSimple1(206); });
    broker.uniaxialMaterials.add(207, []() -> UniaxialMaterial * { return new QzSimple1(207); });
    // Unlike the three entries before, these classes are built without an argument, so the number
    // stands only in the key.
    broker.uniaxialMaterials.add(210, make<PySimple2>);
    broker.uniaxialMaterials.add(211, make<TzSimple2>);
    broker.uniaxialMaterials.add(212, make<QzSimple2>);
    // laws without a record, named for the restore that meets one in a store
    broker.uniaxialMaterials.nameClass(0, "Dodd_Restrepo or CloughHenry");
    // Gives the tag a readable name without a function to build the class. If one of these laws
    // gains a record and an empty constructor, it needs an add entry with its include; the name
    // alone cannot create an object.
    broker.uniaxialMaterials.nameClass(17, "BoucWenMaterial");
    broker.uniaxialMaterials.nameClass(3001, "Bilinear");
    broker.uniaxialMaterials.nameClass(3002, "Clough");
    broker.uniaxialMaterials.nameClass(3003, "Pinching");
    broker.uniaxialMaterials.nameClass(3004, "CloughDamage");
    broker.uniaxialMaterials.nameClass(3005, "PinchingDamage");
}
