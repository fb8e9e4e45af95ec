/*
 * Parses the plain truss command, which has a material form and a section form under one name.
 * TVL_Truss chooses by word count: it reads the material form itself, or sets a flag and returns
 * null silently. TVL_TrussSectionForm must be called after it, and hands the words to
 * TVL_TrussSection only when that flag is set. The flag is separate from the one used by the
 * corotational truss, so the two commands do not affect each other.
 */
#include "interpreter/element/truss_zerolength_joint/TclTrussCommand.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/element/truss_zerolength_joint/TclCorotTrussCommand.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ScriptLocation.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// Set when TVL_Truss declined the words as the section form.
bool sectionFormSeen = false;
}  // namespace

Element *TVL_Truss() {
    // Reset first, so an error in this command cannot be mistaken for a decline made by an earlier
    // one.
    sectionFormSeen = false;
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element Truss tag? iNode? jNode? sectTag? <-rho rho?> <-rayleigh flag?>\n";
        errorStream << " or: element Truss tag? iNode? jNode? A? matTag? <-rho rho?> <-doRayleigh flag?>\n";
        return nullptr;
    }
    // Even counts mean the section form: 4 required words plus none, one or two option pairs. The
    // material form has 5 required words, so with the same pairs it has 5, 7 or 9. No word has
    // been read at this point, which leaves the tag for the section parser.
    if (numRemainingArgs == 4 || numRemainingArgs == 6 || numRemainingArgs == 8) {
        sectionFormSeen = true;
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    int iData[3];
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode) in element Truss " << "\n";
        return nullptr;
    }
    const char *tail = " iNode? jNode? A? matTag? <-rho rho?> <-doRayleigh flag?>\n";
    double A = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &A) != 0) {
        errorStream << "WARNING: Invalid A: element Truss " << iData[0] << tail;
        return nullptr;
    }
    int matTag;
    if (TVL_GetIntInput(&numData, &matTag) != 0) {
        errorStream << "WARNING: Invalid matTag: element Truss " << iData[0] << tail;
        return nullptr;
    }
    // the missing material in one line, with the script line (the library's lookup would add a
    // line of its own, and the word order is not what went wrong)
    UniaxialMaterial *theMaterial = findUniaxialMaterial(matTag);
    if (theMaterial == nullptr) {
        errorStream << "WARNING: Invalid material not found element Truss " << iData[0]
                    << " - no uniaxial material with tag " << matTag << scriptLocation().c_str() << "\n";
        return nullptr;
    }
    const char *optTail = " iNode? jNode? A? matTag? <-rho rho?> <-doRayleigh flag?>\n";
    double rho = 0.0;
    int doRayleigh = 0;
    // Nine words leave 4, so the loop runs twice and can take both -rho and -doRayleigh, in either
    // order. If an option is repeated, the later value replaces the earlier one.
    int remaining = numRemainingArgs - 5;
    while (remaining > 1) {
        char option[15];
        if (TVL_GetStringInput(option, 14) != 0) {
            errorStream << "WARNING: Invalid optional string element Truss " << iData[0] << optTail;
            return nullptr;
        }
        if (strcmp(option, "-rho") == 0) {
            numData = 1;
            if (TVL_GetDoubleInput(&numData, &rho) != 0) {
                errorStream << "WARNING Invalid rho in element Truss " << iData[0] << optTail;
                return nullptr;
            }
        } else if (strcmp(option, "-doRayleigh") == 0) {
            // Flag and density are each one value, but of different types, so each branch makes
            // its own read.
            numData = 1;
            if (TVL_GetIntInput(&numData, &doRayleigh) != 0) {
                errorStream << "WARNING: Invalid doRayleigh in element Truss " << iData[0] << optTail;
                return nullptr;
            }
        } else {
            errorStream << "WARNING: Invalid option " << option << "  in: element Truss " << iData[0] << optTail;
            return nullptr;
        }
        remaining -= 2;
    }
    Truss *theTruss = new Truss(iData[0], ndm, iData[1], iData[2], *theMaterial, A, rho, doRayleigh);
    // The bar is still owned here, so it is deleted if it has no material, before any question is
    // put to the domain.
    if (!theTruss->hasMaterial()) {
        delete theTruss;
        return nullptr;
    }
    // A bar that could not join the model (nodes with other DOFs, coincident ends) is refused here,
    // before the Domain takes it; missing nodes are refused by the Domain itself.
    Domain *theDomain = theParserCursor.domain;
    // The order of the tests matters: checkSetDomain runs only once the domain and both end nodes
    // are known to exist.
    if (theDomain != nullptr && theDomain->getNode(iData[1]) != nullptr && theDomain->getNode(iData[2]) != nullptr &&
        theTruss->checkSetDomain(theDomain) != 0) {
        delete theTruss;
        return nullptr;
    }
    return theTruss;
}

// Returns null without a message when TVL_Truss did not decline, because in that case the outcome
// has already been settled there.
Element *TVL_TrussSectionForm() {
    if (!sectionFormSeen)
        return nullptr;
    // Cleared before the call, so the same decline cannot trigger a second parse.
    sectionFormSeen = false;
    return TVL_TrussSection();
}
