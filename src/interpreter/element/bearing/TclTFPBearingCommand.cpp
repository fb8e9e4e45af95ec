/*
 * Builds one bearing element from the words at the argument cursor: three integers, then a run of
 * doubles laid out in one flat array whose optional tail keeps its defaults. The values are
 * checked before anything is allocated, so only a failed domain check has an element to free. The
 * model's dimension picks the spatial or the planar class, and both take the same arguments. Each
 * refusal returns null.
 */
#include "interpreter/element/bearing/TclTFPBearingCommand.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/bearing/TFP_Bearing.h"
#include "element/bearing/TFP_Bearing2d.h"
#include "interpreter/ParserCursor.h"

Element *TVL_TFP_Bearing() {
    // 24 to 27 words; an empty element is refused as well
    const int n = TVL_GetRemainingInputCount();
    if (n < 24 || n > 27) {
        errorStream << "ERROR - TFP_Bearing incorrect # args provided, want: element TFP_Bearing tag? iNode? jNode? "
                       "R1? R2? R3? R4? do1? do2? do3? do4? din1? din2? din3? din4? mu1? mu2? mu3? mu4?"
                       " h1? h2? h3? h4? H0? <a?> <K?>\n";
        return nullptr;
    }
    int iData[3];
    int numData = 3;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid element data\n";
        return nullptr;
    }
    // R, do, din, mu, h (four each), H0, then a, K, kv as far as given
    double dData[24] = {0.0};
    // The defaults go in before the read, which replaces only as many entries as there are words.
    // With 25 words numData is 22, so entries 0 to 21 are read, a is replaced, and K and kv keep
    // these values.
    dData[21] = 10.0;    // a
    dData[22] = 1.0e12;  // K
    dData[23] = 0.01;    // kv
    numData = n - 3;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING error reading element area for element" << iData[0] << "\n";
        return nullptr;
    }
    // The pointers are windows into dData, four entries each, so the order of the words on the
    // command line is fixed by these offsets.
    const double *R = dData, *dOut = dData + 4, *dIn = dData + 8, *mu = dData + 12, *h = dData + 16;
    const double H0 = dData[20], a = dData[21], K = dData[22], kv = dData[23];
    // Written as negated comparisons so that a NaN, for which every comparison is false, is
    // refused along with R equal to h.
    for (int i = 0; i < 4; i++)
        if (!(R[i] > h[i]) || !(dOut[i] > dIn[i])) {
            errorStream << "WARNING invalid element data\n"
                        << "TFP_Bearing " << iData[0] << ": surface " << i + 1
                        << " needs R > h and do > din\n";
            return nullptr;
        }
    if (!(K > 0.0)) {
        errorStream << "WARNING invalid element data\n" << "TFP_Bearing " << iData[0] << ": K must be positive\n";
        return nullptr;
    }
    // friction resists the sliding (mu not negative), and the friction's smoothing parameter a is a
    // rate, not negative (the surfaces' equilibrium divides by the friction terms)
    for (int i = 0; i < 4; i++)
        if (!(mu[i] >= 0.0)) {
            errorStream << "WARNING invalid element data\n"
                        << "TFP_Bearing " << iData[0] << ": the friction coefficient mu" << i + 1
                        << " must not be negative\n";
            return nullptr;
        }
    if (!(a >= 0.0)) {
        errorStream << "WARNING invalid element data\n" << "TFP_Bearing " << iData[0] << ": a must not be negative\n";
        return nullptr;
    }
    // Fewer than 26 words means K was not given (3 integers, 21 required doubles, a, then K). This
    // only warns; the element is still built.
    if (n < 26)
        errorStream << "WARNING TFP_Bearing " << iData[0] << ": K takes its default 1.0e12, which leaves the "
                    << "surfaces practically without friction and rim stiffness\n";
    TFPBearingElement *theElement;
    if (TVL_GetNDM() == 3)
        theElement = new TFP_Bearing(iData[0], iData[1], iData[2], R, dOut, dIn, mu, h, H0, a, kv, K);
    else
        theElement = new TFP_Bearing2d(iData[0], iData[1], iData[2], R, dOut, dIn, mu, h, H0, a, kv, K);
    // Without a domain the check is skipped and the element is returned as it is.
    if (theParserCursor.domain != nullptr && theElement->checkSetDomain(theParserCursor.domain) != 0) {
        delete theElement;
        return nullptr;
    }
    return theElement;
}
