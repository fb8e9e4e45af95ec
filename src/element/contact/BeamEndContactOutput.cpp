/*
 * Turns a recorder request into a numbered response and later fills that response from the
 * element's nodal force vector. The numbers given out by setResponse are the cases of getResponse,
 * so the two must change together.
 */
#include "element/contact/BeamEndContactOutput.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "recorder/ElementResponse.h"

Response *BeamEndContactOutput::setResponse(Element *element, const char *className, const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    // Singular and plural names are synonyms. The vector given here has the length that
    // getResponse later delivers for the same number.
    if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0)
        return new ElementResponse(element, 1, Vector(3));
    if (std::strcmp(w, "masterforce") == 0 || std::strcmp(w, "masterforces") == 0)
        return new ElementResponse(element, 2, Vector(6));
    errorStream << className << "::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): " << w
                << " unknown request" << "\n";
    return nullptr;
}

int BeamEndContactOutput::getResponse(const char *className, int responseID, const Vector &F, Vector &response3,
                                      Vector &response6, Information &eleInfo) {
    switch (responseID) {
    case 1:
        // The sign turns a resisting force into the force acting on the node: F(8) = -10 is
        // reported as +10. F must hold at least nine entries.
        for (int i = 0; i < 3; i++)
            response3(i) = -F(6 + i);
        return eleInfo.setVector(response3);
    case 2:
        for (int i = 0; i < 6; i++)
            response6(i) = -F(i);
        return eleInfo.setVector(response6);
    default:
        errorStream << className << "::getResponse(int responseID = " << responseID << ", Information &eleInfo); "
                    << " unknown request" << "\n";
        return -1;
    }
}
