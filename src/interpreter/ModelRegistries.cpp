#include "interpreter/ModelRegistries.h"

#include "domain/pattern/TimeSeries.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

void clearModelRegistries() {
    clearAllTimeSeries();
    // TODO: coordinate transformations, damage models, friction models and hysteretic backbones
    // empty their registries here once those families are built.
    clearAllUniaxialMaterials();
}
