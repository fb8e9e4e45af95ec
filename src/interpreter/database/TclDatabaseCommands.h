#ifndef TclDatabaseCommands_h
#define TclDatabaseCommands_h

#include <tcl.h>

class Domain;
class FEM_ObjectBroker;
class FE_Datastore;

// The file database: `database File name` makes a FileDatastore the current datastore, and
// registers `save commitTag` and `restore commitTag` the first time it runs. Other types come
// from extension libraries whose "TclCommand_<type>" makes the datastore.
int TclCommand_database(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclDatabaseCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                       FEM_ObjectBroker *theBroker);
int TclSaveCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
int TclRestoreCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

// The current datastore (null when there is none); `wipe` deletes it.
FE_Datastore *currentDatastore();
void deleteCurrentDatastore();

// The function an extension library supplies for its datastore type.
typedef int (*DatastoreCommandFunction)(ClientData, Tcl_Interp *, int, const char **, Domain *, FEM_ObjectBroker *,
                                        FE_Datastore **);

#endif
