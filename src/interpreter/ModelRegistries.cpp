/*
 * Empties six process-wide registries through the clear function of each library, so that tags
 * used by one model are free again for the next.
 */
#include "interpreter/ModelRegistries.h"

#include "domain/pattern/TimeSeries.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/backbone/HystereticBackbone.h"
#include "material/damage/DamageModelLibrary.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

void clearModelRegistries() {
    clearAllTimeSeries();
    clearAllCrdTransf();
    clearAllDamageModels();
    clearHystereticBackbones();
    clearAllFrictionModels();
    clearAllUniaxialMaterials();
}
