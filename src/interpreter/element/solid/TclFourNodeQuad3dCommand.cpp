#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"

#include "element/solid/FourNodeQuad3d.h"
#include "interpreter/ParserCursor.h"

// element quad3d eleTag iNode jNode kNode lNode thickness type matTag <p rho b1 b2>
Element *TVL_FourNodeQuad3d() {
    const int numArgs = TVL_GetRemainingInputCount();
    // any other count is reported and the first eight words are read all the same (the optional
    // group only as the last four of exactly twelve)
    if (numArgs != 8 && numArgs != 12)
        errorStream << "ERROR - FourNodeQuad3d not enough args provided, want: element FourNodeQuad3d tag? iNode? "
                       "jNode? kNode? lNode? thickness? type? matID? <p? rho? b1? b2?>\n";
    int iData[5];
    int numData = 5;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING element FourNodeQuad3d : invalid element data\n";
        return nullptr;
    }
    const int tag = iData[0];
    double thickness;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &thickness) != 0) {
        errorStream << "WARNING element FourNodeQuad3d : invalid thickness for element: " << tag << "\n";
        return nullptr;
    }
    char *type = nullptr;
    // no word left for the type: reported, and the material tag that follows fails in turn
    if (TVL_CopyStringInput(&type) != 0)
        errorStream << "WARNING element FourNodeQuad3d : invalid pType for element: " << tag << "\n";
    int matTag;
    if (TVL_GetIntInput(&numData, &matTag) != 0) {
        errorStream << "WARNING element FourNodeQuad3d : invalid matTag for element: " << tag << "\n";
        delete[] type;
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        delete[] type;
        return nullptr;
    }
    double optional[4] = {0.0, 0.0, 0.0, 0.0};  // p, rho, b1, b2
    numData = 4;
    if (numArgs == 12 && TVL_GetDoubleInput(&numData, optional) != 0) {
        errorStream << "WARNING element FourNodeQuad3d : invalid optional args for element: " << tag << "\n";
        delete[] type;
        return nullptr;
    }
    FourNodeQuad3d *element = new FourNodeQuad3d(tag, iData[1], iData[2], iData[3], iData[4], *material, type,
                                                 thickness, optional[0], optional[1], optional[2], optional[3]);
    delete[] type;
    return passOverUnreadGroup(checkedSolid(element, theParserCursor.domain), tag);
}
