/*
 * Reads a four-node plane element command from the parser cursor and returns the new element to
 * the caller or null. The type word sits between the integers and the thickness, so its heap copy
 * is alive during the later reads and the material lookup, and each of those failure exits must
 * free it.
 */
#include "interpreter/element/ssp/TclSSPElementCommands.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/ssp/SSPquad.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/NDMaterial.h"

// element SSPquad eleTag iNode jNode kNode lNode matTag type thickness <b1 b2>
Element *TVL_SSPquad() {
    const int numArgs = TVL_GetRemainingInputCount();
    if (numArgs < 8) {
        errorStream << "Invalid #args, want: element SSPquad eleTag? iNode? jNode? kNode? lNode? matTag? type? "
                       "thickness? <b1? b2?>?\n";
        return nullptr;
    }
    int iData[6] = {0, 0, 0, 0, 0, 0};
    int numData = 6;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SSPquad " << iData[0] << "\n";
        return nullptr;
    }
    const int tag = iData[0];
    char *type = nullptr;
    if (TVL_CopyStringInput(&type) != 0) {
        errorStream << "WARNING invalid type, want: PlaneStress or PlaneStrain  element SSPquad " << tag << "\n";
        return nullptr;
    }
    double thickness;
    numData = 1;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (TVL_GetDoubleInput(&numData, &thickness) != 0 || !(thickness > 0.0)) {
        errorStream << "WARNING invalid thickness data: element SSPquad " << tag << "\n";
        delete[] type;
        return nullptr;
    }
    NDMaterial *prototype = TVL_GetNDMaterial(iData[5]);
    if (prototype == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[5]);
        delete[] type;
        return nullptr;
    }
    double b[2] = {0.0, 0.0};
    numData = 2;
    // Eight required words plus two make 10; with any other count b1 and b2 stay zero.
    if (numArgs == 10 && TVL_GetDoubleInput(&numData, b) != 0) {
        errorStream << "WARNING invalid optional data: element SSPquad " << tag << "\n";
        delete[] type;
        return nullptr;
    }
    SSPquad *element = new SSPquad(tag, iData[1], iData[2], iData[3], iData[4], *prototype, type, thickness, b[0], b[1]);
    delete[] type;
    // The materials are tested first, so checkSetDomain is not called on an element that lacks
    // them. Without a domain in the cursor the second test is skipped.
    if (!element->hasMaterials() ||
        (theParserCursor.domain != nullptr && element->checkSetDomain(theParserCursor.domain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
