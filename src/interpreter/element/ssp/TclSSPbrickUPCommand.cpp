/*
 * Reads the eight-node brick command that carries fluid and permeability data, and returns the new
 * element to the caller or null. Integers come first, then seven range-checked values, then the
 * optional body forces, in the order the cursor delivers them.
 */
#include "interpreter/element/ssp/TclSSPElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/ssp/SSPbrickUP.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/NDMaterial.h"

// element SSPbrickUP eleTag iNode ... qNode matTag fBulk fDen k1 k2 k3 e alpha <b1 b2 b3>
Element *TVL_SSPbrickUP() {
    const int numArgs = TVL_GetRemainingInputCount();
    // Ten integers and seven real values make 17 words the minimum.
    if (numArgs <= 16) {
        errorStream << "Invalid #args, want: element SSPbrickUP eleTag? iNode? jNode? kNode? lNode? mNode? nNode? "
                       "pNode? qNode? matTag? fBulk? fDen? k1? k2? k3? e? alpha? <b1? b2? b3?>\n";
        return nullptr;
    }
    int iData[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int numData = 10;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SSPbrickUP " << iData[0] << "\n";
        return nullptr;
    }
    const int tag = iData[0];
    NDMaterial *prototype = TVL_GetNDMaterial(iData[9]);
    if (prototype == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[9]);
        return nullptr;
    }
    // fBulk, fDen, k1, k2, k3, e, alpha: fBulk positive, the others not negative
    double d[7];
    numData = 7;
    // The && keeps d from being examined after a failed read, when its entries may be unset. The
    // comparisons are written so that a NaN fails them too, and the loop stops at the first bad
    // value.
    bool valid = TVL_GetDoubleInput(&numData, d) == 0 && d[0] > 0.0;
    for (int i = 1; valid && i < 7; i++)
        valid = d[i] >= 0.0;
    if (!valid) {
        errorStream << "WARNING invalid double data: element SSPbrickUP " << tag << "\n";
        return nullptr;
    }
    double b[3] = {0.0, 0.0, 0.0};
    numData = 3;
    // Only 17 + 3 = 20 words bring in the body forces; otherwise they stay zero.
    if (numArgs == 20 && TVL_GetDoubleInput(&numData, b) != 0) {
        errorStream << "WARNING invalid optional data: element SSPbrickUP " << tag << "\n";
        return nullptr;
    }
    SSPbrickUP *element =
        new SSPbrickUP(tag, iData + 1, *prototype, d[0], d[1], d[2], d[3], d[4], d[5], d[6], b[0], b[1], b[2]);
    if (!element->hasMaterials() ||
        (theParserCursor.domain != nullptr && element->checkSetDomain(theParserCursor.domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
