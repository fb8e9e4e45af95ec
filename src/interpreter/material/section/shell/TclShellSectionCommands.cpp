/*
 * Parses the words of a plate or shell section command and constructs the matching section object.
 * The parsers check the word count first, then read the tag so that later messages can name the
 * section, then read and range-check the values before anything is allocated. The two
 * material-based forms also look up nD materials in the builder by tag and ask the finished
 * section whether it is valid, since that is known only after construction. A refused command
 * yields a null pointer; a good section leaves through SkippedWords::built with the index just
 * past the words its form knows.
 */
#include "interpreter/material/section/shell/TclShellSectionCommands.h"
#include "interpreter/ModelTags.h"

#include <cmath>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace {

// A bad or impossible value: its warning, the keyword's label and the section tag.
void valueFailure(const char *warning, const char *label, int tag) {
    // The label must end in its own separator because the tag follows it directly, as in
    // "PlateFiber section: 7".
    errorStream << warning << "\n" << label << tag << "\n";
}

// Reports the failure itself and returns false, so callers can chain reads with || and stop at the
// first bad word with a single message.
bool readValue(Tcl_Interp *interp, const char *word, double &v, const char *warning, const char *label, int tag) {
    if (Tcl_GetDouble(interp, word, &v) == TCL_OK)
        return true;
    valueFailure(warning, label, tag);
    return false;
}

// Takes no label or tag to print, because the tag is the very word that could not be read.
bool readTag(Tcl_Interp *interp, const char *word, int &tag, const char *warning) {
    if (Tcl_GetInt(interp, word, &tag) == TCL_OK)
        return true;
    errorStream << warning << "\n";
    return false;
}

// Plate rigidities divide by 1 - nu^2 and scale with h and E: E > 0, |nu| < 1, h > 0, rho >= 0.
bool elasticConstantsValid(double E, double nu, double h, const char *label, int tag) {
    // The comparisons here are negated on purpose: a NaN makes any comparison false, so !(E > 0.0)
    // refuses it, where E <= 0.0 would let it through.
    if (!(E > 0.0)) {
        valueFailure("WARNING invalid E", label, tag);
        return false;
    }
    if (!(std::fabs(nu) < 1.0)) {
        valueFailure("WARNING invalid nu", label, tag);
        return false;
    }
    // Infinity passes h > 0, so finiteness needs its own test.
    if (!(h > 0.0) || !std::isfinite(h)) {
        valueFailure("WARNING invalid h", label, tag);
        return false;
    }
    return true;
}

void reportNoPlateFiberForm(int matTag, const char *label, int tag) {
    errorStream << "WARNING nD material " << matTag << " has no plate-fiber form of order 5\n" << label << tag << "\n";
}

}  // namespace

// Serves both elastic keywords; membrane selects the messages, the optional rho and the class that
// is built.
SectionForceDeformation *TclElasticPlateSection(Tcl_Interp *interp, int argc, const char **argv, bool membrane) {
    const char *usage = membrane ? "Want: section ElasticMembranePlateSection tag? E? nu? h? <rho?>"
                                 : "Want: section ElasticPlateSection tag? E? nu? h? ";
    if (argc < 6) {
        errorStream << "WARNING insufficient arguments\n" << usage << "\n";
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag,
                 membrane ? "WARNING invalid section ElasticMembranePlateSection tag"
                          : "WARNING invalid section ElasticPlateSection tag"))
        return nullptr;
    const char *label = membrane ? "ElasticMembranePlateSection section: " : "ElasticPlateSection section: ";
    // rho starts at zero so that a command without it, or the plate form that never reads it,
    // passes the range check below.
    double E, nu, h, rho = 0.0;
    if (!readValue(interp, argv[3], E, "WARNING invalid E", label, tag) ||
        !readValue(interp, argv[4], nu, "WARNING invalid nu", label, tag) ||
        !readValue(interp, argv[5], h, "WARNING invalid h", label, tag))
        return nullptr;
    // The sixth word counts as rho only in the membrane form; in the plate form it is left to
    // SkippedWords as an extra word.
    if (membrane && argc > 6 && !readValue(interp, argv[6], rho, "WARNING invalid rho", label, tag))
        return nullptr;
    if (!elasticConstantsValid(E, nu, h, label, tag))
        return nullptr;
    if (!(rho >= 0.0)) {
        valueFailure("WARNING invalid rho", label, tag);
        return nullptr;
    }
    // The last argument is where unknown words begin: index 7 after an optional rho at argv[6],
    // index 6 when h at argv[5] is the last known word.
    if (membrane)
        return SkippedWords::built(new ElasticMembranePlateSection(tag, E, nu, h, rho), argc, argv, 7);
    return SkippedWords::built(new ElasticPlateSection(tag, E, nu, h), argc, argv, 6);
}

