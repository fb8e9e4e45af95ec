/*
 * Fills the broker's table of multi-dimensional materials, pairing each integer class tag with a
 * function that creates a blank object of that class. A receiver can thus turn the tag it was sent
 * into an object and let that object's recvSelf fill in constants and state. Each tag has to be
 * the one the class gives its base constructor, or a record would be read by an object of the
 * wrong class. A new material that is to be rebuilt from a record needs its header and an entry
 * here.
 */
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityAxiSymm.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"
#include "material/nd/panel/FAFourSteelPCPlaneStress.h"
#include "material/nd/panel/FAFourSteelRCPlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/RAFourSteelPCPlaneStress.h"
#include "material/nd/panel/RAFourSteelRCPlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/ElasticIsotropicAxiSymm.h"
#include "material/nd/ElasticIsotropicBeamFiber.h"
#include "material/nd/ElasticIsotropicBeamFiber2d.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/ElasticIsotropicPlateFiber.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/J2AxiSymm.h"
#include "material/nd/J2PlaneStrain.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2PlateFiber.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/PlaneStrainMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "material/nd/PlateFromPlaneStressMaterial.h"
#include "material/nd/PlateRebarMaterial.h"
#include "material/nd/QuarnMaterial01.h"
#include "material/nd/QuarnMaterial02.h"
#include "material/nd/QuarnMaterial03.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"
#include "material/nd/soil/PressureDependentElastic3D.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/PressureIndependMultiYield.h"
#include "material/nd/user/PlaneStressUserMaterial.h"

namespace {
// Gives each class a creator of the same signature, so that they all fit one table. T needs a
// default constructor and must not be abstract. The object is allocated with new and passes to the
// caller.
template <class T> NDMaterial *make() { return new T(); }
}  // namespace

// The multi-dimensional materials whose records can rebuild them.
void enterNDMaterialClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The table holds only the address of the creator; no material is built while the entries are
    // made.
    broker.ndMaterials.add(11, make<ElasticIsotropicPlaneStrain2D>);
    broker.ndMaterials.add(12, make<ElasticIsotropicPlaneStress2D>);
    broker.ndMaterials.add(13, make<ElasticIsotropicAxiSymm>);
    broker.ndMaterials.add(14, make<ElasticIsotropicPlateFiber>);
    broker.ndMaterials.add(15, make<ElasticIsotropicBeamFiber>);
    broker.ndMaterials.add(16, make<ElasticIsotropicThreeDimensional>);
    broker.ndMaterials.add(18, make<ElasticIsotropicBeamFiber2d>);
    // This class and the next two are the reductions NDMaterial::getCopy(type) wraps around a
    // solid. Here they are created without one, unlike there, where the constructor receives it.
    broker.ndMaterials.add(2000, make<PlaneStressMaterial>);
    broker.ndMaterials.add(2001, make<PlateFiberMaterial>);
    broker.ndMaterials.add(2002, make<BeamFiberMaterial>);
    broker.ndMaterials.add(2003, make<PlaneStrainMaterial>);
    broker.ndMaterials.add(6001, make<PlateRebarMaterial>);
    broker.ndMaterials.add(6002, make<PlateFromPlaneStressMaterial>);
    broker.ndMaterials.add(6003, make<ConcreteS>);
    broker.ndMaterials.add(6004, make<PlaneStressUserMaterial>);
    broker.ndMaterials.add(1001, make<QuarnMaterial01>);
    broker.ndMaterials.add(1002, make<QuarnMaterial02>);
    broker.ndMaterials.add(1003, make<QuarnMaterial03>);
    broker.ndMaterials.add(14001, make<ContactMaterial2D>);
    broker.ndMaterials.add(14002, make<ContactMaterial3D>);
    // The J2 entries are the dimension variants; the general J2Plasticity is a prototype that
    // elements copy into one of them, and it has no entry here.
    broker.ndMaterials.add(3005, make<J2PlaneStrain>);
    broker.ndMaterials.add(3006, make<J2PlaneStress>);
    broker.ndMaterials.add(3007, make<J2AxiSymm>);
    // Both constructors of J2ThreeDimensional pass 3009 to the base class, so the two places have
    // to change together.
    broker.ndMaterials.add(3009, make<J2ThreeDimensional>);
    // Both constructors of J2PlateFiber pass 3010. The blank object has K = G = 0 and is of no use
    // until its recvSelf has read the 20-entry vector and the trial state after it.
    broker.ndMaterials.add(3010, make<J2PlateFiber>);
    // the three-dimensional and the plane-strain form of each soil family
    broker.ndMaterials.add(14003, make<DruckerPrager3D>);
    broker.ndMaterials.add(14008, make<BoundingCamClay3D>);
    broker.ndMaterials.add(14012, make<ManzariDafalias3D>);
    // For the plane-strain soils the tag is a constant of the family's base class, so this entry
    // follows if the number changes there. The three-dimensional forms above repeat theirs as
    // literals, which have to be kept in step by hand.
    broker.ndMaterials.add(DruckerPrager::planeStrainClassTag, make<DruckerPragerPlaneStrain>);
    broker.ndMaterials.add(BoundingCamClay::planeStrainClassTag, make<BoundingCamClayPlaneStrain>);
    broker.ndMaterials.add(ManzariDafalias::planeStrainClassTag, make<ManzariDafaliasPlaneStrain>);
    // the multi-yield soils carry their layout in the record: one blank object serves both
    broker.ndMaterials.add(100, make<FluidSolidPorousMaterial>);
    // Only the type is fixed by the tag, so the layout of such an object is not settled until its
    // record has been read.
    broker.ndMaterials.add(101, make<PressureDependMultiYield>);
    broker.ndMaterials.add(102, make<PressureIndependMultiYield>);
    broker.ndMaterials.add(103, make<PressureDependMultiYield02>);
    broker.ndMaterials.add(10284765, make<MultiYieldSurfaceClay>);
    broker.ndMaterials.add(14011, make<InitialStateAnalysisWrapper>);
    broker.ndMaterials.add(22, make<PressureDependentElastic3D>);
    // the cyclic clay model in each dimension (the prototype of 10031 stays in its registry)
    broker.ndMaterials.add(10032, make<MultiaxialCyclicPlasticity3D>);
    // Unlike the multi-yield soils, each dimension has a tag and a class of its own, so the tag
    // alone decides the layout.
    broker.ndMaterials.add(10033, make<MultiaxialCyclicPlasticityAxiSymm>);
    broker.ndMaterials.add(10034, make<MultiaxialCyclicPlasticityPlaneStrain>);
    // the panels: empty forms of their layouts, whose records bring the constituents
    broker.ndMaterials.add(104, make<ReinforcedConcretePlaneStress>);
    // The panels share the plane-stress layout but not a tag, since each class has to read back
    // its own record.
    broker.ndMaterials.add(105, make<FAReinforcedConcretePlaneStress>);
    broker.ndMaterials.add(106, make<FAFourSteelRCPlaneStress>);
    broker.ndMaterials.add(107, make<RAFourSteelRCPlaneStress>);
    broker.ndMaterials.add(108, make<PrestressedConcretePlaneStress>);
    broker.ndMaterials.add(109, make<FAPrestressedConcretePlaneStress>);
    broker.ndMaterials.add(110, make<FAFourSteelPCPlaneStress>);
    broker.ndMaterials.add(111, make<RAFourSteelPCPlaneStress>);
}
