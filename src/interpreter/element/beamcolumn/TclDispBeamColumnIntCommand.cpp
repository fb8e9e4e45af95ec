/*
 * Builds a DispBeamColumn2dInt from a script command and adds it to the domain, for plane models
 * with three degrees of freedom per node. A running index, argi, walks the words after nIP,
 * because the section part is either one tag or -sections followed by nIP tags, which shifts what
 * comes later. Tags are resolved to objects only after the words have been read, and both sections
 * and transformation must carry the expected class tag. Every refusal writes a message and returns
 * TCL_ERROR before the domain holds anything.
 */
#include "interpreter/element/beamcolumn/TclDispBeamColumnIntCommand.h"

#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/ModelTags.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/SectionForceDeformation.h"

namespace {
const char *SEC_USAGE = " - element dispBeamColumn eleTag? iNode? jNode? nIP? secTag? transfTag?\n";
// class tags of the interaction section and of its transformation
const int FIBER_SECTION_2D_INT = 35;
// Compared below with what getClassTag returns, so these two numbers must stay equal to the tags
// those classes report; otherwise valid parts would be refused.
const int LINEAR_CRD_TRANSF_2D_INT = 7;
}  // namespace

int TclModelBuilder_addDispBeamColumnInt(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM(), ndf = theBuilder->getNDF();
    if (ndm != 2 || ndf != 3) {
        errorStream << "WARNING -- NDM = " << ndm << " and NDF = " << ndf
                    << " not compatible with dispBeamColumn element" << "\n";
        return TCL_ERROR;
    }
    // Nine words cover the single-tag form, whose C1 is argv[8]. The -sections form needs more,
    // which is checked as argi advances.
    if (argc < 9) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element dispBeamColumn eleTag? iNode? jNode? nIP? secTag? transfTag? C1? t1? NStrip1? "
                       "t2? NStrip2? t3? NStrip3?\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode, nIP;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid dispBeamColumn eleTag" << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalid iNode " << "dispBeamColumn element: " << tag << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode " << "dispBeamColumn element: " << tag << "\n";
        return TCL_ERROR;
    }
    // the Gauss-Legendre rule has 1 to 10 points
    if (Tcl_GetInt(interp, argv[5], &nIP) != TCL_OK || nIP < 1 || nIP > 10) {
        // The range test also guards the vector sized by nIP below: a negative count would convert
        // to a huge size.
        errorStream << "WARNING invalid nIP " << "dispBeamColumn element: " << tag << "\n";
        return TCL_ERROR;
    }
    int argi = 6;
    std::vector<int> secTags(nIP);
    if (std::strcmp(argv[argi], "-sections") == 0) {
        // Six words come before -sections, then the word itself and nIP tags: nIP = 3 puts the
        // tags at 7 to 9 and needs 10 words. transfTag and C1 are not counted here.
        if (argc < nIP + 7) {
            errorStream << "WARNING insufficient number of section tags" << SEC_USAGE;
            return TCL_ERROR;
        }
        argi++;
        for (int i = 0; i < nIP; i++, argi++)
            if (Tcl_GetInt(interp, argv[argi], &secTags[i]) != TCL_OK) {
                errorStream << "WARNING invalid secTag" << SEC_USAGE;
                return TCL_ERROR;
            }
    } else {
        int secTag;
        if (Tcl_GetInt(interp, argv[argi], &secTag) != TCL_OK) {
            errorStream << "WARNING invalid secTag" << SEC_USAGE;
            return TCL_ERROR;
        }
        // One tag serves all integration points, so the code below can treat both forms alike.
        for (int i = 0; i < nIP; i++)
            secTags[i] = secTag;
        argi++;
    }
    // transfTag and C1 must be there (the -sections form may have used the words up)
    int transfTag;
    // argi is compared with argc first, so a missing word is reported instead of read. After
    // -sections with three tags, argi is 10 here and C1 is expected at 11.
    if (argi >= argc || Tcl_GetInt(interp, argv[argi], &transfTag) != TCL_OK) {
        errorStream << "WARNING invalid transfTag?" << SEC_USAGE;
        return TCL_ERROR;
    }
    argi++;
    double C1;
    if (argi >= argc || Tcl_GetDouble(interp, argv[argi], &C1) != TCL_OK) {
        errorStream << "WARNING invalid dispBeamColumn C1" << "\n";
        return TCL_ERROR;
    }
    argi++;
    // "-mass massDens" (the last one counts); a word that is no option is passed over with a warning
    double massDens = 0.0;
    for (; argi < argc; argi++) {
        if (std::strcmp(argv[argi], "-mass") == 0) {
            if (argi + 1 >= argc) {
                errorStream << "WARNING dispBeamColumnInt element " << tag << " - -mass without its value (want: "
                            << "-mass massDens)\n";
                return TCL_ERROR;
            }
            // argi still points at -mass during the read and moves onto the value only once that
            // succeeds; the loop then steps past it.
            if (Tcl_GetDouble(interp, argv[argi + 1], &massDens) != TCL_OK) {
                errorStream << "WARNING invalid massDens - element dispBeamColumn eleTag? iNode? jNode? nIP? secTag? "
                               "transfTag? C1? t? NStrip?\n";
                return TCL_ERROR;
            }
            argi++;
        } else {
            argi = SkippedWords::warnOption("element dispBeamColumnInt", tag, argc, argv, argi);
        }
    }
    // Holds one pointer per integration point, in script order; a tag given twice yields the same
    // lookup twice.
    std::vector<SectionForceDeformation *> sections(nIP);
    for (int i = 0; i < nIP; i++) {
        sections[i] = theBuilder->getSection(secTags[i]);
        if (sections[i] == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "section", secTags[i]);
            return TCL_ERROR;
        }
        // The pointer type admits any section, so the class tag is what keeps other kinds out of
        // this element. The transformation is tested in the same way below.
        if (sections[i]->getClassTag() != FIBER_SECTION_2D_INT) {
            errorStream << "WARNING dispBeamColumnInt element " << tag << " - section " << secTags[i]
                        << " is not a FiberInt section\n";
            return TCL_ERROR;
        }
    }
    CrdTransf *transf = findCrdTransf(transfTag);
    if (transf == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "coordinate transformation", transfTag);
        return TCL_ERROR;
    }
    if (transf->getClassTag() != LINEAR_CRD_TRANSF_2D_INT) {
        errorStream << "WARNING dispBeamColumnInt element " << tag << " - transformation " << transfTag
                    << " is not a LinearInt transformation\n";
        return TCL_ERROR;
    }
    // Clears the interpreter's result, so that text left there by the calls above is not handed
    // back as the result of this command.
    Tcl_ResetResult(interp);
    auto *element = new DispBeamColumn2dInt(tag, iNode, jNode, nIP, sections.data(), *transf, C1, massDens);
    // The order matters: checkSetDomain (0 means success) runs only on a valid element, and
    // addElement only if both tests pass. A failure at any of the three leaves the element with
    // this function, so one delete covers them.
    if (!element->isValid() || element->checkSetDomain(theDomain) != 0 || !theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << "dispBeamColumn element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    return TCL_OK;
}
