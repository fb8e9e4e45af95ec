/*
 * Reads a surface load command of five integers and one pressure from the parser cursor, and
 * returns the element only if it passes its check against the cursor's domain.
 */
#include "interpreter/element/surfaceload/TclSurfaceLoadCommand.h"

#include "core/StandardStream.h"
#include "element/surfaceload/SurfaceLoad.h"
#include "interpreter/ParserCursor.h"

Element *TVL_SurfaceLoad() {
    if (TVL_GetRemainingInputCount() != 6) {
        errorStream << "Want: element SurfaceLoad eleTag?  iNode? jNode? kNode? lNode? pressure?" << "\n";
        return nullptr;
    }
    int iData[5];
    int numData = 5;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        // The tag is left out of this message because iData has no initial values.
        errorStream << "WARNING invalid integer data: element SurfaceLoadElement" << "\n";
        return nullptr;
    }
    double pressure;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &pressure) != 0) {
        errorStream << "WARNING invalid data: element SurfaceLoad " << iData[0] << "\n";
        return nullptr;
    }
    auto *element = new SurfaceLoad(iData[0], iData[1], iData[2], iData[3], iData[4], pressure);
    if (element->checkSetDomain(theParserCursor.domain) != 0) {
        // No one else holds the element yet, so a refused one is deleted here.
        delete element;
        return nullptr;
    }
    return element;
}