SectionForceDeformation *TclPlateFiberSection(Tcl_Interp *interp, int argc, const char **argv,
                                              TclModelBuilder *builder) {
    if (argc < 5) {
        errorStream << "WARNING insufficient arguments\n" << "Want: section PlateFiber tag? matTag? h? " << "\n";
        return nullptr;
    }
    int tag, matTag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section PlateFiber tag"))
        return nullptr;
    const char *label = "PlateFiber section: ";
    if (Tcl_GetInt(interp, argv[3], &matTag) != TCL_OK) {
        valueFailure("WARNING invalid matTag", label, tag);
        return nullptr;
    }
    double h;
    if (!readValue(interp, argv[4], h, "WARNING invalid h", label, tag))
        return nullptr;
    if (!(h > 0.0) || !std::isfinite(h)) {
        valueFailure("WARNING invalid h", label, tag);
        return nullptr;
    }
    // The material stays with the builder: it is handed to the section by reference and is not
    // deleted here on any path.
    NDMaterial *material = builder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        return nullptr;
    }
    MembranePlateFiberSection *section = new MembranePlateFiberSection(tag, h, *material);
    // Validity can be asked only of a constructed section, so on refusal this function still owns
    // the object and must delete it before returning.
    if (!section->isValid()) {
        reportNoPlateFiberForm(matTag, label, tag);
        delete section;
        return nullptr;
    }
    return SkippedWords::built(section, argc, argv, 5);
}

SectionForceDeformation *TclLayeredShellSection(Tcl_Interp *interp, int argc, const char **argv,
                                                TclModelBuilder *builder) {
    const char *usage = "Want: section LayeredShell tag? nLayers? matTag1? h1? ... matTagn? hn? ";
    if (argc < 6) {
        errorStream << "WARNING insufficient arguments" << "\n" << usage << "\n";
        return nullptr;
    }
    int tag, nLayers;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section LayeredShell tag"))
        return nullptr;
    const char *label = "LayeredShell section: ";
    if (Tcl_GetInt(interp, argv[3], &nLayers) != TCL_OK) {
        valueFailure("WARNING invalid nLayers", label, tag);
        return nullptr;
    }
    // Refusing small and negative counts here also keeps the vector sizes below from being
    // converted from a negative number.
    if (nLayers < 3) {
        errorStream << "ERROR number of layers must be larger than 2" << "\n" << label << tag << "\n";
        return nullptr;
    }
    // Four words precede the layers, so 10 words allow (10 - 4) / 2 = 3 of them; an eleventh word
    // does not make a fourth. Passing this test keeps the argv indexes in the loop within range.
    if (nLayers > (argc - 4) / 2) {  // each layer takes two words; no sum that could overflow
        errorStream << "WARNING insufficient arguments" << "\n" << usage << "\n";
        return nullptr;
    }
    std::vector<NDMaterial *> materials(nLayers);
    std::vector<double> thickness(nLayers);
    // The tags are kept beside the pointers so that a refused material can be named after
    // construction.
    std::vector<int> matTags(nLayers);
    double total = 0.0;
    for (int i = 0; i < nLayers; i++) {
        // Layer i takes its material tag from argv[4 + 2i] and its thickness from the word after
        // it; for i = 2 these are argv[8] and argv[9].
        if (Tcl_GetInt(interp, argv[4 + 2 * i], &matTags[i]) != TCL_OK) {
            valueFailure("WARNING invalid matTag", label, tag);
            return nullptr;
        }
        materials[i] = builder->getNDMaterial(matTags[i]);
        if (materials[i] == nullptr) {
            ModelTags::reportMissing("nDMaterial", matTags[i]);
            return nullptr;
        }
        if (!readValue(interp, argv[5 + 2 * i], thickness[i], "WARNING invalid h", label, tag))
            return nullptr;
        if (!(thickness[i] >= 0.0) || !std::isfinite(thickness[i])) {
            valueFailure("WARNING invalid h", label, tag);
            return nullptr;
        }
        total += thickness[i];
    }
    // a zero layer is legal, a stack without thickness is not (every weight divides by it)
    if (!(total > 0.0)) {
        valueFailure("WARNING invalid h", label, tag);
        return nullptr;
    }
    LayeredShellFiberSection *section =
        new LayeredShellFiberSection(tag, nLayers, thickness.data(), materials.data());
    if (!section->isValid()) {
        // The section tells only that it is invalid, so the layers are probed again to find the
        // first one whose plate-fiber copy is absent or not of order 5. Each copy made for the
        // probe is deleted at once; deleting a null one does nothing.
        for (int i = 0; i < nLayers; i++) {
            NDMaterial *copy = materials[i]->getCopy("PlateFiber");
            bool good = copy != nullptr && copy->getOrder() == 5;
            delete copy;
            if (!good) {
                reportNoPlateFiberForm(matTags[i], label, tag);
                break;
            }
        }
        delete section;
        return nullptr;
    }
    // Three layers end at argv[9], so unknown words start at 4 + 2 * 3 = 10.
    return SkippedWords::built(section, argc, argv, 4 + 2 * nLayers);
}
