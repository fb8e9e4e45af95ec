/*
 * Builds a nine-node shell from the argument cursor, returning null when the words, the section or
 * the finished element are refused. The caller receives an element that has not been added to the
 * domain here.
 */
#include "interpreter/element/shell/TclShellElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "element/shell/ShellNL.h"
#include "interpreter/ParserCursor.h"
#include "material/section/SectionForceDeformation.h"

Element *TVL_ShellNL() {
    if (TVL_GetRemainingInputCount() <= 10) {
        errorStream << "Want: element ShellNL tag? node1? node2? .... node9? secTag?\n";
        return nullptr;
    }
    // Entry 0 is the tag, 1 to 9 are the nodes and 10 is the section tag, which makes the 11
    // values required above.
    int iData[11];
    int numData = 11;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer tag: element ShellNL\n";
        return nullptr;
    }
    SectionForceDeformation *section = TVL_GetSection(iData[10]);
    if (section == nullptr) {
        ModelTags::reportMissing("section", iData[10]);
        return nullptr;
    }
    if (section->getOrder() != 8) {
        errorStream << "WARNING element ShellNL " << iData[0] << ": section " << iData[10] << " is of order "
                    << section->getOrder()
                    << "; a shell needs a membrane-plate section of order 8 (eps11 eps22 gamma12 theta11 theta22 "
                       "theta33 gamma13 gamma23)\n";
        return nullptr;
    }
    // iData + 1 passes the nine node tags as an array, in command order.
    ShellNL *element = new ShellNL(iData[0], iData + 1, *section);
    Domain *domain = theParserCursor.domain;
    // With no domain the set-up check is left out; the section check still applies.
    if (!element->hasSections() || (domain != nullptr && element->checkSetDomain(domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
