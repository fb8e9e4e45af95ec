/*
 * Integrates a stack of material layers through the thickness of a shell, with one sampling point
 * at the middle of each layer. A section deformation becomes a strain at each layer's height, the
 * layers answer with stresses and tangents, and these are summed into eight resultants and an 8 x
 * 8 tangent. isValid has to be asked after construction, since the state and response methods use
 * the layers without testing for null. sendSelf and recvSelf exchange header, geometry, tags and
 * layers in that fixed order.
 */
#include "material/section/shell/LayeredShellFiberSection.h"

#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/nd/NDMaterial.h"
#include "material/section/shell/PlateFiberIntegration.h"
#include "material/MaterialRecordChecks.h"

LayeredShellFiberSection::LayeredShellFiberSection(int tag, int n, const double *thickness,
                                                   NDMaterial *const *layerMaterials)
    : SectionForceDeformation(tag, 36), nLayers(n), sg(n), wg(n), h(0.0), materials(n, nullptr), strain(8),
      layerStrain(5), resultant(8), tangent(8, 8) {
    // The total must be known before the second loop, which scales by it. sg is a layer's middle
    // on a -1 to 1 scale and wg its thickness on that scale, so the weights add up to 2.
    // Thicknesses 1 and 3 give h = 4, wg = 0.5 and 1.5, sg = -0.75 and 0.25, that is heights -1.5
    // and 0.5.
    for (int i = 0; i < n; i++)
        h += thickness[i];
    double below = 0.0;
    for (int i = 0; i < n; i++) {
        wg[i] = 2.0 * thickness[i] / h;
        sg[i] = (2.0 * below + thickness[i]) / h - 1.0;
        below += thickness[i];
        // The section owns this copy and deletes it in the destructor; a null result stays in the
        // slot for isValid to find.
        materials[i] = layerMaterials[i]->getCopy("PlateFiber");
    }
}

LayeredShellFiberSection::LayeredShellFiberSection()
    : SectionForceDeformation(0, 36), nLayers(0), h(0.0), strain(8), layerStrain(5), resultant(8), tangent(8, 8) {}

LayeredShellFiberSection::~LayeredShellFiberSection() {
    for (NDMaterial *m : materials)
        delete m;
}

// Five matches the size of layerStrain. A default-constructed section has no layers and counts as
// invalid until recvSelf fills it.
bool LayeredShellFiberSection::isValid() const {
    for (NDMaterial *m : materials)
        if (m == nullptr || m->getOrder() != 5)
            return false;
    return nLayers > 0;
}

int LayeredShellFiberSection::setTrialSectionDeformation(const Vector &deformation) {
    strain = deformation;
    int result = 0;
    // 0.5 * h * sg[i] is the layer's signed distance from the mid-surface. Codes are summed and
    // the loop does not stop at a nonzero one, so every layer gets the new strain.
    for (int i = 0; i < nLayers; i++) {
        plateFiberStrain(strain, 0.5 * h * sg[i], 1.0, layerStrain);
        result += materials[i]->setTrialStrain(layerStrain);
    }
    return result;
}

const Vector &LayeredShellFiberSection::getStressResultant() {
    resultant.Zero();
    // 0.5 * h * wg[i] is the layer's thickness again: 0.5 * 4 * 1.5 = 3 for the second layer of
    // the constructor's example.
    for (int i = 0; i < nLayers; i++)
        addPlateFiberResultant(materials[i]->getStress(), 0.5 * h * sg[i], 0.5 * h * wg[i], 1.0, resultant);
    return resultant;
}

const Matrix &LayeredShellFiberSection::getSectionTangent() {
    tangent.Zero();
    for (int i = 0; i < nLayers; i++)
        addPlateFiberTangent(materials[i]->getTangent(), 0.5 * h * sg[i], 0.5 * h * wg[i], 1.0, tangent);
    return tangent;
}

// Mass per unit area: layer densities 2 and 1 with thicknesses 1 and 3 give 2 + 3 = 5.
double LayeredShellFiberSection::getRho() {
    double rho = 0.0;
    for (int i = 0; i < nLayers; i++)
        rho += materials[i]->getRho() * 0.5 * h * wg[i];
    return rho;
}

