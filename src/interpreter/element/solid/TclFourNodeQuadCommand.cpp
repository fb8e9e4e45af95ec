/*
 * Builds a four-node quad in three steps: readQuadWords fills a QuadWords, the element is made
 * from it, and addCheckedSolid adds or deletes it.
 */
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "element/solid/FourNodeQuad.h"
#include "interpreter/element/solid/QuadWords.h"

// element quad eleTag iNode jNode kNode lNode thk type matTag <pressure rho b1 b2>
int TclModelBuilder_addFourNodeQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                    TclModelBuilder *theBuilder) {
    QuadWords w;
    if (readQuadWords(interp, argc, argv, theBuilder, "FourNodeQuad", nullptr, w) != TCL_OK)
        return TCL_ERROR;
    FourNodeQuad *element = new FourNodeQuad(w.tag, w.nodes[0], w.nodes[1], w.nodes[2], w.nodes[3], *w.material,
                                             w.type, w.thickness, w.optional[0], w.optional[1], w.optional[2],
                                             w.optional[3]);
    const int code = addCheckedSolid(element, theDomain, "FourNodeQuad element: ");
    // Leftover words are reported once the element is in. Twelve words leave 10 and 11 unread,
    // with the group's reason; from fourteen on, the report starts at word 14 without one.
    if (code == TCL_OK)
        SkippedWords::warnTypedRest(argc, argv, argc >= 14 ? 14 : 10, argc >= 14 ? "" : unreadOptionalGroup);
    return code;
}
