#include "core/PluginLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ElementRoutines.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"

class SimulationInformation;
class UniaxialMaterial;
class NDMaterial;
class CrdTransf;
class FE_Datastore;

// The services a library receives, in this order.
typedef void (*SetGlobalPointersFunction)(
    TVL_Stream *, SimulationInformation *, int (*)(const char *), int (*)(int *, int *), int (*)(int *, double *),
    int (*)(ElementRoutineRecord *, int *, int *), int (*)(MaterialRoutineRecord *), UniaxialMaterial *(*)(int),
    NDMaterial *(*)(int),
    int (*)(MaterialRoutineRecord **, RoutineModelState *, double *, double *, double *, int *),
    int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(int *, int *, double *),
    int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(),
    int (*)(char *, int), int (*)(char **), CrdTransf *(*)(int), int (*)(), int (*)(), FE_Datastore *(*)(),
    const char *(*)());
typedef void (*InitFunction)();

static std::string &pluginDirectory() {
    static std::string directory;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        char path[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
        if (n > 0) {
            path[n] = '\0';
            char *slash = strrchr(path, '/');
            if (slash != nullptr) {
                *slash = '\0';
                directory = path;
            }
        }
    }
    return directory;
}

void setPluginDirectory(const char *directory) { pluginDirectory() = directory != nullptr ? directory : ""; }

const std::string &getPluginDirectory() { return pluginDirectory(); }

static void *openLibrary(const char *libName) {
    std::string fileName = std::string(libName) + ".so";
    std::vector<std::string> directories;
    if (!pluginDirectory().empty())
        directories.push_back(pluginDirectory());
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof(cwd)) != nullptr)
        directories.push_back(cwd);
    for (const std::string &dir : directories) {
        std::string path = dir + "/" + fileName;
        if (access(path.c_str(), R_OK) != 0)
            continue;
        void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr)
            return handle;
    }
    return nullptr;
}

int loadPluginFunction(const char *libName, const char *funcName, void **libHandle, void **funcHandle) {
    *libHandle = nullptr;
    *funcHandle = nullptr;

    if (libName == nullptr || funcName == nullptr || libName[0] == '\0' || strchr(libName, '/') != nullptr)
        return -1;

    void *library = openLibrary(libName);
    if (library == nullptr)
        return -1;

    void *function = dlsym(library, funcName);
    if (function == nullptr) {
        std::string underscored = std::string(funcName) + "_";
        function = dlsym(library, underscored.c_str());
    }
    void *setPointers = dlsym(library, "setGlobalPointers");
    if (function == nullptr || setPointers == nullptr) {
        dlclose(library);
        return -2;
    }

    reinterpret_cast<SetGlobalPointersFunction>(setPointers)(
        &errorStream, theSimulationInfoPtr, TVL_ReportMessage, TVL_GetIntInput, TVL_GetDoubleInput,
        TVL_AllocateElementArrays, TVL_AllocateMaterialArrays, TVL_GetUniaxialMaterial, TVL_GetNDMaterial,
        TVL_InvokeMaterialRoutine, TVL_GetNodeCrd, TVL_GetNodeDisp, TVL_GetNodeVel, TVL_GetNodeAcc,
        TVL_GetNodeIncrDisp, TVL_GetNodeIncrDeltaDisp, TVL_GetRemainingInputCount, TVL_GetStringInput,
        TVL_CopyStringInput, TVL_GetCrdTransf, TVL_GetNDM, TVL_GetNDF, TVL_GetDatastore, TVL_GetWorkingDirectory);

    void *init = dlsym(library, "localInit");
    if (init == nullptr)
        init = dlsym(library, "localinit_");
    if (init != nullptr)
        reinterpret_cast<InitFunction>(init)();

    *funcHandle = function;
    return 0;
}
