/*
 * Turns the first recorder word into a newly allocated response on the material, or hands the
 * remaining words to one of its components. While doing so it describes the output columns to the
 * stream inside one enclosing tag. An unknown word, a missing word or a bad component number gives
 * a null pointer.
 */
#include "material/uniaxial/ComponentResponses.h"

#include <cstdlib>
#include <cstring>

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/MaterialResponse.h"

Response *setComponentMaterialResponse(UniaxialMaterial &theMaterial, UniaxialMaterial *const *components,
                                       int numComponents, const char *componentWord,
                                       const char *componentType, const char **argv, int argc,
                                       TVL_Stream &output) {
    output.tag("UniaxialMaterialOutput");
    output.attr("matType", theMaterial.classTypeName());
    output.attr("matTag", theMaterial.getTag());

    Response *theResponse = nullptr;
    // With no words at all argv[0] must not be read.
    const char *word = argc > 0 ? argv[0] : "";
    if (std::strcmp(word, "stress") == 0) {
        output.tag("ResponseType", "sigma11");
        theResponse = new MaterialResponse(&theMaterial, 1, theMaterial.getStress());
    } else if (std::strcmp(word, "tangent") == 0) {
        output.tag("ResponseType", "C11");
        theResponse = new MaterialResponse(&theMaterial, 2, theMaterial.getTangent());
    } else if (std::strcmp(word, "strain") == 0) {
        output.tag("ResponseType", "eps11");
        theResponse = new MaterialResponse(&theMaterial, 3, theMaterial.getStrain());
    } else if (std::strcmp(word, "stressStrain") == 0 || std::strcmp(word, "stressANDstrain") == 0) {
        output.tag("ResponseType", "sig11");
        output.tag("ResponseType", "eps11");
        // The vector only sets the size of the answer: two values here, one per component in the
        // branch below.
        theResponse = new MaterialResponse(&theMaterial, 4, Vector(2));
    } else if (std::strcmp(word, componentWord) == 0) {
        for (int i = 0; i < numComponents; i++) {
            output.tag("UniaxialMaterialOutput");
            output.attr("matType", theMaterial.classTypeName());
            output.attr("matTag", theMaterial.getTag());
            output.tag("ResponseType", componentType);
            output.endTag();
        }
        theResponse = new MaterialResponse(&theMaterial, 100, Vector(numComponents));
    } else if (std::strcmp(word, "material") == 0 || std::strcmp(word, "component") == 0) {
        // Needs the word, a number and at least one word to forward. The number counts from 1:
        // "material 2 strain" calls components[1] with the single word "strain". Text that is not
        // a number gives 0 from atoi and is refused by n > 0.
        if (argc > 2) {
            int n = std::atoi(argv[1]);
            if (n > 0 && n <= numComponents)
                theResponse = components[n - 1]->setResponse(&argv[2], argc - 2, output);
        }
    }
    // Reached on every path, so the enclosing tag is closed even when no response was made.
    output.endTag();
    return theResponse;
}
