// The global `model` command: chooses the model builder. Exactly one builder exists at a time; the
// words are checked in full before the current builder (with its commands, tables and the
// registries of materials, sections, series, ...) is replaced, so a mistyped `model` keeps it.
#include <cstring>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

#include "interpreter/material/section/TclSectionTester.h"
#include "interpreter/material/uniaxial/TclUniaxialMaterialTester.h"

static const char *MODEL_USAGE = "model modelBuilderType -ndm ndm? <-ndf ndf?>\n";
// The most coordinates or dofs per node: far above any element's, and small enough that the words
// counted and the ndf x ndf matrices of every node stay in range.
static const int maxModelDimension = 64;

// Compares with case, so "BASIC" is not a basic builder. The walk stops at nullptr, which must
// therefore stay the last entry of a list.
static bool isOneOf(const char *word, const char *const *names) {
    for (; *names != nullptr; names++)
        if (strcmp(word, *names) == 0)
            return true;
    return false;
}

// The builder types: the basic builder, the uniaxial-material tester and the section tester.
static const char *const basicNames[] = {"basic", "BasicBuilder", "Basic", "basicBuilder", nullptr};
static const char *const testNames[] = {"test", "TestUniaxial", "testUniaxial", "UniaxialMaterialTest", nullptr};
static const char *const sectionNames[] = {"sectionTest", "TestSection", "testSection", "SectionForceDeformationTest",
                                           nullptr};

// Built from the same lists that the command matches against, so a spelling added to one of them
// appears here as well.
std::vector<std::string> modelKeywords() {
    std::vector<std::string> names;
    for (const char *const *list : {basicNames, testNames, sectionNames})
        for (const char *const *n = list; *n != nullptr; n++)
            names.push_back(*n);
    return names;
}

// Callers pass nullptr first and construct the new builder afterwards. Passing a freshly
// constructed one would run the old destructor last, and that would clear the global pointers and
// delete the commands the new builder had just registered.
static void replaceBuilder(ModelBuilder *next) {
    delete theModelBuilder;
    theModelBuilder = next;
}

int TclCommand_model(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify a model type, valid types:\n";
        errorStream << "\tBasicBuilder\n";
        return TCL_ERROR;
    }
    const char *type = argv[1];

    if (isOneOf(type, basicNames)) {
        // The shortest form accepted is four words, as in `model basic -ndm 2`.
        if (argc <= 3) {
            errorStream << "WARNING incorrect number of command arguments\n";
            errorStream << "model modelBuilderType -ndm ndm? <-ndf ndf?> \n";
            return TCL_ERROR;
        }
        int ndm = 0, ndf = 0;
        for (int i = 2; i < argc; i++) {
            bool isNdm = strcmp(argv[i], "-ndm") == 0 || strcmp(argv[i], "-NDM") == 0;
            bool isNdf = strcmp(argv[i], "-ndf") == 0 || strcmp(argv[i], "-NDF") == 0;
            if (!isNdm && !isNdf) {
                // The returned index replaces i and the loop's own increment then moves past it,
                // so the scan resumes after the words passed over.
                i = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), "", argc, argv, i);
                continue;
            }
            if (i + 1 >= argc) {
                // A trailing option without a value is only warned about: `model basic -ndm 2
                // -ndf` leaves ndf at 0 and so gets the default of 3 below.
                SkippedWords::warn(SkippedWords::commandName(argv, 2), "", argv[i], "has no value");
                break;
            }
            int value;
            if (Tcl_GetInt(interp, argv[i + 1], &value) != TCL_OK) {
                errorStream << (isNdm ? "WARNING error reading ndm: " : "WARNING error reading ndf: ") << argv[i + 1]
                            << "\n" << MODEL_USAGE;
                return TCL_ERROR;
            }
            (isNdm ? ndm : ndf) = value;
            // Steps over the value just read. When an option is repeated, the last value stands.
            i++;
        }
        // Zero doubles as "not given", so an explicit `-ndm 0` ends here too.
        if (ndm == 0) {
            errorStream << "WARNING need to specify ndm\n" << MODEL_USAGE;
            return TCL_ERROR;
        }
        if (ndm < 0 || ndm > maxModelDimension) {
            errorStream << "WARNING specified ndm, " << ndm << ", will not work\n"
                        << "with any elements in BasicBuilder\n";
            return TCL_ERROR;
        }
        // Default dofs per node are 1, 3 and 6 for one, two and three dimensions. From 4 to 64
        // dimensions there is no default: `-ndm 4` alone is refused, while `-ndm 4 -ndf 4` passes.
        // An explicit `-ndf 0` also takes the default.
        if (ndf == 0) {
            if (ndm == 1)
                ndf = 1;
            else if (ndm == 2)
                ndf = 3;
            else if (ndm == 3)
                ndf = 6;
            else {
                errorStream << "WARNING specified ndm, " << ndm << ", will not work\n"
                            << "with any elements in BasicBuilder\n";
                return TCL_ERROR;
            }
        }
        // Zero was replaced above, so the values refused here are negative ones.
        if (ndf < 1) {
            errorStream << "WARNING specified ndf, " << ndf << ", will not work: a node needs at least one dof\n"
                        << MODEL_USAGE;
            return TCL_ERROR;
        }
        if (ndf > maxModelDimension) {
            errorStream << "WARNING specified ndf, " << ndf << ", will not work: a node holds at most "
                        << maxModelDimension << " dofs\n" << MODEL_USAGE;
            return TCL_ERROR;
        }
        // The words have passed every check by now; a return with TCL_ERROR placed after this line
        // would leave the script without a builder.
        replaceBuilder(nullptr);
        TclModelBuilder *builder = new TclModelBuilder(theDomain, interp, ndm, ndf);
        setParserCursor(clientData, interp, 0, argc, argv, &theDomain, builder);
        theModelBuilder = builder;
        return TCL_OK;
    }

    // Both testers take the same single optional word, so they share the parsing and part only at
    // construction.
    if (isOneOf(type, testNames) || isOneOf(type, sectionNames)) {
        bool uniaxial = isOneOf(type, testNames);
        // `model test 5` gives an interval of 5. `model test 5 x` has four words, so the interval
        // stays 1 and the words from index 2 on are reported as not read.
        int interval = 1;
        // Returns before the current builder is touched; Tcl_GetInt has left its message in the
        // interpreter result.
        if (argc == 3 && Tcl_GetInt(interp, argv[2], &interval) != TCL_OK)
            return TCL_ERROR;
        // the commit interval is read only when it is the one word after the type
        SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, argc == 3 ? 3 : 2,
                               "not read: the commit interval must be the only word after the type");
        if (uniaxial) {
            replaceBuilder(nullptr);
            theModelBuilder = new TclUniaxialMaterialTester(theDomain, interp, interval);
            return TCL_OK;
        }
        replaceBuilder(nullptr);
        theModelBuilder = new TclSectionTester(theDomain, interp, interval);
        return TCL_OK;
    }

    // TCL_STATIC tells Tcl not to copy or free the string, which fits a literal. The cast is
    // needed because Tcl_SetResult takes a plain char pointer.
    Tcl_SetResult(interp, const_cast<char *>("WARNING unknown model builder type"), TCL_STATIC);
    errorStream << "WARNING model builder type " << type << " not supported\n";
    return TCL_ERROR;
}
