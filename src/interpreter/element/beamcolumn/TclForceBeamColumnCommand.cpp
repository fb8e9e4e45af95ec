/*
 * Turns one beam-column script command into an element held by the Domain. The words are flattened
 * and split again, and the word at position 6 then selects one of two layouts, the rule form or
 * the positional form. Both fill the same locals: the section list, the integration rule, the
 * transformation, the mass and the iteration settings. The section count is then checked against
 * the rule, the element class is picked from the keyword and the model dimension, and the element
 * is built and added. Helpers print their own message before they report failure, so a caller only
 * has to return.
 */
#include "interpreter/element/beamcolumn/TclForceBeamColumnCommand.h"
#include "interpreter/KeywordTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamcolumn/ElasticForceBeamColumn3d.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamcolumn/ElasticForceBeamColumn2d.h"
#include "element/beamintegration/FixedLocationBeamIntegration.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LowOrderBeamIntegration.h"
#include "element/beamintegration/MidDistanceBeamIntegration.h"
#include "element/beamintegration/NewtonCotesBeamIntegration.h"
#include "element/beamintegration/RadauBeamIntegration.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/beamintegration/UserDefinedHingeIntegration.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ModelTags.h"
#include "interpreter/TclModelBuilder.h"
#include "material/section/SectionForceDeformation.h"

namespace {

// Allocates the rule named by the word and hands ownership to the caller, or returns nullptr for a
// word outside these five. The nullptr result is how innerRule and the -integration option
// recognise a word they cannot use.
BeamIntegration *plainRule(const char *word) {
    if (strcmp(word, "Lobatto") == 0)
        return new LobattoBeamIntegration();
    if (strcmp(word, "Legendre") == 0)
        return new LegendreBeamIntegration();
    if (strcmp(word, "Radau") == 0)
        return new RadauBeamIntegration();
    if (strcmp(word, "NewtonCotes") == 0)
        return new NewtonCotesBeamIntegration();
    if (strcmp(word, "Trapezoidal") == 0)
        return new TrapezoidalBeamIntegration();
    return nullptr;
}

// Must accept exactly the words plainRule builds. The rule form calls plainRule after this test
// and later dereferences the result without a null check, so a word known only here would crash
// the command.
bool isPlainRule(const char *w) {
    return strcmp(w, "Lobatto") == 0 || strcmp(w, "Legendre") == 0 || strcmp(w, "Radau") == 0 ||
           strcmp(w, "NewtonCotes") == 0 || strcmp(w, "Trapezoidal") == 0;
}

// These rules share one word layout: a section and a length for each end, then the interior
// section. The branch that reads them tests three of the names and takes the remaining one as
// HingeRadauTwo, so a new word here needs its own test there.
bool isHingeRule(const char *w) {
    return strcmp(w, "HingeMidpoint") == 0 || strcmp(w, "HingeRadau") == 0 || strcmp(w, "HingeRadauTwo") == 0 ||
           strcmp(w, "HingeEndpoint") == 0;
}

// Words handed to parseMomentRule, which tests for the others by name and treats what is left as
// DistHinge. A word added here without a branch there would be read with the DistHinge layout.
bool isMomentRule(const char *w) {
    return strcmp(w, "UserHinge") == 0 || strcmp(w, "DistHinge") == 0 || strcmp(w, "RegularizedHinge") == 0 ||
           strcmp(w, "FixedLocation") == 0 || strcmp(w, "LowOrder") == 0;
}

// Decides between the two layouts of the command. In the positional form the word at position 6 is
// a section tag or "-sections", neither of which is in these lists, so the layouts cannot be
// confused.
bool isRuleWord(const char *w) {
    return isPlainRule(w) || isHingeRule(w) || isMomentRule(w) || strcmp(w, "UserDefined") == 0 ||
           strcmp(w, "MidDistance") == 0;
}

}  // namespace

// The words of isRuleWord's chains above, in their order: the integration rules of the
// force- and displacement-based beam-columns.
std::vector<std::string> beamIntegrationKeywords() {
    // Nothing ties this list to the predicates at compile time, so a rule word added to one of
    // them has to be added here by hand.
    return {"Lobatto",   "Legendre",     "Radau",      "NewtonCotes",      "Trapezoidal",   "HingeMidpoint",
            "HingeRadau", "HingeRadauTwo", "HingeEndpoint", "UserHinge", "DistHinge", "RegularizedHinge",
            "FixedLocation", "LowOrder", "UserDefined", "MidDistance"};
}

