/*
 * Wraps a soil material so that the strain reached in an initial-state analysis stays in it as an
 * offset. setTrialStrain adds initialStrain to the incoming strain, keeps the sum in passedStrain
 * and hands it on; revertToStart, with the global flag on, makes that sum the new offset. Stress,
 * tangent, state and response calls go straight to the owned wrapped material. Without a wrapped
 * material, calls that report a status return -1.
 */
#include "material/nd/soil/InitialStateAnalysisWrapper.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/StepState.h"
#include "material/MaterialRecordChecks.h"
#include "material/nd/soil/MultiYieldSupport.h"

namespace {
Vector &emptyVector() {
    static Vector v(1);
    return v;
}
Matrix &emptyMatrix() {
    static Matrix m(1, 1);
    return m;
}
}  // namespace

// Takes its own copy of the material in the layout for dim. With a dim other than 2 or 3 nothing
// is wrapped, and setTrialStrain and commitState then return -1.
InitialStateAnalysisWrapper::InitialStateAnalysisWrapper(int tag, NDMaterial &mainMaterial, int dim)
    : NDMaterial(tag, 14011), wrappedMaterial(nullptr), numDim(dim) {
    if (dim == 2)
        wrappedMaterial = mainMaterial.getCopy("PlaneStrain");
    else if (dim == 3)
        wrappedMaterial = mainMaterial.getCopy("ThreeDimensional");
    else
        errorStream << "Incompatible number of dimensions for InitialStateAnalysisWrapper - want 2 or 3" << "\n";
    // The formula gives 3 strain components for two dimensions and 6 for three; an invalid
    // dimension gets a vector of size one.
    int size = (dim == 2 || dim == 3) ? 3 * dim - 3 : 1;
    initialStrain = Vector(size);
    passedStrain = Vector(size);
}

InitialStateAnalysisWrapper::InitialStateAnalysisWrapper()
    : NDMaterial(0, 14011), wrappedMaterial(nullptr), numDim(0), initialStrain(1), passedStrain(1) {}

InitialStateAnalysisWrapper::~InitialStateAnalysisWrapper() { delete wrappedMaterial; }

double InitialStateAnalysisWrapper::getRho() { return wrappedMaterial != nullptr ? wrappedMaterial->getRho() : 0.0; }

int InitialStateAnalysisWrapper::setTrialStrain(const Vector &strain) {
    if (wrappedMaterial == nullptr)
        return -1;
    if (strain.Size() != passedStrain.Size()) {
        errorStream << "InitialStateAnalysisWrapper::setTrialStrain() - strain of size " << strain.Size() << ", want "
                    << passedStrain.Size() << "\n";
        return -1;
    }
    // With an initial strain of 0.001 and an incoming 0.0002, the wrapped material receives
    // 0.0012. The sum is kept because revertToStart may later take it as the offset. The size
    // check above keeps the loop within both vectors.
    for (int i = 0; i < passedStrain.Size(); i++)
        passedStrain(i) = strain(i) + initialStrain(i);
    return wrappedMaterial->setTrialStrain(passedStrain);
}

const Matrix &InitialStateAnalysisWrapper::getTangent() {
    return wrappedMaterial != nullptr ? wrappedMaterial->getTangent() : emptyMatrix();
}
const Matrix &InitialStateAnalysisWrapper::getInitialTangent() {
    return wrappedMaterial != nullptr ? wrappedMaterial->getInitialTangent() : emptyMatrix();
}
const Vector &InitialStateAnalysisWrapper::getStress() {
    return wrappedMaterial != nullptr ? wrappedMaterial->getStress() : emptyVector();
}
const Vector &InitialStateAnalysisWrapper::getStrain() {
    return wrappedMaterial != nullptr ? wrappedMaterial->getStrain() : emptyVector();
}
int InitialStateAnalysisWrapper::commitState() {
    return wrappedMaterial != nullptr ? wrappedMaterial->commitState() : -1;
}
int InitialStateAnalysisWrapper::revertToLastCommit() {
    return wrappedMaterial != nullptr ? wrappedMaterial->revertToLastCommit() : -1;
}

