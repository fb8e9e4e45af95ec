#include "interpreter/PluginServices.h"
#include "interpreter/NativeFileName.h"

#include "core/PluginLoader.h"
#include "core/StandardStream.h"
#include "interpreter/ElementRoutines.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"

// The full set of services: the script-side ones come from the argument cursor and the routine
// records, the run record from the shell.
static void handOverInterpreterServices(void *setPointers) {
    reinterpret_cast<SetGlobalPointersFunction>(setPointers)(
        &errorStream, theSimulationInfoPtr, TVL_ReportMessage, TVL_GetIntInput, TVL_GetDoubleInput,
        TVL_AllocateElementArrays, TVL_AllocateMaterialArrays, TVL_GetUniaxialMaterial, TVL_GetNDMaterial,
        TVL_InvokeMaterialRoutine, TVL_GetNodeCrd, TVL_GetNodeDisp, TVL_GetNodeVel, TVL_GetNodeAcc,
        TVL_GetNodeIncrDisp, TVL_GetNodeIncrDeltaDisp, TVL_GetRemainingInputCount, TVL_GetStringInput,
        TVL_CopyStringInput, TVL_GetCrdTransf, TVL_GetNDM, TVL_GetNDF, TVL_GetDatastore, TVL_GetWorkingDirectory);
}

int loadExtensionFunction(const char *libName, const char *funcName, void **libHandle, void **funcHandle) {
    setPluginServiceHandOver(handOverInterpreterServices);
    // the library is a file: its name (a type word of the script) in the system's encoding
    return loadPluginFunction(nativeFileName(libName).c_str(), funcName, libHandle, funcHandle);
}
