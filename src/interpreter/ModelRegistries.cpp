#include "interpreter/ModelRegistries.h"

// Families whose registries exist in this build. A family that has not been built has no registry
// and so nothing to empty.
#if __has_include("domain/pattern/TimeSeries.h")
#include "domain/pattern/TimeSeries.h"
#define TREMVALE_HAVE_TIME_SERIES 1
#endif
#if __has_include("material/uniaxial/UniaxialMaterialLibrary.h")
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#define TREMVALE_HAVE_UNIAXIAL 1
#endif

void clearModelRegistries() {
#ifdef TREMVALE_HAVE_TIME_SERIES
    clearAllTimeSeries();
#endif
    // coordinate transformations, damage models, friction models and backbones: not built yet
#ifdef TREMVALE_HAVE_UNIAXIAL
    clearAllUniaxialMaterials();
#endif
}
