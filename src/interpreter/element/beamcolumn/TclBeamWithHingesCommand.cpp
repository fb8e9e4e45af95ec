/*
 * Handles the beamWithHinges command for plane models and passes spatial ones (ndm 3, ndf 6) on to
 * TclModelBuilder_addBeamWithHinges3d. For ndm 2 and ndf 3 it parses the fixed words by position,
 * then the options, and only afterwards looks up sections and transformation through
 * findBeamWithHingesParts. The sections laid out by layOutBeamWithHinges and the chosen
 * integration rule go into a ForceBeamColumn2d, which the domain takes over on success. Failures
 * write a message and return TCL_ERROR, with an element that was already built being deleted.
 */
#include "interpreter/element/beamcolumn/TclBeamWithHingesCommand.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/element/beamcolumn/BeamWithHingesSupport.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "interpreter/element/beamcolumn/TclBeamWithHinges3dCommand.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/ElasticSection2d.h"

int TclModelBuilder_addBeamWithHinges(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                      Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM();
    const int ndf = theBuilder->getNDF();
    // Must come before the word count below, since the 3-D form needs 16 words and this one 13.
    // The builder is known not to be null by now, which the 3-D command does not test again.
    if (ndm == 3 && ndf == 6)
        return TclModelBuilder_addBeamWithHinges3d(nullptr, interp, argc, argv, theDomain, theBuilder);
    if (!(ndm == 2 && ndf == 3)) {
        errorStream << "ERROR -- model dimension: " << ndm << " and nodal degrees of freedom: " << ndf
                    << " are incompatible for BeamWithHinges element" << "\n";
        return TCL_ERROR;
    }
    // transfTag is argv[12], the last fixed word, so 13 words are needed and the options start at
    // index 13.
    if (argc < 13) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element beamWithHinges tag? ndI? ndJ? secTagI? lenI? secTagJ? lenJ? "
                    << "E? A? I? transfTag? <-shear shearLength?> <-mass massDens?> <-iter maxIters tolerance>"
                    << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid beamWithHinges tag" << "\n";
        return TCL_ERROR;
    }
    // Every use must come after tag has been read, because the message prints it through a
    // reference.
    auto fail = [&](const char *message) {
        errorStream << message << "BeamWithHinges: " << tag << "\n";
        return TCL_ERROR;
    };
    int ndI, ndJ, secTagI, secTagJ, transfTag;
    double lenI, lenJ, E, A, I;
    if (Tcl_GetInt(interp, argv[3], &ndI) != TCL_OK)
        return fail("WARNING invalid ndI\n");
    if (Tcl_GetInt(interp, argv[4], &ndJ) != TCL_OK)
        return fail("WARNING invalid ndJ\n");
    if (Tcl_GetInt(interp, argv[5], &secTagI) != TCL_OK)
        return fail("WARNING invalid secTagI\n");
    if (Tcl_GetDouble(interp, argv[6], &lenI) != TCL_OK)
        return fail("WARNING invalid lenI\n");
    if (Tcl_GetInt(interp, argv[7], &secTagJ) != TCL_OK)
        return fail("WARNING invalid ndJ\n");
    if (Tcl_GetDouble(interp, argv[8], &lenJ) != TCL_OK)
        return fail("WARNING invalid lenJ\n");
    if (Tcl_GetDouble(interp, argv[9], &E) != TCL_OK)
        return fail("WARNING invalid E\n");
    if (Tcl_GetDouble(interp, argv[10], &A) != TCL_OK)
        return fail("WARNING invalid A\n");
    if (Tcl_GetDouble(interp, argv[11], &I) != TCL_OK)
        return fail("WARNING invalid I\n");
    if (Tcl_GetInt(interp, argv[12], &transfTag) != TCL_OK)
        return fail("WARNING invalid transfTag\n");

    double massDens = 0.0;
    int maxIters = 10;
    double tol = 1.0e-10;
    // An option that takes values moves i onto its last value, and the loop's own i++ then steps
    // to the next word. When an option is repeated, the later values replace the earlier ones.
    for (int i = 13; i < argc; i++) {
        if (strcmp(argv[i], "-mass") == 0 && i + 1 < argc) {
            if (Tcl_GetDouble(interp, argv[++i], &massDens) != TCL_OK)
                return fail("WARNING invalid massDens\n");
        } else if (strcmp(argv[i], "-constHinge") == 0) {
            // The hinge rules have points for their own sections only: an added section would sit at end
            // I weighted by the whole length, so that the element integrated twice its length.
            return fail("WARNING -constHinge is not supported: the hinge integration has no place for an added "
                        "section (it would sit at end I with the element's whole length as its weight)\n");
        } else if (strcmp(argv[i], "-iter") == 0 && i + 2 < argc) {
            // Both values are known to exist here. At least one iteration and a tolerance above
            // zero are required; "-iter 0 1e-8" is refused at its first value.
            if (Tcl_GetInt(interp, argv[++i], &maxIters) != TCL_OK || maxIters < 1)
                return fail("WARNING invalid maxIters\n");
            if (Tcl_GetDouble(interp, argv[++i], &tol) != TCL_OK || tol <= 0.0)
                return fail("WARNING invalid tolerance\n");
        } else {
            // any other word is passed over, and so are an option short of its values and -shear, which
            // a plane model has no use for
            const std::string w = argv[i];
            // -mass and -iter reach this branch only when short of values, as the tests above take
            // the complete ones. With argc 15 and -iter at index 13, 13 + 2 is not below 15, so
            // the option is warned about and the defaults 10 and 1.0e-10 stay.
            const std::string reason = w == "-mass"    ? "has no value"
                                       : w == "-iter"  ? "needs two values, maxIters and tolerance"
                                       : w == "-shear" ? "applies to 3-D models only"
                                                       : "";
            // The returned index replaces i, so the loop goes on with the word after it.
            i = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), tag, argc, argv, i, reason);
        }
    }
    const char *type = argv[1];
    SectionForceDeformation *secI, *secJ;
    CrdTransf *theTransf;
    // The command word goes along because the length check depends on the rule it names: lenI =
    // lenJ = 0.5 asks for a node distance of at least 1, but of 4 under a Radau rule.
    if (!findBeamWithHingesParts(theBuilder, theDomain, type, tag, ndI, ndJ, secTagI, lenI, secTagJ, lenJ, transfTag,
                                 secI, secJ, theTransf))
        return TCL_ERROR;

    // Stands for the elastic part between the hinges and lives only until this function returns,
    // so the element must not depend on this object afterwards.
    ElasticSection2d interior(8, E, A, I);
    std::unique_ptr<BeamIntegration> rule;
    // Only the first numSections entries are set by the call below; the rest stay uninitialized
    // and must not be read.
    SectionForceDeformation *sections[maxBeamWithHingesSections];
    const int numSections = layOutBeamWithHinges(type, lenI, lenJ, secI, &interior, secJ, sections, rule);
    if (numSections == 0)
        return TCL_ERROR;
    ForceBeamColumn2d *theElement =
        new ForceBeamColumn2d(tag, ndI, ndJ, numSections, sections, *rule, *theTransf, massDens, maxIters, tol);
    // Asked before the domain sees the element, so an invalid one can simply be deleted with
    // nothing to undo.
    if (!theElement->isValid()) {
        delete theElement;
        return fail("WARNING could not create element (check the sections and the transformation)\n");
    }
    if (!theDomain->addElement(theElement)) {
        errorStream << "WARNING TclElmtBuilder - addBeamWithHinges - could not add element to domain " << tag << "\n";
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
