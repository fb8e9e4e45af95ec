// hystereticBackbone type tag args...: builds one backbone curve and stores it in the process-wide
// backbone registry. Every word of the form is read and the values checked before anything is
// built; a tag already in the registry is an error and the first backbone stays.

#include <cstring>
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/SkippedWords.h"

#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/TclModelBuilder.h"
#include "material/backbone/ArctangentBackbone.h"
#include "material/backbone/ManderBackbone.h"
#include "material/backbone/RaynorBackbone.h"
#include "material/backbone/ReeseSandBackbone.h"
#include "material/backbone/ReeseSoftClayBackbone.h"
#include "material/backbone/ReeseStiffClayBelowWS.h"
#include "material/backbone/TrilinearBackbone.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

// Selects the branch for a form once its type word has been matched. A new kind that builds a
// curve needs a case in both switches of the command function, because the second one sends
// anything unlisted to Raynor.
enum class Kind { Bilinear, Trilinear, Multilinear, Arctangent, SoftClay, Sand, StiffClay, Mander, Raynor, Capped,
                  LinearCapped, Material };

// One row of the table that drives the type lookup, the word count, the messages and the keyword
// list.
struct BackboneForm {
    const char *type;
    Kind kind;
    // For Trilinear this is 9: the command, the type, the tag and six values.
    int minWords;            // every word of the command, its name included
    // Entry 0 is the tag, so value i has its name at i + 1. Null for Multilinear and Material,
    // whose branches write their own names and do not read this field.
    const char *const *names;  // the words after the type word, as the usage line names them
    const char *usage;
};

const char *const bilinearNames[] = {"tag", "e1", "s1", "e2", "s2"};
const char *const trilinearNames[] = {"tag", "e1", "s1", "e2", "s2", "e3", "s3"};
const char *const arctangentNames[] = {"tag", "K1", "gammaY", "alpha"};
const char *const softClayNames[] = {"tag", "pu", "y50", "n"};
const char *const sandNames[] = {"tag", "kx", "ym", "pm", "yu", "pu"};
const char *const stiffClayNames[] = {"tag", "Esi", "y50", "As", "Pc"};
const char *const manderNames[] = {"tag", "fc", "epsc", "Ec"};
// C1 and Ey keep the word "C1" in their message
const char *const raynorNames[] = {"tag", "Es", "fy", "fsu", "Epsilonsh", "Epsilonsm", "C1", "C1"};
const char *const cappedNames[] = {"tag", "hystereticBackboneTag", "capTag"};
const char *const linearCappedNames[] = {"tag", "backboneTag", "eCap", "E", "sRes"};

// The lookup compares type words exactly and takes the first match, so each type needs its own
// spelling. minWords has to agree with the number of names, since the value count is derived from
// it.
const BackboneForm forms[] = {
    {"Bilinear", Kind::Bilinear, 7, bilinearNames, "Want: hystereticBackbone Bilinear tag? e1? s1? e2? s2?"},
    {"Trilinear", Kind::Trilinear, 9, trilinearNames, "Want: hystereticBackbone Trilinear tag? e1? s1? e2? s2? e3? s3?"},
    {"Multilinear", Kind::Multilinear, 5, nullptr, "Want: hystereticBackbone Multilinear tag? e1? s1? e2? s2? ..."},
    {"Arctangent", Kind::Arctangent, 6, arctangentNames, "Want: hystereticBackbone Arctangent tag? K1? gammaY? alpha?"},
    {"ReeseSoftClay", Kind::SoftClay, 6, softClayNames, "Want: hystereticBackbone ReeseSoftClay tag? pu? y50? n?"},
    {"ReeseSand", Kind::Sand, 8, sandNames, "Want: hystereticBackbone ReeseSand tag? kx? ym? pm? yu? pu?"},
    {"ReeseStiffClayBelowWS", Kind::StiffClay, 7, stiffClayNames,
     "Want: hystereticBackbone ReeseStiffClayBelowWS tag? Esi? y50? As?  Pc?"},
    {"Mander", Kind::Mander, 6, manderNames, "Want: hystereticBackbone Mander tag? fc? epsc? Ec?"},
    {"Raynor", Kind::Raynor, 10, raynorNames,
     "Want: hystereticBackbone Raynor tag? Es? fy? fsu? Epsilonsh? Epsilonsm? C1? Ey?"},
    {"Capped", Kind::Capped, 5, cappedNames, "Want: hystereticBackbone Capped tag? hystereticBackboneTag? capTag?"},
    {"LinearCapped", Kind::LinearCapped, 7, linearCappedNames,
     "Want: hystereticBackbone LinearCapped tag? backboneTag? eCap? E? sRes?"},
    {"Material", Kind::Material, 4, nullptr, "Want: hystereticBackbone Material tag? matTag?"},
};

