// plasticMaterial type tag args...: builds a plastic-hardening law and stores it as a prototype in
// the model builder's table; the yield-surface evolution models take copies of it.

#include <cstring>
#include "interpreter/KeywordTables.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/yieldsurface/hardening/ExponReducing.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"
#include "material/yieldsurface/hardening/NullPlasticMaterial.h"

namespace {

// Takes over the law: the builder keeps it on success, and on failure it is printed and then
// deleted here. The builder is tested here and not in the command itself, so faulty arguments are
// reported before a missing builder.
int addLaw(PlasticHardeningMaterial *law, const char *type) {
    if (law == nullptr) {
        errorStream << "WARNING: ran out of memory creating uniaxialMaterial\n" << type << "\n";
        return TCL_ERROR;
    }
    if (activeModelBuilder == nullptr || activeModelBuilder->addPlasticMaterial(*law) < 0) {
        errorStream << "WARNING could not add uniaxialMaterial to the domain\n";
        law->Print(errorStream);
        errorStream << "\n";
        delete law;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Expects the tag, then n values for s, then n values for k, with n worked out from the number of
// words.
int multiLinearKpCommand(Tcl_Interp *interp, int argc, const char **argv) {
    // With 8 words n is (8 - 3) / 2 = 2: words 3 to 6 are read and word 7 is left over. Fewer than
    // 7 words give n below 2, so the refusal below also protects the read of argv[2].
    const int n = (argc - 3) / 2;  // a word left over at the end is ignored
    if (n < 2) {
        errorStream << "WARNING invalid uniaxialMaterial MultilinearUniaxial tag" << "\n"
                    << "Minimum of 2 points are required\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial MultilinearUniaxial tag" << "\n";
        return TCL_ERROR;
    }
    Vector s(n), k(n);
    double data = 0.0;
    // The two lists follow each other and are not interleaved: for n = 3, words 3 to 5 fill s and
    // words 6 to 8 fill k.
    for (int i = 0; i < 2 * n; ++i) {
        double v;
        if (Tcl_GetDouble(interp, argv[3 + i], &v) != TCL_OK) {
            errorStream << "WARNING invalid input, data " << data << '\n' << "MultilinearUniaxial material: " << tag
                        << "\n";
            return TCL_ERROR;
        }
        // Remembers the last value that converted, which the failure message prints; it is still 0
        // when the first value fails.
        data = v;
        (i < n ? s(i) : k(i - n)) = v;
    }
    // The values are checked before a law is built from them. A null reason means they are
    // accepted; otherwise the text says why not.
    if (const char *reason = MultiLinearKp::invalidInput(s, k)) {
        errorStream << "WARNING invalid plasticMaterial multiLinearKp " << tag << " - " << reason << "\n";
        return TCL_ERROR;
    }
    // 3 + 2 * n is the index of the first word not read, so an odd leftover word can be reported.
    return SkippedWords::added(addLaw(new MultiLinearKp(tag, s, k), argv[1]), argc, argv, 3 + 2 * n);
}

// Takes the tag, two required values and an optional third.
int exponReducingCommand(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        errorStream << "TclExponReducingCommand - argc != 5 \n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid  PlaticHardening exponReducing tag" << "\n";
        return TCL_ERROR;
    }
    // The third value stays 0.0 when it is not given, and that 0.0 is checked and passed on like a
    // typed one.
    double v[3] = {0.0, 0.0, 0.0};
    // res_fact is read whenever it is given; later words are ignored
    const int nValues = argc >= 6 ? 3 : 2;
    for (int i = 0; i < nValues; ++i)
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid double PlaticHardening exponReducing" << "\n";
            return TCL_ERROR;
        }
    if (const char *reason = ExponReducing::invalidInput(v[0], v[1], v[2])) {
        errorStream << "WARNING invalid plasticMaterial exponReducing " << tag << " - " << reason << "\n";
        return TCL_ERROR;
    }
    // The first unread word is 5 when two values were read and 6 when three were, so with 7 words
    // argv[6] is the surplus one.
    return SkippedWords::added(addLaw(new ExponReducing(tag, v[0], v[1], v[2]), argv[1]), argc, argv, 3 + nValues);
}

// This law has no values beyond its tag, so surplus words start at index 3.
int nullCommand(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: plasticMaterial null tag?\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid  PlaticHardening quadrReducing tag" << "\n";
        return TCL_ERROR;
    }
    return SkippedWords::added(addLaw(new NullPlasticMaterial(tag), argv[1]), argc, argv, 3);
}

}  // namespace

// Only picks the handler by the type word; each handler checks its own word count before it
// touches argv[2]. A type added to this chain must also be added to the keyword list below, which
// is written out by hand.
int TclModelBuilder_plasticMaterial(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING insufficient number of plasticMaterial arguments\n"
                    << "Want: plasticMaterial type? tag? <specific plasticMaterial args>\n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[1], "multiLinearKp") == 0) return multiLinearKpCommand(interp, argc, argv);
    if (std::strcmp(argv[1], "exponReducing") == 0) return exponReducingCommand(interp, argc, argv);
    if (std::strcmp(argv[1], "null") == 0) return nullCommand(interp, argc, argv);
    errorStream << "Unknown PlasticMaterial: \nValid types: null, multiLinearKp, "
                << "quadrReducing, exponReducing \n";
    return TCL_ERROR;
}

// The words of the type chain above, in its order.
std::vector<std::string> plasticMaterialKeywords() { return {"multiLinearKp", "exponReducing", "null"}; }
