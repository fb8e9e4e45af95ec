/*
 * Turns the words of one ModElasticBeam2d command into a beam object, taking them one after
 * another from the parser's shared cursor instead of an argv array. Ten required words come first
 * in fixed order, then the options, then the checks that need several values together, and the
 * beam is built last. Because the cursor only moves forward, the order of the reads is the syntax
 * of the command. A refusal returns a null pointer, and a finished beam passes to the caller,
 * since nothing here adds it to the Domain.
 */
#include "interpreter/element/beamcolumn/TclModElasticBeamCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"

namespace {
const char *usage = "ERROR not enough args provided, want: element ModElasticBeam2d tag? iNode? jNode? A? E? I? K11? "
                    "K33? K44? transfType? <-alpha alpha?> <-d d?> <-rho rho?> \n";
}  // namespace

Element *TVL_ModElasticBeam2d() {
    // Taken before the first read, as the option loop derives its own count from it. The ten
    // required words are 3 integers, 3 section values, 3 stiffness values and the transformation
    // tag.
    const int numArgs = TVL_GetRemainingInputCount();
    // An element without words (no nodes, no transformation) could never join a model: refused too.
    if (numArgs < 10) {
        errorStream << usage;
        return nullptr;
    }
    int iData[3];
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid element data (tag, iNode, jNode) element ElasticBeamColumn2d\n";
        return nullptr;
    }
    const int eleTag = iData[0];
    double dData[3];
    // Set again before each read because the count is passed by address and the call may change
    // it.
    numData = 3;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING error reading element data (A, E, I) element ElasticBeamColumn2d " << eleTag << "\n";
        return nullptr;
    }
    double kData[3];
    numData = 3;
    if (TVL_GetDoubleInput(&numData, kData) != 0) {
        errorStream << "WARNING error reading element data (K11, K33, K44) element ElasticBeamColumn2d " << eleTag
                    << "\n";
        return nullptr;
    }
    int transfTag;
    numData = 1;
    if (TVL_GetIntInput(&numData, &transfTag) != 0) {
        errorStream << "WARNING error reading data (transfTag) element ElasticBeamColumn2d " << eleTag << "\n";
        return nullptr;
    }
    // Options left out keep 0. A command with -alpha but no -d therefore still has depth 0 after
    // the loop and is refused below, while -d alone passes.
    double alpha = 0.0, depth = 0.0, rho = 0.0;
    // Words left after the required ones. With 12 words this is 2: reading -alpha leaves 1,
    // reading its value leaves 0 and the loop ends. With 11 words, -alpha leaves 0 and the missing
    // value is caught.
    int remaining = numArgs - 10;
    while (remaining > 0) {
        // Ten characters are enough for the longest word compared, -alpha, with its terminator.
        char word[10];
        if (TVL_GetStringInput(word, 9) != 0) {
            errorStream << "WARNING invalid string element ElasticBeamColumn2d " << eleTag << "\n";
            return nullptr;
        }
        remaining--;
        double *target = nullptr;
        const char *name = nullptr;
        if (strcmp(word, "-alpha") == 0 || strcmp(word, "-Alpha") == 0 || strcmp(word, "-ALPHA") == 0) {
            target = &alpha;
            name = "alpha";
        } else if (strcmp(word, "-d") == 0 || strcmp(word, "-D") == 0) {
            target = &depth;
            name = "D";
        } else if (strcmp(word, "-rho") == 0 || strcmp(word, "-Rho") == 0 || strcmp(word, "Rho") == 0 ||
                   strcmp(word, "-RHO") == 0) {
            target = &rho;
            name = "rho";
        } else {
            // other words are skipped (with the numbers after them)
            remaining -= SkippedWords::warnCursorOption(eleTag);
            // The skipped numbers were already subtracted from the count, so it stays in step with
            // the cursor and the next pass starts at a new word.
            continue;
        }
        numData = 1;
        if (remaining == 0 || TVL_GetDoubleInput(&numData, target) != 0) {
            // an option as the last word has no value: refused, never silently ignored
            errorStream << "WARNING error reading element data (" << name << ") element ElasticBeamColumn2d "
                        << eleTag << "\n";
            return nullptr;
        }
        remaining--;
    }
    if (rho < 0.0) {
        errorStream << "WARNING negative mass density (rho) " << rho << " element ElasticBeamColumn2d " << eleTag
                    << "\n";
        return nullptr;
    }
    // alpha and d serve the temperature loads alone, whose curvature is alpha dT / d
    if (alpha != 0.0 && depth == 0.0) {
        errorStream << "WARNING invalid D element ElasticBeamColumn2d " << eleTag << ": a section depth of 0 with alpha "
                    << alpha << " (a temperature difference would bend it by alpha dT / d)\n";
        return nullptr;
    }
    CrdTransf *theTransf = findCrdTransf(transfTag);
    if (theTransf == nullptr) {
        ModelTags::reportMissing("coordinate transformation", transfTag);
        return nullptr;
    }
    // Refused before the Domain takes it: nodes without 3 DOFs, a transformation that cannot be set up
    // between the nodes (coincident nodes). Missing nodes are refused by the Domain itself.
    Domain *theDomain = theParserCursor.domain;
    // Without a Domain there are no nodes to look up, so the geometry check is left out and the
    // beam is still built.
    if (theDomain != nullptr &&
        !frameGeometryFits(theDomain, iData[1], iData[2], 3, *theTransf, false, "ModElasticBeam2d"))
        return nullptr;
    ModElasticBeam2d *theBeam = new ModElasticBeam2d(eleTag, dData[0], dData[1], dData[2], iData[1], iData[2],
                                                     kData[0], kData[1], kData[2], *theTransf, alpha, depth, rho);
    // A constructor cannot return a failure, so the beam is asked afterwards. It must be deleted
    // here because the caller sees only the null pointer.
    if (!theBeam->hasTransformation()) {
        delete theBeam;
        return nullptr;
    }
    return theBeam;
}
