/*
 * Turns the words of a snap-family uniaxialMaterial command into a new material, and also parses
 * and builds the hyperbolic-gap material. The snap parser is driven by a table: the row matching
 * the keyword gives the word counts, the usage text, the places of the damage-model tags and the
 * class to build. Control runs from tag to row, count, values, damage models and parameter check,
 * and stops at the first refusal, so nothing is allocated before the last check has passed. A snap
 * material is handed back through built without being registered here, while the hyperbolic-gap
 * parser adds its own material to the library.
 */
#include "interpreter/material/uniaxial/hysteretic/SnapMaterialParsers.h"
#include "interpreter/ModelTags.h"

#include <cstring>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"
#include "material/damage/DamageModelLibrary.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"
#include "material/uniaxial/snap/Bilinear.h"
#include "material/uniaxial/snap/Clough.h"
#include "material/uniaxial/snap/CloughDamage.h"
#include "material/uniaxial/snap/CloughHenry.h"
#include "material/uniaxial/snap/Pinching.h"
#include "material/uniaxial/snap/PinchingDamage.h"

namespace {

// Selects the "Want" text for a command that is too short; every form but the Bilinear one also
// echoes the command first.
enum UsageForm { BilinearUsage, CloughDamageUsage, CloughUsage, PinchingUsage };
// Selects the parameter check and the constructor. It is kept apart from the usage form because
// Clough and CloughHenry share a usage text but not a class, as do Pinching and PinchingDamage.
enum SnapClass { BilinearClass, CloughClass, CloughHenryClass, CloughDamageClass, PinchingClass, PinchingDamageClass };

struct SnapRow {
    const char *keyword;
    // leastArgc equals values plus 3, for the command name, the keyword and the tag: Bilinear has
    // 12 values and needs 15 words. With a smaller leastArgc the value loop could read past the
    // end of argv.
    int leastArgc, values;
    UsageForm usage;
    SnapClass snapClass;
    const char *label;        // material label of the damage-model messages ("" without models)
    // These index the values, not argv: the 9 in the Bilinear row is the word argv[12].
    int damagePositions[4];   // strength, stiffness, accelerated stiffness, capping; -1 none
};

// The match is case-sensitive, so each accepted spelling has a row of its own. The values count
// may not exceed 19, the size of the parser's buffer, which the Pinching rows fill completely.
const SnapRow snapRows[] = {
    {"Bilinear", 15, 12, BilinearUsage, BilinearClass, "Binilear material: ", {9, 10, -1, 11}},
    {"Clough", 19, 16, CloughUsage, CloughClass, "", {-1, -1, -1, -1}},
    {"clough", 19, 16, CloughUsage, CloughClass, "", {-1, -1, -1, -1}},
    {"CloughHenry", 19, 16, CloughUsage, CloughHenryClass, "", {-1, -1, -1, -1}},
    {"Clough_Damage", 15, 12, CloughDamageUsage, CloughDamageClass, "Clough material: ", {8, 9, 10, 11}},
    {"CloughDamage", 15, 12, CloughDamageUsage, CloughDamageClass, "Clough material: ", {8, 9, 10, 11}},
    {"Pinching", 22, 19, PinchingUsage, PinchingClass, "", {-1, -1, -1, -1}},
    {"pinching", 22, 19, PinchingUsage, PinchingClass, "", {-1, -1, -1, -1}},
    {"Pinching_Damage", 18, 15, PinchingUsage, PinchingDamageClass, "Pinching material: ", {11, 12, 13, 14}},
    {"pinching_Damage", 18, 15, PinchingUsage, PinchingDamageClass, "Pinching material: ", {11, 12, 13, 14}},
    {"PinchingDamage", 18, 15, PinchingUsage, PinchingDamageClass, "Pinching material: ", {11, 12, 13, 14}},
    {"pinchingDamage", 18, 15, PinchingUsage, PinchingDamageClass, "Pinching material: ", {11, 12, 13, 14}},
};

}  // namespace

std::vector<std::string> snapMaterialKeywords() {
    std::vector<std::string> names;
    for (const SnapRow &r : snapRows)
        names.push_back(r.keyword);
    return names;
}