// With the initial-state flag on, the strain last passed on (which already holds the initial strain)
// becomes the initial strain, so a second reset without new strains changes nothing.
int InitialStateAnalysisWrapper::revertToStart() {
    if (wrappedMaterial == nullptr)
        return -1;
    // If the last sum was 0.0012, it becomes the offset, and a later incoming strain of zero again
    // passes 0.0012. With the flag off, the offset stays as it was. The wrapped material is
    // reverted in both cases.
    if (theInitialStateAnalysisFlag)
        initialStrain = passedStrain;
    return wrappedMaterial->revertToStart();
}

NDMaterial *InitialStateAnalysisWrapper::getCopy() {
    if (wrappedMaterial == nullptr)
        return nullptr;
    // The constructor only sizes the strains, so both are copied afterwards; otherwise the copy
    // would lose its offset. The caller owns the result.
    InitialStateAnalysisWrapper *copy = new InitialStateAnalysisWrapper(getTag(), *wrappedMaterial, numDim);
    copy->initialStrain = initialStrain;
    copy->passedStrain = passedStrain;
    return copy;
}

// The requested type is ignored, because the layout was settled by numDim when the material was
// wrapped.
NDMaterial *InitialStateAnalysisWrapper::getCopy(const char *) { return getCopy(); }

const char *InitialStateAnalysisWrapper::getType() const {
    return wrappedMaterial != nullptr ? wrappedMaterial->getType() : "ThreeDimensional";
}

// Comes from the wrapped material, so an empty wrapper reports order 0.
int InitialStateAnalysisWrapper::getOrder() const {
    return wrappedMaterial != nullptr ? wrappedMaterial->getOrder() : 0;
}

int InitialStateAnalysisWrapper::getMainClassTag() const {
    return wrappedMaterial != nullptr ? wrappedMaterial->getClassTag() : 0;
}

Response *InitialStateAnalysisWrapper::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return wrappedMaterial != nullptr ? wrappedMaterial->setResponse(argv, argc, output) : nullptr;
}

int InitialStateAnalysisWrapper::getResponse(int responseID, Information &info) {
    return wrappedMaterial != nullptr ? wrappedMaterial->getResponse(responseID, info) : -1;
}

// A stage command for the wrapper's tag is offered to the wrapped material under the wrapped
// material's own tag: a material that takes part in the stage protocol registers itself, any other
// declines, and the command then says it had no effect.
int InitialStateAnalysisWrapper::setParameter(const char **argv, int argc, Parameter &param) {
    // Other parameter words, and stage commands that do not name this tag, are declined with -1.
    // The count is tested first, so argv[0] is read only when at least two words exist.
    if (wrappedMaterial == nullptr || argc < 2 || std::strcmp(argv[0], "updateMaterialStage") != 0 ||
        !MultiYieldSupport::namesMaterial(argv, argc, getTag()))
        return -1;
    char wrappedTag[32];
    std::snprintf(wrappedTag, sizeof(wrappedTag), "%d", wrappedMaterial->getTag());
    // For a wrapper with tag 5 around a material with tag 2, the words "updateMaterialStage 5" go
    // on as "updateMaterialStage 2". The array and the tag text live only until this call returns.
    const char *words[2] = {argv[0], wrappedTag};
    return wrappedMaterial->setParameter(words, 2, param);
}

// The id belongs to the wrapped material, so it is passed on unchanged.
int InitialStateAnalysisWrapper::updateParameter(int id, Information &info) {
    return wrappedMaterial != nullptr ? wrappedMaterial->updateParameter(id, info) : -1;
}

void InitialStateAnalysisWrapper::Print(TVL_Stream &s, int flag) {
    s << "InitialStateAnalysisWrapper Material Tag: " << getTag() << "\n";
    s << "wrapping the material: \n";
    if (wrappedMaterial != nullptr)
        wrappedMaterial->Print(s, flag);
}

namespace {
// tag and wrapped class tag, then the number of dimensions and the initial and passed strains
// (six places each; a plane wrapper uses the first three)
const int wrapperRecordSize = 15;
}  // namespace

