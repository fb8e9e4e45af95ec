#include "interpreter/ModelRegistries.h"

#include "domain/pattern/TimeSeries.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

void clearModelRegistries() {
    clearAllTimeSeries();
    clearAllCrdTransf();
    // TODO: damage models, friction models and hysteretic backbones
    // empty their registries here once those families are built.
    clearAllUniaxialMaterials();
}
