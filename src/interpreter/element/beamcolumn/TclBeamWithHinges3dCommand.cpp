/*
 * Turns the words of a 3-D beamWithHinges command into a ForceBeamColumn3d held by the domain. The
 * fixed words are parsed by position and the options after them in a loop; then
 * findBeamWithHingesParts looks up the hinge sections and the transformation, and
 * layOutBeamWithHinges arranges them with an elastic interior section into the list the element is
 * built from. Unreadable fixed words, failed lookups and a refused element end in TCL_ERROR after
 * a message, while unknown options only draw a warning. The element is tested once before and once
 * after it joins the domain.
 */
#include "interpreter/element/beamcolumn/TclBeamWithHinges3dCommand.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/element/beamcolumn/BeamWithHingesSupport.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/ElasticSection3d.h"

int TclModelBuilder_addBeamWithHinges3d(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                        Domain *theDomain, TclModelBuilder *theBuilder) {
    // The fixed words run from argv[0] to transfTag in argv[15], so 16 words are the least that
    // the reads below can index.
    if (argc < 16) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element beamWithHinges tag? ndI? ndJ? secTagI? lenI? secTagJ? lenJ? "
                    << "E? A? Iz? Iy? G? J? transfTag? <-shear shearLength?> <-mass massDens?> "
                    << "<-iter maxIters tolerance>" << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid beamWithHinges tag" << "\n";
        return TCL_ERROR;
    }
    // Captures tag by reference and so is defined only once tag holds a value. It returns
    // TCL_ERROR to let a caller report and leave in one statement.
    auto fail = [&](const char *message) {
        errorStream << message << "BeamWithHinges: " << tag << "\n";
        return TCL_ERROR;
    };
    int ndI, ndJ, secTagI, secTagJ, transfTag;
    double lenI, lenJ, E, A, Iz, Iy, G, J;
    if (Tcl_GetInt(interp, argv[3], &ndI) != TCL_OK)
        return fail("WARNING invalid ndI\n");
    if (Tcl_GetInt(interp, argv[4], &ndJ) != TCL_OK)
        return fail("WARNING invalid ndJ\n");
    if (Tcl_GetInt(interp, argv[5], &secTagI) != TCL_OK)
        return fail("WARNING invalid secTagI\n");
    if (Tcl_GetDouble(interp, argv[6], &lenI) != TCL_OK)
        return fail("WARNING invalid lenI\n");
    if (Tcl_GetInt(interp, argv[7], &secTagJ) != TCL_OK)
        return fail("WARNING invalid secTagJ\n");
    if (Tcl_GetDouble(interp, argv[8], &lenJ) != TCL_OK)
        return fail("WARNING invalid lenJ\n");
    const char *const names[6] = {"E", "A", "Iz", "Iy", "G", "J"};
    double *const values[6] = {&E, &A, &Iz, &Iy, &G, &J};
    // Word 9 + k goes to values[k]: k = 2 reads argv[11] into Iz and k = 5 reads argv[14] into J.
    // The names and values arrays must keep the same order.
    for (int k = 0; k < 6; k++)
        if (Tcl_GetDouble(interp, argv[9 + k], values[k]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[k] << "\n";
            return fail("");
        }
    if (Tcl_GetInt(interp, argv[15], &transfTag) != TCL_OK)
        return fail("WARNING invalid transfTag\n");

    double massDens = 0.0;
    int maxIters = 10;
    double tol = 1.0e-10;
    const std::string command = SkippedWords::commandName(argv, 2);
    for (int i = 16; i < argc; i++) {
        if (strcmp(argv[i], "-mass") == 0) {
            // The bound is tested before ++i, so a trailing -mass never reads past argv. Here it
            // refuses the command, whereas the 2-D command passes it over with a warning.
            if (i + 1 >= argc || Tcl_GetDouble(interp, argv[++i], &massDens) != TCL_OK)
                return fail("WARNING invalid massDens\n");
        } else if (strcmp(argv[i], "-constHinge") == 0) {
            // a plane-model option: the word and its section tag are passed over
            SkippedWords::warn(command, tag, argv[i], "applies to 2-D models only");
            // The null interpreter keeps a failed trial read from leaving an error text behind. In
            // "-constHinge 5 -mass 2" the 5 is skipped; in "-constHinge -mass 2" the next word is
            // no integer, so i stays and -mass is read on the next pass.
            int ignored;
            if (i + 1 < argc && Tcl_GetInt(nullptr, argv[i + 1], &ignored) == TCL_OK)
                i++;
        } else if (strcmp(argv[i], "-iter") == 0 && i + 2 < argc) {
            if (Tcl_GetInt(interp, argv[++i], &maxIters) != TCL_OK || maxIters < 1)
                return fail("WARNING invalid maxIters\n");
            if (Tcl_GetDouble(interp, argv[++i], &tol) != TCL_OK || tol <= 0.0)
                return fail("WARNING invalid tolerance\n");
        } else if (strcmp(argv[i], "-shear") == 0 && i + 1 < argc) {
            // the shear length is read and checked; it has no effect on the flexibility formulation
            double shearLength;
            if (Tcl_GetDouble(interp, argv[++i], &shearLength) != TCL_OK)
                return fail("WARNING invalid shearLength\n");
            // The read above moved i onto the value, so the option word is now at i - 1.
            SkippedWords::warn(command, tag, argv[i - 1], "has no effect on this element");
        } else if (strcmp(argv[i], "-iter") == 0) {
            // short of its two values: passed over, as any word the command does not know
            i = SkippedWords::warnOption(command, tag, argc, argv, i, "needs two values, maxIters and tolerance");
        } else {
            i = SkippedWords::warnOption(command, tag, argc, argv, i);
        }
    }
    const char *type = argv[1];
    SectionForceDeformation *secI, *secJ;
    CrdTransf *theTransf;
    if (!findBeamWithHingesParts(theBuilder, theDomain, type, tag, ndI, ndJ, secTagI, lenI, secTagJ, lenJ, transfTag,
                                 secI, secJ, theTransf))
        return TCL_ERROR;

    // A local that ends with this function, as does rule below, while the element lives on in the
    // domain: nothing may keep a pointer to either.
    ElasticSection3d interior(0, E, A, Iz, Iy, G, J);
    std::unique_ptr<BeamIntegration> rule;
    SectionForceDeformation *sections[maxBeamWithHingesSections];
    const int numSections = layOutBeamWithHinges(type, lenI, lenJ, secI, &interior, secJ, sections, rule);
    // The message has already been written by layOutBeamWithHinges, and rule must not be
    // dereferenced in this case.
    if (numSections == 0)
        return TCL_ERROR;
    ForceBeamColumn3d *theElement =
        new ForceBeamColumn3d(tag, ndI, ndJ, numSections, sections, *rule, *theTransf, massDens, maxIters, tol);
    if (!theElement->isValid()) {
        delete theElement;
        return fail("WARNING could not create element (check the sections and the transformation)\n");
    }
    // Until the domain accepts the element it belongs to this function, which therefore deletes it
    // on refusal.
    if (!theDomain->addElement(theElement)) {
        errorStream << "WARNING TclElmtBuilder - addBeamWithHinges - could not add element to domain " << tag << "\n";
        delete theElement;
        return TCL_ERROR;
    }
    if (!theElement->isReady()) {
        errorStream << "WARNING beamWithHinges element " << tag << ": its nodes or its coordinate transformation "
                    << "cannot be used\n";
        // The domain already holds the element here, so it must let go of it before the delete or
        // it would keep a dangling pointer.
        theDomain->removeElement(tag);
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
