/*
 * Builds a four-node shell from the argument cursor and returns it to the caller, or null after a
 * refusal. The section is found and its order checked before the element is constructed, because
 * the constructor takes it by reference.
 */
#include "interpreter/element/shell/TclShellElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "element/shell/ShellMITC4.h"
#include "interpreter/ParserCursor.h"
#include "material/section/SectionForceDeformation.h"

Element *TVL_ShellMITC4() {
    if (TVL_GetRemainingInputCount() < 6) {
        errorStream << "Want: element ShellMITC4 tag? iNode? jNode? kNode? lNode? secTag?\n";
        return nullptr;
    }
    // Holds the tag, four nodes and the section tag, in that order; they are read in one call, so
    // the error message cannot say which was bad.
    int iData[6];
    int numData = 6;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer tag: element ShellMITC4 \n";
        return nullptr;
    }
    SectionForceDeformation *section = TVL_GetSection(iData[5]);
    if (section == nullptr) {
        ModelTags::reportMissing("section", iData[5]);
        return nullptr;
    }
    if (section->getOrder() != 8) {
        errorStream << "WARNING element ShellMITC4 " << iData[0] << ": section " << iData[5] << " is of order "
                    << section->getOrder()
                    << "; a shell needs a membrane-plate section of order 8 (eps11 eps22 gamma12 theta11 theta22 "
                       "theta33 gamma13 gamma23)\n";
        return nullptr;
    }
    ShellMITC4 *element = new ShellMITC4(iData[0], iData[1], iData[2], iData[3], iData[4], *section);
    Domain *domain = theParserCursor.domain;
    // Sections are checked first, so an incomplete element is never set up against the domain.
    if (!element->hasSections() || (domain != nullptr && element->checkSetDomain(domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
