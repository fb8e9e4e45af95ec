/*
 * Reads the elasticBeamColumn command and adds an ElasticBeam2d or ElasticBeam3d to the domain,
 * according to the builder's ndm and ndf. The -mass pairs are first taken out of the words, and
 * the number left over selects the form: 8 or 10 words in the plane, 6 (with a section tag) or 11
 * in space. Each form then parses its words, finds its transformation, reports a pending mass
 * error, checks the geometry and only then creates the beam. addBeam hands it to the domain, and
 * words beyond the form are warned about after success.
 */
#include "interpreter/element/beamcolumn/TclElasticBeamCommand.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "interpreter/ModelTags.h"
#include "interpreter/ScriptLocation.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/SectionForceDeformation.h"

namespace {

// Takes over theBeam: the domain holds it on success and it is deleted on failure, so a caller
// must not touch the pointer after TCL_ERROR.
int addBeam(Element *theBeam, Domain *theDomain) {
    if (!theDomain->addElement(theBeam)) {
        // the beam is named, not printed: the Domain has said why in one line
        errorStream << "WARNING TclModelBuilder - addBeam - could not add beam to domain: " << theBeam->classTypeName()
                    << " " << theBeam->getTag() << "\n";
        // Comes after the message, which still asks the beam for its type name and tag.
        delete theBeam;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Reads a value of -mass; reports as the command does, with the type word and element tag.
int massProblem(int problem, const char *type, int tag) {
    // Only reports; the value was parsed earlier by the command. Problem 1 is a -mass with nothing
    // after it, and any other code is a value that is not a number or is negative.
    if (problem == 1)
        errorStream << "WARNING not enough -mass args need -mass mass??\n";
    else
        errorStream << "WARNING invalid mass\n";
    errorStream << type << " element: " << tag << "\n";
    return TCL_ERROR;
}

}  // namespace

// eleArgStart is the index in argv of the type word and must lie within argv, since that word is
// read before any count is checked.
int TclModelBuilder_addElasticBeamColumn(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder, int eleArgStart) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - elasticBeamColumn \n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM();
    const int ndf = theBuilder->getNDF();
    const char *type = argv[eleArgStart];

    // "-mass m" may follow any form: take the pairs out first, so that the word count chooses the form
    // from the section words alone (the last pair wins).
    std::vector<const char *> words;
    // Stays 0 when no pair is given. An error is only noted in massError, because its message
    // names the element and beamId has not been read yet.
    double mass = 0.0;
    int massError = 0;
    for (int i = 0; i < argc; i++) {
        // The type word and the three after it are never taken for an option, so they keep their
        // positions from argv in words.
        if (i > eleArgStart + 3 && strcmp(argv[i], "-mass") == 0) {
            if (i + 1 >= argc) {
                // Nothing follows a trailing -mass, so the scan can stop here.
                massError = 1;
                break;
            }
            double m;
            // A bad value is not cured by a good pair after it: "-mass x -mass 2" sets mass to 2,
            // but massError stays 2 and the command is refused.
            if (Tcl_GetDouble(interp, argv[i + 1], &m) != TCL_OK || m < 0.0)
                massError = 2;
            else
                mass = m;
            // Steps over the value, so neither word of the pair reaches words.
            i++;
            continue;
        }
        words.push_back(argv[i]);
    }
    // Points into the buffer of words, so nothing may be appended to words from here on: a
    // reallocation would leave w dangling.
    const char **w = words.data() + eleArgStart;  // w[0] is the type word
    // With eleArgStart 1, "element elasticBeamColumn 1 1 2 10 29000 100 5 -mass 0.3" has 11 words,
    // of which 9 remain, giving W = 8. Had the pair been counted, W would be 10 and select the
    // form with alpha and d.
    const int W = static_cast<int>(words.size()) - eleArgStart;  // words from the type word on

    // -mass is the one option: any other option word among the words the form reads would be read
    // as the number in its place (the words after them are passed over with a warning)
    const int formWords = ndm == 2 ? (W == 10 ? 10 : 8) : (W == 6 ? 6 : 11);
    // Starts at 4, past the type word, the element tag and the two nodes, and stops at the end of
    // the form, so extra words do not cause a refusal here.
    for (int k = 4; k < W && k < formWords; k++) {
        // A letter must follow the dash, so -5 and -.5 pass as numbers, and isNumber exempts
        // numeric words that do begin with a letter. The cast is needed because isalpha is
        // undefined for negative char values.
        if (w[k][0] == '-' && std::isalpha(static_cast<unsigned char>(w[k][1])) && !SkippedWords::isNumber(w[k])) {
            errorStream << "WARNING unknown option " << w[k] << " - elasticBeamColumn " << (W > 1 ? w[1] : "")
                        << " (the option is -mass m)" << scriptLocation().c_str() << "\n";
            return TCL_ERROR;
        }
    }

    // The two lambdas below capture beamId by reference before it has a value, so they may be
    // called only after w[1] has been read.
    int beamId, iNode, jNode, transTag;
    // The words after those of the form (w[unread] on, the -mass pairs left out) are passed over.
    auto added = [&](int code, int unread) {
        // Extra words are mentioned only once the beam is in the domain. The code is passed
        // through unchanged, so callers can return the result directly.
        if (code == TCL_OK)
            SkippedWords::warnRest(SkippedWords::commandName(argv, eleArgStart + 1), beamId,
                                   static_cast<int>(words.size()), words.data(), eleArgStart + unread);
        return code;
    };
    // "element elasticBeamColumn 3", as the one-line refusals name the command
    auto who = [&]() { return std::string("element ") + type + " " + std::to_string(beamId); };

    if (ndm == 2) {
        if (ndf != 3) {
            errorStream << "WARNING invalid ndf: " << ndf << ", for plane problem need 3 - elasticBeamColumn \n";
            return TCL_ERROR;
        }
        if (W < 8) {
            errorStream << "WARNING bad command - want: elasticBeamColumn beamId iNode jNode A E I <alpha> <d> "
                           "transTag\n";
            printCommand(argc, argv);
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, w[1], &beamId) != TCL_OK) {
            errorStream << "WARNING invalid beamId: " << w[1] << " - elasticBeamColumn beamId iNode jNode A E I\n";
            return TCL_ERROR;
        }
        // alpha and d keep their zeros in the short form, which has no words for them.
        double A, E, I, alpha = 0.0, d = 0.0;
        const char *tail = " iNode jNode A E I\n";
        if (Tcl_GetInt(interp, w[2], &iNode) != TCL_OK) {
            errorStream << "WARNING invalid iNode - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, w[3], &jNode) != TCL_OK) {
            errorStream << "WARNING invalid jNode - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, w[4], &A) != TCL_OK) {
            errorStream << "WARNING invalid A - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, w[5], &E) != TCL_OK) {
            errorStream << "WARNING invalid E - elasticBeam " << beamId << tail;
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, w[6], &I) != TCL_OK) {
            errorStream << "WARNING invalid I - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        // Exactly ten words select this form. With 9 or 11, w[7] is read as transTag and the words
        // from w[8] on are passed over with a warning.
        if (W == 10) {
            if (Tcl_GetDouble(interp, w[7], &alpha) != TCL_OK) {
                errorStream << "WARNING invalid alpha - elasticBeamColumn " << beamId << " iNode jNode A E I alpha d \n";
                return TCL_ERROR;
            }
            if (Tcl_GetDouble(interp, w[8], &d) != TCL_OK) {
                errorStream << "WARNING invalid d - elasticBeamColumn " << beamId << " iNode jNode A E I alpha d \n";
                return TCL_ERROR;
            }
            // alpha and d serve the temperature loads alone, whose curvature is alpha dT / d
            if (alpha != 0.0 && d == 0.0) {
                errorStream << "WARNING invalid d - elasticBeamColumn " << beamId
                            << ": a section depth of 0 with alpha " << alpha
                            << " (a temperature difference would bend it by alpha dT / d)\n";
                return TCL_ERROR;
            }
            if (Tcl_GetInt(interp, w[9], &transTag) != TCL_OK) {
                errorStream << "WARNING invalid transTag - elasticBeamColumn " << beamId
                            << " iNode jNode A E I alpha d transTag\n";
                return TCL_ERROR;
            }
        } else if (Tcl_GetInt(interp, w[7], &transTag) != TCL_OK) {
            errorStream << "WARNING invalid transTag - elasticBeamColumn " << beamId << " iNode jNode A E I transTag\n";
            return TCL_ERROR;
        }
        CrdTransf *theTransf = findCrdTransf(transTag);
        if (theTransf == nullptr) {
            ModelTags::reportMissing(who(), "coordinate transformation", transTag);
            return TCL_ERROR;
        }
        // Reported at this point because the message needs beamId; problems in the form's own
        // words, or a missing transformation, are therefore named first.
        if (massError != 0)
            return massProblem(massError, type, beamId);
        // Runs before the beam is created, so a refusal has nothing to delete.
        if (!frameGeometryFits(theDomain, iNode, jNode, 3, *theTransf, false, "ElasticBeam2d")) {
            errorStream << "WARNING TclModelBuilder - addBeam - could not add beam to domain " << beamId << "\n";
            return TCL_ERROR;
        }
        ElasticBeam2d *theBeam = new ElasticBeam2d(beamId, A, E, I, iNode, jNode, *theTransf, alpha, d, mass);
        // The second argument is the number of words this form used: with W = 9 it is 8, so w[8]
        // is the one word warned about.
        return added(addBeam(theBeam, theDomain), W == 10 ? 10 : 8);
    }

