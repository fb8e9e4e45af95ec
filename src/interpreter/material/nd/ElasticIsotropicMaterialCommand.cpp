/*
 * Builds an elastic isotropic material from the words under the shared parser cursor, or prints a
 * message and returns null. The routine takes no arguments, so the caller must have placed the
 * cursor on the tag beforehand.
 */
#include "interpreter/material/nd/ElasticIsotropicMaterialCommand.h"

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/ElasticIsotropicMaterial.h"

NDMaterial *TVL_ElasticIsotropicMaterial() {
    int remaining = TVL_GetRemainingInputCount();
    if (remaining < 3) {
        errorStream << "Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>" << "\n";
        return nullptr;
    }
    int tag, one = 1;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid integer tag: nDMaterial EasticIsotropic \n";
        return nullptr;
    }
    double data[3] = {0.0, 0.0, 0.0};
    // With exactly three words left only E and v are read and rho stays 0; with four or more, rho
    // is read too.
    int n = remaining > 3 ? 3 : 2;
    if (TVL_GetDoubleInput(&n, data) != 0) {
        errorStream << "WARNING invalid data: nDMaterial EasticIsotropic : " << tag << "\n";
        return nullptr;
    }
    // v = 1/2 makes lambda infinite and v <= -1 or v >= 1/2 leaves no stable isotropic solid
    if (!(data[1] > -1.0 && data[1] < 0.5)) {
        errorStream << "WARNING invalid v: nDMaterial ElasticIsotropic : " << tag
                    << " - Poisson's ratio must lie in (-1, 0.5)\n";
        return nullptr;
    }
    return new ElasticIsotropicMaterial(tag, data[0], data[1], data[2]);
}
