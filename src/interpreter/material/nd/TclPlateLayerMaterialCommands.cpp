/*
 * Parses the nDMaterial commands for a rebar layer, a plate made from a plane-stress law, and a
 * concrete law. Each parser checks the word count first, then reads the tag, any referenced
 * material and the numbers, and constructs the material only when all of them are accepted. The
 * two wrappers look up a material that must already be defined. A failure prints a message and
 * returns null; a success passes through SkippedWords with the number of words used and leaves
 * storing the material to the caller.
 */
#include "interpreter/material/nd/TclPlateLayerMaterialCommands.h"
#include "interpreter/ModelTags.h"

#include <cmath>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/PlateFromPlaneStressMaterial.h"
#include "material/nd/PlateRebarMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

void usageFailure(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(argc, argv);
    errorStream << usage << "\n";
}

// words 2 (tag) and 3 (material tag) of the two wrappers
bool readTags(Tcl_Interp *interp, const char **argv, const char *name, int &tag, int &matTag) {
    // Both words are read without a count test, so the caller must have checked argc first. The
    // tag comes first because the message about a bad matTag already prints it.
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nDMaterial " << name << " tag" << "\n";
        return false;
    }
    if (Tcl_GetInt(interp, argv[3], &matTag) != TCL_OK) {
        errorStream << "WARNING invalid matTag\n" << name << ": " << tag << "\n";
        return false;
    }
    return true;
}

bool readNumber(Tcl_Interp *interp, const char *word, double &v, const char *warning, const char *label, int tag) {
    // Tcl's conversion accepts words such as Inf, so finiteness is tested separately. Both kinds
    // of failure give the same message.
    if (Tcl_GetDouble(interp, word, &v) == TCL_OK && std::isfinite(v))
        return true;
    errorStream << warning << "\n" << label << tag << "\n";
    return false;
}

}  // namespace

NDMaterial *TclPlateRebarMaterial(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        usageFailure(argc, argv, "Want: nDMaterial PlateRebar tag? matTag? angle?");
        return nullptr;
    }
    int tag, matTag;
    if (!readTags(interp, argv, "PlateRebar", tag, matTag))
        return nullptr;
    // The bar is a uniaxial material and comes from the uniaxial library, whereas the plane-stress
    // law below is looked up in the builder.
    UniaxialMaterial *bar = findUniaxialMaterial(matTag);
    if (bar == nullptr) {
        ModelTags::reportMissing("uniaxial material", matTag);
        return nullptr;
    }
    double angle;
    if (!readNumber(interp, argv[4], angle, "WARNING invalid angle", "PlateRebar: ", tag))
        return nullptr;
    return SkippedWords::built(new PlateRebarMaterial(tag, *bar, angle), argc, argv, 5);
}

NDMaterial *TclPlateFromPlaneStressMaterial(Tcl_Interp *interp, int argc, const char **argv,
                                            TclModelBuilder *builder) {
    if (argc < 5) {
        usageFailure(argc, argv, "Want: nDMaterial PlateFromPlaneStress tag? matTag? gmod?");
        return nullptr;
    }
    int tag, matTag;
    if (!readTags(interp, argv, "PlateFromPlaneStress", tag, matTag))
        return nullptr;
    NDMaterial *law = builder->getNDMaterial(matTag);
    if (law == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        return nullptr;
    }
    double gmod;
    if (!readNumber(interp, argv[4], gmod, "WARNING invalid gmod", "PlateFromPlaneStress: ", tag))
        return nullptr;
    // Whether the law has a usable plane-stress form is known only after construction, so the
    // object is built first, then asked, and deleted again if the answer is no.
    PlateFromPlaneStressMaterial *material = new PlateFromPlaneStressMaterial(tag, *law, gmod);
    if (!material->isValid()) {
        errorStream << "WARNING nD material " << matTag << " has no plane-stress form of order 3\n"
                    << "PlateFromPlaneStress: " << tag << "\n";
        delete material;
        return nullptr;
    }
    return SkippedWords::built(material, argc, argv, 5);
}

NDMaterial *TclConcreteSMaterial(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 8) {
        usageFailure(argc, argv, "Want: nDMaterial ConcreteS tag? E? nu? fc? ft? Es?");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nDMaterial ConcreteS tag" << "\n";
        return nullptr;
    }
    static const char *const warnings[5] = {"WARNING invalid E", "WARNING invalid nu", "WARNING invalid fc",
                                            "WARNING invalid ft", "WARNING invalid Es"};
    // Holds E, nu, fc, ft and Es in that order, the same as warnings, so one index picks both the
    // value and its message.
    double v[5];
    for (int i = 0; i < 5; i++)
        if (!readNumber(interp, argv[3 + i], v[i], warnings[i], "ConcreteS: ", tag))
            return nullptr;
    // the stiffness divides by 1 - nu^2 and the softening exponent by ft
    const bool bad[5] = {!(v[0] > 0.0), !(std::fabs(v[1]) < 1.0), false, !(v[3] > 0.0), false};
    // Only the first bad value is reported. fc and Es have no limit beyond being finite; nu = 1 or
    // -1 is refused because 1 - nu^2 would be 0.
    for (int i = 0; i < 5; i++)
        if (bad[i]) {
            errorStream << warnings[i] << "\n" << "ConcreteS: " << tag << "\n";
            return nullptr;
        }
    // Eight words are used: the command, the type, the tag and five values.
    return SkippedWords::built(new ConcreteS(tag, v[0], v[1], v[2], v[3], v[4]), argc, argv, 8);
}
