/*
 * Turns one nDMaterial command of the Quarn family into a new material. The type word selects a
 * value count, a list of value names and a usage text, after which all three families share one
 * reading loop into v. Range checks then yield an index into the same name list, so a refusal
 * names the offending value. The object is built last, so no refusal has anything to free.
 */
#include "interpreter/material/nd/TclQuarnMaterialCommand.h"

#include <cstring>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/QuarnMaterial01.h"
#include "material/nd/QuarnMaterial02.h"
#include "material/nd/QuarnMaterial03.h"

namespace {

bool is(const char *type, const char *a, const char *b) { return std::strcmp(type, a) == 0 || std::strcmp(type, b) == 0; }

}  // namespace

// The words of the type chain below, in its order.
std::vector<std::string> quarnMaterialKeywords() {
    return {"ElasticQuarn", "QuarnElastic", "J2Quarn", "QuarnJ2", "ViscousQuarn", "QuarnViscous"};
}

NDMaterial *TclQuarnMaterialCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // the word count and the tag are checked before the keyword, so a word of no family with a tag
    // that is no integer is named here too
    int tag;
    if (!readMaterialTagFirst(interp, argc, argv, tag))
        return nullptr;
    const char *type = argv[1];
    // Besides the number of values, this identifies the family in the range checks and the choice
    // of class below, so two families must not have the same count.
    int count;
    const char *usage;
    static const char *const elasticNames[] = {"E", "nu"};
    static const char *const j2Names[] = {"K", "G", "sigY", "Hiso"};
    static const char *const viscousNames[] = {"K", "G", "muK", "muG", "lamK", "lamG", "theta"};
    const char *const *names;
    if (is(type, "ElasticQuarn", "QuarnElastic")) {
        count = 2;
        names = elasticNames;
        usage = "Want: nDMaterial ElasticQuarn tag? E? nu?";
    } else if (is(type, "J2Quarn", "QuarnJ2")) {
        count = 4;
        names = j2Names;
        usage = "Want: nDMaterial J2Quarn tag? K? G? sigY? Hiso?";
    } else if (is(type, "ViscousQuarn", "QuarnViscous")) {
        count = 7;
        names = viscousNames;
        usage = "Want: nDMaterial ViscousQuarn tag? K? G? muK? muG? lamK? lamG? theta?";
    } else {
        return nullptr;  // not a type of this family
    }

    // The command, type and tag words come before the values, so ElasticQuarn needs 3 + 2 = 5
    // words.
    if (argc < 3 + count) {
        errorStream << "WARNING invalid number of arguments\n";
        printCommand(argc, argv);
        errorStream << usage << "\n";
        return nullptr;
    }
    // Sized for the longest list, the seven values of ViscousQuarn.
    double v[7];
    for (int i = 0; i < count; i++) {
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n";
            printCommand(argc, argv);
            return nullptr;
        }
    }
    // refuse values that leave the law meaningless (no stiffness, infinite lambda, no relaxation time)
    int bad = -1;
    // The negated comparisons also refuse a NaN, which a plain v[0] <= 0.0 would let through. For
    // ViscousQuarn a lambda matters only beside a positive mu: muK = 0.3 with lamK = 0 sets bad to
    // 4, which is lamK in the names, while muK = 0 leaves lamK unchecked.
    if (count == 2) {
        if (!(v[0] > 0.0))
            bad = 0;
        else if (!(v[1] > -1.0 && v[1] < 0.5))
            bad = 1;
    } else {
        if (!(v[0] > 0.0))
            bad = 0;
        else if (!(v[1] > 0.0))
            bad = 1;
        else if (count == 4 && v[2] < 0.0)
            bad = 2;
        else if (count == 7 && v[2] > 0.0 && !(v[4] > 0.0))
            bad = 4;
        else if (count == 7 && v[3] > 0.0 && !(v[5] > 0.0))
            bad = 5;
    }
    if (bad >= 0) {
        errorStream << "WARNING invalid " << names[bad] << "\n";
        printCommand(argc, argv);
        return nullptr;
    }
    // The index is that of the first word not read, 7 for J2Quarn.
    SkippedWords::warnTypedRest(argc, argv, 3 + count);
    if (count == 2)
        return new QuarnMaterial01(tag, v[0], v[1], 0.0);
    if (count == 4)
        return new QuarnMaterial03(tag, v[0], v[1], v[2], v[3]);
    return new QuarnMaterial02(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}