// Goes on to the remaining layers after a nonzero code; the two revert methods work the same way.
int LayeredShellFiberSection::commitState() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->commitState();
    return result;
}

int LayeredShellFiberSection::revertToLastCommit() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToLastCommit();
    return result;
}

int LayeredShellFiberSection::revertToStart() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToStart();
    return result;
}

// none when a layer gives no plate-fiber copy of order 5 (an element never holds a partial stack)
SectionForceDeformation *LayeredShellFiberSection::getCopy() {
    // Tested first because the constructor calls getCopy on each layer pointer. Thicknesses are
    // then rebuilt from the weights, and the constructor sums them to h again.
    if (!isValid())
        return nullptr;
    std::vector<double> t(nLayers);
    for (int i = 0; i < nLayers; i++)
        t[i] = 0.5 * wg[i] * h;
    LayeredShellFiberSection *copy = new LayeredShellFiberSection(getTag(), nLayers, t.data(), materials.data());
    if (!copy->isValid()) {
        delete copy;
        return nullptr;
    }
    copy->strain = strain;
    return copy;
}

const ID &LayeredShellFiberSection::getType() {
    static ID codes(8);
    return codes;
}

// "fiber n ..." hands the remaining words to layer n (1..nLayers); the other words are the base's
// deformation, force and forceAndDeformation responses.
Response *LayeredShellFiberSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1 || (strcmp(argv[0], "fiber") != 0 && strcmp(argv[0], "Fiber") != 0))
        return SectionForceDeformation::setResponse(argv, argc, output);
    // Opened before the arguments are checked and closed on every path below, so too few words or
    // a bad layer number give null with balanced output tags.
    output.tag("SectionOutput");
    output.attr("secType", classTypeName());
    output.attr("secTag", getTag());
    Response *r = nullptr;
    if (argc < 3) {
        errorStream << "LayeredShellFiberSection::setResponse() - need to specify more data\n";
    } else {
        // atoi gives 0 for text that is not a number, which the range test rejects. For "fiber 2
        // stress", n is 2 and materials[1] receives "stress".
        int n = std::atoi(argv[1]);
        if (n >= 1 && n <= nLayers) {
            output.tag("FiberOutput");
            output.attr("number", n);
            output.attr("zLoc", 0.5 * h * sg[n - 1]);
            output.attr("thickness", 0.5 * h * wg[n - 1]);
            r = materials[n - 1]->setResponse(argv + 2, argc - 2, output);
            output.endTag();
        }
    }
    output.endTag();
    return r;
}

void LayeredShellFiberSection::Print(TVL_Stream &s, int flag) {
    s << "LayeredShellFiber Section tag: " << getTag() << "\n";
    s << "Total thickness h = " << h << "\n";
    for (int i = 0; i < nLayers; i++) {
        s << "Layer " << i + 1 << ", thickness h = " << 0.5 * wg[i] * h << "\n";
        if (materials[i] != nullptr)
            materials[i]->Print(s, flag);
        s << "\n";
    }
}

