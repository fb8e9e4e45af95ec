/*
 * Builds a one-direction bearing element from exactly 20 words at the argument cursor, four
 * integers followed by sixteen doubles. Values are checked before the element is allocated, and
 * the finished element is then checked against the domain when there is one. Each refusal returns
 * null.
 */
#include "interpreter/element/bearing/TclTPB1DCommand.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/bearing/TPB1D.h"
#include "interpreter/ParserCursor.h"

Element *TVL_TPB1D() {
    // exactly 20 words; an empty element is refused as well
    if (TVL_GetRemainingInputCount() != 20) {
        errorStream << "ERROR - TPB1D2D not enough args provided, want: element TPB1D2D tag? iNode? jNode? "
                       "direction? mu1? mu2? mu3? R1? R2? R3? h1? h2? h3? D1? D2? D3? d1? d2? d3? W?\n";
        return nullptr;
    }
    int iData[4];
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid element data\n";
        return nullptr;
    }
    double dData[16];
    numData = 16;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING error reading element area for element" << iData[0] << "\n";
        return nullptr;
    }
    // The direction counts from 1 on the command line and from 0 in the element, so 1 is passed on
    // as 0.
    if (iData[3] < 1) {
        errorStream << "WARNING invalid element data\n" << "TPB1D direction " << iData[3] << " < 1\n";
        return nullptr;
    }
    // Five groups of three fill entries 0 to 14, which leaves W at entry 15.
    const double *mu = dData, *R = dData + 3, *h = dData + 6, *D = dData + 9, *d = dData + 12;
    // The negated tests also refuse NaN. Unlike R and h, D and d are passed on without a
    // comparison here.
    for (int i = 0; i < 3; i++)
        if (!(R[i] > h[i]) || !(mu[i] > 0.0)) {
            errorStream << "WARNING invalid element data\n"
                        << "TPB1D " << iData[0] << ": every R must exceed its h and every mu be positive\n";
            return nullptr;
        }
    // every branch's stiffness and friction force is a multiple of the weight carried
    if (!(dData[15] > 0.0)) {
        errorStream << "WARNING invalid element data\n"
                    << "TPB1D " << iData[0] << ": the weight W must be positive (every branch is a multiple of it)\n";
        return nullptr;
    }
    TPB1D *theElement = new TPB1D(iData[0], iData[1], iData[2], iData[3] - 1, mu, R, h, D, d, dData[15]);
    if (theParserCursor.domain != nullptr && theElement->checkSetDomain(theParserCursor.domain) != 0) {
        delete theElement;
        return nullptr;
    }
    return theElement;
}
