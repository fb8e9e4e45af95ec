/*
 * Serves the recorders of the 3-D beam contact elements in two stages: a keyword is turned once
 * into a response number with a vector of fitting length, and that number later selects what is
 * computed. The numbers and lengths given by setResponse must stay matched to the cases of
 * getResponse. Forces come from the F handed in, while friction and stress are read from the
 * material at the time of the call.
 */
#include "element/contact/BeamContact3DOutput.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "element/contact/BeamSurface3D.h"
#include "material/nd/ContactMaterial3D.h"
#include "recorder/ElementResponse.h"

namespace {
bool either(const char *w, const char *a, const char *b) { return std::strcmp(w, a) == 0 || std::strcmp(w, b) == 0; }
}  // namespace

Response *BeamContact3DOutput::setResponse(Element *element, const char *className, const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    // Whole words are compared, so the order of the tests does not matter: "frictionforce" is not
    // caught by "force".
    if (either(w, "force", "forces"))
        return new ElementResponse(element, 1, Vector(3));
    if (either(w, "frictionforce", "frictionforces"))
        return new ElementResponse(element, 2, Vector(3));
    if (either(w, "forcescalar", "forcescalars"))
        return new ElementResponse(element, 3, Vector(3));
    if (either(w, "masterforce", "masterforces"))
        return new ElementResponse(element, 4, Vector(6));
    if (either(w, "mastermoment", "mastermoments"))
        return new ElementResponse(element, 5, Vector(6));
    if (either(w, "masterreaction", "masterreactions"))
        return new ElementResponse(element, 6, Vector(12));
    if (std::strcmp(w, "slip") == 0)
        return new ElementResponse(element, 7, Vector(2));
    // An unknown word is reported, whereas a missing one has already returned null without a
    // message.
    errorStream << className << "::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): " << w
                << " unknown request" << "\n";
    return nullptr;
}

int BeamContact3DOutput::getResponse(const char *className, int responseID, ContactMaterial3D &material,
                                     const BeamSurface3D &surface, const Vector &F, const Vector &slip,
                                     Vector *work[3], Information &eleInfo) {
    const Vector &s = material.getStress();
    Vector &v3 = *work[0], &v6 = *work[1], &v12 = *work[2];
    switch (responseID) {
    case 1:
        for (int i = 0; i < 3; i++)
            v3(i) = -F(12 + i);
        return eleInfo.setVector(v3);
    case 2:
        // Stress entries 1 and 2 weight the surface's two tangents; the normal part s(0) stays
        // out.
        for (int i = 0; i < 3; i++)
            v3(i) = s(1) * surface.g1[i] + s(2) * surface.g2[i];
        return eleInfo.setVector(v3);
    case 3:
        for (int i = 0; i < 3; i++)
            v3(i) = s(i);
        return eleInfo.setVector(v3);
    case 4:
    case 5: {
        // off picks the half of each end's six entries: 0 takes F(0..2) and F(6..8), 3 takes
        // F(3..5) and F(9..11). The first end fills v6(0..2), the second v6(3..5).
        const int off = responseID == 4 ? 0 : 3;
        for (int i = 0; i < 3; i++) {
            v6(i) = -F(off + i);
            v6(3 + i) = -F(6 + off + i);
        }
        return eleInfo.setVector(v6);
    }
    case 6:
        for (int i = 0; i < 12; i++)
            v12(i) = -F(i);
        return eleInfo.setVector(v12);
    case 7:
        return eleInfo.setVector(slip);
    default:
        errorStream << className << "::getResponse(int responseID=" << responseID << ", Information &eleInfo): "
                    << " unknown request" << "\n";
        return -1;
    }
}
