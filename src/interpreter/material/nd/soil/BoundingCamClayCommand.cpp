// nDMaterial BoundingCamClay tag massDensity C bulk OCR mu_o alpha lambda h m
#include <new>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/BoundingCamClay.h"

NDMaterial *TVL_BoundingCamClay() {
    if (TVL_GetRemainingInputCount() < 10) {
        errorStream << "Want: nDMaterial BoundingCamClay tag? massDensity? C? bulk? OCR? mu_o? alpha? lambda? h? m?\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid nDMaterial BoundingCamClay material  tag\n";
        return nullptr;
    }
    double d[9];
    int count = 9;
    if (TVL_GetDoubleInput(&count, d) != 0) {
        errorStream << "WARNING invalid material data for nDMaterial BoundingCamClay material  with tag: " << tag << "\n";
        return nullptr;
    }
    // the ellipses need C > 0, the elastic stage divides by bulk, the start theta = 1/(lambda - 1e-4)
    const char *why = nullptr;
    if (!(d[1] > 0.0))
        why = "C must be positive";
    else if (!(d[2] > 0.0))
        why = "bulk must be positive";
    else if (!(d[3] >= 1.0))
        why = "OCR must be at least 1";
    // the loading surface is 1/OCR of the bounding one: below the precision of a double their
    // distance cannot be resolved (the projection takes the root of a negative number)
    else if (!(1.0 / d[3] >= 2.220446049250313e-16))
        why = "OCR must be at most 1/eps (4.5e15)";
    else if (!(d[6] > 1.0e-4))
        why = "lambda must exceed 1e-4";
    if (why != nullptr) {
        errorStream << "WARNING invalid material data for nDMaterial BoundingCamClay material  with tag: " << tag
                    << " - " << why << "\n";
        return nullptr;
    }
    NDMaterial *m =
        new (std::nothrow) BoundingCamClay(tag, 0, d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[0]);
    if (m == nullptr)
        errorStream << "WARNING ran out of memory for nDMaterial BoundingCamClay material  with tag: " << tag << "\n";
    return m;
}
