#ifndef PluginServices_h
#define PluginServices_h

// Loads an extension library's entry like loadPluginFunction, after installing the interpreter's
// services (input words, model queries, routine records) as the ones every library receives.
int loadExtensionFunction(const char *libName, const char *funcName, void **libHandle, void **funcHandle);

#endif