// Reached only after the words of the command have passed their checks, so a mistyped number is
// reported in preference to this message.
int noBackboneClass(const char *type) {
    errorStream << "WARNING hystereticBackbone " << type << " - no backbone of this type in this build\n";
    return TCL_ERROR;
}

// Used for values that convert to numbers but are rejected by the backbone class; reason is the
// text that class returned.
int refuse(const char *type, int tag, const char *reason) {
    errorStream << "WARNING invalid hystereticBackbone " << type << " " << tag << " - " << reason << "\n";
    return TCL_ERROR;
}

// The three types that only name other objects: their integer and real words are checked, then
// the command fails, as no backbone class of that kind exists.
int checkUnbuilt(Tcl_Interp *interp, const BackboneForm &form, int argc, const char **argv) {
    if (form.kind == Kind::Multilinear) {
        int tag;
        if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
            errorStream << "WARNING invalid hystereticBackbone Multilinear tag\n";
            return TCL_ERROR;
        }
        // Runs over all remaining words, as the number of pairs is open. The position gives the
        // name: argv[5] has offset 2, which is even, so it is "e" with number 2 / 2 + 1 = 2, and
        // argv[6] is "s2".
        for (int i = 3; i < argc; ++i) {
            double v;
            if (Tcl_GetDouble(interp, argv[i], &v) != TCL_OK) {
                errorStream << "WARNING invalid hystereticBackbone Multilinear " << ((i - 3) % 2 == 0 ? "e" : "s")
                            << (i - 3) / 2 + 1 << "\n";
                return TCL_ERROR;
            }
        }
        return noBackboneClass("Multilinear");
    }
    if (form.kind == Kind::Material) {
        int tag = 0, matTag;
        if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
            errorStream << "WARNING invalid tag\n" << "hystereticBackbone Material: " << argv[2] << "\n";
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, argv[3], &matTag) != TCL_OK) {
            errorStream << "WARNING invalid matTag\n" << "hystereticBackbone Material: " << tag << "\n";
            return TCL_ERROR;
        }
        // The material must exist already, so a wrong tag is reported as missing before the
        // general refusal below.
        if (findUniaxialMaterial(matTag) == nullptr) {
            ModelTags::reportMissing("uniaxial material", matTag);
            return TCL_ERROR;
        }
        return noBackboneClass("Material");
    }
    // Capped has three integer words, its own tag and two others. LinearCapped has two integers
    // followed by three reals, so its words 0 and 1 go through Tcl_GetInt and words 2 to 4 through
    // Tcl_GetDouble.
    const int integers = form.kind == Kind::Capped ? 3 : 2;
    const int words = form.kind == Kind::Capped ? 3 : 5;
    for (int i = 0; i < words; ++i) {
        int n;
        double v;
        // The converted values are discarded; only whether each word converts matters here.
        const bool ok = i < integers ? Tcl_GetInt(interp, argv[2 + i], &n) == TCL_OK
                                     : Tcl_GetDouble(interp, argv[2 + i], &v) == TCL_OK;
        if (!ok) {
            errorStream << "WARNING invalid hystereticBackbone " << form.type << " " << form.names[i] << "\n";
            return TCL_ERROR;
        }
    }
    return noBackboneClass(form.type);
}

}  // namespace