namespace {

// Counts of points a rule answers (Lobatto 2-10, Legendre and Radau 1-10, Newton-Cotes 2-10,
// Trapezoidal from 2); every other rule fixes its own count when it is built.
void ruleCountRange(BeamIntegration &rule, int &minPts, int &maxPts) {
    // The comparisons use literal class tags, so they must stay in step with the tags the rule
    // classes return. A tag outside 1 to 5 keeps the widest range, 1 to maxBeamSections.
    const int tag = rule.getClassTag();
    minPts = 1;
    maxPts = maxBeamSections;
    if (tag == 1 || tag == 4) {
        minPts = 2;
        maxPts = 10;
    } else if (tag == 2 || tag == 3) {
        maxPts = 10;
    } else if (tag == 5) {
        minPts = 2;
    }
}

// The split command words plus what the messages need to name the element. It owns nothing: argv
// and keyword point into the word block held by the command function, so a Parse must not outlive
// that block. eleTag stays 0 until the command has read it.
struct Parse {
    Tcl_Interp *interp;
    int argc;
    const char **argv;
    const char *keyword;
    int eleTag;
    // Printed after a warning to say which element it concerns.
    void ident() const { errorStream << keyword << " element: " << eleTag << "\n"; }
    // "element forceBeamColumn 3", as the one-line messages name the command
    std::string who() const { return "element " + std::string(keyword) + " " + std::to_string(eleTag); }
    // Reads the word at pos as an integer. Callers may pass a position beyond the last word: a
    // missing word then gives the same "invalid" message as a malformed one, which is why many
    // callers do not count words first. After false, value must not be used.
    bool getInt(int pos, int &value, const char *what) const {
        // The position test comes first, so argv is not read past its last word.
        if (pos >= argc || Tcl_GetInt(interp, argv[pos], &value) != TCL_OK) {
            errorStream << "WARNING invalid " << what << "\n";
            ident();
            return false;
        }
        return true;
    }
    // The floating-point counterpart of getInt, with the same treatment of positions beyond the
    // last word.
    bool getDouble(int pos, double &value, const char *what) const {
        if (pos >= argc || Tcl_GetDouble(interp, argv[pos], &value) != TCL_OK) {
            errorStream << "WARNING invalid " << what << "\n";
            ident();
            return false;
        }
        return true;
    }
};

// A missing section: one line naming the command, the section tag and the script line.
SectionForceDeformation *findSection(TclModelBuilder *builder, int tag, const Parse &p) {
    // The section stays the builder's: the code here passes the pointer on and does not delete it.
    // Several entries of a section list may therefore hold the same pointer.
    SectionForceDeformation *s = builder->getSection(tag);
    if (s == nullptr)
        ModelTags::reportMissing(p.who(), "section", tag);
    return s;
}

// Length between the two end nodes when both exist (0 otherwise).
double chordLength(Domain *domain, int iNode, int jNode) {
    // The result 0 stands for a missing node as well as for coincident nodes. Callers compare
    // hinge lengths only when the length is above 0, so a missing node does not produce a
    // misleading hinge message.
    Node *a = domain->getNode(iNode);
    Node *b = domain->getNode(jNode);
    if (a == nullptr || b == nullptr)
        return 0.0;
    const Vector &x = a->getCoordinates();
    const Vector &y = b->getCoordinates();
    double sum = 0.0;
    // Stops at the shorter of the two coordinate vectors, so nodes of different dimension are not
    // read out of range. For (0, 0) and (3, 4) the sum is 9 + 16 = 25 and the length 5.
    for (int k = 0; k < x.Size() && k < y.Size(); k++)
        sum += (y(k) - x(k)) * (y(k) - x(k));
    return std::sqrt(sum);
}

// Returns TCL_ERROR so that a caller can report and leave in one statement. The usage text follows
// the keyword directly, so it has to begin with a blank and end with a newline. The words echoed
// are the flattened ones.
int insufficient(const Parse &p, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(p.argc, p.argv);
    errorStream << "Want: element " << p.keyword << usage;
    return TCL_ERROR;
}

// Reads a section tag at pos and looks the section up; false after the messages.
bool sectionAt(const Parse &p, TclModelBuilder *builder, int pos, const char *what, SectionForceDeformation *&s) {
    // Fails either on an unreadable tag or on an unknown section. In the first case s is left
    // untouched, so it may be used only after true.
    int tag;
    if (!p.getInt(pos, tag, what))
        return false;
    s = findSection(builder, tag, p);
    return s != nullptr;
}

// The inner rule of the distributed and regularized hinges, with its point-count range checked.
BeamIntegration *innerRule(const Parse &p, const char *word, int nIP) {
    // Ownership of the returned rule passes to the caller. Only the five plain rules can serve as
    // an inner rule, because plainRule answers nullptr for the hinge and user-defined words.
    // Lobatto with nIP 1, for example, is refused here since its range starts at 2.
    BeamIntegration *rule = plainRule(word);
    if (rule == nullptr) {
        errorStream << "ERROR: invalid integration type: " << word << "\n";
        return nullptr;
    }
    int minPts, maxPts;
    ruleCountRange(*rule, minPts, maxPts);
    if (nIP < minPts || nIP > maxPts) {
        errorStream << "WARNING " << p.keyword << " element " << p.eleTag << ": the integration rule " << word
                    << " takes " << minPts << " to " << maxPts << " points, not " << nIP << "\n";
        p.ident();
        // The rule was built only to ask for its range, so it has to be freed on this path.
        delete rule;
        return nullptr;
    }
    return rule;
}

// Checks the lengths at both ends against the distance between the nodes. The caller supplies
// extent, the total length the hinges occupy: with lengths 0.3 and 0.4 it passes 0.7, which is
// refused on an element of length 0.5 and accepted on one of length 0.7.
bool hingesFit(const Parse &p, Domain *domain, int iNode, int jNode, double lpI, double lpJ, double extent) {
    if (lpI < 0.0 || lpJ < 0.0) {
        errorStream << "WARNING hinge lengths must not be negative\n";
        p.ident();
        return false;
    }
    const double L = chordLength(domain, iNode, jNode);
    // A length of 0 means the distance is not usable, and the test is then skipped.
    if (L > 0.0 && extent > L) {
        errorStream << "WARNING hinge lengths " << lpI << " and " << lpJ << " are longer than the element (length "
                    << L << ")\n";
        p.ident();
        return false;
    }
    return true;
}

// UserHinge, DistHinge, RegularizedHinge, FixedLocation and LowOrder: words from 7 on; `end` is
// set to the position after the rule's last word.
int parseMomentRule(const Parse &p, TclModelBuilder *builder, Domain *domain, int iNode, int jNode,
                    const char *ruleWord, std::vector<SectionForceDeformation *> &secs,
                    std::unique_ptr<BeamIntegration> &rule, int &end) {
    // Each branch walks a running position through the words and stores it in end, so that the
    // caller knows where the element's options may begin. On failure secs, rule and end may be
    // partly filled, and the caller returns without using them.
    const int argc = p.argc;
    if (strcmp(ruleWord, "FixedLocation") == 0 || strcmp(ruleWord, "LowOrder") == 0) {
        // The first letter is enough here, as only FixedLocation and LowOrder reach this branch.
        const bool fixed = ruleWord[0] == 'F';
        if (argc < 9)
            return insufficient(p, fixed ? " eleTag? iNode? jNode? transfTag? FixedLocation nIP? secTag1? ... pt1? ... \n"
                                         : " eleTag? iNode? jNode? transfTag? LowOrder nIP? secTag1? ... pt1? ... wt1? ...\n");
        int nIP;
        if (!p.getInt(7, nIP, "numSections"))
            return TCL_ERROR;
        // Bounds nIP before it sizes the vectors and drives the loops below.
        if (nIP <= 0 || nIP > maxBeamSections) {
            errorStream << "WARNING invalid nIP - must be between 1 and " << maxBeamSections << "\n";
            p.ident();
            return TCL_ERROR;
        }
        // Sections come first, then points. With FixedLocation and nIP 2 the sections are at 8 and
        // 9, the points at 10 and 11, and end becomes 12.
        int pos = 8;
        for (int i = 0; i < nIP; i++, pos++) {
            SectionForceDeformation *s;
            if (!sectionAt(p, builder, pos, "sec", s))
                return TCL_ERROR;
            secs.push_back(s);
        }
        Vector pts(nIP), wts(nIP);
        for (int i = 0; i < nIP; i++, pos++)
            if (!p.getDouble(pos, pts(i), "pt"))
                return TCL_ERROR;
        // Compares each pair once and exactly, so only identical values are refused. Points 0.5
        // and 0.5001 both pass.
        for (int i = 0; i < nIP; i++)
            for (int j = i + 1; j < nIP; j++)
                if (pts(i) == pts(j)) {
                    errorStream << "WARNING " << ruleWord << " points must be distinct (point " << pts(i)
                                << " repeats)\n";
                    p.ident();
                    return TCL_ERROR;
                }
        if (fixed) {
            rule.reset(new FixedLocationBeamIntegration(nIP, pts));
            end = pos;
            return TCL_OK;
        }
        // LowOrder may be given fewer weights than points. nc counts the weights read, stopping at
        // nIP or at the last word, and tells the rule how many entries of wts were supplied.
        int nc = 0;
        while (nc < nIP && pos < argc) {
            if (!p.getDouble(pos, wts(nc), "wt"))
                return TCL_ERROR;
            nc++;
            pos++;
        }
        rule.reset(new LowOrderBeamIntegration(nIP, pts, nc, wts));
        end = pos;
        return TCL_OK;
    }
    if (strcmp(ruleWord, "UserHinge") == 0) {
        const char *usage = " eleTag? iNode? jNode? transfTag? UserHinge secTagE? npL? secTagL1? ... ptL1? ... "
                            "wtL1? ... npR? secTagR1? ... ptR1? ... wtR1? ...\n";
        if (argc < 9)
            return insufficient(p, usage);
        SectionForceDeformation *sE;
        if (!sectionAt(p, builder, 7, "secTagE", sE))
            return TCL_ERROR;
        // The two hinges follow one another with the same layout: a count, then that many
        // sections, points and weights. With one point on each side npL is at 8, its values at 9
        // to 11, npR at 12, its values at 13 to 15, and end becomes 16.
        int pos = 8;
        Vector pt[2], wt[2];
        std::vector<SectionForceDeformation *> side[2];
        for (int h = 0; h < 2; h++) {
            int np;
            // The position advances even though the read may fail, which does no harm because a
            // failure leaves the function at once.
            if (!p.getInt(pos++, np, h == 0 ? "npL" : "npR"))
                return TCL_ERROR;
            // each hinge has at least one point, as the positional form needs one
            if (np < 1 || np > maxBeamSections) {
                errorStream << "WARNING invalid " << (h == 0 ? "npL" : "npR") << "\n";
                p.ident();
                return TCL_ERROR;
            }
            for (int i = 0; i < np; i++, pos++) {
                SectionForceDeformation *s;
                if (!sectionAt(p, builder, pos, "sec", s))
                    return TCL_ERROR;
                side[h].push_back(s);
            }
            pt[h] = Vector(np);
            wt[h] = Vector(np);
            for (int i = 0; i < np; i++, pos++)
                if (!p.getDouble(pos, pt[h](i), "pt"))
                    return TCL_ERROR;
            for (int i = 0; i < np; i++, pos++)
                if (!p.getDouble(pos, wt[h](i), "wt"))
                    return TCL_ERROR;
        }
        // The section order is the left hinge, the right hinge, then two interior sections, giving
        // npL + npR + 2 in all. Each count was bounded separately above; the sum is checked only
        // by the count check in the command function.
        secs = side[0];
        secs.insert(secs.end(), side[1].begin(), side[1].end());
        secs.push_back(sE);
        secs.push_back(sE);
        rule.reset(new UserDefinedHingeIntegration(pt[0].Size(), pt[0], wt[0], pt[1].Size(), pt[1], wt[1]));
        end = pos;
        return TCL_OK;
    }
    // From here on DistHinge and RegularizedHinge share one layout, and the second adds a zeta
    // word after each length. That gives 14 words up to secTagE in the first case and 16 in the
    // second.
    const bool regularized = strcmp(ruleWord, "RegularizedHinge") == 0;
    if (argc < (regularized ? 16 : 14))
        return insufficient(p, regularized ? " eleTag? iNode? jNode? transfTag? type distType nIP? secTagI? lpI? "
                                             "zetaI? secTagJ? lpJ? zetaJ? secTagE?\n"
                                           : " eleTag? iNode? jNode? transfTag? type distType nIP? secTagI? lpI? "
                                             "secTagJ? lpJ? secTagE?\n");
    const char *distType = p.argv[7];
    int nIP;
    if (!p.getInt(8, nIP, "nIP"))
        return TCL_ERROR;
    SectionForceDeformation *sI, *sJ, *sE;
    double lpI, lpJ, zetaI = 0.0, zetaJ = 0.0;
    int pos = 9;
    // The || operator evaluates from left to right and stops at the first failure, so the
    // increments of pos follow the order of the words.
    if (!sectionAt(p, builder, pos++, "secTagI", sI) || !p.getDouble(pos++, lpI, "lpI"))
        return TCL_ERROR;
    // For DistHinge no word is consumed here, so pos already stands at secTagJ.
    if (regularized && !p.getDouble(pos++, zetaI, "zetaI"))
        return TCL_ERROR;
    if (!sectionAt(p, builder, pos++, "secTagJ", sJ) || !p.getDouble(pos++, lpJ, "lpJ"))
        return TCL_ERROR;
    if (regularized && !p.getDouble(pos++, zetaJ, "zetaJ"))
        return TCL_ERROR;
    if (!sectionAt(p, builder, pos++, "secTagE", sE))
        return TCL_ERROR;
    // The inner rule is freed when this function returns. The hinge rules below receive it by
    // reference, so they must not hold on to that reference.
    std::unique_ptr<BeamIntegration> inner(innerRule(p, distType, nIP));
    if (!inner)
        return TCL_ERROR;
    end = pos;
    if (!hingesFit(p, domain, iNode, jNode, lpI, lpJ, lpI + lpJ))
        return TCL_ERROR;
    if (regularized) {
        // A plain rule may allow one point, as Legendre does, but this hinge needs a separate
        // inner point at each end. The two regularization points are extra, hence nIP + 2 against
        // the section limit.
        if (nIP < 2 || nIP + 2 > maxBeamSections) {
            errorStream << "WARNING RegularizedHinge needs 2 to " << maxBeamSections - 2 << " inner points\n";
            p.ident();
            return TCL_ERROR;
        }
        // the rule's own order: inner point 0 (end I), the two regularization points, the last inner
        // point (end J), then the inner points between them
        secs = {sI, sI, sJ, sJ};
        // Adds the interior section for the remaining nIP - 2 inner points. With nIP 3 the list is
        // I, I, J, J, E, which is five sections, or nIP + 2.
        for (int i = 0; i < nIP - 2; i++)
            secs.push_back(sE);
        rule.reset(new RegularizedHingeIntegration(*inner, lpI, lpJ, zetaI, zetaJ));
    } else {
        // The inner rule is applied once in each hinge and two interior points are added. With nIP
        // 3 that makes 2 * 3 + 2 = 8 sections.
        if (2 * nIP + 2 > maxBeamSections) {
            errorStream << "WARNING DistHinge takes at most " << (maxBeamSections - 2) / 2 << " points per hinge\n";
            p.ident();
            return TCL_ERROR;
        }
        secs.assign(nIP, sI);
        secs.insert(secs.end(), nIP, sJ);
        secs.push_back(sE);
        secs.push_back(sE);
        rule.reset(new DistHingeIntegration(lpI, lpJ, *inner));
    }
    return TCL_OK;
}

}  // namespace

