/*
 * Builds one of two yield-surface sections from its command words, the second form having one
 * extra value, maxPlastRot, before the surface tag. A running index absorbs that shift so both
 * forms share the same parsing. The surface must already be in the builder, and its capacities are
 * weighed against the elastic stiffness before a section is allocated, so no refusal has anything
 * to free.
 */
#include "interpreter/material/section/yieldsurface/TclYieldSurfaceSectionCommand.h"
#include "interpreter/ModelTags.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/yieldsurface/YS_Section2D01.h"
#include "material/section/yieldsurface/YS_Section2D02.h"
#include "material/yieldsurface/YieldSurface_BC.h"

SectionForceDeformation *TclYieldSurfaceSectionCommand(Tcl_Interp *interp, int argc, const char **argv,
                                                       TclModelBuilder *builder) {
    if (argc < 3) {
        errorStream << "WARNING insufficient number of arguments\n";
        printCommand(argc, argv);
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid section tag\n";
        printCommand(argc, argv);
        return nullptr;
    }
    // Two spellings select the second form; any other keyword reaching this function is parsed as
    // the first.
    const bool second = std::strcmp(argv[1], "YS_Section2D02") == 0 || std::strcmp(argv[1], "YS_Section2d02") == 0;
    const int minArgs = second ? 8 : 7;
    if (argc < minArgs) {
        errorStream << "WARNING invalid number of arguments\n";
        printCommand(argc, argv);
        errorStream << (second ? "Want: section YS_Section2D02 tag? E? A? Iz? maxPlastRot? ysTag? <algo?>"
                               : "Want: section YS_Section2D01 tag? E? A? Iz? ysTag? <algo?>")
                    << "\n";
        return nullptr;
    }
    // Usable only once tag has been read, since it prints it; the null it returns converts to the
    // function's pointer result.
    auto fail = [&](const char *text) {
        errorStream << text << "\n" << " section: " << tag << "\n";
        return nullptr;
    };
    double E, A, Iz, maxRot = 0.0;
    if (Tcl_GetDouble(interp, argv[3], &E) != TCL_OK) return fail("WARNING invalid E");
    if (Tcl_GetDouble(interp, argv[4], &A) != TCL_OK) return fail("WARNING invalid A");
    if (Tcl_GetDouble(interp, argv[5], &Iz) != TCL_OK) return fail("WARNING invalid Iz");
    int next = 6;
    // The && keeps next at 6 for the first form, so ysTag is read from argv[6] there and from
    // argv[7] in the second form.
    if (second && Tcl_GetDouble(interp, argv[next++], &maxRot) != TCL_OK) return fail("WARNING maxPlstkRot ");
    int ysTag;
    if (Tcl_GetInt(interp, argv[next++], &ysTag) != TCL_OK) return fail("WARNING invalid ysTag");
    int algo = 1;
    // algo is optional and stays 1 when absent; next is left pointing at its place, which is why
    // next + 1 is passed on below.
    if (argc > next && Tcl_GetInt(interp, argv[next], &algo) != TCL_OK) return fail("WARNING invalid algo");
    YieldSurface_BC *ys = builder->getYieldSurfaceBC(ysTag);
    if (ys == nullptr) {
        ModelTags::reportMissing("yield surface", ysTag);
        return nullptr;
    }
    // the return to the surface subtracts the elastic force steps ka de from forces of the
    // surface's size: a yield deformation cap/(E A) or cap/(E Iz) below the precision of a double
    // is lost in them (the plastic multiplier 0/0)
    const double eps = 2.220446049250313e-16;
    // Cap 0 is paired with the axial stiffness and cap 1 with the bending stiffness. A cap of 1
    // with E A = 1e16 gives 1e-16 and is refused, and so is a zero cap or a NaN ratio, thanks to
    // the negated test.
    if (!(std::fabs(ys->getCap(0) / (E * A)) >= eps) || !(std::fabs(ys->getCap(1) / (E * Iz)) >= eps))
        return fail("WARNING invalid E - the yield deformations cap/(E A) and cap/(E Iz) must be at least the "
                    "precision of a double");
    // Any nonzero algo becomes true. Unknown words start at index 9 here and at 8 in the first
    // form.
    if (second) return SkippedWords::built(new YS_Section2D02(tag, E, A, Iz, maxRot, ys, algo != 0), argc, argv, next + 1);
    return SkippedWords::built(new YS_Section2D01(tag, E, A, Iz, ys, algo != 0), argc, argv, next + 1);
}
