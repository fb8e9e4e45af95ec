/*
 * Turns the type word of a copy request into a form, checks incoming strains and lays them out in
 * six components, answers response and parameter requests, and packs values into a flat record.
 * The functions keep no state of their own: the caller passes in the class name used in messages,
 * the material and the vectors to work on. Refusals show in the return value, so a caller has to
 * test it before using an output. A record carries no labels or sizes, so calls to take must
 * repeat the order and shapes of the calls to put.
 */
#include "material/nd/soil/SoilFormSupport.h"

#include <cstdlib>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/nd/NDMaterial.h"
#include "recorder/MaterialResponse.h"

namespace SoilFormSupport {

Form formOf(const char *type, const char *className, bool acceptPlaneStrain2D) {
    // A null type skips the comparisons, since strcmp needs a real string, and is reported below
    // as an empty word.
    if (type != nullptr) {
        if (std::strcmp(type, "PlaneStrain") == 0 || (acceptPlaneStrain2D && std::strcmp(type, "PlaneStrain2D") == 0))
            return Form::PlaneStrain;
        if (std::strcmp(type, "ThreeDimensional") == 0 || std::strcmp(type, "3D") == 0)
            return Form::ThreeDimensional;
    }
    errorStream << className << "::getCopy failed to get copy: " << (type != nullptr ? type : "") << "\n";
    return Form::None;
}

Form formOfCopy(const char *type, const char *className) {
    // Tested ahead of formOf, which would print its failure message for this word.
    if (type != nullptr && std::strcmp(type, "PlanStrain2D") == 0)
        return Form::PlaneStrain;
    return formOf(type, className, false);
}

bool takePlaneStrain(const Vector &plane, Vector &full, const char *className) {
    // Only the incoming size is checked; full must already have six entries, and the test comes
    // before any write so that a refusal changes nothing.
    if (plane.Size() != 3) {
        errorStream << className << "::setTrialStrain - strain of size " << plane.Size() << ", want 3\n";
        return false;
    }
    spreadPlaneStrain(plane, full);
    return true;
}

bool takeFullStrain(const Vector &strain, Vector &full, const char *className) {
    if (strain.Size() != 6) {
        errorStream << className << "::setTrialStrain - strain of size " << strain.Size() << ", want 6\n";
        return false;
    }
    for (int i = 0; i < 6; i++)
        full(i) = strain(i);
    return true;
}

void refuseOnPrototype(const char *className, const char *operation) {
    errorStream << className << "::" << operation << " -- subclass responsibility\n";
}

Response *formResponse(NDMaterial *material, const char **argv, int argc, const Vector &state) {
    if (argc < 1)
        return nullptr;
    // The ids given here must agree with the cases of formResponseValue, which later receives only
    // the number.
    if (std::strcmp(argv[0], "stress") == 0 || std::strcmp(argv[0], "stresses") == 0)
        return new MaterialResponse(material, 1, material->getStress());
    if (std::strcmp(argv[0], "strain") == 0 || std::strcmp(argv[0], "strains") == 0)
        return new MaterialResponse(material, 2, material->getStrain());
    if (std::strcmp(argv[0], "state") == 0)
        return new MaterialResponse(material, 3, state);
    return nullptr;
}

int formResponseValue(NDMaterial *material, int responseID, Information &info, const Vector &state) {
    // Stress and strain are asked of the material again at each call, while the state is whatever
    // vector the caller hands in.
    switch (responseID) {
    case 1:
        info.setVector(material->getStress());
        return 0;
    case 2:
        info.setVector(material->getStrain());
        return 0;
    case 3:
        info.setVector(state);
        return 0;
    default:
        return -1;
    }
}

int stageParameter(NDMaterial *material, const char **argv, int argc, Parameter &param) {
    // The count is tested first because argv[1] is read next. Tags are compared as numbers, so
    // "07" matches tag 7.
    if (argc < 2 || std::atoi(argv[1]) != material->getTag() || std::strcmp(argv[0], "updateMaterialStage") != 0)
        return -1;
    return param.addTarget(1, material);
}

int refuseSend(const char *className) {
    errorStream << className << "::sendSelf - failed to send vector to channel\n";
    return -1;
}
int refuseRecv(const char *className) {
    errorStream << className << "::recvSelf - failed to recv vector from channel\n";
    return -1;
}

// The cursor is a reference and ends just past the last entry written: from at = 4, a six-entry
// vector fills 4 to 9 and leaves at = 10.
void put(Vector &record, int &at, double value) { record(at++) = value; }
void put(Vector &record, int &at, const Vector &values) {
    for (int i = 0; i < values.Size(); i++)
        record(at++) = values(i);
}
void put(Vector &record, int &at, const Matrix &values) {
    // Column by column: a 2x2 matrix goes out as (0,0), (1,0), (0,1), (1,1).
    for (int j = 0; j < values.noCols(); j++)
        for (int i = 0; i < values.noRows(); i++)
            record(at++) = values(i, j);
}
double take(const Vector &record, int &at) { return record(at++); }
void take(const Vector &record, int &at, Vector &values) {
    // The size of values decides how many entries are read, so it must be dimensioned before the
    // call.
    for (int i = 0; i < values.Size(); i++)
        values(i) = record(at++);
}
void take(const Vector &record, int &at, Matrix &values) {
    // Same loop order as put; swapping the loops would bring a square matrix back transposed.
    for (int j = 0; j < values.noCols(); j++)
        for (int i = 0; i < values.noRows(); i++)
            values(i, j) = record(at++);
}

double formCode(Form form) {
    // The non-zero codes equal the strain sizes that takePlaneStrain and takeFullStrain require.
    switch (form) {
    case Form::PlaneStrain:
        return 3.0;
    case Form::ThreeDimensional:
        return 6.0;
    default:
        return 0.0;
    }
}

}  // namespace SoilFormSupport