// set-up state of the spatial beam-columns after joining the domain
static bool spatialElementReady(Element *e) {
    // Asks each spatial class through its own isReady, trying the casts in turn. An element that
    // matches none of them counts as ready.
    if (auto *f = dynamic_cast<ForceBeamColumn3d *>(e))
        return f->isReady();
    if (auto *d = dynamic_cast<DispBeamColumn3d *>(e))
        return d->isReady();
    if (auto *l = dynamic_cast<ElasticForceBeamColumn3d *>(e))
        return l->isReady();
    return true;
}

// Returns TCL_OK only when the element has been added and, in space, found ready. A failure leaves
// no new element in the Domain.
int TclModelBuilder_addForceBeamColumn(ClientData, Tcl_Interp *interp, int inArgc, const char **inArgv,
                                       Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM();
    const int ndf = theBuilder->getNDF();
    // Only plane frames with 3 degrees of freedom per node and space frames with 6 get through, so
    // later code may treat ndm as either 2 or 3.
    if (!((ndm == 2 && ndf == 3) || (ndm == 3 && ndf == 6))) {
        errorStream << "WARNING -- NDM = " << ndm << " and NDF = " << ndf
                    << " not compatible with beamColumn element" << "\n";
        return TCL_ERROR;
    }

    // Flatten: braces become blanks so that a rule given as one braced word reads like its words.
    char *merged = Tcl_Merge(inArgc, inArgv);
    if (merged == nullptr) {
        errorStream << "WARNING - TclModelBuilder_addForceBeamColumn - problem merging list\n";
        return TCL_ERROR;
    }
    // A rule given as {Lobatto 3 5} becomes three words, with Lobatto at position 6 when it
    // follows transfTag. The braces Tcl_Merge adds to quote a word disappear in the same way, so
    // an empty word drops out altogether.
    for (char *c = merged; *c != '\0'; c++)
        if (*c == '{' || *c == '}')
            *c = ' ';
    int argc = 0;
    const char **argv = nullptr;
    if (Tcl_SplitList(interp, merged, &argc, &argv) != TCL_OK) {
        errorStream << "WARNING - TclModelBuilder_addForceBeamColumn - problem spliting list\n";
        Tcl_Free(merged);
        return TCL_ERROR;
    }
    // Tcl_SplitList has made its own copy of the words, so the merged string is no longer needed.
    Tcl_Free(merged);
    // Tcl_SplitList returns the pointers and the strings in a single block, so one Tcl_Free
    // releases both. The guard does this on every return below, and keyword and p.argv are valid
    // only as long as it lives.
    std::unique_ptr<const char *, void (*)(const char **)> wordsGuard(
        argv, [](const char **w) { Tcl_Free(reinterpret_cast<char *>(w)); });

    // The keyword is used in the message for too few words, so it falls back to an empty string
    // when there is no second word.
    Parse p{interp, argc, argv, argc > 1 ? argv[1] : "", 0};
    if (argc < 6) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element " << p.keyword << " eleTag? iNode? jNode? transfTag? ...\n";
        return TCL_ERROR;
    }
    const char *keyword = argv[1];
    // The class flags are derived from the keyword and, for the elastic element, from the
    // dimension. At most one of them is true, and when none is, the command builds the plain
    // displacement-based element.
    const bool forceBased = strcmp(keyword, "forceBeamColumn") == 0 || strcmp(keyword, "nonlinearBeamColumn") == 0;
    // the displacement-based element that also supplies its response derivatives (the element
    // table routes only these five keywords here: what is not force-based or elastic is dispBeamColumn)
    const bool withSensitivity = strcmp(keyword, "dispBeamColumnWithSensitivity") == 0;
    // the linear force-based element: ElasticForceBeamColumn3d in 3-D models, ElasticForceBeamColumn2d in 2-D
    const bool elasticForceBased = ndm == 3 && strcmp(keyword, "elasticForceBeamColumn") == 0;
    const bool elasticForce = ndm == 2 && strcmp(keyword, "elasticForceBeamColumn") == 0;
    // Read without getInt, whose message would print the element tag that is only now being
    // determined.
    if (Tcl_GetInt(interp, argv[2], &p.eleTag) != TCL_OK) {
        errorStream << "WARNING invalid " << keyword << " eleTag" << "\n";
        return TCL_ERROR;
    }
    int iNode, jNode;
    // Only the tags are read here. The nodes themselves are looked up later, by the length and
    // geometry checks.
    if (!p.getInt(3, iNode, "iNode") || !p.getInt(4, jNode, "jNode"))
        return TCL_ERROR;

    std::vector<SectionForceDeformation *> secs;
    // A point count above what any rule takes is kept for the message of the count check below; only
    // one section more than the most an element holds is listed for it.
    int requestedSections = 0;
    // Owns the rule until the command returns. The element receives it by reference, so the
    // element must not depend on this object afterwards.
    std::unique_ptr<BeamIntegration> rule;
    // Found by tag and not owned here, so no path of this function deletes it.
    CrdTransf *theTransf = nullptr;
    double massDens = 0.0;
    // Defaults for the element's own iterations. Both -iter values are checked for every keyword,
    // but only the ForceBeamColumn2d and ForceBeamColumn3d constructors receive them.
    int numIter = 10;
    double tol = 1.0e-12;
    int transfTag = 0;

    // Sets theTransf as a side effect. It has to succeed before the geometry check or the
    // construction, since both dereference the pointer.
    auto lookTransf = [&](int tag) -> bool {
        theTransf = findCrdTransf(tag);
        if (theTransf == nullptr) {
            ModelTags::reportMissing(p.who(), "coordinate transformation", tag);
            return false;
        }
        return true;
    };

    // "-iter numIter tol" and "-mass massDens" after the element's own words: the number of words used,
    // 0 when the word at pos is neither, -1 after a reported error.
    auto readMassOrIter = [&](int pos) -> int {
        if (strcmp(argv[pos], "-iter") == 0) {
            // Both values must lie within the words: with argc 12, -iter can stand at position 9
            // at the latest, its values then being at 10 and 11.
            if (pos + 2 >= argc) {
                errorStream << "WARNING not enough -iter args need -iter numIter? tol?\n";
                p.ident();
                return -1;
            }
            if (!p.getInt(pos + 1, numIter, "numIter") || !p.getDouble(pos + 2, tol, "tol"))
                return -1;
            if (numIter < 1) {
                errorStream << "WARNING invalid numIter - must be at least 1\n";
                p.ident();
                return -1;
            }
            if (tol <= 0.0) {
                errorStream << "WARNING invalid tol - must be positive\n";
                p.ident();
                return -1;
            }
            // Counts the option word itself and its two values.
            return 3;
        } else if (strcmp(argv[pos], "-mass") == 0) {
            if (pos + 1 >= argc) {
                errorStream << "WARNING not enough -mass args need -mass mass??\n";
                p.ident();
                return -1;
            }
            if (!p.getDouble(pos + 1, massDens, "mass"))
                return -1;
            return 2;
        }
        return 0;
    };

    const std::string command = std::string("element ") + keyword;
    if (argc > 6 && isRuleWord(argv[6])) {
        // ---- rule form ----
        const char *ruleWord = argv[6];
        // Starts at the end of the words and is lowered by each branch below to the position where
        // the options may begin.
        int ruleEnd = argc;  // the position after the rule's last word
        // In this layout the transformation tag comes before the rule, at position 5, where the
        // positional form has nIP.
        if (!p.getInt(5, transfTag, "transfTag") || !lookTransf(transfTag))
            return TCL_ERROR;
        if (isPlainRule(ruleWord)) {
            if (argc < 9)
                return insufficient(p, " eleTag? iNode? jNode? transfTag? Lobatto secTag? nIP?\n");
            int secTag, nIP;
            if (!p.getInt(7, secTag, "secTag") || !p.getInt(8, nIP, "nIP"))
                return TCL_ERROR;
            SectionForceDeformation *s = findSection(theBuilder, secTag, p);
            if (s == nullptr)
                return TCL_ERROR;
            // Cannot be null, as isPlainRule has just accepted the word.
            rule.reset(plainRule(ruleWord));
            if (nIP <= 0) {
                errorStream << "WARNING invalid nIP - cannot be <= 0 \n";
                p.ident();
                return TCL_ERROR;
            }
            // The requested count is kept apart from the list, which is capped. A request for 1000
            // points stores only maxBeamSections + 1 pointers, yet the count check still fails and
            // its message names 1000.
            requestedSections = nIP;
            secs.assign(std::min(nIP, maxBeamSections + 1), s);
            ruleEnd = 9;
        } else if (isMomentRule(ruleWord)) {
            if (parseMomentRule(p, theBuilder, theDomain, iNode, jNode, ruleWord, secs, rule, ruleEnd) != TCL_OK)
                return TCL_ERROR;
        } else if (strcmp(ruleWord, "UserDefined") == 0 || strcmp(ruleWord, "MidDistance") == 0) {
            // UserDefined and MidDistance differ only in the weights, which MidDistance does not
            // read.
            const bool user = ruleWord[0] == 'U';
            if (argc < 9)
                return insufficient(p, user ? " eleTag? iNode? jNode? transfTag? UserDefined nIP? secTag1? ... "
                                              "pt1? ... wt1? ...\n"
                                            : " eleTag? iNode? jNode? transfTag? MidDistance nIP? secTag1? ... "
                                              "pt1? ... \n");
            int nIP;
            if (!p.getInt(7, nIP, user ? "numSections" : "nIP"))
                return TCL_ERROR;
            // Bounded before the vectors are sized. These rules list a section for each point, so
            // an excessive count is refused here and not left to the common check.
            if (nIP <= 0 || nIP > maxBeamSections) {
                errorStream << "WARNING invalid nIP - must be between 1 and " << maxBeamSections << "\n";
                p.ident();
                return TCL_ERROR;
            }
            Vector pts(nIP), wts(nIP);
            // Sections, points and weights follow one another in groups. UserDefined with nIP 2
            // has its sections at 8 and 9, its points at 10 and 11 and its weights at 12 and 13,
            // so ruleEnd becomes 14.
            int pos = 8;
            for (int i = 0; i < nIP; i++, pos++) {
                int tag;
                if (!p.getInt(pos, tag, "sec"))
                    return TCL_ERROR;
                SectionForceDeformation *s = findSection(theBuilder, tag, p);
                if (s == nullptr)
                    return TCL_ERROR;
                secs.push_back(s);
            }
            for (int i = 0; i < nIP; i++, pos++)
                if (!p.getDouble(pos, pts(i), "pt"))
                    return TCL_ERROR;
            if (user) {
                for (int i = 0; i < nIP; i++, pos++)
                    if (!p.getDouble(pos, wts(i), "wt"))
                        return TCL_ERROR;
                rule.reset(new UserDefinedBeamIntegration(nIP, pts, wts));
            } else {
                // selection sort of the points, each section moving with its point
                for (int i = 0; i < nIP; i++) {
                    // Points 0.9, 0.1, 0.5 with sections A, B, C become 0.1, 0.9, 0.5 with B, A, C
                    // after the first pass and 0.1, 0.5, 0.9 with B, C, A after the second.
                    // Without the second swap a section would end up at another section's point.
                    int k = i;
                    for (int j = i + 1; j < nIP; j++)
                        if (pts(j) < pts(k))
                            k = j;
                    std::swap(pts(i), pts(k));
                    std::swap(secs[i], secs[k]);
                }
                rule.reset(new MidDistanceBeamIntegration(nIP, pts));
            }
            ruleEnd = pos;
        } else {
            // the four closed-form hinge rules
            if (argc < 12)
                return insufficient(p, " eleTag? iNode? jNode? transfTag? type secTagI? lpI? secTagJ? lpJ? secTagE?\n");
            int secTagI, secTagJ, secTagE;
            double lpI, lpJ;
            // All five words are read before any section is looked up, so a malformed number is
            // reported ahead of a missing section.
            if (!p.getInt(7, secTagI, "secTagI") || !p.getDouble(8, lpI, "lpI") || !p.getInt(9, secTagJ, "secTagJ") ||
                !p.getDouble(10, lpJ, "lpJ") || !p.getInt(11, secTagE, "secTagE"))
                return TCL_ERROR;
            SectionForceDeformation *sI = findSection(theBuilder, secTagI, p);
            if (sI == nullptr)
                return TCL_ERROR;
            SectionForceDeformation *sJ = findSection(theBuilder, secTagJ, p);
            if (sJ == nullptr)
                return TCL_ERROR;
            SectionForceDeformation *sE = findSection(theBuilder, secTagE, p);
            if (sE == nullptr)
                return TCL_ERROR;
            if (lpI < 0.0 || lpJ < 0.0) {
                errorStream << "WARNING hinge lengths must not be negative\n";
                p.ident();
                return TCL_ERROR;
            }
            // the hinge regions must fit inside the element (HingeRadau spreads each over 4 lp)
            const double extent = strcmp(ruleWord, "HingeRadau") == 0 ? 4.0 * (lpI + lpJ) : lpI + lpJ;
            const double L = chordLength(theDomain, iNode, jNode);
            // With both lengths 0.5, HingeRadau occupies 4 * (0.5 + 0.5) = 4 and is refused on an
            // element of length 3, while the other three rules need only 1 and pass.
            if (L > 0.0 && extent > L) {
                errorStream << "WARNING " << ruleWord << " hinge lengths " << lpI << " and " << lpJ
                            << " are longer than the element (length " << L << ")\n";
                p.ident();
                return TCL_ERROR;
            }
            if (strcmp(ruleWord, "HingeMidpoint") == 0) {
                rule.reset(new HingeMidpointBeamIntegration(lpI, lpJ));
                secs = {sI, sE, sE, sJ};
            } else if (strcmp(ruleWord, "HingeEndpoint") == 0) {
                rule.reset(new HingeEndpointBeamIntegration(lpI, lpJ));
                secs = {sI, sE, sE, sJ};
            } else if (strcmp(ruleWord, "HingeRadau") == 0) {
                rule.reset(new HingeRadauBeamIntegration(lpI, lpJ));
                secs = {sI, sE, sE, sE, sE, sJ};
            } else {
                rule.reset(new HingeRadauTwoBeamIntegration(lpI, lpJ));
                secs = {sI, sI, sE, sE, sJ, sJ};
            }
            ruleEnd = 12;
        }
        // The rule's own words are tags and numbers: "-mass" and "-iter" after them are the element's options;
        // any other word after the rule's words is passed over.
        for (int pos = 7; pos < argc; pos++) {
            // Scanning starts at position 7, inside the rule's own words. Those return 0 and are
            // passed over silently, because a warning is given only from ruleEnd on.
            const int used = readMassOrIter(pos);
            if (used < 0)
                return TCL_ERROR;
            // The loop's own increment supplies the last step. For -mass at position 9, used is 2,
            // pos becomes 10 and the next pass starts at 11. The result of warnOption is treated
            // the same way, as the last word it passed over.
            if (used > 0)
                pos += used - 1;
            else if (pos >= ruleEnd)
                pos = SkippedWords::warnOption(command, p.eleTag, argc, argv, pos);
        }
    } else {
        // ---- positional form ----
        int nIP;
        // The earlier check for six words guarantees that position 5 exists.
        if (Tcl_GetInt(interp, argv[5], &nIP) != TCL_OK) {
            errorStream << "WARNING invalid nIP\n";
            p.ident();
            return TCL_ERROR;
        }
        if (nIP <= 0) {
            errorStream << "WARNING invalid nIP - cannot be <= 0 \n";
            p.ident();
            return TCL_ERROR;
        }
        if (argc < 7)
            return insufficient(p, " eleTag? iNode? jNode? nIP? secTag? transfTag?\n");
        int pos = 6;
        // Without -sections one tag serves all points and transfTag is at 7. With it, nIP tags
        // start at 7 and transfTag follows them: for nIP 3 the tags are at 7, 8 and 9 and
        // transfTag at 10.
        if (strcmp(argv[6], "-sections") != 0) {
            int secTag;
            if (!p.getInt(6, secTag, "secTag"))
                return TCL_ERROR;
            SectionForceDeformation *s = findSection(theBuilder, secTag, p);
            if (s == nullptr)
                return TCL_ERROR;
            requestedSections = nIP;
            secs.assign(std::min(nIP, maxBeamSections + 1), s);
            pos = 7;
        } else {
            pos = 7;
            // nIP has no upper bound yet, but a count larger than the words supplied ends the loop
            // with an error, because getInt refuses a position beyond the last word.
            for (int i = 0; i < nIP; i++, pos++) {
                int secTag;
                if (!p.getInt(pos, secTag, "secTag"))
                    return TCL_ERROR;
                SectionForceDeformation *s = findSection(theBuilder, secTag, p);
                if (s == nullptr)
                    return TCL_ERROR;
                secs.push_back(s);
            }
        }
        if (!p.getInt(pos, transfTag, "transfTag"))
            return TCL_ERROR;
        pos++;
        // Options may come in any order and may repeat, in which case the last valid value holds.
        // Unlike the loop of the rule form, this one has no increment of its own, so each branch
        // must move pos past the words it used.
        while (pos < argc) {
            const int used = readMassOrIter(pos);
            if (used < 0)
                return TCL_ERROR;
            if (used > 0) {
                pos += used;
            } else if (strcmp(argv[pos], "-integration") == 0) {
                // the option's word would lie past the last word: too few words for the command
                if (pos + 1 >= argc)
                    return insufficient(p, " eleTag? iNode? jNode? nIP? secTag? transfTag? <-integration type?>\n");
                // Only the five plain rules can be chosen this way. An unknown word prints a
                // warning and leaves the current choice alone, so with no earlier choice the
                // command continues with the Lobatto default set below.
                BeamIntegration *chosen = plainRule(argv[pos + 1]);
                if (chosen != nullptr) {
                    rule.reset(chosen);
                } else if (!rule) {
                    errorStream << "WARNING invalid integration type\n";
                    p.ident();
                } else {
                    SkippedWords::warn(command, p.eleTag, argv[pos + 1],
                                       "is not an integration rule of -integration (the rule chosen before stays)");
                }
                pos += 2;
            } else {
                pos = SkippedWords::warnOption(command, p.eleTag, argc, argv, pos) + 1;
            }
        }
        // The transformation is looked up only after the options have been read, so a bad option
        // is reported before a missing transformation.
        if (!lookTransf(transfTag))
            return TCL_ERROR;
        if (!rule)
            rule.reset(new LobattoBeamIntegration());
    }

    // Point counts: each rule answers a range of counts; the elements hold at most maxBeamSections sections.
    const int numSec = requestedSections > maxBeamSections ? requestedSections : static_cast<int>(secs.size());
    int minPts = 1, maxPts = maxBeamSections;
    // Here the default Lobatto rule limits the positional form to 2 to 10 points, so nIP 1 is
    // refused unless -integration names a rule that takes one point.
    ruleCountRange(*rule, minPts, maxPts);
    if (numSec < minPts || numSec > maxPts) {
        errorStream << "WARNING " << keyword << " element " << p.eleTag << ": the integration rule takes " << minPts
                    << " to " << maxPts << " points, not " << numSec << "\n";
        p.ident();
        return TCL_ERROR;
    }

    // A plane member whose nodes coincide (or lack three dofs) is refused before anything is added.
    if (ndm == 2) {
        // The name is used for messages, and its order of tests has to match the choice of plane
        // classes further down.
        const char *className = elasticForce ? "ElasticForceBeamColumn2d"
                                : forceBased ? "ForceBeamColumn2d"
                                : withSensitivity ? "DispBeamColumn2dWithSensitivity"
                                                  : "DispBeamColumn2d";
        // Plane elements are checked before construction. Spatial ones are checked after they have
        // joined the Domain, by spatialElementReady.
        if (!frameGeometryFits(theDomain, iNode, jNode, 3, *theTransf, false, className)) {
            p.ident();
            return TCL_ERROR;
        }
    }

    Element *theElement = nullptr;
    bool ok = false;
    // The flags are tested from the specific to the general: each dimension ends in a branch
    // without a keyword test, which builds the plain displacement-based element. A new keyword
    // needs its branch ahead of those.
    if (elasticForceBased) {
        ElasticForceBeamColumn3d *e = new ElasticForceBeamColumn3d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule,
                                                                   *theTransf, massDens);
        // Validity is asked through the concrete pointer in each branch, before it is stored as a
        // plain Element.
        ok = e->isValid();
        theElement = e;
    } else if (ndm == 3 && forceBased) {
        ForceBeamColumn3d *e = new ForceBeamColumn3d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule, *theTransf,
                                                     massDens, numIter, tol);
        ok = e->isValid();
        theElement = e;
    } else if (ndm == 3 && withSensitivity) {
        DispBeamColumn3dWithSensitivity *e = new DispBeamColumn3dWithSensitivity(p.eleTag, iNode, jNode, numSec,
                                                                                 secs.data(), *rule, *theTransf,
                                                                                 massDens);
        ok = e->isValid();
        theElement = e;
    } else if (ndm == 3) {
        DispBeamColumn3d *e =
            new DispBeamColumn3d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule, *theTransf, massDens);
        ok = e->isValid();
        theElement = e;
    } else if (elasticForce) {
        ElasticForceBeamColumn2d *e =
            new ElasticForceBeamColumn2d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule, *theTransf, massDens);
        ok = e->isValid();
        theElement = e;
    } else if (forceBased) {
        ForceBeamColumn2d *e = new ForceBeamColumn2d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule, *theTransf,
                                                     massDens, numIter, tol);
        ok = e->isValid();
        theElement = e;
    } else if (withSensitivity) {
        DispBeamColumn2dWithSensitivity *e = new DispBeamColumn2dWithSensitivity(p.eleTag, iNode, jNode, numSec,
                                                                                 secs.data(), *rule, *theTransf,
                                                                                 massDens);
        ok = e->isValid();
        theElement = e;
    } else {
        DispBeamColumn2d *e =
            new DispBeamColumn2d(p.eleTag, iNode, jNode, numSec, secs.data(), *rule, *theTransf, massDens);
        ok = e->isValid();
        theElement = e;
    }
    // Frees the element on the two failure paths below, when it is invalid or when the Domain does
    // not accept it.
    std::unique_ptr<Element> owned(theElement);  // until the Domain holds it
    if (!ok) {
        errorStream << "WARNING could not create element (check the sections and the transformation)\n";
        p.ident();
        return TCL_ERROR;
    }
    if (!theDomain->addElement(theElement)) {
        errorStream << "WARNING could not add element to the domain\n";
        p.ident();
        return TCL_ERROR;
    }
    // From here the Domain holds the element, so the local owner has to let go, or the element
    // would be deleted on return while still in the model.
    owned.release();
    if (ndm == 3 && !spatialElementReady(theElement)) {
        // a spatial element whose nodes or orientation are unusable is refused, not kept inert
        errorStream << "WARNING " << keyword << " element " << p.eleTag
                    << ": its nodes or its coordinate transformation cannot be used\n";
        // Taken out of the Domain first, so that the Domain is not left with a pointer to freed
        // memory. The explicit delete is needed because owned has already released the element.
        theDomain->removeElement(p.eleTag);
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