int LayeredShellFiberSection::sendSelf(int commitTag, Channel &theChannel) {
    // Checked before the first send, so a missing layer does not leave the receiver with half a
    // record.
    for (NDMaterial *m : materials)
        if (m == nullptr) {
            errorStream << "WARNING LayeredShellFiberSection::sendSelf() - " << getTag()
                        << " failed to send its Material\n";
            return -1;
        }
    static ID head(3);
    head(0) = getTag();
    head(1) = nLayers;
    head(2) = 0;
    int res = theChannel.sendID(getDbTag(), commitTag, head);
    if (res < 0) {
        errorStream << "WARNING LayeredShellFiberSection::sendSelf() - " << getTag() << " failed to send data\n";
        return res;
    }
    // An empty section ends after the header, and recvSelf stops at the same place.
    if (nLayers == 0)
        return res;
    // Places first, then weights, then h: two layers give sg[0], sg[1], wg[0], wg[1], h.
    Vector data(2 * nLayers + 1);
    for (int i = 0; i < nLayers; i++) {
        data(i) = sg[i];
        data(nLayers + i) = wg[i];
    }
    data(2 * nLayers) = h;
    res += theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING LayeredShellFiberSection::sendSelf() - " << getTag() << " failed to send data\n";
        return res;
    }
    ID tags(2 * nLayers);
    for (int i = 0; i < nLayers; i++) {
        tags(i) = materials[i]->getClassTag();
        // A layer without a database tag gets one from the channel before the tag is recorded,
        // because the receiver sets this number on its own layer. A channel that answers 0 leaves
        // the layer at 0.
        if (materials[i]->getDbTag() == 0) {
            int dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                materials[i]->setDbTag(dbTag);
        }
        tags(nLayers + i) = materials[i]->getDbTag();
    }
    res += theChannel.sendID(getDbTag(), commitTag, tags);
    if (res < 0) {
        errorStream << "WARNING LayeredShellFiberSection::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    for (NDMaterial *m : materials) {
        res += m->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "WARNING LayeredShellFiberSection::sendSelf() - " << getTag()
                        << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

int LayeredShellFiberSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID head(3);
    int res = theChannel.recvID(getDbTag(), commitTag, head);
    // the layer count sizes what follows: a damaged record must not size an allocation
    if (res < 0 || head(1) < 0 || head(1) > 100000) {
        errorStream << "WARNING LayeredShellFiberSection::recvSelf() - " << getTag() << " failed to receive data\n";
        return res < 0 ? res : -1;
    }
    setTag(head(0));
    const int n = head(1);
    // An equal count keeps the present layers for reuse. Otherwise the slots start as null, and a
    // failure later in this method can leave nulls, which isValid reports.
    if (n != nLayers) {
        for (NDMaterial *m : materials)
            delete m;
        materials.assign(n, nullptr);
        sg.assign(n, 0.0);
        wg.assign(n, 0.0);
        nLayers = n;
    }
    if (n == 0)
        return res;
    Vector data(2 * n + 1);
    res += theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING LayeredShellFiberSection::recvSelf() - " << getTag() << " failed to receive data\n";
        return res;
    }
    // the layers' places and weights (their thickness fractions, not negative) and the total
    // thickness (positive), as the command's thicknesses give them
    if (!RecordChecks::finiteEntries(data, "LayeredShellFiberSection", head(0), "layer place", 0, n) ||
        !RecordChecks::finiteEntries(data, "LayeredShellFiberSection", head(0), "layer weight", n, 2 * n) ||
        !MaterialRecordChecks::stored(data, "LayeredShellFiberSection", head(0),
                                      {{2 * n, "h", RecordChecks::positive}}))
        return -1;
    for (int i = 0; i < n; i++)
        if (!RecordChecks::checkedDouble(data(n + i), "LayeredShellFiberSection", head(0), "layer weight",
                                         RecordChecks::nonNegative))
            return -1;
    // Copied after the checks above, so rejected values never reach sg, wg or h.
    for (int i = 0; i < n; i++) {
        sg[i] = data(i);
        wg[i] = data(n + i);
    }
    h = data(2 * n);
    ID tags(2 * n);
    res += theChannel.recvID(getDbTag(), commitTag, tags);
    if (res < 0) {
        errorStream << "WARNING LayeredShellFiberSection::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    for (int i = 0; i < n; i++) {
        // A layer of the same class is refilled in place. Otherwise the old one is deleted only
        // after the broker has delivered a new one, so a failed creation keeps it.
        if (materials[i] == nullptr || materials[i]->getClassTag() != tags(i)) {
            NDMaterial *made = theBroker.getNewNDMaterial(tags(i));
            if (made == nullptr) {
                errorStream << "LayeredShellFiberSection::recvSelf() - Broker could not create NDMaterial of class type"
                            << tags(i) << "\n";
                return -1;
            }
            delete materials[i];
            materials[i] = made;
        }
        // Set before recvSelf so that the layer receives under the tag its sender recorded.
        materials[i]->setDbTag(tags(n + i));
        res += materials[i]->recvSelf(commitTag, theChannel, theBroker);
        // a layer is a plate-fiber material, five stresses
        if (res < 0 || materials[i]->getOrder() != 5) {
            errorStream << "LayeredShellFiberSection::recvSelf() - material " << i << ", failed to recv itself\n";
            return res < 0 ? res : -1;
        }
    }
    return res;
}
