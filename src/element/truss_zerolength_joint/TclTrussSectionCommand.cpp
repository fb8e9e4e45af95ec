/*
 * Reads the words of one trussSection element through the argument cursor and builds a
 * TrussSection from them. The four integers come first and give the section tag for the lookup,
 * then option pairs fill rho and the Rayleigh flag, and the finished element is checked before it
 * is handed out. A refusal returns null, so the caller receives either a new element that it takes
 * over or nothing. The fallback enters the same reader for the section form of truss, as long as
 * the cursor has not moved.
 */
#include "element/truss_zerolength_joint/TclTrussSectionCommand.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "interpreter/ParserCursor.h"
#include "material/section/SectionForceDeformation.h"

Element *TVL_TrussSection() {
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element TrussSection $tag $iNode $jNode $sectTag <-rho $rho> \n";
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    // Filled in input order: element tag, iNode, jNode, section tag.
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode, sectTag) in element TrussSection " << "\n";
        return nullptr;
    }
    SectionForceDeformation *theSection = TVL_GetSection(iData[3]);
    if (theSection == nullptr) {
        errorStream << "WARNING: Invalid section not found element TrussSection " << iData[0] << " $iNode $jNode "
                    << iData[3] << " <-rho $rho> \n";
        return nullptr;
    }
    double rho = 0.0;
    int doRayleigh = 0;
    int remaining = numRemainingArgs - 4;
    // An option and its value use up two words per pass: with 8 words left at the start, remaining
    // is 4 and the loop runs twice. A repeated option overwrites the earlier value.
    while (remaining > 1) {
        char option[16];
        if (TVL_GetStringInput(option, 14) != 0) {
            errorStream << "WARNING: Invalid optional string element TrussSection " << iData[0]
                        << " $iNode $jNode $sectTag <-rho $rho>\n";
            return nullptr;
        }
        // The count still holds 4 from the integer read, while the option values are read one at a
        // time.
        numData = 1;
        if (strcmp(option, "-rho") == 0) {
            if (TVL_GetDoubleInput(&numData, &rho) != 0) {
                errorStream << "WARNING Invalid rho in element TrussSection " << iData[0]
                            << " $iNode $jNode $secTag <-rho $rho>\n";
                return nullptr;
            }
        } else if (strcmp(option, "-doRayleigh") == 0) {
            if (TVL_GetIntInput(&numData, &doRayleigh) != 0) {
                errorStream << "WARNING: Invalid doRayleigh in element Truss " << iData[0]
                            << " $iNode $jNode $sectTag <-rho $rho> <-doRayleigh $flagh>\n";
                return nullptr;
            }
        } else {
            errorStream << "WARNING: Invalid option " << option << "  in: element TrussSection " << iData[0]
                        << " $iNode $jNode $secTag <-rho $rho>\n";
            return nullptr;
        }
        remaining -= 2;
    }
    TrussSection *theTruss = new TrussSection(iData[0], ndm, iData[1], iData[2], *theSection, rho, doRayleigh);
    Domain *theDomain = theParserCursor.domain;
    // The geometry is checked only when the domain holds both nodes; otherwise the element is
    // returned without that check. A rejected element is deleted here because nobody else holds it
    // yet.
    if (!theTruss->isValid() || (theDomain != nullptr && theDomain->getNode(iData[1]) != nullptr &&
                                 theDomain->getNode(iData[2]) != nullptr && theTruss->checkSetDomain(theDomain) != 0)) {
        delete theTruss;
        return nullptr;
    }
    return theTruss;
}

Element *TVL_TrussSectionFallback() {
    // TVL_Truss reads nothing when it declines the words as the section form; after a refusal of its
    // own the cursor has moved and its message stands.
    if (theParserCursor.position != 2)
        return nullptr;
    return TVL_TrussSection();
}
