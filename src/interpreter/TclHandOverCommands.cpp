// Model commands with small bodies of their own: loadPackage, setElementRayleighFactors and the
// soil-spring generator commands.
#include <cstring>
#include "interpreter/ModelTags.h"
#include <string>

#include "interpreter/PluginServices.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/SkippedWords.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/soil/generators/PySimple1Gen.h"
#include "material/uniaxial/soil/generators/ShallowFoundationGen.h"
#include "material/uniaxial/soil/generators/TzSimple1Gen.h"

// Entry function of a command package: called with the command's words, the Domain and the builder.
typedef int (*PackageFunction)(ClientData, Tcl_Interp *, int, const char **, Domain *, TclModelBuilder *);

// Finds a function in an extension library and runs it at once. With one argument the library name
// serves as the function name too: "loadPackage foo" looks for foo in foo, while "loadPackage foo
// bar" looks for bar in foo.
int TclModelBuilder_loadPackage(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc != 2 && argc != 3) {
        errorStream << "Error: Could not find function: " << (argc > 1 ? argv[1] : "") << "\n";
        return TCL_ERROR;
    }
    const char *library = argv[1];
    const char *function = argc == 3 ? argv[2] : argv[1];
    void *libHandle = nullptr;
    void *funcHandle = nullptr;
    // A nonzero return means that there is no function to call, so the command ends before
    // funcHandle is used.
    if (loadExtensionFunction(library, function, &libHandle, &funcHandle) != 0) {
        errorStream << "Error: Could not find function: " << argv[1] << "\n";
        return TCL_ERROR;
    }
    // The compiler cannot check this cast, so the loaded function must have exactly the
    // PackageFunction signature. It receives the full command words, with the command name at
    // argv[0], and works on the active domain and builder.
    int result =
        reinterpret_cast<PackageFunction>(funcHandle)(clientData, interp, argc, argv, activeDomain, activeModelBuilder);
    // The package reports its own problems; a failure it returns is the command's.
    return result == TCL_OK ? TCL_OK : TCL_ERROR;
}

// Gives one element its own four damping factors. The tag and all four numbers are converted
// before the element is looked up, so a word that cannot be read leaves the model unchanged.
int TclModelBuilder_setElementRayleighFactors(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: setElementRayleighFactors elementTag?  alphaM? betaK? betaKinit? betaKcomm? \n";
        return TCL_ERROR;
    }
    int eleTag;
    if (Tcl_GetInt(interp, argv[1], &eleTag) != TCL_OK) {
        errorStream << "WARNING: setElementRayleighFactors invalid eleTag: " << argv[1] << " \n";
        return TCL_ERROR;
    }
    // The names run parallel to the factors: index 0 is argv[2] and index 3 is argv[5]. Changing
    // the order of one means changing the other and the call below.
    static const char *names[4] = {"alphaM: ", "betaK: ", "betaKinit: ", "betaKcomm: "};
    double factors[4];
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[2 + i], &factors[i]) != TCL_OK) {
            errorStream << "WARNING : setElementRayleighFactors invalid " << names[i] << argv[2 + i] << "\n";
            return TCL_ERROR;
        }
    Element *element = activeDomain->getElement(eleTag);
    if (element == nullptr) {
        ModelTags::reportMissing("element", eleTag);
        return TCL_ERROR;
    }
    // The element can refuse the factors by returning a nonzero value, which fails the command.
    if (element->setRayleighDampingFactors(factors[0], factors[1], factors[2], factors[3]) != 0) {
        errorStream << "ERROR : setElementRayleighFactors: FAILED to add damping factors for element " << eleTag
                    << "\n";
        return TCL_ERROR;
    }
    // Words 0 to 5 are used up by now, so a seventh word is reported as beyond the last value and
    // the command still succeeds.
    SkippedWords::warnRest("setElementRayleighFactors", eleTag, argc, argv, 6);
    return TCL_OK;
}

