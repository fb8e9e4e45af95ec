/*
 * Parses the section truss and both corotational trusses from the shared parser cursor. The name
 * corotTruss covers two word orders, so TVL_CorotTruss looks at the word count and either reads
 * the material form itself or sets a flag and returns null without a message.
 * TVL_CorotTrussSectionForm, called next, acts on that flag and runs the section parser. The three
 * parsers that build elements refuse one without its material or section, then pass it to
 * refuseUnusable; the caller owns what is returned.
 */
#include "interpreter/element/truss_zerolength_joint/TclCorotTrussCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CorotTrussSection.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ScriptLocation.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// Set when TVL_CorotTruss declined the words as the section form.
bool corotSectionFormSeen = false;

// A bar that could not join the model (nodes with other DOFs, coincident ends) is refused before the
// Domain takes it; missing nodes are refused by the Domain itself.
template <class T> Element *refuseUnusable(T *element, int iNode, int jNode) {
    // Both nodes must exist before checkSetDomain is asked. With a node missing, or no domain in
    // the cursor, the element is returned unchecked.
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && theDomain->getNode(iNode) != nullptr && theDomain->getNode(jNode) != nullptr &&
        element->checkSetDomain(theDomain) != 0) {
        delete element;
        return nullptr;
    }
    return element;
}
}  // namespace

// Also serves as the section form of the plain truss command, through TVL_TrussSectionForm, so its
// messages can appear for a script that wrote the truss command.
Element *TVL_TrussSection() {
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element TrussSection tag? iNode? jNode? sectTag? <-rho rho?> \n";
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode, sectTag) in element TrussSection " << "\n";
        return nullptr;
    }
    SectionForceDeformation *theSection = TVL_GetSection(iData[3]);
    if (theSection == nullptr) {
        ModelTags::reportMissing("section", iData[3]);
        return nullptr;
    }
    double rho = 0.0;
    int doRayleigh = 0;
    // Options are consumed as name and value pairs after the four required words. Eight words
    // leave 4, which is two passes; the loop ends when fewer than two words remain.
    int remaining = numRemainingArgs - 4;
    while (remaining > 1) {
        // The longest accepted option, -doRayleigh, has 11 characters, so it fits with its
        // terminator.
        char option[15];
        if (TVL_GetStringInput(option, 14) != 0) {
            errorStream << "WARNING: Invalid optional string element TrussSection " << iData[0]
                        << " iNode? jNode? sectTag? <-rho rho?>\n";
            return nullptr;
        }
        // numData still holds 4 from the tags, and both option reads below must take a single
        // value.
        numData = 1;
        if (strcmp(option, "-rho") == 0) {
            if (TVL_GetDoubleInput(&numData, &rho) != 0) {
                errorStream << "WARNING Invalid rho in element TrussSection " << iData[0]
                            << " iNode? jNode? secTag? <-rho rho?>\n";
                return nullptr;
            }
        } else if (strcmp(option, "-doRayleigh") == 0) {
            if (TVL_GetIntInput(&numData, &doRayleigh) != 0) {
                errorStream << "WARNING: Invalid doRayleigh in element Truss " << iData[0]
                            << " iNode? jNode? sectTag? <-rho rho?> <-doRayleigh flag?>\n";
                return nullptr;
            }
        } else {
            errorStream << "WARNING: Invalid option " << option << "  in: element TrussSection " << iData[0]
                        << " iNode? jNode? secTag? <-rho rho?>\n";
            return nullptr;
        }
        remaining -= 2;
    }
    TrussSection *theTruss = new TrussSection(iData[0], ndm, iData[1], iData[2], *theSection, rho, doRayleigh);
    // An element that ended up without its section is dropped before the check against the domain,
    // which expects a complete one.
    if (!theTruss->hasSection()) {
        delete theTruss;
        return nullptr;
    }
    return refuseUnusable(theTruss, iData[1], iData[2]);
}

