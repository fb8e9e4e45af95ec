/*
 * Parses the fTruss command and adds one bar element to the domain. The model and word count are
 * checked first, then the values are read by fixed position, and the element is created only once
 * they have all been parsed. It is then checked against the domain and added, or deleted if either
 * step refuses it.
 */
#include "interpreter/element/routine/TclFTrussCommand.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/routine/fElmt02.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

// Words after E are ignored; the bar has no mass (rho 0).
int TclModelBuilder_addFTruss(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                              TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // The bar is accepted only in a plane model with two degrees of freedom per node.
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 2) {
        errorStream << "WARNING - fTruss eleTag? iNode? jNode? A? E? needs ndm=2, ndf=2\n";
        return TCL_ERROR;
    }
    // E is word 6: a command of fewer than 7 words has none
    if (argc < 7) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element fTruss eleTag? iNode? jNode? A? E?\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode;
    double A, E;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid truss eleTag\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalid iNode\n" << "truss element: " << tag << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode\n" << "truss element: " << tag << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetDouble(interp, argv[5], &A) != TCL_OK) {
        errorStream << "WARNING invalid A\n" << "truss element: " << tag << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetDouble(interp, argv[6], &E) != TCL_OK) {
        errorStream << "WARNING invalid E\n" << "truss element: " << tag << "\n";
        return TCL_ERROR;
    }
    // Clears any result left in the interpreter, so success returns an empty one.
    Tcl_ResetResult(interp);
    fElmt02 *element = new fElmt02(tag, iNode, jNode, A, E, 0.0);
    // addElement is tried only after the element's own check succeeds. Until it accepts the bar,
    // the pointer is owned here.
    if (element->checkSetDomain(theDomain) != 0 || !theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << "truss element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    // Word 7 is the first one after E. This runs last, so the extra words are dealt with only for
    // a bar that was really added.
    SkippedWords::warnTypedRest(argc, argv, 7);
    return TCL_OK;
}