    if (ndm == 3) {
        if (ndf != 6) {
            errorStream << "WARNING invalid ndof: " << ndf << ", for 3d problem  need 6 - elasticBeamColumn \n";
            return TCL_ERROR;
        }
        // Six words mean section and transformation tags, eleven or more mean separate properties;
        // 7 to 10 fit neither and are refused. The -mass pairs do not count, so "-mass 2" after
        // the short form still leaves W at 6.
        if (W < 11 && W != 6) {
            errorStream << "WARNING bad command - want: elasticBeamColumn beamId iNode jNode";
            errorStream << " A E G Jx Iy Iz transTag" << "\n";
            printCommand(argc, argv);
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, w[1], &beamId) != TCL_OK) {
            errorStream << "WARNING invalid beamId: " << w[1]
                        << " - elasticBeamColumn beamId iNode jNode A E G Jx Iy Iz\n ";
            return TCL_ERROR;
        }
        const char *tail = " iNode jNode A E G Jx Iy Iz\n";
        if (Tcl_GetInt(interp, w[2], &iNode) != TCL_OK) {
            errorStream << "WARNING invalid iNode - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, w[3], &jNode) != TCL_OK) {
            errorStream << "WARNING invalid jNode - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        if (W == 6) {
            int secTag;
            if (Tcl_GetInt(interp, w[4], &secTag) != TCL_OK) {
                errorStream << "WARNING invalid secTag - elasticBeamColumn iNode jNode sectionTag? transfTag?\n";
                return TCL_ERROR;
            }
            // Looked up before transTag is read, so when both are wrong the section is the one
            // reported.
            SectionForceDeformation *theSection = theBuilder->getSection(secTag);
            if (theSection == nullptr) {
                // a missing section would leave the element without properties: refused
                ModelTags::reportMissing(who(), "section", secTag);
                return TCL_ERROR;
            }
            if (Tcl_GetInt(interp, w[5], &transTag) != TCL_OK) {
                errorStream << "WARNING invalid transTag - elasticBeamColumn " << beamId
                            << " iNode jNode sectionTag? transfTag?\n";
                return TCL_ERROR;
            }
            CrdTransf *theTransf = findCrdTransf(transTag);
            if (theTransf == nullptr) {
                ModelTags::reportMissing(who(), "coordinate transformation", transTag);
                return TCL_ERROR;
            }
            if (massError != 0)
                return massProblem(massError, type, beamId);
            if (!frameGeometryFits(theDomain, iNode, jNode, 6, *theTransf, true, "ElasticBeam3d")) {
                errorStream << "WARNING TclModelBuilder - addBeam - could not add beam to domain " << beamId << "\n";
                return TCL_ERROR;
            }
            // The new beam goes straight into addBeam, which deletes it on refusal, so no pointer
            // needs to be kept here.
            return added(addBeam(new ElasticBeam3d(beamId, iNode, jNode, *theSection, *theTransf, mass), theDomain), 6);
        }
        double values[6];
        const char *const names[6] = {"A", "E", "G", "Jx", "Iy", "Iz"};
        // Reads w[4] to w[9] in the order of names, which is also the order in which the
        // constructor below takes values: k = 3 is w[7], Jx. A change of order has to be made in
        // both places.
        for (int k = 0; k < 6; k++)
            if (Tcl_GetDouble(interp, w[4 + k], &values[k]) != TCL_OK) {
                errorStream << "WARNING invalid " << names[k] << " - elasticBeamColumn " << beamId << tail;
                return TCL_ERROR;
            }
        // The eleventh and last word of this form; anything from w[11] on is left to the warning
        // given by added.
        if (Tcl_GetInt(interp, w[10], &transTag) != TCL_OK) {
            errorStream << "WARNING invalid transTag - elasticBeamColumn " << beamId << tail;
            return TCL_ERROR;
        }
        CrdTransf *theTransf = findCrdTransf(transTag);
        if (theTransf == nullptr) {
            ModelTags::reportMissing(who(), "coordinate transformation", transTag);
            return TCL_ERROR;
        }
        // As in the other forms, the mass error waits until beamId and the transformation are
        // known, yet still stops the command before a beam exists.
        if (massError != 0)
            return massProblem(massError, type, beamId);
        if (!frameGeometryFits(theDomain, iNode, jNode, 6, *theTransf, true, "ElasticBeam3d")) {
            errorStream << "WARNING TclModelBuilder - addBeam - could not add beam to domain " << beamId << "\n";
            return TCL_ERROR;
        }
        ElasticBeam3d *theBeam = new ElasticBeam3d(beamId, values[0], values[1], values[2], values[3], values[4],
                                                   values[5], iNode, jNode, *theTransf, mass, 0);
        return added(addBeam(theBeam, theDomain), 11);
    }

    // Reached only for an ndm other than 2 or 3, since both blocks above return on every path.
    errorStream << "WARNING elasticBeamColumn command only works when ndm is 2 or 3, ndm: " << ndm << "\n";
    return TCL_ERROR;
}