// A null result has two meanings here: an error that has been reported, or a silent decline that
// leaves the words to the section parser. The flag is what tells them apart.
Element *TVL_CorotTruss() {
    // Cleared on each call, before any exit. A flag left over from an earlier command would
    // otherwise send a faulty material form on to the section parser.
    corotSectionFormSeen = false;
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element CorotTruss tag? iNode? jNode? sectTag? <-rho rho?>";
        errorStream << " or: element CorotTruss tag? iNode? jNode? A? matTag? <-rho rho?>\n";
        return nullptr;
    }
    // The count alone separates the forms. The section form has 4 required words and one possible
    // pair, giving 4 or 6; the material form has 5, giving 5 or 7. The decision is made before any
    // word is read, so the section parser can start at the tag.
    if (numRemainingArgs == 4 || numRemainingArgs == 6) {
        corotSectionFormSeen = true;
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    int iData[3];
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode) in element CorotTruss " << "\n";
        return nullptr;
    }
    const char *tail = " iNode? jNode? A? matTag? <-rho rho?> <-doRayleigh flag?>\n";
    double A = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &A) != 0) {
        errorStream << "WARNING: Invalid A: element CorotTruss " << iData[0] << tail;
        return nullptr;
    }
    int matTag;
    // numData is still 1 from the area read.
    if (TVL_GetIntInput(&numData, &matTag) != 0) {
        errorStream << "WARNING: Invalid matTag: element CorotTruss " << iData[0] << tail;
        return nullptr;
    }
    // the missing material in one line, with the script line (the library's lookup would add a
    // line of its own, and the word order is not what went wrong)
    UniaxialMaterial *theMaterial = findUniaxialMaterial(matTag);
    if (theMaterial == nullptr) {
        errorStream << "WARNING: Invalid material not found element CorotTruss " << iData[0]
                    << " - no uniaxial material with tag " << matTag << scriptLocation().c_str() << "\n";
        return nullptr;
    }
    const char *optTail = " iNode? jNode? A? matTag? <-rho rho?> <-doRayleigh flag?>\n";
    double rho = 0.0;
    // Five words are already used, so 7 words leave 2, which is one pass for -rho and its value.
    int remaining = numRemainingArgs - 5;
    while (remaining > 1) {
        char option[10];
        if (TVL_GetStringInput(option, 9) != 0) {
            errorStream << "WARNING: Invalid optional string element CorotTruss " << iData[0] << optTail;
            return nullptr;
        }
        if (strcmp(option, "-rho") == 0) {
            numData = 1;
            if (TVL_GetDoubleInput(&numData, &rho) != 0) {
                errorStream << "WARNING Invalid rho in element CorotTruss " << iData[0] << optTail;
                return nullptr;
            }
        } else {
            errorStream << "WARNING: Invalid option " << option << "  in: element CorotTruss " << iData[0] << optTail;
            return nullptr;
        }
        remaining -= 2;
    }
    CorotTruss *theTruss = new CorotTruss(iData[0], ndm, iData[1], iData[2], *theMaterial, A, rho);
    // As in the section parser, a bar without its material is deleted before it can reach the
    // domain check.
    if (!theTruss->hasMaterial()) {
        delete theTruss;
        return nullptr;
    }
    return refuseUnusable(theTruss, iData[1], iData[2]);
}

// Reached both by its own command and by the fallback below, so it counts and validates the words
// again from the start instead of relying on the earlier count.
Element *TVL_CorotTrussSection() {
    const int numRemainingArgs = TVL_GetRemainingInputCount();
    if (numRemainingArgs < 4) {
        errorStream << "Invalid Args want: element CorotTrussSection tag? iNode? jNode? sectTag? <-rho rho?> \n";
        return nullptr;
    }
    const int ndm = TVL_GetNDM();
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer (tag, iNode, jNode, sectTag) in element CorotTrussSection " << "\n";
        return nullptr;
    }
    SectionForceDeformation *theSection = TVL_GetSection(iData[3]);
    if (theSection == nullptr) {
        ModelTags::reportMissing("section", iData[3]);
        return nullptr;
    }
    const char *optTail = " iNode? jNode? secTag? <-rho rho?>\n";
    double rho = 0.0;
    // For the words 1 10 20 5 -rho 2.5 the count is 6, so remaining is 2 and a single pass sets
    // rho to 2.5.
    int remaining = numRemainingArgs - 4;
    while (remaining > 1) {
        char option[15];
        if (TVL_GetStringInput(option, 14) != 0) {
            errorStream << "WARNING: Invalid optional string element CorotTrussSection " << iData[0]
                        << " iNode? jNode? sectTag? <-rho rho?>\n";
            return nullptr;
        }
        if (strcmp(option, "-rho") == 0) {
            // Reset from the 4 used for the tags, so that only the value of rho is taken.
            numData = 1;
            if (TVL_GetDoubleInput(&numData, &rho) != 0) {
                errorStream << "WARNING Invalid rho in element CorotTrussSection " << iData[0] << optTail;
                return nullptr;
            }
        } else {
            // Unlike the plain section truss, this form takes no -doRayleigh; that word ends up
            // here and the element is refused.
            errorStream << "WARNING: Invalid option " << option << "  in: element CorotTrussSection " << iData[0]
                        << optTail;
            return nullptr;
        }
        remaining -= 2;
    }
    CorotTrussSection *theTruss = new CorotTrussSection(iData[0], ndm, iData[1], iData[2], *theSection, rho);
    if (!theTruss->hasSection()) {
        delete theTruss;
        return nullptr;
    }
    return refuseUnusable(theTruss, iData[1], iData[2]);
}

// Without the flag test, a material form that failed with a message would be parsed a second time
// as a section form and produce a misleading second error.
Element *TVL_CorotTrussSectionForm() {
    if (!corotSectionFormSeen)
        return nullptr;
    // Cleared before parsing, so one decline allows one attempt even if the section parser fails.
    corotSectionFormSeen = false;
    return TVL_CorotTrussSection();
}
