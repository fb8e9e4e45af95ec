/*
 * Handles the script command that creates a plane beam with hinges at its ends, and passes spatial
 * models on to a separate command. It parses the fixed arguments, then the options, looks up both
 * hinge sections and the transformation, and checks the hinge lengths against the node distance.
 * The element type word then selects an integration rule and a matching list of sections, from
 * which a ForceBeamColumn2d is built and added to the domain. Errors are printed and end the
 * command with TCL_ERROR, and the domain is changed only by the last step.
 */
#include "element/beamcolumn/TclBeamWithHingesCommand.h"

#include <cstring>
#include <algorithm>
#include <memory>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/TclBeamWithHinges3dCommand.h"
#include "element/beamcolumn/HingeEndpointBeamIntegration.h"
#include "element/beamcolumn/HingeMidpointBeamIntegration.h"
#include "element/beamcolumn/HingeRadauBeamIntegration.h"
#include "element/beamcolumn/HingeRadauTwoBeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/ElasticSection2d.h"

int TclModelBuilder_addBeamWithHinges(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                      Domain *theDomain, TclModelBuilder *theBuilder) {
    // The builder is used for the dimensions just below and for the sections later, so a null one
    // has to end the command here.
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM();
    const int ndf = theBuilder->getNDF();
    // The handover comes before the argument count check, which applies to the plane argument
    // list.
    if (ndm == 3 && ndf == 6)
        return TclModelBuilder_addBeamWithHinges3d(nullptr, interp, argc, argv, theDomain, theBuilder);
    if (!(ndm == 2 && ndf == 3)) {
        errorStream << "ERROR -- model dimension: " << ndm << " and nodal degrees of freedom: " << ndf
                    << " are incompatible for BeamWithHinges element" << "\n";
        return TCL_ERROR;
    }
    // Thirteen words reach up to argv[12], the transformation tag, so the fixed reads below stay
    // inside argv. Options start at index 13.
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
    // Prints the message and then the element tag, and returns TCL_ERROR so the call can stand in
    // a return statement. It uses tag, so it comes after the tag is parsed. An empty message
    // serves where the details are already printed.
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
    // The bounds on i keep the reads inside argv: a trailing -mass without a value matches no
    // branch and is passed over. Each ++i consumes a value, so the loop does not take it for an
    // option word.
    for (int i = 13; i < argc; i++) {
        if (strcmp(argv[i], "-mass") == 0 && i + 1 < argc) {
            if (Tcl_GetDouble(interp, argv[++i], &massDens) != TCL_OK)
                return fail("WARNING invalid massDens\n");
        } else if (strcmp(argv[i], "-constHinge") == 0) {
            errorStream << "WARNING element " << argv[1] << " - option -constHinge is not available yet in this build\n";
            return fail("");
        } else if (strcmp(argv[i], "-iter") == 0 && i + 2 < argc) {
            // The range test runs only after a successful conversion, because || stops at the
            // first true operand. At least one iteration and a tolerance above zero are required.
            if (Tcl_GetInt(interp, argv[++i], &maxIters) != TCL_OK || maxIters < 1)
                return fail("WARNING invalid maxIters\n");
            if (Tcl_GetDouble(interp, argv[++i], &tol) != TCL_OK || tol <= 0.0)
                return fail("WARNING invalid tolerance\n");
        }
    }
    SectionForceDeformation *secI = theBuilder->getSection(secTagI);
    if (secI == nullptr) {
        errorStream << "WARNING section I does not exist\n" << "section: " << secTagI << "\nBeamWithHinges: " << tag
                    << "\n";
        return TCL_ERROR;
    }
    SectionForceDeformation *secJ = theBuilder->getSection(secTagJ);
    if (secJ == nullptr) {
        errorStream << "WARNING section J does not exist\n" << "section: " << secTagJ << "\nBeamWithHinges: " << tag
                    << "\n";
        return TCL_ERROR;
    }
    CrdTransf *theTransf = getCrdTransf(transfTag);
    if (theTransf == nullptr) {
        errorStream << "WARNING geometric transformation does not exist\n" << "geometric transformation: " << transfTag
                    << "\nBeamWithHinges: " << tag << "\n";
        return TCL_ERROR;
    }
    // This has to precede the extent test, which looks at the sum alone: lengths -1 and 1 would
    // add up to 0 and pass.
    if (lenI < 0.0 || lenJ < 0.0) {
        errorStream << "WARNING hinge lengths must not be negative\n";
        return fail("");
    }
    const char *type = argv[1];
    // The plain name beamWithHinges selects the same rule as beamWithHinges3.
    const bool radau = strcmp(type, "beamWithHinges3") == 0 || strcmp(type, "beamWithHinges") == 0;
    Node *nI = theDomain->getNode(ndI);
    Node *nJ = theDomain->getNode(ndJ);
    // The member length can be measured only when both nodes are already in the domain; otherwise
    // the extent test is skipped.
    if (nI != nullptr && nJ != nullptr) {
        const Vector &x = nI->getCoordinates();
        const Vector &y = nJ->getCoordinates();
        double L2 = 0.0;
        for (int k = 0; k < x.Size() && k < y.Size(); k++)
            L2 += (y(k) - x(k)) * (y(k) - x(k));
        // For this rule the end regions together take up four times the hinge lengths. With both
        // lengths 0.5 the extent is 4, so a member of length 3 is refused (16 > 9), while the
        // other types need only 1 and accept it. An extent equal to the member length passes.
        const double extent = radau ? 4.0 * (lenI + lenJ) : lenI + lenJ;
        if (extent * extent > L2) {
            errorStream << "WARNING beamWithHinges hinge lengths " << lenI << " and " << lenJ
                        << " are longer than the element\n";
            return fail("");
        }
    }

    // The interior section is a local object and rule frees its integration object on return, so
    // nothing that outlives this call may keep their addresses.
    ElasticSection2d interior(8, E, A, I);
    SectionForceDeformation *secE = &interior;
    std::unique_ptr<BeamIntegration> rule;
    SectionForceDeformation *sections[6];
    int numSections = 0;
    if (strcmp(type, "beamWithHinges1") == 0) {
        rule.reset(new HingeMidpointBeamIntegration(lenI, lenJ));
        SectionForceDeformation *list[4] = {secI, secE, secE, secJ};
        std::copy(list, list + 4, sections);
        numSections = 4;
    } else if (strcmp(type, "beamWithHinges2") == 0) {
        rule.reset(new HingeRadauTwoBeamIntegration(lenI, lenJ));
        // Each hinge is sampled at two points here, so each hinge section appears twice.
        SectionForceDeformation *list[6] = {secI, secI, secE, secE, secJ, secJ};
        std::copy(list, list + 6, sections);
        numSections = 6;
    } else if (radau) {
        rule.reset(new HingeRadauBeamIntegration(lenI, lenJ));
        // Only the two end points use the hinge sections; the four points between them are
        // elastic.
        SectionForceDeformation *list[6] = {secI, secE, secE, secE, secE, secJ};
        std::copy(list, list + 6, sections);
        numSections = 6;
    } else if (strcmp(type, "beamWithHinges4") == 0) {
        rule.reset(new HingeEndpointBeamIntegration(lenI, lenJ));
        SectionForceDeformation *list[4] = {secI, secE, secE, secJ};
        std::copy(list, list + 4, sections);
        numSections = 4;
    } else {
        // An unknown type is detected only here, after the arguments, sections and lengths have
        // been checked, so an error in those is reported first.
        errorStream << "Unknown element type: " << type << "\n";
        return TCL_ERROR;
    }
    ForceBeamColumn2d *theElement =
        new ForceBeamColumn2d(tag, ndI, ndJ, numSections, sections, *rule, *theTransf, massDens, maxIters, tol);
    // The constructor cannot return a status, so the outcome is asked for before the domain sees
    // the element.
    if (!theElement->isValid()) {
        delete theElement;
        return fail("WARNING could not create element (check the sections and the transformation)\n");
    }
    // On success the element is left with the domain; on refusal it still belongs to this function
    // and is deleted here.
    if (!theDomain->addElement(theElement)) {
        errorStream << "WARNING TclElmtBuilder - addBeamWithHinges - could not add element to domain " << tag << "\n";
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
