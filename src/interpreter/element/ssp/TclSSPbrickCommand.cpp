/*
 * Reads an eight-node brick command from the parser cursor and returns the new element, which then
 * belongs to the caller, or null. All words are read and the material is found before the element
 * is allocated, so only the last check has something to delete.
 */
#include "interpreter/element/ssp/TclSSPElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/ssp/SSPbrick.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/NDMaterial.h"

// element SSPbrick eleTag iNode jNode kNode lNode mNode nNode pNode qNode matTag <b1 b2 b3>
Element *TVL_SSPbrick() {
    const int numArgs = TVL_GetRemainingInputCount();
    if (numArgs < 10) {
        errorStream << "Invalid #args, want: element SSPbrick eleTag? iNode? jNode? kNode? lNode? mNode? nNode? pNode? "
                       "qNode? matTag? <b1? b2? b3?>\n";
        return nullptr;
    }
    // Zeroed so that the message below prints a defined tag even if the first integer could not be
    // read.
    int iData[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int numData = 10;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SSPbrick " << iData[0] << "\n";
        return nullptr;
    }
    const int tag = iData[0];
    NDMaterial *prototype = TVL_GetNDMaterial(iData[9]);
    if (prototype == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[9]);
        return nullptr;
    }
    double b[3] = {0.0, 0.0, 0.0};
    numData = 3;
    // Ten required words plus three make 13; with any other count the body forces stay zero.
    if (numArgs == 13 && TVL_GetDoubleInput(&numData, b) != 0) {
        errorStream << "WARNING invalid optional data: element SSPbrick " << tag << "\n";
        return nullptr;
    }
    SSPbrick *element = new SSPbrick(tag, iData + 1, *prototype, b[0], b[1], b[2]);
    if (!element->hasMaterials() ||
        (theParserCursor.domain != nullptr && element->checkSetDomain(theParserCursor.domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
