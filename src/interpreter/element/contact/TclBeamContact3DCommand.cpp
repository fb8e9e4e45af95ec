/*
 * Builds the two beam contact elements, one with a lambda node and two tolerances, the other with
 * a penalty instead. Both read their words in command order in runs of one type, look up the
 * transformation and material by tag, and leave the optional switch to readContactFlag. The new
 * element then passes through checkedBeamContact, which either returns it or frees it. Any failure
 * returns null, so the caller has nothing to clean up.
 */
#include "interpreter/element/contact/TclBeamContact3DCommand.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/element/contact/ContactFlagWords.h"

namespace {
// Refuses an element without its material or transformation copy, or that cannot join the model;
// the element (and its copies) is freed.
template <class E> Element *checkedBeamContact(E *element) {
    // The copies are tested first, so checkSetDomain is not called on an element that lacks one.
    // Without a domain only the copies matter, and the element is returned unchecked against any
    // model.
    Domain *theDomain = theParserCursor.domain;
    if (!element->hasCopies() || (theDomain != nullptr && element->checkSetDomain(theDomain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
}  // namespace

Element *TVL_BeamContact3D() {
    // Ten required words: five integers, the radius, two tags and two tolerances. More are
    // accepted here because the rest is read as the switch.
    if (TVL_GetRemainingInputCount() < 10) {
        errorStream << "Invalid #args,  want: element BeamContact3D eleTag?  iNode? jNode? slaveNode? lambdaNode? "
                       "radius? crdTransf? matTag? tolGap? tolF? <cSwitch>?\n";
        return nullptr;
    }
    int iData[5] = {0, 0, 0, 0, 0};
    int numData = 5;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact3DElement" << "\n";
        return nullptr;
    }
    // The radius stands between integers in the command, so the integers are read in two runs. The
    // cursor moves forward only, and these reads must keep the order of the command.
    double radius = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &radius) != 0) {
        errorStream << "WARNING invalid data: element BeamContact3D " << iData[0] << "\n";
        return nullptr;
    }
    int tags[2] = {0, 0};
    numData = 2;
    if (TVL_GetIntInput(&numData, tags) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact3DElement" << iData[0] << "\n";
        return nullptr;
    }
    double dData[2] = {0.0, 0.0};
    numData = 2;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid data: element BeamContact3D " << iData[0] << "\n";
        return nullptr;
    }
    // The constructor takes the transformation and material by reference, so both lookups must
    // succeed before the element is created.
    CrdTransf *transf = findCrdTransf(tags[0]);
    if (transf == nullptr) {
        ModelTags::reportMissing("coordinate transformation", tags[0]);
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(tags[1]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", tags[1]);
        return nullptr;
    }
    // Read last, since it uses up the rest of the line. A missing transformation or material is
    // therefore reported before a bad switch word.
    int cSwitch;
    if (!readContactFlag("BeamContact3D", iData[0], "cSwitch", cSwitch))
        return nullptr;
    return checkedBeamContact(new BeamContact3D(iData[0], iData[1], iData[2], iData[3], iData[4], radius, *transf,
                                                *material, dData[0], dData[1], cSwitch));
}

Element *TVL_BeamContact3Dp() {
    // Eight required words: four integers, the radius, two tags and the penalty. There is no
    // lambda node, so iData ends with the slave node.
    if (TVL_GetRemainingInputCount() < 8) {
        errorStream << "Invalid #args,  want: element BeamContact3Dp eleTag?  iNode? jNode? slaveNode? radius? "
                       "crdTransf? matTag? penalty? <cSwitch>?\n";
        return nullptr;
    }
    int iData[4] = {0, 0, 0, 0};
    int numData = 4;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact3DpElement" << "\n";
        return nullptr;
    }
    double radius = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &radius) != 0) {
        errorStream << "WARNING invalid data: element BeamContact3Dp " << iData[0] << "\n";
        return nullptr;
    }
    // tags[0] is the transformation and tags[1] the material, the same order as in the other
    // command.
    int tags[2] = {0, 0};
    numData = 2;
    if (TVL_GetIntInput(&numData, tags) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact3DpElement" << iData[0] << "\n";
        return nullptr;
    }
    double penalty = 0.0;
    numData = 1;
    if (TVL_GetDoubleInput(&numData, &penalty) != 0) {
        errorStream << "WARNING invalid data: element BeamContact3Dp " << iData[0] << "\n";
        return nullptr;
    }
    CrdTransf *transf = findCrdTransf(tags[0]);
    if (transf == nullptr) {
        ModelTags::reportMissing("coordinate transformation", tags[0]);
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(tags[1]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", tags[1]);
        return nullptr;
    }
    int cSwitch;
    if (!readContactFlag("BeamContact3Dp", iData[0], "cSwitch", cSwitch))
        return nullptr;
    // The constructor takes the material before the penalty, and the switch last, as 0 when the
    // command gives none.
    return checkedBeamContact(new BeamContact3Dp(iData[0], iData[1], iData[2], iData[3], radius, *transf, *material,
                                                 penalty, cSwitch));
}
