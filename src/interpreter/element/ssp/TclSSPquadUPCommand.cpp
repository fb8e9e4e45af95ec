/*
 * Reads the four-node plane element command that carries fluid and permeability data, and returns
 * the new element to the caller or null. There is no type word here, so unlike the SSPquad parser
 * it holds no string to release on its error exits.
 */
#include "interpreter/element/ssp/TclSSPElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/ssp/SSPquadUP.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/NDMaterial.h"

// element SSPquadUP eleTag iNode jNode kNode lNode matTag t fBulk fDen k1 k2 e alpha <b1 b2>
Element *TVL_SSPquadUP() {
    const int numArgs = TVL_GetRemainingInputCount();
    // Six integers and seven real values make 13 words the minimum.
    if (numArgs < 13) {
        errorStream << "Invalid #args, want: element SSPquadUP eleTag? iNode? jNode? kNode? lNode? matTag? t? fBulk? "
                       "fDen? k1? k2? e? alpha? <b1? b2?>?\n";
        return nullptr;
    }
    int iData[6] = {0, 0, 0, 0, 0, 0};
    int numData = 6;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SSPquadUP " << iData[0] << "\n";
        return nullptr;
    }
    const int tag = iData[0];
    // t, fBulk, fDen, k1, k2, e, alpha: t and fBulk positive, the others not negative
    double d[7];
    numData = 7;
    // d[0] and d[1] must be strictly positive, so the loop starts at 2 with the entries that may
    // be zero. For example, k1 = 0 passes but fBulk = 0 is refused, and NaN fails either
    // comparison.
    bool valid = TVL_GetDoubleInput(&numData, d) == 0 && d[0] > 0.0 && d[1] > 0.0;
    for (int i = 2; valid && i < 7; i++)
        valid = d[i] >= 0.0;
    if (!valid) {
        errorStream << "WARNING invalid double data: element SSPquadUP " << tag << "\n";
        return nullptr;
    }
    NDMaterial *prototype = TVL_GetNDMaterial(iData[5]);
    if (prototype == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[5]);
        return nullptr;
    }
    double b[2] = {0.0, 0.0};
    numData = 2;
    // Only 13 + 2 = 15 words bring in b1 and b2.
    if (numArgs == 15 && TVL_GetDoubleInput(&numData, b) != 0) {
        errorStream << "WARNING invalid optional data: element SSPquadUP " << tag << "\n";
        return nullptr;
    }
    SSPquadUP *element = new SSPquadUP(tag, iData[1], iData[2], iData[3], iData[4], *prototype, d[0], d[1], d[2], d[3],
                                       d[4], d[5], d[6], b[0], b[1]);
    if (!element->hasMaterials() ||
        (theParserCursor.domain != nullptr && element->checkSetDomain(theParserCursor.domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
