/*
 * Reads a two-dimensional beam command, checks its nodes, and adds an Elastic2dGNL element to the
 * Domain. The node check comes before both the progress trace and the allocation, so a refusal
 * there prints no trace and leaves nothing to delete. After that point only addElement can still
 * fail.
 */
#include <tcl.h>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/updatedlagrangian/Elastic2dGNL.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/element/updatedlagrangian/TclUpdatedLagrangianCommands.h"

// The builder parameter is unnamed because nothing here uses it, so this parser has no test for a
// null builder.
int TclModelBuilder_addElastic2dGNL(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                                    TclModelBuilder *) {
    // Eight words reach Iz at argv[7]; the linear flag at argv[8] is optional.
    if (argc < 8) {
        errorStream << "WARNING insufficient arguments\n"
                    << "element element2dGNL int tag, int Nd1, int Nd2, double A, double E, double Iz, <int linear>\n";
        return TCL_ERROR;
    }
    int tag, nd1, nd2;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid Elastic2dGNL tag" << "\n";
        return TCL_ERROR;
    }
    // Captures by reference, but is called only after tag has been read, so its messages show the
    // real number.
    auto fail = [&](const char *text) {
        errorStream << text << "Elastic2dGNL: " << tag << "\n";
        return TCL_ERROR;
    };
    if (Tcl_GetInt(interp, argv[3], &nd1) != TCL_OK) return fail("WARNING invalid node I\n");
    if (Tcl_GetInt(interp, argv[4], &nd2) != TCL_OK) return fail("WARNING invalid node J\n");
    double A, E, Iz;
    if (Tcl_GetDouble(interp, argv[5], &A) != TCL_OK) return fail("WARNING invalid A\n");
    if (Tcl_GetDouble(interp, argv[6], &E) != TCL_OK) return fail("WARNING invalid E\n");
    if (Tcl_GetDouble(interp, argv[7], &Iz) != TCL_OK) return fail("WARNING invalid I\n");
    bool linear = false;
    int flag = 0;
    if (argc >= 9) {  // the flag is read whenever it is given; later words are ignored
        if (Tcl_GetInt(interp, argv[8], &flag) != TCL_OK) return fail("WARNING invalid Linear Flag\n");
        // Only the value 1 selects linear; 0, 2 or any other integer is accepted and leaves it
        // false.
        linear = flag == 1;
    }
    if (UpdatedLagrangianBeam2D::checkNodes(domain, tag, nd1, nd2) != 0) return TCL_ERROR;
    // the parser's trace of a build, written once its words and nodes are known good, so that a
    // refusal is one line with its cause first
    errorStream << " TclModelBuilder_addElastic2dGNL \n" << "\tElement tag = " << tag << "\n";
    if (argc >= 9)
        errorStream << " 9 arguments - " << flag << "\n";
    Elastic2dGNL *ele = new Elastic2dGNL(tag, A, E, Iz, nd1, nd2, linear, 0.0);
    errorStream << "\tElement created\n";
    if (!domain->addElement(ele)) {
        errorStream << "WARNING TclElmtBuilder - addElastic2dGNL - could not add element to domain " << tag << "\n"
                    << "\a";
        delete ele;
        return TCL_ERROR;
    }
    errorStream << "\tElement number " << tag << " added to domain - returning\n";
    // The start index is 9 whether or not the flag was given: with eight words nothing lies at or
    // beyond it.
    SkippedWords::warnTypedRest(argc, argv, 9);
    return TCL_OK;
}
