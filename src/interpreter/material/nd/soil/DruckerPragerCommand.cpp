// nDMaterial DruckerPrager tag K G sigma_y rho rho_bar Kinf Ko delta1 delta2 H theta massDensity <atm 101>
#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/DruckerPrager.h"

// Reads the tag and twelve or thirteen doubles from the cursor, checks the values the law depends
// on and builds the material. The array follows the word order, which is also the constructor
// order.
NDMaterial *TVL_DruckerPrager() {
    const int remaining = TVL_GetRemainingInputCount();
    if (remaining < 13) {
        errorStream << "Want: nDMaterial DruckerPrager tag? K? G? sigma_y? rho? rho_bar? Kinf? Ko? delta1? delta2? H? "
                       "theta? massDensity? <atm?>\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid nDMaterial DruckerPrager material  tag\n";
        return nullptr;
    }
    double d[13];
    // Default for atm, set before the read so that a command without that word keeps it.
    d[12] = 101.0;
    // Thirteen remaining words are the tag and twelve values, so atm stays 101; with fourteen or
    // more, the thirteenth value replaces it.
    int count = remaining == 13 ? 12 : 13;
    if (TVL_GetDoubleInput(&count, d) != 0) {
        errorStream << "WARNING invalid material data for nDMaterial DruckerPrager material  with tag: " << tag << "\n";
        return nullptr;
    }
    // Written as negations so that NaN is refused too.
    if (!(d[0] > 0.0) || !(d[1] > 0.0)) {
        errorStream << "WARNING invalid material data for nDMaterial DruckerPrager material  with tag: " << tag
                    << " - K and G must be positive\n";
        return nullptr;
    }
    // the stage-1 moduli scale by sqrt(p/atm + 1)
    if (!(d[12] > 0.0)) {
        errorStream << "WARNING invalid material data for nDMaterial DruckerPrager material  with tag: " << tag
                    << " - atm must be positive\n";
        return nullptr;
    }
    return new DruckerPrager(tag, 0, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11], d[12]);
}
