#include "material/nd/soil/SoilFormSupport.h"

#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace SoilFormSupport {

Form formOf(const char *type, const char *className, bool acceptPlaneStrain2D) {
    if (type != nullptr) {
        if (std::strcmp(type, "PlaneStrain") == 0 || (acceptPlaneStrain2D && std::strcmp(type, "PlaneStrain2D") == 0))
            return Form::PlaneStrain;
        if (std::strcmp(type, "ThreeDimensional") == 0 || std::strcmp(type, "3D") == 0)
            return Form::ThreeDimensional;
    }
    errorStream << className << "::getCopy failed to get copy: " << (type != nullptr ? type : "") << "\n";
    return Form::None;
}

void spreadPlaneStrain(const Vector &plane, Vector &full) {
    full.Zero();
    full(0) = plane(0);
    full(1) = plane(1);
    full(3) = plane(2);
}

static const int planeIndex[3] = {0, 1, 3};

void planeVector(const Vector &full, Vector &plane) {
    for (int i = 0; i < 3; i++)
        plane(i) = full(planeIndex[i]);
}

void planeMatrix(const Matrix &full, Matrix &plane) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            plane(i, j) = full(planeIndex[i], planeIndex[j]);
}

void refuseOnPrototype(const char *className, const char *operation) {
    errorStream << className << "::" << operation << " -- subclass responsibility\n";
}

}  // namespace SoilFormSupport
