/*
 * Builds section responses for recorders and finds the section nearest to a given distance.
 * allSectionsResponse wraps sectionPointResponse for each section and gathers the answers into one
 * composite.
 */
#include "element/beamcolumn/BeamSectionResponses.h"

#include <cmath>

#include "core/TVL_Stream.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/CompositeResponse.h"

Response *sectionPointResponse(SectionForceDeformation *section, int number, double eta, const char **argv,
                               int argc, TVL_Stream &output) {
    output.tag("GaussPointOutput");
    output.attr("number", number);
    output.attr("eta", eta);
    Response *theResponse = section->setResponse(argv, argc, output);
    // The tag is closed even when the section gives no response, which keeps the output's nesting
    // balanced.
    output.endTag();
    return theResponse;
}

Response *allSectionsResponse(SectionForceDeformation *const *sections, int numSections, const double *xi,
                              double L, const char **argv, int argc, TVL_Stream &output) {
    CompositeResponse *composite = new CompositeResponse();
    int answered = 0;
    for (int i = 0; i < numSections; i++) {
        // Section numbers start at 1, and eta is a length: xi = 0.5 with L = 4 gives 2.
        Response *r = sectionPointResponse(sections[i], i + 1, xi[i] * L, argv, argc, output);
        if (r != nullptr) {
            composite->addResponse(r);
            answered++;
        }
    }
    if (answered == 0) {
        delete composite;
        return nullptr;
    }
    return composite;
}

int nearestSectionSingle(const double *xi, int numSections, double L, double x) {
    // At least one section is needed, since xi[0] is read unconditionally. The strict comparison
    // below keeps the lower index on a tie: for xi = 0 and 1 and x = L / 2 the result is 0.
    const float xL = static_cast<float>(static_cast<float>(x) / L);
    int best = 0;
    float dist = std::fabs(static_cast<float>(xi[0]) - xL);
    for (int i = 1; i < numSections; i++) {
        const float d = std::fabs(static_cast<float>(xi[i]) - xL);
        if (d < dist) {
            dist = d;
            best = i;
        }
    }
    return best;
}