// built is null on return unless the outcome is WellFormed; then it points to a newly allocated
// material that the caller has to take over.
SnapOutcome TclSnapMaterialCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                   UniaxialMaterial *&built) {
    built = nullptr;
    if (argc < 3) {
        errorStream << "WARNING insufficient number of arguments for the Snap material model\n";
        printCommand(argc, argv);
        return SnapOutcome::NotSnap;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial tag\n";
        printCommand(argc, argv);
        return SnapOutcome::NotSnap;
    }
    const SnapRow *row = nullptr;
    // The keywords in the table are all different, so at most one row matches and the search needs
    // no early exit.
    for (const SnapRow &r : snapRows)
        if (std::strcmp(argv[1], r.keyword) == 0)
            row = &r;
    if (row == nullptr)
        return SnapOutcome::NotSnap;

    // Only too few words are refused here; extra ones pass and are warned about once the material
    // is built.
    if (argc < row->leastArgc) {
        errorStream << "WARNING insufficient arguments\n";
        switch (row->usage) {
        case BilinearUsage: errorStream << "Want: uniaxialMaterial Bilinear tag? ..." << "\n"; break;
        case CloughDamageUsage:
            printCommand(argc, argv);
            errorStream << "Want: uniaxialMaterial Clough tag? ..." << "\n";
            break;
        case CloughUsage:
            printCommand(argc, argv);
            errorStream << "Want: uniaxialMaterial Clough tag? 17 args" << "\n";
            break;
        case PinchingUsage:
            printCommand(argc, argv);
            errorStream << "Want: uniaxialMaterial Pinching tag? ..." << "\n";
            break;
        }
        return SnapOutcome::Refused;
    }
    double values[19];
    for (int i = 0; i < row->values; i++) {
        if (Tcl_GetDouble(interp, argv[3 + i], &values[i]) != TCL_OK) {
            // The number printed is the position in argv, so the first value after the tag is
            // reported as data 3.
            errorStream << "WARNING invalid input, data " << 3 + i << "\n";
            printCommand(argc, argv);
            return SnapOutcome::Refused;
        }
    }
    // Damage-model tags (truncated; 0 = none), looked up in the order strength, stiffness,
    // accelerated stiffness, capping.
    DamageModel *models[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 0; k < 4; k++) {
        // The tag was read as a double with the other values, so a word of 3.7 looks up model 3
        // and 0.4 counts as no model. A position of -1 leaves the slot null without a lookup.
        const int pos = row->damagePositions[k];
        if (pos < 0 || truncateToInt(values[pos]) == 0)
            continue;
        models[k] = findDamageModel(truncateToInt(values[pos]));
        if (models[k] != nullptr)
            continue;
        ModelTags::reportMissing("damage model", truncateToInt(values[pos]));
        return SnapOutcome::Refused;
    }
    // Each case runs its check before its new, so a refusal leaves nothing to free.
    switch (row->snapClass) {
    case BilinearClass:
        if (!Bilinear::checkParameters(values))
            return SnapOutcome::Refused;
        // The Bilinear row has no accelerated-stiffness position, so models[2] is null here and
        // the constructor is given only the other three.
        built = new Bilinear(tag, values, models[0], models[1], models[3]);
        break;
    case CloughClass:
        if (!Clough::checkParameters("Clough", values))
            return SnapOutcome::Refused;
        built = new Clough(tag, values);
        break;
    case CloughHenryClass:
        if (!Clough::checkParameters("CloughHenry", values))
            return SnapOutcome::Refused;
        built = new CloughHenry(tag, values);
        break;
    case CloughDamageClass:
        if (!SnapHysteresis::checkBackbone("CloughDamage", values))
            return SnapOutcome::Refused;
        built = new CloughDamage(tag, values, models[0], models[1], models[2], models[3]);
        break;
    case PinchingClass:
        if (!Pinching::checkParameters("Pinching", values, true))
            return SnapOutcome::Refused;
        built = new Pinching(tag, values);
        break;
    case PinchingDamageClass:
        if (!Pinching::checkParameters("PinchingDamage", values, false))
            return SnapOutcome::Refused;
        built = new PinchingDamage(tag, values, models[0], models[1], models[2], models[3]);
        break;
    }
    // The first unread word follows the last value: a Bilinear command of 17 words leaves argv[15]
    // and argv[16] to the warning.
    SkippedWords::warnTypedRest(argc, argv, 3 + row->values);
    return SnapOutcome::WellFormed;
}

int TVL_HyperbolicGapMaterial(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Eight words are the command name, the keyword, the tag and the five values.
    if (argc < 8) {
        errorStream << "WARNING insufficient number of arguments\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial tag\n";
        return TCL_ERROR;
    }
    static const char *const names[] = {"Kmax", "Kur", "Rf", "Fult", "gap"};
    double v[5];
    for (int i = 0; i < 5; i++) {
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n";
            return TCL_ERROR;
        }
    }
    if (!HyperbolicGapMaterial::checkParameters(v[0], v[3], v[4]))
        return TCL_ERROR;
    // unloading and reloading run on Kur, and the zero-stress strain of a branch divides by it
    if (!(v[1] > 0.0)) {
        errorStream << "WARNING invalid Kur - the unloading-reloading stiffness must be positive\n"
                    << "uniaxialMaterial HyperbolicGapMaterial: " << tag << "\n";
        return TCL_ERROR;
    }
    UniaxialMaterial *theMaterial = new HyperbolicGapMaterial(tag, v[0], v[1], v[2], v[3], v[4]);
    // Until the library accepts the material this function still owns it, hence the delete on
    // failure; after success it must not be freed here.
    if (!addUniaxialMaterial(*theMaterial)) {
        delete theMaterial;
        return TCL_ERROR;
    }
    SkippedWords::warnTypedRest(argc, argv, 8);
    return TCL_OK;
}
