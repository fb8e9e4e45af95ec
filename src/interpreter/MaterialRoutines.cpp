/*
 * Connects material routines with the program's own material classes, in both directions. A loaded
 * routine gets a record from TVL_LoadMaterialRoutine; the Tcl_addWrapper functions then run it
 * once with switch 0 to read the command's words and wrap the record as a material object. The
 * other way round, getMaterial wraps a uniaxial material in a record whose routine,
 * uniaxialMaterialRoutine, turns switch values into calls on that material. The parser cursor and
 * the two initial states are shared by the whole process, so they are set again before each
 * initialising call.
 */
#include "interpreter/MaterialRoutines.h"
#include "core/InputRefusal.h"
#include "interpreter/ScriptLocation.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/PluginLoader.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/RoutineCache.h"

#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/nd/WrapperNDMaterial.h"
#include "material/uniaxial/WrapperUniaxialMaterial.h"

namespace {
// A function-local static is constructed on first use, so the cache is ready even when a caller
// runs during static initialisation.
RoutineCache<MaterialRoutine> &materialRoutines() {
    static RoutineCache<MaterialRoutine> cache;
    return cache;
}
RoutineModelState uniaxialInitState = {0.0, 0.0};
RoutineModelState ndInitState = {0.0, 0.0};

// params[0] of an adapter record is 1; compared as a double, since the truncation to int of an
// arbitrary first parameter could be out of range.
bool isAdapterCode(double code) { return code >= 1.0 && code < 2.0; }

// Without a domain the state keeps its earlier values, which are zero at program start.
void fillInitState(RoutineModelState &state) {
    if (theParserCursor.domain != nullptr) {
        state.time = theParserCursor.domain->getCurrentTime();
        state.dt = 0.0;
    }
}
}  // namespace

MaterialRoutineRecord *TVL_LoadMaterialRoutine(const char *name, int) {
    MaterialRoutine routine = materialRoutines().get(name);
    if (routine == nullptr)
        return nullptr;
    // The empty braces value-initialise the record, so members without initialisers of their own
    // start at zero or null.
    MaterialRoutineRecord *record = new MaterialRoutineRecord{};
    record->routine = routine;
    return record;
}

// The counts must be set before this call, as they decide the array sizes. The params entries are
// left uninitialised for the caller to fill, while both state arrays start at zero through the
// trailing parentheses.
extern "C" int TVL_AllocateMaterialArrays(MaterialRoutineRecord *record) {
    if (record->paramCount > 0)
        record->params = new double[record->paramCount];
    if (record->stateCount > 0) {
        record->committedState = new double[record->stateCount]();
        record->trialState = new double[record->stateCount]();
    } else {
        record->committedState = nullptr;
        record->trialState = nullptr;
    }
    return 0;
}

extern "C" int TVL_InvokeMaterialRoutine(MaterialRoutineRecord **record, RoutineModelState *state, double *strain,
                                         double *stress, double *tangent, int *isw) {
    // The tests run from the outside in, so no null pointer is followed; -1 means that no routine
    // was called.
    if (record == nullptr || *record == nullptr || (*record)->routine == nullptr)
        return -1;
    // Starts at 0, so a routine that does not write its result counts as successful.
    int result = 0;
    (*record)->routine(*record, state, strain, tangent, stress, isw, &result);
    return result;
}

extern "C" void uniaxialMaterialRoutine(MaterialRoutineRecord *record, RoutineModelState *, double *strain,
                                        double *tangent, double *stress, int *isw, int *result) {
    // A record without the adapter code is left alone and result is not written; the count and
    // pointer are tested before params[0] is read.
    if (record->paramCount < 1 || record->params == nullptr || !isAdapterCode(record->params[0]))
        return;
    UniaxialMaterial *material = static_cast<UniaxialMaterial *>(record->hostObject);
    if (material == nullptr) {
        *result = -1;
        return;
    }
    // The switch values 1, 2 and 5 use none of the arrays, so strain, stress and tangent may be
    // null for them; 3 needs all three.
    switch (*isw) {
    case 1:
        *result = material->commitState();
        break;
    case 2:
        *result = material->revertToLastCommit();
        break;
    case 5:
        *result = material->revertToStart();
        break;
    case 3: {
        // The locals start at zero, and both are copied out whatever setTrial returns, so the
        // caller has to look at result before using them.
        double sigma = 0.0, tang = 0.0;
        *result = material->setTrial(strain[0], sigma, tang, 0.0);
        stress[0] = sigma;
        tangent[0] = tang;
        break;
    }
    // Other values, 0 included, do nothing and leave result as the caller set it.
    default:
        break;
    }
}

