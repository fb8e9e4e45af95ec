/*
 * Reads the words of the corotational truss commands and builds the element, with null as the
 * answer when the words are refused. The number of words alone tells the two forms apart:
 * TVL_CorotTruss leaves the section form unread and sets sectionFormSeen, so that
 * TVL_CorotTrussSection, called after it, can read the same words from the start.
 * TVL_CorotTrussSectionForm sets the flag itself and needs no earlier call.
 */
#include "element/truss_zerolength_joint/TclCorotTrussCommand.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CorotTrussSection.h"
#include "interpreter/ParserCursor.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// Set when TVL_CorotTruss declined the words as the section form (nothing read yet).
bool sectionFormSeen = false;

// Reads "-rho value" pairs while more than one word is left; false after the message.
bool readRho(int remaining, double &rho, int tag, const char *type, const char *tail) {
    // The caller passes the count left after the required words, so 2 means one pair. A single
    // leftover word is not read, a repeated -rho overwrites the earlier value, and with no pair
    // rho keeps the caller's 0.
    while (remaining > 1) {
        char option[16];
        if (TVL_GetStringInput(option, 9) != 0) {
            errorStream << "WARNING: Invalid optional string element " << type << " " << tag << tail;
            return false;
        }
        if (strcmp(option, "-rho") != 0) {
            errorStream << "WARNING: Invalid option " << option << "  in: element " << type << " " << tag << tail;
            return false;
        }
        int numData = 1;
        if (TVL_GetDoubleInput(&numData, &rho) != 0) {
            errorStream << "WARNING Invalid rho in element " << type << " " << tag << tail;
            return false;
        }
        remaining -= 2;
    }
    return true;
}

// A bar that cannot join the model (nodes of other DOF counts, coincident ends) is refused before the
// Domain takes it; missing nodes are refused by the Domain itself.
Element *checked(CorotTruss *bar, int iNode, int jNode) {
    // The bar belongs to this function until it is returned: each refusal deletes it, so the
    // caller has nothing to free.
    if (!bar->isValid()) {
        delete bar;
        return nullptr;
    }
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && theDomain->getNode(iNode) != nullptr && theDomain->getNode(jNode) != nullptr &&
        bar->checkSetDomain(theDomain) != 0) {
        delete bar;
        return nullptr;
    }
    return bar;
}
}  // namespace

Element *TVL_CorotTruss() {
    // Cleared first, so that a flag left from an earlier command cannot send the section parser
    // after words this function has already read or refused.
    sectionFormSeen = false;
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element CorotTruss $tag $iNode $jNode $sectTag <-rho $rho>";
        errorStream << " or: element CorotTruss $tag $iNode $jNode $A $matTag <-rho $rho>\n";
        return nullptr;
    }
    // Tag, two nodes and a section make 4 words, or 6 with a -rho pair. The material form has the
    // area as well, so it takes 5 or 7. Returning before any read keeps the words in place.
    if (numRemainingArgs == 4 || numRemainingArgs == 6) {
        sectionFormSeen = true;
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    int iData[3];
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode) in element CorotTruss " << "\n";
        return nullptr;
    }
    const char *tail = " $iNode $jNode $A $matTag <-rho $rho> <-rayleig $flagh>\n";
    double A = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &A) != 0) {
        errorStream << "WARNING: Invalid A: element CorotTruss " << iData[0] << tail;
        return nullptr;
    }
    int matTag;
    if (TVL_GetIntInput(&numData, &matTag) != 0) {
        errorStream << "WARNING: Invalid matTag: element CorotTruss " << iData[0] << tail;
        return nullptr;
    }
    UniaxialMaterial *theMaterial = TVL_GetUniaxialMaterial(matTag);
    if (theMaterial == nullptr) {
        errorStream << "WARNING: Invalid material not found element CorotTruss " << iData[0] << " $iNode $jNode $A "
                    << matTag << " <-rho $rho> <-rayleigh $flagh>\n";
        return nullptr;
    }
    double rho = 0.0;
    // Five words are used by now: tag, two nodes, area and material. Of 7 words, 2 are left for
    // one -rho pair.
    if (!readRho(numRemainingArgs - 5, rho, iData[0], "CorotTruss",
                 " $iNode $jNode $A $matTag <-rho $rho> <-rayleigh $flagh>\n"))
        return nullptr;
    return checked(new CorotTruss(iData[0], ndm, iData[1], iData[2], *theMaterial, A, rho), iData[1], iData[2]);
}

Element *TVL_CorotTrussSection() {
    if (!sectionFormSeen)
        return nullptr;  // TVL_CorotTruss has already reported
    sectionFormSeen = false;
    // Taken before the four integers are read, because the count passed to readRho below subtracts
    // them itself.
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    const int ndm = TVL_GetNDM();
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode, sectTag) in element CorotTrussSection " << "\n";
        return nullptr;
    }
    SectionForceDeformation *theSection = TVL_GetSection(iData[3]);
    if (theSection == nullptr) {
        errorStream << "WARNING: Invalid section not found element CorotTrussSection " << iData[0]
                    << " $iNode $jNode " << iData[3] << " <-rho $rho> \n";
        return nullptr;
    }
    double rho = 0.0;
    if (!readRho(numRemainingArgs - 4, rho, iData[0], "CorotTrussSection", " $iNode $jNode $secTag <-rho $rho>\n"))
        return nullptr;
    return checked(new CorotTrussSection(iData[0], ndm, iData[1], iData[2], *theSection, rho), iData[1], iData[2]);
}

Element *TVL_CorotTrussSectionForm() {
    if (TVL_GetRemainingInputCount() < 4) {
        errorStream << "Invalid Args want: element CorotTrussSection $tag $iNode $jNode $sectTag <-rho $rho>\n";
        return nullptr;
    }
    // Stands in for the refusal by TVL_CorotTruss; without it TVL_CorotTrussSection would return
    // null with no message.
    sectionFormSeen = true;
    return TVL_CorotTrussSection();
}