// Works through the command in stages: find the form, count the words, convert them, let the
// backbone class judge the values, build, then store. Each stage returns on failure, so nothing is
// allocated until the words and values have been accepted.
int TclModelBuilder_hystereticBackbone(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING insufficient number of hystereticBackbone arguments\n";
        errorStream << "Want: hystereticBackbone type? tag? <specific hystereticBackbone args>" << "\n";
        return TCL_ERROR;
    }
    const BackboneForm *form = nullptr;
    for (const BackboneForm &f : forms)
        if (std::strcmp(argv[1], f.type) == 0) {
            form = &f;
            break;
        }
    if (form == nullptr) {
        errorStream << "WARNING unknown type of hystereticBackbone: " << argv[1]
                    << "\nValid types: Bilinear, Trilinear, Arctangent," << "\n"
                    << "\tCapped, LinearCapped, Material" << "\n";
        return TCL_ERROR;
    }
    // The count is a minimum, so longer commands pass. Multilinear must also have complete pairs
    // after the tag: 5 words hold one pair and 7 hold two, while 6 are refused.
    if (argc < form->minWords || (form->kind == Kind::Multilinear && (argc - 3) % 2 != 0)) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << form->usage << "\n";
        return TCL_ERROR;
    }
    // These kinds leave before the common path, which relies on a names array and on plain real
    // values after the tag.
    if (form->kind == Kind::Multilinear || form->kind == Kind::Capped || form->kind == Kind::LinearCapped ||
        form->kind == Kind::Material)
        return checkUnbuilt(interp, *form, argc, argv);

    // Three words come before the values: command, type and tag. Bilinear therefore reads 7 - 3 =
    // 4 values.
    const int nValues = form->minWords - 3;
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid hystereticBackbone " << form->type << " tag\n";
        return TCL_ERROR;
    }
    // Sized for Raynor, the longest form with 10 - 3 = 7 values. A form with more values needs a
    // larger array. Only the first nValues entries are set, so the cases below must not read past
    // them.
    double v[7];
    for (int i = 0; i < nValues; ++i)
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid hystereticBackbone " << form->type << " " << form->names[i + 1] << "\n";
            return TCL_ERROR;
        }

    // Stays null when the class has no objection to the values.
    const char *reason = nullptr;
    switch (form->kind) {
        // Bilinear has no class of its own: it uses TrilinearBackbone with two points instead of
        // three, both here and when it is built.
        case Kind::Bilinear: reason = TrilinearBackbone::invalidInput(v[0], v[1], v[2], v[3]); break;
        case Kind::Trilinear: reason = TrilinearBackbone::invalidInput(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case Kind::Arctangent: reason = ArctangentBackbone::invalidInput(v[0], v[1], v[2]); break;
        case Kind::SoftClay: reason = ReeseSoftClayBackbone::invalidInput(v[0], v[1], v[2]); break;
        case Kind::Sand: reason = ReeseSandBackbone::invalidInput(v[0], v[1], v[2], v[3], v[4]); break;
        case Kind::StiffClay: reason = ReeseStiffClayBelowWS::invalidInput(v[0], v[1], v[2], v[3]); break;
        case Kind::Mander: reason = ManderBackbone::invalidInput(v[0], v[1], v[2]); break;
        case Kind::Raynor: reason = RaynorBackbone::invalidInput(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
        default: break;
    }
    if (reason != nullptr) return refuse(form->type, tag, reason);

    HystereticBackbone *backbone = nullptr;
    // The arguments match those just checked by invalidInput, in the same order, so the two
    // switches have to be changed together.
    switch (form->kind) {
        case Kind::Bilinear: backbone = new TrilinearBackbone(tag, v[0], v[1], v[2], v[3]); break;
        case Kind::Trilinear: backbone = new TrilinearBackbone(tag, v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case Kind::Arctangent: backbone = new ArctangentBackbone(tag, v[0], v[1], v[2]); break;
        case Kind::SoftClay: backbone = new ReeseSoftClayBackbone(tag, v[0], v[1], v[2]); break;
        case Kind::Sand: backbone = new ReeseSandBackbone(tag, v[0], v[1], v[2], v[3], v[4]); break;
        case Kind::StiffClay: backbone = new ReeseStiffClayBelowWS(tag, v[0], v[1], v[2], v[3]); break;
        case Kind::Mander: backbone = new ManderBackbone(tag, v[0], v[1], v[2]); break;
        // Stands for Raynor alone, since the four kinds without a class have already returned.
        default: backbone = new RaynorBackbone(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
    }
    // a taken tag: the registry's message, an error, and the first backbone stays
    if (!storeHystereticBackbone(*backbone)) {
        errorStream << "WARNING hystereticBackbone " << form->type << " - could not add backbone " << tag
                    << " to the registry\n";
        // The registry did not take the object, so it still belongs to this function and is
        // released here. After a successful store it must not be deleted.
        delete backbone;
        return TCL_ERROR;
    }
    // minWords is also the index of the first word not read: a Bilinear command of 9 words leaves
    // argv[7] and argv[8]. This comes after the store and does not change the result, which stays
    // TCL_OK.
    SkippedWords::warnTypedRest(argc, argv, form->minWords);
    return TCL_OK;
}

// Lists the type words in table order, including those that checkUnbuilt ends up refusing. Being
// read from the table, the list follows any row added there.
std::vector<std::string> hystereticBackboneKeywords() {
    std::vector<std::string> names;
    for (const BackboneForm &f : forms)
        names.push_back(f.type);
    return names;
}
