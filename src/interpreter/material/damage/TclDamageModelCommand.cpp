// damageModel type tag args...: builds one damage model and stores it as a prototype in the
// damage-model registry. Every word is read and every parameter checked before anything is built.

#include <cstring>
#include "interpreter/KeywordTables.h"
#include <string>

#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/damage/DamageModelLibrary.h"
#include "material/damage/HystereticEnergy.h"
#include "material/damage/Kratzig.h"
#include "material/damage/Mehanny.h"
#include "material/damage/NormalizedPeak.h"
#include "material/damage/ParkAng.h"

namespace {

// One row per damage model; the row's type word is also what selects the branch that parses and
// builds it.
struct DamageForm {
    const char *type;
    // Counts include the command word and the type, so {8, 10, 12} means 5, 7 or 9 values after
    // the tag. An unused 0 can never match, because argc is at least 3 by the time it is compared.
    int counts[3];  // accepted word counts (0 = unused)
    const char *usage;
};

const DamageForm forms[] = {
    {"Mehanny", {8, 10, 12},
     "Want: damageModel Mehanny tag? Alpha? Beta? Gamma? ultimatePosDisp? ultimateNegDisp? AbsTol? RelTol?"},
    {"Kratzig", {5, 7, 8}, "Want: damageModel Kratzig tag? ultimatePosDisp? ultimateNegDisp?"},
    {"NormalizedPeak", {6, 0, 0}, "Want: damageModel NormalizedPeak tag? maxValue? minValue? response?"},
    {"HystereticEnergy", {5, 0, 0}, "Want: damageModel HystereticEnergy tag?  Etotal? Cpower?"},
    {"ParkAng", {6, 0, 0}, "Want: damageModel ParkAng tag?  deltaU?  beta?  sigmaY?"},
};

// One real word, with the warning line and the following text of a word that does not convert.
// before: text printed before the tag ("" for no following text); the tag follows when withTag.
bool readReal(Tcl_Interp *interp, const char *word, double &value, const char *warning, const char *before,
              int tag) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    // A null warning drops only this first line; the line with the tag is still printed. The
    // minValue of NormalizedPeak is read that way.
    if (warning != nullptr)
        errorStream << warning;
    if (before != nullptr)
        errorStream << before << tag << "\n";
    return false;
}

}  // namespace

