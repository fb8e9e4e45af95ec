/*
 * Parses the three yield-surface beam forms of the element command and puts the resulting element
 * into the domain. The entry point at the end settles which builder to use and dispatches on the
 * type word to add01, add02 or add03. Each of these keeps the same order: count the words, read
 * the tag, convert the rest, look up the yield surfaces (and in add02 the cyclic model) by tag,
 * check the nodes, then construct. Construction comes last, so a command refused by one of those
 * checks leaves no element to release.
 */
#include <cstring>
#include "interpreter/ModelTags.h"

#include <tcl.h>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/updatedlagrangian/Inelastic2DYS01.h"
#include "element/updatedlagrangian/Inelastic2DYS02.h"
#include "element/updatedlagrangian/Inelastic2DYS03.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/element/updatedlagrangian/TclUpdatedLagrangianCommands.h"
#include "material/cyclic/CyclicModel.h"
#include "material/yieldsurface/YieldSurface_BC.h"

namespace {

// Carries the command's words and the element tag through the conversions. The tag stays 0 until
// the caller has read argv[2], so a message written through fail names the right element only
// after that step.
struct Words {
    Tcl_Interp *interp;
    const char **argv;
    int tag = 0;
    // The result is false on every call, which lets integer and number end in "|| fail(text)" and
    // lets callers chain conversions into one condition.
    bool fail(const char *text) {
        errorStream << text << "element2dYS: " << tag << "\n";
        return false;
    }
    // The index is not compared with argc here; the caller's word count must already cover it.
    bool integer(int i, int &v, const char *text) {
        return Tcl_GetInt(interp, argv[i], &v) == TCL_OK || fail(text);
    }
    bool number(int i, double &v, const char *text) {
        return Tcl_GetDouble(interp, argv[i], &v) == TCL_OK || fail(text);
    }
};

// A null result has already been reported, so callers just return TCL_ERROR without a message of
// their own.
YieldSurface_BC *surface(TclModelBuilder *builder, int eleTag, int ysTag) {
    YieldSurface_BC *ys = builder->getYieldSurfaceBC(ysTag);
    if (ys == nullptr)
        ModelTags::reportMissing("yield surface", ysTag);
    return ys;
}

// Takes over ele: if the domain refuses it, the element is deleted here and the caller must not
// touch the pointer again. The tag for the message is read before the delete for the same reason.
int addToDomain(Element *ele, Domain *domain) {
    if (!domain->addElement(ele)) {
        errorStream << "WARNING TclElmtBuilder - addelement2dYS - could not add element to domain " << ele->getTag()
                    << "\n"
                    << "\a";
        delete ele;
        return TCL_ERROR;
    }
    return TCL_OK;
}

int insufficient(const char *usage) {
    errorStream << "WARNING insufficient arguments\n" << usage;
    return TCL_ERROR;
}

int add01(Tcl_Interp *interp, int argc, const char **argv, Domain *domain, TclModelBuilder *builder) {
    // Eleven words are the command, the type and the tag, then eight values that end with algo at
    // argv[10].
    if (argc < 11) return insufficient("element element2dYS tag? Nd1? Nd2? A? E? Iz? ysID1? ysID2? algo?");
    Words w{interp, argv};
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid element2dYS tag" << "\n";
        return TCL_ERROR;
    }
    int nd1, nd2, id1, id2, algo;
    double A, E, Iz;
    // The chain stops at the first word that does not convert, so one message is written. The
    // variables after that word stay unset, and the return keeps them from being read.
    if (!w.integer(3, nd1, "WARNING invalid node I\n") || !w.integer(4, nd2, "WARNING invalid node J\n") ||
        !w.number(5, A, "WARNING invalid A\n") || !w.number(6, E, "WARNING invalid E\n") ||
        !w.number(7, Iz, "WARNING invalid I\n") || !w.integer(8, id1, "WARNING invalid ysID1\n") ||
        !w.integer(9, id2, "WARNING invalid ysID2\n") || !w.integer(10, algo, "WARNING invalid rfalgo\n"))
        return TCL_ERROR;
    YieldSurface_BC *ys1 = surface(builder, w.tag, id1);
    if (ys1 == nullptr) return TCL_ERROR;
    YieldSurface_BC *ys2 = surface(builder, w.tag, id2);
    if (ys2 == nullptr) return TCL_ERROR;
    if (UpdatedLagrangianBeam2D::checkNodes(domain, w.tag, nd1, nd2) != 0) return TCL_ERROR;
    // 11 is the index just past algo, the first word this form does not read. With argc at 13,
    // argv[11] and argv[12] are the words left over.
    return SkippedWords::added(
        addToDomain(new Inelastic2DYS01(w.tag, A, E, Iz, nd1, nd2, ys1, ys2, algo, false, 0.0), domain), argc,
        argv, 11);
}

