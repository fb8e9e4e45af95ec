/*
 * Moves a porous element through a channel as one Vector, one ID and then its point materials, and
 * packs and tests the scalars the bricks put in that Vector. Sender and receiver must keep the
 * same order and the same ID layout, since values are found by position only. The Vector and the
 * ID both go under the element's own database tag.
 */
#include "element/up/PorousElementRecords.h"

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/PointMaterialRecords.h"
#include "material/nd/NDMaterial.h"

int sendPorousElementRecords(Element &element, NDMaterial *const *materials, int n, Vector &data, ID &idData,
                             const ID &nodeTags, int commitTag, Channel &theChannel) {
    const char *name = element.classTypeName();
    const int tag = element.getTag();
    // Tested before the first send, so an element without materials leaves no partial record on
    // the channel.
    if (materials == nullptr || materials[0] == nullptr) {
        errorStream << "WARNING " << name << "::sendSelf() - " << tag << " failed to send its Material\n";
        return -1;
    }
    int res = theChannel.sendVector(element.getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << tag << " failed to send Vector\n";
        return res;
    }
    // The offsets 0 and n place the class tags and the database tags; the node tags follow from
    // 2n. For n = 27 these are entries 0 to 26, 27 to 53 and 54 to 73.
    fillPointMaterialTags(theChannel, materials, n, idData, 0, n);
    for (int a = 0; a < nodeTags.Size(); a++)
        idData(2 * n + a) = nodeTags(a);
    res += theChannel.sendID(element.getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << tag << " failed to send ID\n";
        return res;
    }
    return sendPointMaterials(materials, n, commitTag, theChannel, res, name, tag);
}

int recvPorousElementRecords(Element &element, NDMaterial **&materials, int n, int order, Vector &data, ID &idData,
                             ID &nodeTags, int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    const char *name = element.classTypeName();
    int res = theChannel.recvVector(element.getDbTag(), commitTag, data);
    int tag;
    if (res < 0 || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "WARNING " << name << "::recvSelf() - failed to receive Vector\n";
        // When the receive succeeds but the tag is no int, res is not negative, so -1 is returned
        // in its place; the caller would otherwise read it as success.
        return res < 0 ? res : -1;
    }
    element.setTag(tag);
    res += theChannel.recvID(element.getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << name << "::recvSelf() - " << element.getTag() << " failed to receive ID\n";
        return res;
    }
    for (int a = 0; a < nodeTags.Size(); a++)
        nodeTags(a) = idData(2 * n + a);
    if (materials == nullptr) {
        materials = new NDMaterial *[n];
        // Null slots mark the materials still to be made, and the test of materials[0] below
        // relies on them.
        for (int i = 0; i < n; i++)
            materials[i] = nullptr;
    }
    res = recvPointMaterials(materials, n, idData, 0, n, commitTag, theChannel, theBroker, res, name);
    if (res < 0 && materials[0] == nullptr) {  // the broker could not make one: no array of holes
        delete[] materials;
        materials = nullptr;
    }
    if (res >= 0 && !pointMaterialsOfOrder(materials, n, order, name))
        return -1;
    return res;
}

void writeBrickScalars(Vector &data, int tag, double fluidDensity, const double bodyForce[3], const double rayleigh[4],
                       double fluidBulk, const double perm[3]) {
    data(0) = tag;
    data(1) = fluidDensity;
    // Fills two separate ranges, entries 2 to 4 and 10 to 12; entries 5 to 9 between them take the
    // Rayleigh factors and the bulk modulus.
    for (int i = 0; i < 3; i++) {
        data(2 + i) = bodyForce[i];
        data(10 + i) = perm[i];
    }
    for (int i = 0; i < 4; i++)
        data(5 + i) = rayleigh[i];
    data(9) = fluidBulk;
}

bool brickScalarsAcceptable(const Vector &data, const char *className, int tag) {
    using RecordChecks::nonNegative;
    // The bulk modulus must be positive because the fluid mass is divided by it. The tag and
    // entries 5 to 8 are not tested here.
    return RecordChecks::storedDoubles(data, className, tag,
                                       {{1, nullptr, "fluid mass density", nonNegative},
                                        {2, nullptr, "b1"},
                                        {3, nullptr, "b2"},
                                        {4, nullptr, "b3"},
                                        {9, nullptr, "fluid bulk modulus", RecordChecks::positive},
                                        {10, nullptr, "permeability_x", nonNegative},
                                        {11, nullptr, "permeability_y", nonNegative},
                                        {12, nullptr, "permeability_z", nonNegative}});
}

// Writes its targets without a test, so brickScalarsAcceptable has to pass first.
void readBrickScalars(const Vector &data, double &fluidDensity, double bodyForce[3], double &fluidBulk, double perm[3]) {
    fluidDensity = data(1);
    for (int i = 0; i < 3; i++) {
        bodyForce[i] = data(2 + i);
        perm[i] = data(10 + i);
    }
    fluidBulk = data(9);
}
