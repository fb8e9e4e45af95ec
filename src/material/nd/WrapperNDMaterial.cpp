/*
 * Drives a constitutive routine through a function pointer held in a record, with one heap block
 * as the exchange area. Each state operation becomes a request code passed to call, and the
 * routine's results appear in the views without copying.
 */
#include "material/nd/WrapperNDMaterial.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

namespace {
int countOf(int kind) { return kind == 6 ? 6 : 3; }
}  // namespace

// For n = 3 the block has 24 doubles: strain at 0, stress at 3, tangent at 6 and initial tangent
// at 15.
WrapperNDMaterial::WrapperNDMaterial(const char *name, MaterialRoutineRecord *rec, int k)
    : NDMaterial(rec->tag, 9), routineName(new char[std::strlen(name) + 1]), record(rec), kind(k),
      componentCount(countOf(k)),
      block(new double[2 * countOf(k) + 2 * countOf(k) * countOf(k)]()),
      strainView(block, countOf(k)), stressView(block + countOf(k), countOf(k)),
      tangentView(block + 2 * countOf(k), countOf(k), countOf(k)),
      initialView(block + 2 * countOf(k) + countOf(k) * countOf(k), countOf(k), countOf(k)) {
    std::strcpy(routineName, name);
    if (kind != 4 && kind != 5 && kind != 6)  // the wrapping routine refuses other kinds before this
        errorStream << "WrapperNDMaterial::WrapperNDMaterial - unknown material type: " << kind << "\n";
    const int n = componentCount;
    int request = ROUTINE_TRIAL;
    int flag = 0;
    // The tangent argument points at the initial-tangent slot, so this first call at zero strain
    // fills it; the loop then copies it to the current tangent, which later calls overwrite.
    record->routine(record, &theModelStateRecord, block, block + 2 * n + n * n, block + n, &request, &flag);
    for (int i = 0; i < n * n; i++)
        block[2 * n + i] = block[2 * n + n * n + i];
}

WrapperNDMaterial::~WrapperNDMaterial() {
    delete[] routineName;
    deleteRoutineRecord(record);
    delete[] block;
}

// The flag set by the routine is the return value, and 0 if it sets none.
int WrapperNDMaterial::call(int request) {
    const int n = componentCount;
    int flag = 0;
    record->routine(record, &theModelStateRecord, block, block + 2 * n, block + n, &request, &flag);
    return flag;
}

int WrapperNDMaterial::setTrialStrain(const Vector &strain) {
    for (int i = 0; i < componentCount; i++)
        block[i] = strain(i);
    return call(ROUTINE_TRIAL);
}

const char *WrapperNDMaterial::getType() const {
    switch (kind) {
    case 4: return "PlaneStress";
    case 5: return "PlaneStrain";
    case 6: return "ThreeDimensional";
    default: return "UNKNOWN";
    }
}

// The copy needs its own record because each destructor deletes the one it holds.
NDMaterial *WrapperNDMaterial::getCopy() {
    return new WrapperNDMaterial(routineName, copyRoutineRecord(*record), kind);
}

NDMaterial *WrapperNDMaterial::getCopy(const char *type) {
    if (std::strcmp(type, getType()) == 0)
        return getCopy();
    errorStream << "WrapperNDMaterial::getCopy - unknown code type: " << type << "\n";
    return nullptr;
}

void WrapperNDMaterial::Print(TVL_Stream &s, int flag) {
    s << "WrapperNDMaterial - wrapping function  matTag: " << record->tag << "\n";
}
