// Test extension: a datastore type loaded at run time,
//   database TestStore name
// which makes one of the program's own file datastores (the symbols resolve against the
// program, which exports them). Loading the library prints one line, so a test sees that the
// library is opened once and later commands take the type from the list of loaded types.
#include <cstdio>

#include "channel/datastore/FileDatastore.h"

extern "C" void setGlobalPointers(void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                                  void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                                  void *, void *, void *, void *) {}

extern "C" void localInit() { fprintf(stderr, "TestStore library loaded\n"); }

extern "C" int TclCommand_TestStore(void *, void *, int argc, const char **argv, Domain *theDomain,
                                    FEM_ObjectBroker *theBroker, FE_Datastore **current) {
    if (argc < 3) {
        fprintf(stderr, "WARNING database TestStore fileName?\n");
        return 1;
    }
    delete *current;
    *current = new FileDatastore(argv[2], *theDomain, *theBroker);
    return 0;
}
