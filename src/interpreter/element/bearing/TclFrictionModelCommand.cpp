// frictionModel type tag args...: builds one friction law and stores it as a prototype in the
// friction-model registry. Every word is read and every parameter checked before anything is built.

#include <cstring>
#include "interpreter/KeywordTables.h"

#include "core/StandardStream.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"
#include "interpreter/ModelCommands.h"

namespace {

// One row per friction law, which lets a single routine parse them all. The argc field counts the
// whole command, including frictionModel, the type and the tag, so a row has argc - 3 values: 1
// for Coulomb, 3 for VDependent, 6 for VPDependent. valueNames must hold at least that many names,
// in command order.
struct FrictionForm {
    const char *type;
    int argc;
    const char *usage;
    const char *tagWarning;
    const char *label;
    const char *valueNames[6];
};

// The row order is tied to the switch in TclModelBuilder_frictionModel, which selects by index. A
// row added at the end without its own case would fall into the default branch and be built as
// VPDependent.
const FrictionForm forms[] = {
    {"Coulomb", 4, "Want: frictionModel Coulomb tag mu\n", "WARNING invalid Coulomb friction model tag\n",
     "Coulomb friction model: ", {"mu"}},
    {"VDependent", 6, "Want: frictionModel VDependent tag muSlow muFast transRate\n",
     "WARNING invalid VDependent friction model tag\n", "VDependent friction model: ",
     {"muSlow", "muFast", "transRate"}},
    {"VPDependent", 9, "Want: frictionModel VPDependent tag muSlow muFast0 A deltaMu alpha transRate\n",
     "WARNING invalid VPDependent friction model tag\n", "VPDependent friction model: ",
     {"muSlow", "muFast0", "A", "deltaMu", "alpha", "transRate"}},
};

void printFrictionCommand(int argc, const char **argv) {
    errorStream << "Input command: ";
    for (int i = 0; i < argc; i++)
        errorStream << argv[i] << " ";
    errorStream << "\n";
}

}  // namespace

// Finds the row for the type word, reads the tag and the values as that row prescribes, then
// builds the matching law and registers it.
int TclModelBuilder_frictionModel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING insufficient number of friction model arguments\n";
        errorStream << "Want: frictionModel type tag <specific friction model args>\n";
        return TCL_ERROR;
    }
    int formIndex = -1;
    for (int i = 0; i < static_cast<int>(sizeof(forms) / sizeof(forms[0])); i++)
        if (std::strcmp(argv[1], forms[i].type) == 0)
            formIndex = i;
    if (formIndex < 0) {
        errorStream << "WARNING could not create friction model " << argv[1] << "\n";
        return TCL_ERROR;
    }
    const FrictionForm &form = forms[formIndex];
    // The count must match exactly, because these forms have no optional words; a surplus word is
    // refused just like a missing one.
    if (argc != form.argc) {
        errorStream << "WARNING invalid number of arguments\n";
        printFrictionCommand(argc, argv);
        errorStream << form.usage;
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << form.tagWarning;
        return TCL_ERROR;
    }
    // Six places fit the longest form. A new law with more values needs this array and valueNames
    // enlarged together.
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < form.argc - 3; i++) {
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << form.valueNames[i] << "\n";
            errorStream << form.label << tag << "\n";
            return TCL_ERROR;
        }
    }
    Tcl_ResetResult(interp);

    FrictionModel *theModel = nullptr;
    // The static parameter checks come before each new, so a refused set of values returns with
    // nothing to delete.
    switch (formIndex) {
    case 0:
        if (!CoulombFriction::checkParameters(v[0]))
            return TCL_ERROR;
        theModel = new CoulombFriction(tag, v[0]);
        break;
    case 1:
        if (!VDependentFriction::checkParameters(v[0], v[1], v[2]))
            return TCL_ERROR;
        theModel = new VDependentFriction(tag, v[0], v[1], v[2]);
        break;
    default:
        // the area divides the normal force
        if (!(v[2] > 0.0)) {
            errorStream << "WARNING invalid A\n" << form.label << tag << "\n";
            return TCL_ERROR;
        }
        if (!VPDependentFriction::checkParameters(v[0], v[1], v[2], v[3], v[4], v[5]))
            return TCL_ERROR;
        theModel = new VPDependentFriction(tag, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
    // On success the registry keeps the object; on refusal it is still owned here, and it is
    // printed before being deleted.
    if (!addFrictionModel(*theModel)) {
        errorStream << "WARNING could not add friction model to the domain\n";
        theModel->Print(errorStream, 0);
        errorStream << "\n";
        delete theModel;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Built from the same table the parser searches, so the list of names cannot differ from the types
// accepted.
std::vector<std::string> frictionModelKeywords() {
    std::vector<std::string> names;
    for (const FrictionForm &f : forms)
        names.push_back(f.type);
    return names;
}
