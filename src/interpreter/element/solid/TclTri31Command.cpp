/*
 * Turns the words of one three-node plane element into a checked element, or returns null when a
 * word or the material is unusable. The words come from the shared parser cursor strictly in
 * order, so each read depends on the earlier ones having succeeded. The finished element goes
 * through checkedSolid with the cursor's domain before it is returned.
 */
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"

#include "element/solid/Tri31.h"
#include "interpreter/ParserCursor.h"

// element Tri31 eleTag iNode jNode kNode thk type matTag <pressure rho b1 b2>
Element *TVL_Tri31() {
    const int numArgs = TVL_GetRemainingInputCount();
    // the four optional values are read only as the last four of exactly eleven words
    if (numArgs < 7) {
        errorStream << "Invalid #args, want: element element Tri31 eleTag? iNode? jNode? kNode? thk? type? matTag? "
                       "<pressure? rho? b1? b2?>\n";
        return nullptr;
    }
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element Tri31\n";
        return nullptr;
    }
    const int tag = iData[0];
    double thickness;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &thickness) != 0) {
        errorStream << "WARNING invalid thickness data: element Tri31 " << tag << "\n";
        return nullptr;
    }
    // Once the copy succeeds this function owns the string, so each later exit has to release it
    // with delete[].
    char *type = nullptr;
    if (TVL_CopyStringInput(&type) != 0) {
        errorStream << "WARNING element Tri31 " << tag << " - the type must be PlaneStress or PlaneStrain\n";
        return nullptr;
    }
    int matTag;
    // numData is still 1 from the thickness read, so exactly one tag is taken.
    if (TVL_GetIntInput(&numData, &matTag) != 0) {
        errorStream << "WARNING invalid integer data: element Tri31\n";
        delete[] type;
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        delete[] type;
        return nullptr;
    }
    double optional[4] = {0.0, 0.0, 0.0, 0.0};  // pressure, rho, b1, b2
    numData = 4;
    if (numArgs == 11 && TVL_GetDoubleInput(&numData, optional) != 0) {
        errorStream << "WARNING invalid optional data: element Tri31 " << tag << "\n";
        delete[] type;
        return nullptr;
    }
    Tri31 *element = new Tri31(tag, iData[1], iData[2], iData[3], *material, type, thickness, optional[0],
                               optional[1], optional[2], optional[3]);
    // The string is freed straight after construction, so the constructor must not keep the
    // pointer.
    delete[] type;
    return passOverUnreadGroup(checkedSolid(element, theParserCursor.domain), tag);
}