// The soil-spring generators write model files from soil-profile files: the soil, nodes, springs
// and piles files they read, the material file they write and, a sixth word, the pattern file.
// Every word is a file name, handed to the system in its encoding.
template <class Generator>
static int springGenerator(const char *name,
                           bool (Generator::*write)(const char *, const char *, const char *, const char *,
                                                    const char *, const char *, std::string &),
                           int argc, const char **argv) {
    // The count includes the command name: 6 words are five files, 7 words add the optional sixth.
    if (argc != 6 && argc != 7) {
        errorStream << "WARNING " << name << " file1? file2? file3? file4? file5? <file6?>"
                    << " - Must have either 5 or 6 arguments." << "\n";
        return TCL_ERROR;
    }
    // These strings own the converted names and must outlive the write call, which gets only
    // pointers into them.
    std::string files[6];
    // With at most 7 words k reaches 5 at the highest, the last slot of the array; with 6 words
    // files[5] stays empty.
    for (int k = 0; k + 1 < argc; k++)
        files[k] = nativeFileName(argv[k + 1]);
    // A new generator for each command means that no state carries over from an earlier run.
    Generator generator;
    std::string error;
    // An omitted sixth file is passed as a null pointer, not as an empty name, so a writer can
    // tell that none was asked for. A false return brings its explanation in error.
    if (!(generator.*write)(files[0].c_str(), files[1].c_str(), files[2].c_str(), files[3].c_str(), files[4].c_str(),
                            argc == 7 ? files[5].c_str() : nullptr, error)) {
        errorStream << "WARNING " << name << ": " << error.c_str() << "\n";
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The member pointer fixes the template's Generator type, so a further generator with the same
// writer signature needs only a wrapper like this one.
int TclModelBuilder_PySimple1Gen(ClientData, Tcl_Interp *, int argc, const char **argv) {
    return springGenerator("PySimple1Gen", &PySimple1Gen::WritePySimple1, argc, argv);
}

int TclModelBuilder_TzSimple1Gen(ClientData, Tcl_Interp *, int argc, const char **argv) {
    return springGenerator("TzSimple1Gen", &TzSimple1Gen::WriteTzSimple1, argc, argv);
}

// Checks the three integer words first and then writes the foundation from the input file named by
// argv[3]. This generator does not go through springGenerator because its arguments are not all
// file names.
int TclModelBuilder_ShallowFoundationGen(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc != 5) {
        errorStream << "WARNING ShallowFoundationGen FoundationID? ConnectingNode? InputDataFile? FoundationMatType?"
                    << " - Must have 4 arguments." << "\n";
        return TCL_ERROR;
    }
    static const char *USAGE = ". ShallowFoundationGen FoundationID? ConnectingNode? InputDataFile? FoundationMatType? ";
    // Takes each conversion in turn only to check the word; the values that are used are read
    // again below.
    int value;
    if (Tcl_GetInt(interp, argv[1], &value) != TCL_OK) {
        errorStream << "WARNING invalid FoundationID: " << argv[1] << USAGE;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &value) != TCL_OK) {
        errorStream << "WARNING invalid ConnectingNode: " << argv[2] << USAGE;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &value) != TCL_OK) {
        errorStream << "WARNING invalid FoundationMatType: " << argv[4] << USAGE;
        return TCL_ERROR;
    }
    // The same words converted without error above, so these reads need no test of their own.
    int id, cn, type;
    Tcl_GetInt(interp, argv[1], &id);
    Tcl_GetInt(interp, argv[2], &cn);
    Tcl_GetInt(interp, argv[4], &type);
    ShallowFoundationGen generator;
    std::string error;
    // The foundation ID goes on as the script's text although it had to read as an integer, while
    // the node and the material type go on as numbers. A converted file name held in a temporary
    // lives until the whole call has finished.
    if (!generator.WriteFoundation(argv[1], cn, nativeFileName(argv[3]).c_str(), type, error)) {
        errorStream << "WARNING ShallowFoundationGen: " << error.c_str() << "\n";
        return TCL_ERROR;
    }
    return TCL_OK;
}
