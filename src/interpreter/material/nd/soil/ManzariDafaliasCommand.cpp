// nDMaterial ManzariDafalias tag K0 spare nu nK pa A0 h0 cm Me Mc kbe kbc kde kdc ec0 lambda pcRef m0 zMax cz e0 rho
#include <new>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/ManzariDafalias.h"

NDMaterial *TVL_ManzariDafalias() {
    if (TVL_GetRemainingInputCount() < 23) {
        errorStream << "Want: nDMaterial ManzariDafalias tag? \n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid nDMaterial ManzariDafalias material  tag\n";
        return nullptr;
    }
    double d[22];
    int count = 22;
    if (TVL_GetDoubleInput(&count, d) != 0) {
        errorStream << "WARNING invalid material data for nDMaterial ManzariDafalias material  with tag: " << tag << "\n";
        return nullptr;
    }
    // the elastic law divides by 1 - nK, by pa and takes logarithms of p / pcRef
    const char *why = nullptr;
    if (!(d[0] > 0.0))
        why = "K0 must be positive";
    else if (!(d[2] > -1.0 && d[2] < 0.5))
        why = "nu must lie in (-1, 0.5)";
    else if (d[3] == 1.0)
        why = "nK must differ from 1";
    else if (!(d[4] > 0.0))
        why = "pa must be positive";
    else if (!(d[16] > 0.0))
        why = "pcRef must be positive";
    // the Lode interpolation of the critical, bounding and dilatancy slopes takes the ratios
    // Me/Mc, kbe/kbc, kde/kdc of slopes in extension and compression
    else if (!(d[9] > 0.0))
        why = "Mc must be positive";
    else if (!(d[11] > 0.0))
        why = "kbc must be positive";
    else if (!(d[13] > 0.0))
        why = "kdc must be positive";
    if (why != nullptr) {
        errorStream << "WARNING invalid material data for nDMaterial ManzariDafalias material  with tag: " << tag
                    << " - " << why << "\n";
        return nullptr;
    }
    NDMaterial *m = new (std::nothrow) ManzariDafalias(tag, 0, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8],
                                                       d[9], d[10], d[11], d[12], d[13], d[14], d[15], d[16], d[17],
                                                       d[18], d[19], d[20], d[21]);
    if (m == nullptr)
        errorStream << "WARNING ran out of memory for nDMaterial ManzariDafalias material  with tag: " << tag << "\n";
    return m;
}