// Only kind 1 yields a record. Kinds are tested before the tag is looked up, so kind 7 with tag 5
// returns null with the section message even if uniaxial material 5 exists.
MaterialRoutineRecord *getMaterial(int *tag, int *kind) {
    if (*kind == 7) {
        fprintf(stderr, "getMaterial - not yet implemented for Section\n");
        return nullptr;
    }
    if (*kind != 1) {
        fprintf(stderr, "getMaterial - not yet implemented for nDMaterial\n");
        return nullptr;
    }
    UniaxialMaterial *material = findUniaxialMaterial(*tag);
    if (material == nullptr) {
        // the routine goes on without it (its own code decides), so nothing after this line is held back
        errorStream << "WARNING " << InputRefusal::who("an element routine").c_str() << ": no uniaxial material with tag "
                    << *tag << " exists" << scriptLocation().c_str() << "\n";
        return nullptr;
    }
    MaterialRoutineRecord *record = new MaterialRoutineRecord{};
    record->tag = *tag;
    record->paramCount = 1;
    record->params = new double[1];
    // The adapter code that uniaxialMaterialRoutine checks through isAdapterCode; with another
    // value, such as 2.0, each call would return without reaching the material.
    record->params[0] = 1.0;
    record->stateCount = 0;
    record->committedState = nullptr;
    record->trialState = nullptr;
    record->routine = uniaxialMaterialRoutine;
    // A copy, so the commits and reverts of the routine act on this object rather than on the one
    // found by tag.
    record->hostObject = material->getCopy();
    return record;
}

UniaxialMaterial *Tcl_addWrapperUniaxialMaterial(MaterialRoutineRecord *record, ClientData, Tcl_Interp *interp,
                                                 int argc, const char **argv) {
    theParserCursor.interp = interp;
    theParserCursor.argv = argv;
    // Word 0 is the command and word 1 the type, so the routine starts reading at word 2: in
    // `uniaxialMaterial Elastic 1` that is the tag.
    theParserCursor.position = 2;
    theParserCursor.argc = argc;
    fillInitState(uniaxialInitState);

    int isw = 0;
    int result = 0;
    // The arrays are null here, so a routine must not touch them when its switch is 0.
    record->routine(record, &uniaxialInitState, nullptr, nullptr, nullptr, &isw, &result);
    // For this call the result is a type code rather than an error flag: 1 marks a uniaxial
    // material, and 0, the starting value, counts as failure.
    if (result != 1) {
        errorStream << "Tcl_addWrapperUniaxialMaterial - failed in element function " << result << "\n";
        return nullptr;
    }
    return new WrapperUniaxialMaterial(argv[1], record);
}

// Follows the same steps as the uniaxial version, but also puts the builder in the cursor for the
// routine's use.
NDMaterial *Tcl_addWrapperNDMaterial(MaterialRoutineRecord *record, ClientData, Tcl_Interp *interp, int argc,
                                     const char **argv, TclModelBuilder *builder) {
    theParserCursor.interp = interp;
    theParserCursor.argv = argv;
    theParserCursor.position = 2;
    theParserCursor.argc = argc;
    theParserCursor.builder = builder;
    fillInitState(ndInitState);

    int isw = 0;
    int result = 0;
    record->routine(record, &ndInitState, nullptr, nullptr, nullptr, &isw, &result);
    // Three type codes are accepted, and the one returned is handed to the wrapper: a result of 5
    // constructs WrapperNDMaterial with 5, while 1 is refused.
    if (result != 4 && result != 5 && result != 6) {
        errorStream << "Tcl_addWrapperNDMaterial - failed in element function " << result << "\n";
        return nullptr;
    }
    return new WrapperNDMaterial(argv[1], record, result);
}
