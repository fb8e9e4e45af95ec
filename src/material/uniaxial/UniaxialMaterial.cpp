/*
 * Default behaviour of the uniaxial laws, built on the virtual calls each class supplies. The
 * group methods loop over single-material calls, so an override of one of those is picked up
 * without touching the loops. Recording takes two steps: setResponse turns a word into a response
 * object carrying a number, and getResponse later answers that number with current values. The two
 * must agree on every number and on the order of the vector entries.
 */
#include "material/uniaxial/UniaxialMaterial.h"

#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "recorder/MaterialResponse.h"

int UniaxialMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    int res = setTrialStrain(strain, strainRate);
    // Every non-zero result counts as a failure, positive ones too, and the return comes before
    // the assignments so that stress and tangent keep their old values.
    if (res != 0) {
        errorStream << "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n";
        return res;
    }
    stress = getStress();
    tangent = getTangent();
    return 0;
}

int UniaxialMaterial::setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                                     double *tangent) {
    int res = 0;
    // A failing material does not stop the loop: the ones after it still get their trial strain,
    // and the caller sees only the sum.
    for (int i = 0; i < n; i++)
        res += group[i]->setTrial(strain[i], stress[i], tangent[i], 0.0);
    return res;
}

int UniaxialMaterial::commitGroup(UniaxialMaterial *const *group, int n) {
    int res = 0;
    for (int i = 0; i < n; i++)
        res += group[i]->commitState();
    return res;
}

void UniaxialMaterial::getStressSensitivityGroup(UniaxialMaterial *const *group, int n, int gradIndex, double *out) {
    // The argument true asks for the derivative at fixed strain, unlike getResponse, which passes
    // false for the recorded value.
    for (int i = 0; i < n; i++)
        out[i] = group[i]->getStressSensitivity(gradIndex, true);
}

int UniaxialMaterial::commitSensitivityGroup(UniaxialMaterial *const *group, int n, const double *strainGradient,
                                             int gradIndex, int numGrads) {
    int res = 0;
    // A class that keeps the inherited commitSensitivity adds -1 per material, so three of them
    // return -3.
    for (int i = 0; i < n; i++)
        res += group[i]->commitSensitivity(strainGradient[i], gradIndex, numGrads);
    return res;
}

double UniaxialMaterial::getSecant() {
    double strain = getStrain();
    double stress = getStress();
    // Avoids dividing by zero. A stress of 50 at strain 0.002 gives 25000, while a law that
    // reports zero strain, as ViscousMaterial does, gets its tangent here.
    if (strain == 0.0)
        return getTangent();
    return stress / strain;
}

namespace {

// Reads the gradient number that follows the keyword inside one word ("stressSensitivity 2").
// Returns false when the word carries no number after the keyword.
bool gradientOfWord(const char *word, const char *keyword, int &grad) {
    // Callers have already found the keyword in the word, so strstr cannot return null here. For
    // "stressSensitivity 2" rest points at " 2"; strtol skips the blank and yields 2.
    const char *rest = std::strstr(word, keyword) + std::strlen(keyword);
    char *end = nullptr;
    long value = std::strtol(rest, &end, 10);
    // strtol leaves end at the start when it converts no digits, which tells a missing number from
    // a written 0.
    if (end == rest)
        return false;
    grad = static_cast<int>(value);
    return true;
}

}  // namespace

Response *UniaxialMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("UniaxialMaterialOutput");
    output.attr("matType", classTypeName());
    output.attr("matTag", getTag());

    Response *theResponse = nullptr;
    const char *word = argc > 0 ? argv[0] : "";
    int grad = 0;

    // Plain names are compared whole, so "stress" does not catch "stressSensitivity 2"; the
    // sensitivity words need a substring search because their number is part of the word.
    if (std::strcmp(word, "stress") == 0) {
        output.tag("ResponseType", "sigma11");
        theResponse = new MaterialResponse(this, 1, getStress());
    } else if (std::strcmp(word, "tangent") == 0) {
        output.tag("ResponseType", "C11");
        theResponse = new MaterialResponse(this, 2, getTangent());
    } else if (std::strcmp(word, "strain") == 0) {
        output.tag("ResponseType", "eps11");
        theResponse = new MaterialResponse(this, 3, getStrain());
    } else if (std::strcmp(word, "stressStrain") == 0 || std::strcmp(word, "stressANDstrain") == 0 ||
               std::strcmp(word, "stressAndStrain") == 0) {
        output.tag("ResponseType", "sig11");
        output.tag("ResponseType", "eps11");
        theResponse = new MaterialResponse(this, 4, Vector(2));
    } else if (std::strcmp(word, "stressStrainTangent") == 0 ||
               std::strcmp(word, "stressANDstrainANDtangent") == 0) {
        output.tag("ResponseType", "sig11");
        output.tag("ResponseType", "eps11");
        output.tag("ResponseType", "C11");
        theResponse = new MaterialResponse(this, 5, Vector(3));
    } else if (std::strstr(word, "stressSensitivity") != nullptr) {
        // a sensitivity word without its gradient number names no response
        if (gradientOfWord(word, "stressSensitivity", grad)) {
            output.tag("ResponseType", "sigsens11");
            // Gradient 2 becomes id 10002, from which getResponse subtracts 10000 again. The
            // stress passed here only shapes the response as a single number.
            theResponse = new MaterialResponse(this, 10000 + grad, getStress());
        }
    } else if (std::strstr(word, "strainSensitivity") != nullptr) {
        if (gradientOfWord(word, "strainSensitivity", grad)) {
            output.tag("ResponseType", "epssens11");
            theResponse = new MaterialResponse(this, 20000 + grad, getStrain());
        }
    }

    // Reached for unrecognised words as well, so the tag opened at the top is closed even when
    // null is returned.
    output.endTag();
    return theResponse;
}

int UniaxialMaterial::getResponse(int responseID, Information &info) {
    // shared by every uniaxial material; the Information copies the vector before we return
    static Vector stressStrain(2);
    static Vector stressStrainTangent(3);

    switch (responseID) {
    case 1:
        return info.setDouble(getStress());
    case 2:
        return info.setDouble(getTangent());
    case 3:
        return info.setDouble(getStrain());
    case 4:
        stressStrain(0) = getStress();
        stressStrain(1) = getStrain();
        return info.setVector(stressStrain);
    case 5:
        stressStrainTangent(0) = getStress();
        stressStrainTangent(1) = getStrain();
        stressStrainTangent(2) = getTangent();
        return info.setVector(stressStrainTangent);
    default:
        // Both bounds are exclusive: 10001 is the first stress gradient and 20001 the first strain
        // gradient, while 10000 and 20000 themselves fall through to -1.
        if (responseID > 10000 && responseID < 20000)
            return info.setDouble(getStressSensitivity(responseID - 10000, false));
        if (responseID > 20000)
            return info.setDouble(getStrainSensitivity(responseID - 20000));
        return -1;
    }
}
