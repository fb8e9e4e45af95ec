#ifndef PluginLoader_h
#define PluginLoader_h

#include <string>

// Extension-library loader. A library is named after the type it supplies and is looked for as
// "<name>.so" in the program's extension directory and then in the current directory; a name that
// contains a path separator is refused, so a script word can never reach an arbitrary file.
//
// On success the library stays loaded for the rest of the run, has received the program's services
// through its "setGlobalPointers" and has run its "localInit" (or "localinit_") when it has one.
// Returns 0 with *funcHandle set, -1 when no library of that name opens, -2 when the entry function
// (looked up as funcName, then funcName + "_") or "setGlobalPointers" is missing (library released).
int loadPluginFunction(const char *libName, const char *funcName, void **libHandle, void **funcHandle);

class TVL_Stream;
class SimulationInformation;
class UniaxialMaterial;
class NDMaterial;
class CrdTransf;
class FE_Datastore;
struct ElementRoutineRecord;
struct MaterialRoutineRecord;
struct ModelStateRecord;

// The services a library receives through its "setGlobalPointers", in this order: the error stream,
// the run record, the message, input-word, array, material, routine and node-state services of the
// script layer, the transformation, dimension and datastore look-ups, the working directory.
typedef void (*SetGlobalPointersFunction)(
    TVL_Stream *, SimulationInformation *, int (*)(const char *), int (*)(int *, int *), int (*)(int *, double *),
    int (*)(ElementRoutineRecord *, int *, int *), int (*)(MaterialRoutineRecord *), UniaxialMaterial *(*)(int),
    NDMaterial *(*)(int),
    int (*)(MaterialRoutineRecord **, ModelStateRecord *, double *, double *, double *, int *),
    int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(int *, int *, double *),
    int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(int *, int *, double *), int (*)(),
    int (*)(char *, int), int (*)(char **), CrdTransf *(*)(int), int (*)(), int (*)(), FE_Datastore *(*)(),
    const char *(*)());

// Hands the services to a freshly opened library, given its "setGlobalPointers" entry. Most services
// belong to the layer that reads the script, which installs its hand-over before it loads anything;
// until then (or after installing nullptr) a library receives the error stream and null services.
typedef void (*PluginServiceHandOver)(void *setGlobalPointers);
void setPluginServiceHandOver(PluginServiceHandOver handOver);

// The program's extension directory; by default the directory holding the program itself.
void setPluginDirectory(const char *directory);
const std::string &getPluginDirectory();

#endif
