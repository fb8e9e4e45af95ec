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

// The program's extension directory; by default the directory holding the program itself.
void setPluginDirectory(const char *directory);
const std::string &getPluginDirectory();

#endif
