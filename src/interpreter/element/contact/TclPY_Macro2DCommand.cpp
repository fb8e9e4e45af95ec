/*
 * Builds a PY_Macro2D element from three integers and fourteen doubles read at the argument
 * cursor, and returns null on any failure.
 */
#include "interpreter/element/contact/TclPY_Macro2DCommand.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/contact/PY_Macro2D.h"
#include "interpreter/ParserCursor.h"

Element *TVL_PY_Macro2D() {
    int iData[3] = {0, 0, 0};
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid element data for PY_Macro2D\n";
        return nullptr;
    }
    double dData[14];
    numData = 14;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING error reading element data for PY_Macro2D element with tag: " << iData[0] << "\n";
        return nullptr;
    }
    // The parameters are checked through the class before an object exists, so a refusal here has
    // nothing to free. dData keeps the command order, with K in entry 0 and p14 in entry 13.
    if (PY_Macro2D::checkParameters(iData[0], dData) != 0)
        return nullptr;
    PY_Macro2D *element = new PY_Macro2D(iData[0], iData[1], iData[2], dData);
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && element->checkSetDomain(theDomain) != 0) {
        delete element;
        return nullptr;
    }
    return element;
}
