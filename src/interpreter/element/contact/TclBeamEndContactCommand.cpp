/*
 * Builds the two beam end contact elements, one with a lambda node and tolerances, the other with
 * a penalty. Each reads a run of integers, then a run of doubles, then the optional flag through
 * readContactFlag, and hands the new element to checkedBeamEnd. Neither uses a material or a
 * transformation, so the domain check is the only test after construction.
 */
#include "interpreter/element/contact/TclBeamEndContactCommand.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/element/contact/ContactFlagWords.h"

namespace {
// Refuses an element that cannot join the model; the element is freed.
template <class E> Element *checkedBeamEnd(E *element) {
    // With no domain there is nothing to check against, and the element is returned as built.
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && element->checkSetDomain(theDomain) != 0) {
        delete element;
        return nullptr;
    }
    return element;
}
}  // namespace

Element *TVL_BeamEndContact3D() {
    // Five integers and three doubles are required; any words after these eight are read as the
    // flag.
    if (TVL_GetRemainingInputCount() < 8) {
        errorStream << "Invalid #args, want: element BeamEndContact3D eleTag? iNode? jNode? slaveNode? lambdaNode? "
                       "radius? gapTol? forceTol <cFlag>?\n";
        return nullptr;
    }
    int iData[5] = {0, 0, 0, 0, 0};
    int numData = 5;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamEndContact3D " << iData[0] << "\n";
        return nullptr;
    }
    // In command order: radius, gap tolerance, force tolerance.
    double dData[3] = {0.0, 0.0, 0.0};
    numData = 3;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid double data: element BeamEndContact3D " << iData[0] << "\n";
        return nullptr;
    }
    int cFlag;
    if (!readContactFlag("BeamEndContact3D", iData[0], "cFlag", cFlag))
        return nullptr;
    return checkedBeamEnd(new BeamEndContact3D(iData[0], iData[1], iData[2], iData[3], iData[4], dData[0], dData[1],
                                               dData[2], cFlag));
}

Element *TVL_BeamEndContact3Dp() {
    // Six words are required here, because the lambda node is absent and a single penalty replaces
    // the two tolerances.
    if (TVL_GetRemainingInputCount() < 6) {
        errorStream << "Invalid #args, want: element BeamEndContact3Dp eleTag? iNode? jNode? slaveNode? radius? "
                       "penalty? <cFlag>?\n";
        return nullptr;
    }
    // Zeroed so that the tag printed in the failure message below has a defined value even if
    // nothing was stored.
    int iData[4] = {0, 0, 0, 0};
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamEndContact3Dp " << iData[0] << "\n";
        return nullptr;
    }
    double dData[2] = {0.0, 0.0};
    numData = 2;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid double data: element BeamEndContact3Dp " << iData[0] << "\n";
        return nullptr;
    }
    int cFlag;
    if (!readContactFlag("BeamEndContact3Dp", iData[0], "cFlag", cFlag))
        return nullptr;
    return checkedBeamEnd(
        new BeamEndContact3Dp(iData[0], iData[1], iData[2], iData[3], dData[0], dData[1], cFlag));
}
