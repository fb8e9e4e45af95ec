// Test extension: a uniaxial material type supplied as a creator function "TVL_extCreator",
//   uniaxialMaterial extCreator tag E
// which builds one of the program's own elastic materials (the symbols resolve against the
// program, which exports them). Arguments are read through the input routines handed over in
// setGlobalPointers.
#include "material/uniaxial/ElasticMaterial.h"

namespace {
typedef int (*GetIntFn)(int *, int *);
typedef int (*GetDoubleFn)(int *, double *);
GetIntFn getInt = nullptr;
GetDoubleFn getDouble = nullptr;
}  // namespace

extern "C" void setGlobalPointers(void *, void *, void *, GetIntFn gi, GetDoubleFn gd, void *, void *, void *,
                                  void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                                  void *, void *, void *, void *, void *, void *) {
    getInt = gi;
    getDouble = gd;
}

extern "C" UniaxialMaterial *TVL_extCreator() {
    int one = 1, tag;
    double E;
    if (getInt(&one, &tag) != 0 || getDouble(&one, &E) != 0)
        return nullptr;
    return new ElasticMaterial(tag, E);
}
