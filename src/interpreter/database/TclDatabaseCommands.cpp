#include "interpreter/database/TclDatabaseCommands.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/SkippedWords.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "channel/datastore/SaveCheck.h"
#include "core/PluginLoader.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/ShellState.h"
#include "interpreter/ReasonedCommand.h"
#include "interpreter/RunningCommand.h"

namespace {
FE_Datastore *theDatastore = nullptr;
bool saveAndRestoreRegistered = false;

struct LoadedDatastoreCommand {
    std::string type;
    DatastoreCommandFunction function;
};
std::vector<LoadedDatastoreCommand> &loadedCommands() {  // newest last; searched newest first
    static std::vector<LoadedDatastoreCommand> commands;
    return commands;
}

// The commit tag of `save`/`restore`: a Tcl error, with its message, for a missing, unreadable or
// negative tag (a negative tag would read as the model's failure after the records were written).
bool readCommitTag(Tcl_Interp *interp, int argc, const char **argv, const char *command, int &commitTag) {
    if (theDatastore == nullptr) {
        errorStream << "WARNING: " << command << " - no database has been constructed\n";
        return false;
    }
    if (argc < 2) {
        errorStream << "WARNING " << command << " no commit tag - want " << command << " commitTag?";
        return false;
    }
    if (Tcl_GetInt(interp, argv[1], &commitTag) != TCL_OK) {
        Tcl_ResetResult(interp);  // the warning quotes the word already
        errorStream << "WARNING - " << command << " could not read commitTag " << argv[1] << "\n";
        return false;
    }
    if (commitTag < 0) {
        errorStream << "WARNING " << command << " commitTag must not be negative: " << argv[1] << "\n";
        return false;
    }
    return true;
}
}  // namespace

FE_Datastore *currentDatastore() { return theDatastore; }

void deleteCurrentDatastore() {
    delete theDatastore;
    theDatastore = nullptr;
}

namespace {
struct StoreCommand {
    const char *name;
    Tcl_CmdProc *proc;
};
// The commands the first `database` adds.
const StoreCommand storeCommands[] = {{"save", TclSaveCommand}, {"restore", notInsideAnother<TclRestoreCommand>}};
}  // namespace

std::vector<std::string> databaseCommandNames() {
    std::vector<std::string> names;
    for (const StoreCommand &c : storeCommands)
        names.push_back(c.name);
    return names;
}

// The built-in database types (others come from an extension library named after the type).
std::vector<std::string> databaseKeywords() { return {"File"}; }

int TclCommand_database(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    return TclDatabaseCommand(clientData, interp, argc, argv, &theDomain, &FEM_ObjectBrokerAllClasses::instance());
}

int TclDatabaseCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                       FEM_ObjectBroker *broker) {
    if (!saveAndRestoreRegistered) {
        for (const StoreCommand &c : storeCommands)
            ReasonedCommand::create(interp, c.name, c.proc);
        saveAndRestoreRegistered = true;
    }
    if (argc < 2) {
        errorStream << "WARNING need to specify a Database type; valid type File, MySQL, SQLite \n";
        return TCL_ERROR;
    }
    const char *type = argv[1];
    if (strcmp(type, "File") == 0) {
        if (argc < 3) {
            errorStream << "WARNING database File fileName? ";
            return TCL_ERROR;
        }
        deleteCurrentDatastore();
        theDatastore = new (std::nothrow) FileDatastore(nativeFileName(argv[2]).c_str(), *domain, *broker);
        if (theDatastore == nullptr) {
            errorStream << "WARNING ran out of memory - database File " << argv[2] << "\n";
            return TCL_ERROR;
        }
        SkippedWords::warnRest("database File", argv[2], argc, argv, 3);
        return TCL_OK;
    }

    auto &commands = loadedCommands();
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        if (it->type == type)
            return it->function(clientData, interp, argc, argv, domain, broker, &theDatastore);

    // A type names its library; a word with a path in it could name any file, so it is no type.
    void *libHandle = nullptr, *funcHandle = nullptr;
    std::string function = std::string("TclCommand_") + type;
    if (strchr(type, '/') == nullptr && strstr(type, "..") == nullptr &&
        loadPluginFunction(nativeFileName(type).c_str(), function.c_str(), &libHandle, &funcHandle) == 0 && funcHandle != nullptr) {
        auto theFunction = reinterpret_cast<DatastoreCommandFunction>(funcHandle);
        commands.push_back({type, theFunction});
        return theFunction(clientData, interp, argc, argv, domain, broker, &theDatastore);
    }
    errorStream << "WARNING No database type exists " << "for database of type:" << type
                << "valid database type File\n";
    return TCL_ERROR;
}

namespace {
int save(Tcl_Interp *interp, int argc, const char **argv) {
    int commitTag;
    if (!readCommitTag(interp, argc, argv, "save", commitTag))
        return TCL_ERROR;
    // a model holding a class that cannot be sent, or made again from its record, is refused
    // before anything is written
    if (checkDomainCanBeSaved(theDomain, FEM_ObjectBrokerAllClasses::instance()) < 0)
        return TCL_ERROR;
    if (theDatastore->commitState(commitTag) < 0) {
        errorStream << "WARNING - database failed to commitState \n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("save", commitTag, argc, argv, 2);
    return TCL_OK;
}

int restore(Tcl_Interp *interp, int argc, const char **argv) {
    int commitTag;
    if (!readCommitTag(interp, argc, argv, "restore", commitTag))
        return TCL_ERROR;
    // A restore into a model whose sensitivity parameters reach its objects would roll the state back
    // but leave the derivatives the sections, materials and nodes committed for them at their later
    // values: the next derivatives would be silently wrong.
    ParameterIter &parameters = theDomain.getParameters();
    for (Parameter *p = parameters(); p != nullptr; p = parameters())
        if (p->getClassTag() == 1 && p->reachesModelObjects()) {
            errorStream << "WARNING restore - parameter " << p->getTag()
                        << " keeps derivatives committed in the model, which a restore cannot roll back: wipe "
                           "first, and give the parameters again after restore\n";
            return TCL_ERROR;
        }
    if (theDatastore->restoreState(commitTag) < 0) {
        errorStream << "WARNING - database failed to restoreState \n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("restore", commitTag, argc, argv, 2);
    return TCL_OK;
}
}  // namespace

int TclSaveCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) { return save(interp, argc, argv); }

int TclRestoreCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return restore(interp, argc, argv);
}