int InitialStateAnalysisWrapper::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(wrapperRecordSize);
    static ID idData(2);
    if (wrappedMaterial == nullptr) {
        errorStream << "WARNING InitialStateAnalysisWrapper::sendSelf() - " << getTag()
                    << " has no wrapped material to send\n";
        return -1;
    }
    // The vector is static and holds the previous wrapper's values. A plane wrapper fills only
    // three of the six places for each strain, and the rest must go out as zero, since recvSelf
    // checks all of them.
    data.Zero();
    data(0) = getTag();
    data(1) = wrappedMaterial->getClassTag();
    data(2) = numDim;
    // The initial strain starts at place 3 and the passed strain at 9. In two dimensions that
    // fills places 3 to 5 and 9 to 11.
    for (int i = 0; i < initialStrain.Size() && i < 6; i++) {
        data(3 + i) = initialStrain(i);
        data(9 + i) = passedStrain(i);
    }
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING InitialStateAnalysisWrapper::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -1;
    }
    // A missing database tag is set before the ID is filled, so that the receiver gets the tag
    // under which the wrapped material sends its own record.
    if (wrappedMaterial->getDbTag() == 0) {
        const int dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            wrappedMaterial->setDbTag(dbTag);
    }
    idData(0) = wrappedMaterial->getClassTag();
    idData(1) = wrappedMaterial->getDbTag();
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING: InitialStateAnalysisWrapper::sendSelf() - " << getTag() << "failed to send ID\n";
        return res;
    }
    res = wrappedMaterial->sendSelf(commitTag, theChannel);
    if (res < 0) {
        errorStream << "WARNING InitialStateAnalysisWrapper::sendSelf() - " << getTag()
                    << " failed to send its Material\n";
        return -3;
    }
    return res;
}

// The wrapped material is received into a new object, which takes the old one's place only when
// it came whole; a class tag the broker cannot make refuses the record (and ends nothing).
int InitialStateAnalysisWrapper::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(wrapperRecordSize);
    static ID idData(2);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING InitialStateAnalysisWrapper::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag = 0, dim = 0;
    // The record is checked before this object changes. The dimension must be 2 or 3, because the
    // strain sizes are worked out from it further down.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 2, dim, 2, 3) ||
        !RecordChecks::finiteEntries(data, "InitialStateAnalysisWrapper", tag, "initial strain", 3, 9) ||
        !RecordChecks::finiteEntries(data, "InitialStateAnalysisWrapper", tag, "passed strain", 9, 15)) {
        errorStream << "InitialStateAnalysisWrapper::recvSelf() - the record is not one of an "
                       "InitialStateAnalysisWrapper (a tag or dimension that is no integer of its range, or a "
                       "strain that is no number)\n";
        return -1;
    }
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "InitialStateAnalysisWrapper::recvSelf() - failed to recv ID data\n";
        return res;
    }
    NDMaterial *received = theBroker.getNewNDMaterial(idData(0));
    if (received == nullptr) {
        errorStream << "InitialStateAnalysisWrapper::recvSelf() - " << "Broker could not create nDMaterial of classType: "
                    << idData(0) << "\n";
        return -1;
    }
    received->setDbTag(idData(1));
    res = received->recvSelf(commitTag, theChannel, theBroker);
    // The new object is owned here until it is accepted, so a failure deletes it and leaves the
    // present material, tag and strains as they were.
    if (res < 0) {
        delete received;
        errorStream << "WARNING InitialStateAnalysisWrapper::recvSelf() - " << tag << " failed to receive its Material\n";
        return -3;
    }
    delete wrappedMaterial;
    wrappedMaterial = received;
    setTag(tag);
    numDim = dim;
    // The strain vectors are resized to the received dimension before filling, as an object made
    // by the default constructor holds vectors of size one. Offsets 3 and 9 match those of
    // sendSelf.
    const int size = 3 * dim - 3;
    initialStrain = Vector(size);
    passedStrain = Vector(size);
    for (int i = 0; i < size; i++) {
        initialStrain(i) = data(3 + i);
        passedStrain(i) = data(9 + i);
    }
    return res;
}
