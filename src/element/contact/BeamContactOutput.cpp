/*
 * Serves the recorders, the friction parameter and the printout of the 2-D beam contact elements.
 * A keyword becomes a number in setResponse, and getResponse uses that number to fill one of the
 * element's own vectors, whose length must be the one announced for it. Contact and beam-end
 * forces are asked of the element at the time of the call; friction and stress come from the
 * material.
 */
#include "element/contact/BeamContactOutput.h"

#include <cstring>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "element/contact/BeamSurface2D.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "recorder/ElementResponse.h"

Response *BeamContactOutput::setResponse(Element *element, const char *className, const char **argv, int argc,
                                         const char *refusal) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0)
        return new ElementResponse(element, 1, Vector(2));
    if (std::strcmp(w, "frictionforce") == 0 || std::strcmp(w, "frictionforces") == 0)
        return new ElementResponse(element, 2, Vector(2));
    if (std::strcmp(w, "forcescalar") == 0 || std::strcmp(w, "forcescalars") == 0)
        return new ElementResponse(element, 3, Vector(2));
    if (std::strcmp(w, "masterforce") == 0 || std::strcmp(w, "masterforces") == 0)
        return new ElementResponse(element, 4, Vector(6));
    // refusal is written straight after the word, so it has to bring its own leading blank.
    errorStream << className << "::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): " << w << refusal
                << "\n";
    return nullptr;
}

int BeamContactOutput::getResponse(Element *element, const char *className, int responseID,
                                   ContactMaterial2D &material, const BeamSurface2D &surface, Vector &response2,
                                   Vector &response6, Information &eleInfo) {
    const Vector &s = material.getStress();
    switch (responseID) {
    case 1: {
        const Vector &F = element->getResistingForce();
        // The slave starts at entry 6 because the two beam ends take three entries each before it.
        response2(0) = -F(6);
        response2(1) = -F(7);
        return eleInfo.setVector(response2);
    }
    case 2:
        // s(1) is one signed number along the tangent g: s(1) = 2 with g = (0.6, 0.8) gives (1.2,
        // 1.6).
        response2(0) = s(1) * surface.g[0];
        response2(1) = s(1) * surface.g[1];
        return eleInfo.setVector(response2);
    case 3:
        response2(0) = s(0);
        response2(1) = s(1);
        return eleInfo.setVector(response2);
    case 4: {
        const Vector &F = element->getResistingForce();
        for (int i = 0; i < 6; i++)
            response6(i) = -F(i);
        return eleInfo.setVector(response6);
    }
    default:
        errorStream << className << "::getResponse(int responseID = " << responseID << ", Information &eleInfo); "
                    << " unknown request" << "\n";
        return -1;
    }
}

int BeamContactOutput::setParameter(Element *element, const char **argv, int argc, Parameter &param) {
    // argc is tested first, so argv[0] is not read when there are no words.
    if (argc < 1 || std::strcmp(argv[0], "friction") != 0)
        return -1;
    return param.addTarget(1, element);
}

void BeamContactOutput::print(TVL_Stream &s, const char *className, int tag, const ID &nodeTags) {
    s << className << ", element id:  " << tag << "\n";
    s << "   Connected external nodes:  ";
    // The count comes from nodeTags, so elements with different numbers of nodes can share this.
    for (int k = 0; k < nodeTags.Size(); k++)
        s << nodeTags(k) << " ";
}
