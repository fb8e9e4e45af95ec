#include "interpreter/material/uniaxial/soil/TclPyZorvCommand.h"

#include <cmath>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "material/uniaxial/soil/pyZORV.h"

UniaxialMaterial *TVL_pyZORV() {
    if (TVL_GetRemainingInputCount() != 5) {
        errorStream << "Invalid #args,  want: uniaxialMaterial pyZORV tag? soilType? pult? y50? Cd? " << "\n";
        return nullptr;
    }
    int ints[2];
    int numData = 2;
    if (TVL_GetIntInput(&numData, ints) != 0) {
        errorStream << "WARNING invalid tag or soilType uniaxialMaterial pyZORVMaterial" << "\n";
        return nullptr;
    }
    double v[3];
    numData = 3;
    // the cube-root backbone divides by pult and y50
    if (TVL_GetDoubleInput(&numData, v) != 0 || !(v[0] > 0.0) || !(v[1] > 0.0) || !std::isfinite(v[0]) ||
        !std::isfinite(v[1]) || !std::isfinite(v[2])) {
        errorStream << "Invalid pyData data for material uniaxial pyZORV " << ints[0] << "\n";
        return nullptr;
    }
    // the springs' constants divide by pult/2 and by cube roots of y50
    if (!std::isnormal(v[0]) || !std::isnormal(v[1])) {
        errorStream << "WARNING invalid " << (std::isnormal(v[0]) ? "y50" : "pult")
                    << " - pult and y50 must be normal numbers\nuniaxialMaterial pyZORV: " << ints[0] << "\n";
        return nullptr;
    }
    // the drag slider holds Cd pult: a negative one would pull against the soil (its branches 0/0)
    if (!(v[2] >= 0.0)) {
        errorStream << "WARNING invalid Cd - the drag ratio must not be negative\n"
                    << "uniaxialMaterial pyZORV: " << ints[0] << "\n";
        return nullptr;
    }
    return new pyZORV(ints[0], ints[1], v[0], v[1], v[2]);
}
