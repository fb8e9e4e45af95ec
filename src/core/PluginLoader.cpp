#include "core/PluginLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/StandardStream.h"

// Without a hand-over from the layer above, a library receives the error stream and null services.
static void handOverEngineServices(void *setPointers) {
    reinterpret_cast<SetGlobalPointersFunction>(setPointers)(
        &errorStream, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
}

static PluginServiceHandOver theServiceHandOver = handOverEngineServices;

void setPluginServiceHandOver(PluginServiceHandOver handOver) {
    theServiceHandOver = handOver != nullptr ? handOver : handOverEngineServices;
}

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

    theServiceHandOver(setPointers);

    void *init = dlsym(library, "localInit");
    if (init == nullptr)
        init = dlsym(library, "localinit_");
    if (init != nullptr)
        reinterpret_cast<InitFunction>(init)();

    *funcHandle = function;
    return 0;
}