int TclModelBuilder_damageModel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING insufficient number of damage model arguments\n";
        errorStream << "Want: damageModel type? tag? <specific material args>" << "\n";
        return TCL_ERROR;
    }
    const DamageForm *form = nullptr;
    for (const DamageForm &f : forms)
        if (std::strcmp(argv[1], f.type) == 0)
            form = &f;
    if (form == nullptr) {
        errorStream << "WARNING the damage model specified does not exist " << argv[1] << "\n";
        return TCL_ERROR;
    }
    // The count must match one of the accepted numbers exactly. The branches below index argv
    // without further tests and rely on this: ParkAng may read argv[5] because only 6 words get
    // through.
    if (argc != form->counts[0] && argc != form->counts[1] && argc != form->counts[2]) {
        errorStream << "WARNING invalid number of arguments\n";
        printCommand(argc, argv);
        errorStream << form->usage << "\n";
        return TCL_ERROR;
    }
    const std::string type = argv[1];
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n";
        if (type != "ParkAng")
            errorStream << "Damage model " << type.c_str() << " " << "\n";
        return TCL_ERROR;
    }
    // The two prefixes differ only in wording, "Damage model ParkAng : " against "Damage ParkAng :
    // ". Mostly the value right after the tag is reported with the first and the others with the
    // second; Kratzig uses the second for both of its values.
    const std::string first = "Damage model " + type + " : ";
    const std::string later = "Damage " + type + " : ";

    DamageModel *model = nullptr;
    if (type == "Mehanny") {
        static const char *const names[] = {"Alpha", "Beta", "Gamma", "ultimatePosDisp", "ultimateNegDisp",
                                            "AbsTol", "RelTol", "posmodifier", "negmodifier"};
        // Values the command leaves out keep these defaults. With 8 words the tolerances stay 0
        // and both modifiers 1; 10 words also set AbsTol and RelTol; 12 words set the modifiers as
        // well.
        double v[9] = {0, 0, 0, 0, 0, 0.0, 0.0, 1.0, 1.0};
        // The largest accepted count, 12, gives nine passes, which is exactly the size of names
        // and v. A longer form would need both arrays extended.
        for (int i = 0; i < argc - 3; i++) {
            const std::string warning = std::string("WARNING invalid ") + names[i] + "\n";
            if (!readReal(interp, argv[3 + i], v[i], warning.c_str(), (i == 0 ? first : later).c_str(), tag))
                return TCL_ERROR;
        }
        // The check takes the same nine values in the same order as the constructor and runs
        // before the allocation, so a refusal has nothing to release.
        if (!Mehanny::checkArguments(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]))
            return TCL_ERROR;
        model = new Mehanny(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    } else if (type == "Kratzig") {
        double pos, neg;
        // The || chain stops at the first word that does not convert, so one bad command gives one
        // message, and neither value is used unless both were read.
        if (!readReal(interp, argv[3], pos, "WARNING invalid ultimatePosDisp\n", later.c_str(), tag) ||
            !readReal(interp, argv[4], neg, "WARNING invalid ultimateNegDisp\n", later.c_str(), tag))
            return TCL_ERROR;
        if (!Kratzig::checkArguments(pos, neg))
            return TCL_ERROR;
        // the words after ultimateNegDisp are not used
        SkippedWords::warnTypedRest(argc, argv, 5, "beyond ultimateNegDisp, the last value of damageModel Kratzig");
        model = new Kratzig(tag, pos, neg);
    } else if (type == "NormalizedPeak") {
        double maxV, minV;
        if (!readReal(interp, argv[3], maxV, "WARNING invalid maxVal\n", first.c_str(), tag) ||
            !readReal(interp, argv[4], minV, nullptr, later.c_str(), tag))
            return TCL_ERROR;
        // The response word is not converted here; the raw text goes first to the check and then
        // to the constructor.
        if (!NormalizedPeak::checkArguments(maxV, minV, argv[5]))
            return TCL_ERROR;
        model = new NormalizedPeak(tag, maxV, minV, argv[5]);
    } else if (type == "HystereticEnergy") {
        double et, cp;
        if (!readReal(interp, argv[3], et, "WARNING invalid Total energy\n", first.c_str(), tag) ||
            !readReal(interp, argv[4], cp, "WARNING invalid Constant exponent\n", later.c_str(), tag))
            return TCL_ERROR;
        if (!HystereticEnergy::checkArguments(et, cp))
            return TCL_ERROR;
        model = new HystereticEnergy(tag, et, cp);
    } else {
        // This last branch takes whatever type is left, which today is only ParkAng. A row added
        // to forms without a branch of its own would be parsed as ParkAng.
        double du, b, sy;
        if (!readReal(interp, argv[3], du, "WARNING invalid deltaU\n", first.c_str(), tag) ||
            !readReal(interp, argv[4], b, "WARNING invalid beta\n", later.c_str(), tag) ||
            !readReal(interp, argv[5], sy, "WARNING invalid sigmaY\n", later.c_str(), tag))
            return TCL_ERROR;
        if (!ParkAng::checkArguments(du, b, sy))
            return TCL_ERROR;
        model = new ParkAng(tag, du, b, sy);
    }

    // Here true means success, unlike the builder's add functions, which signal failure by a
    // negative number. model cannot be null, since each branch above either assigns it or returns.
    if (!addDamageModel(*model)) {
        errorStream << "WARNING could not add DamageModel to the domain\n";
        // The rejected model prints itself into the message, so the delete has to come after.
        model->Print(errorStream, 0);
        errorStream << "\n";
        delete model;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Taken from the same table the command searches, so the two lists of types cannot drift apart.
std::vector<std::string> damageModelKeywords() {
    std::vector<std::string> names;
    for (const DamageForm &f : forms)
        names.push_back(f.type);
    return names;
}