int add02(Tcl_Interp *interp, int argc, const char **argv, Domain *domain, TclModelBuilder *builder) {
    if (argc < 14)
        return insufficient("element element2dYS tag? Nd1? Nd2? A? E? Iz? ysID1? ysID2? cycType? wt? power? algo?");
    Words w{interp, argv};
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid element2dYS tag" << "\n";
        return TCL_ERROR;
    }
    int nd1, nd2, id1, id2, cyc;
    // algo is a real number here but an integer in the other two forms: 0.2 converts as argv[13]
    // of this form and is refused as argv[10] of add01.
    double A, E, Iz, wt, power, algo;
    if (!w.integer(3, nd1, "WARNING invalid node I\n") || !w.integer(4, nd2, "WARNING invalid node J\n") ||
        !w.number(5, A, "WARNING invalid A\n") || !w.number(6, E, "WARNING invalid E\n") ||
        !w.number(7, Iz, "WARNING invalid I\n") || !w.integer(8, id1, "WARNING invalid ysID1\n") ||
        !w.integer(9, id2, "WARNING invalid ysID2\n") || !w.integer(10, cyc, "WARNING invalid cyc_type\n") ||
        !w.number(11, wt, "WARNING invalid wt\n") || !w.number(12, power, "WARNING invalid power\n") ||
        !w.number(13, algo, "WARNING invalid rfalgo\n"))
        return TCL_ERROR;
    // The comma operator drops the false from fail and returns TCL_ERROR. Only a wt equal to zero
    // is refused; a negative one passes this test.
    if (wt == 0.0) return w.fail("WARNING invalid wt - the plastic-rotation scale must not be 0\n"), TCL_ERROR;
    // the cyclic model's residual factor exp(-power e) + rfalgo divides its unloading: not below 0
    if (!(algo >= 0.0))
        return w.fail("WARNING invalid rfalgo - the residual factor's floor must not be negative\n"), TCL_ERROR;
    YieldSurface_BC *ys1 = surface(builder, w.tag, id1);
    if (ys1 == nullptr) return TCL_ERROR;
    YieldSurface_BC *ys2 = surface(builder, w.tag, id2);
    if (ys2 == nullptr) return TCL_ERROR;
    // Looked up after both surfaces, so if a surface and the model are both missing, the surface
    // is the one reported.
    CyclicModel *model = builder->getCyclicModel(cyc);
    if (model == nullptr) {
        ModelTags::reportMissing("cyclic model", cyc);
        return TCL_ERROR;
    }
    if (UpdatedLagrangianBeam2D::checkNodes(domain, w.tag, nd1, nd2) != 0) return TCL_ERROR;
    Element *ele = new Inelastic2DYS02(w.tag, A, E, Iz, nd1, nd2, ys1, ys2, model, wt, power, algo, -1, false, 0.0);
    const int rc = addToDomain(ele, domain);
    return SkippedWords::added(rc, argc, argv, 14);
}

int add03(Tcl_Interp *interp, int argc, const char **argv, Domain *domain, TclModelBuilder *builder) {
    if (argc < 13)
        return insufficient(
            "element element2dYS03 tag? Nd1? Nd2? A_ten? A_com? E? IzPos? IzNeg? ysID1? ysID2? algo?");
    Words w{interp, argv};
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid element2dYS tag" << "\n";
        return TCL_ERROR;
    }
    int nd1, nd2, id1, id2, algo;
    double at, ac, E, ip, in;
    // Two areas and two moments of inertia move the surface tags to argv[10] and argv[11] and algo
    // to argv[12]. Words 5 and 6 share one message text, and so do words 8 and 9.
    if (!w.integer(3, nd1, "WARNING invalid node I\n") || !w.integer(4, nd2, "WARNING invalid node J\n") ||
        !w.number(5, at, "WARNING invalid A\n") || !w.number(6, ac, "WARNING invalid A\n") ||
        !w.number(7, E, "WARNING invalid E\n") || !w.number(8, ip, "WARNING invalid I\n") ||
        !w.number(9, in, "WARNING invalid I\n") || !w.integer(10, id1, "WARNING invalid ysID1\n") ||
        !w.integer(11, id2, "WARNING invalid ysID2\n") || !w.integer(12, algo, "WARNING invalid rfalgo\n"))
        return TCL_ERROR;
    // the stiffness of the two segments divides by a combination of their moments of inertia
    if (!(ip > 0.0) || !(in > 0.0))
        return w.fail("WARNING invalid I - the moments of inertia of both segments must be positive\n"), TCL_ERROR;
    YieldSurface_BC *ys1 = surface(builder, w.tag, id1);
    if (ys1 == nullptr) return TCL_ERROR;
    YieldSurface_BC *ys2 = surface(builder, w.tag, id2);
    if (ys2 == nullptr) return TCL_ERROR;
    if (UpdatedLagrangianBeam2D::checkNodes(domain, w.tag, nd1, nd2) != 0) return TCL_ERROR;
    Element *ele = new Inelastic2DYS03(w.tag, at, ac, E, ip, in, nd1, nd2, ys1, ys2, algo, false, 0.0);
    return SkippedWords::added(addToDomain(ele, domain), argc, argv, 13);
}

}  // namespace

// argv[1] is compared before any word count is checked, so the caller has to pass at least the
// command and type words. The type must match exactly, case included.
int TclModelBuilder_addElement2dYS(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                                   TclModelBuilder *builder) {
    if (builder == nullptr) builder = activeModelBuilder;
    if (std::strcmp(argv[1], "inelastic2dYS01") == 0) return add01(interp, argc, argv, domain, builder);
    if (std::strcmp(argv[1], "inelastic2dYS02") == 0) return add02(interp, argc, argv, domain, builder);
    if (std::strcmp(argv[1], "inelastic2dYS03") == 0) return add03(interp, argc, argv, domain, builder);
    errorStream << "WARNING element " << argv[1] << " - no such yield-surface beam in this build\n";
    return TCL_ERROR;
}
