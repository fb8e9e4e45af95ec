/*
 * Builds four contact elements that share one pattern: integers ending in a material tag, then
 * doubles, then the material lookup, then construction. The two SimpleContact forms demand an
 * exact word count, while the two BeamContact forms accept trailing words, which readContactFlag
 * turns into the switch. checkedContact has the last say on each new element, returning it or
 * freeing it. Null means that no element is left behind.
 */
#include "interpreter/element/contact/TclSimpleContactCommand.h"
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/element/contact/ContactFlagWords.h"

namespace {
// Refuses an element whose material is not a contact material or that cannot join the model; the
// element (and its material copy) is freed.
template <class E> Element *checkedContact(E *element) {
    // The material test comes first and applies even without a domain. It also keeps
    // checkSetDomain from running on an element without a usable material.
    Domain *theDomain = theParserCursor.domain;
    if (!element->hasMaterial() || (theDomain != nullptr && element->checkSetDomain(theDomain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}
}  // namespace

Element *TVL_SimpleContact2D() {
    // Six integers and two doubles. The count must match exactly, as this element has no optional
    // words.
    if (TVL_GetRemainingInputCount() != 8) {
        errorStream << "Invalid #args,  want: element SimpleContact2D eleTag? iNode? jNode? slaveNode? lambdaNode? "
                       "matTag? tolGap? tolForce?\n";
        return nullptr;
    }
    int iData[6];
    int numData = 6;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SimpleContact2DElement" << "\n";
        return nullptr;
    }
    double dData[2];
    numData = 2;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid data: element SimpleContact2D " << iData[0] << "\n";
        return nullptr;
    }
    // The lookup only proves that the tag exists. Whether the material suits contact is known
    // after construction, through hasMaterial in checkedContact.
    NDMaterial *material = TVL_GetNDMaterial(iData[5]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[5]);
        return nullptr;
    }
    return checkedContact(
        new SimpleContact2D(iData[0], iData[1], iData[2], iData[3], iData[4], *material, dData[0], dData[1]));
}

Element *TVL_SimpleContact3D() {
    // Two nodes more than the planar form, so eight integers and two doubles. The material tag
    // moves to iData[7].
    if (TVL_GetRemainingInputCount() != 10) {
        errorStream << "Invalid #args,  want: element SimpleContact3D eleTag? iNode? jNode? kNode? lNode? slaveNode? "
                       "lambdaNode? matTag? tolGap? tolForce?\n";
        return nullptr;
    }
    int iData[8];
    int numData = 8;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element SimpleContact3DElement" << "\n";
        return nullptr;
    }
    double dData[2];
    numData = 2;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid data: element SimpleContact3D " << iData[0] << "\n";
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(iData[7]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[7]);
        return nullptr;
    }
    // iData[1] to iData[6] are the six node tags in command order: four for the surface, then the
    // slave and lambda nodes.
    return checkedContact(new SimpleContact3D(iData[0], iData[1], iData[2], iData[3], iData[4], iData[5], iData[6],
                                              *material, dData[0], dData[1]));
}

Element *TVL_BeamContact2D() {
    // Six integers and three doubles are the minimum. A tenth word or any later one must be an
    // integer, and the last of them becomes the switch.
    if (TVL_GetRemainingInputCount() < 9) {
        errorStream << "Invalid #args, want: element BeamContact2D eleTag? iNode? jNode? slaveNode? lambdaNode? "
                       "matTag? width? gapTol? forceTol? <cSwitch>?\n";
        return nullptr;
    }
    int iData[6] = {0, 0, 0, 0, 0, 0};
    int numData = 6;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact2D " << iData[0] << "\n";
        return nullptr;
    }
    // In command order: width, gap tolerance, force tolerance.
    double dData[3] = {0.0, 0.0, 0.0};
    numData = 3;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid data: element BeamContact2D " << dData[0] << "\n";
        return nullptr;
    }
    // The material is looked up before the switch is read, so an unknown tag is reported first and
    // the trailing words stay unread.
    NDMaterial *material = TVL_GetNDMaterial(iData[5]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[5]);
        return nullptr;
    }
    int cSwitch;
    if (!readContactFlag("BeamContact2D", iData[0], "cSwitch", cSwitch))
        return nullptr;
    return checkedContact(new BeamContact2D(iData[0], iData[1], iData[2], iData[3], iData[4], *material, dData[0],
                                            dData[1], dData[2], cSwitch));
}

Element *TVL_BeamContact2Dp() {
    // Five integers and two doubles. Without a lambda node, the material tag is iData[4], not
    // iData[5] as in the form above.
    if (TVL_GetRemainingInputCount() < 7) {
        errorStream << "Invalid #args, want: element BeamContact2Dp eleTag? iNode? jNode? slaveNode? matTag? width? "
                       "penalty? <cSwitch>?\n";
        return nullptr;
    }
    int iData[5] = {0, 0, 0, 0, 0};
    int numData = 5;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid integer data: element BeamContact2Dp " << iData[0] << "\n";
        return nullptr;
    }
    double dData[2] = {0.0, 0.0};
    numData = 2;
    if (TVL_GetDoubleInput(&numData, dData) != 0) {
        errorStream << "WARNING invalid data: element BeamContact2Dp " << iData[0] << "\n";
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(iData[4]);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", iData[4]);
        return nullptr;
    }
    int cSwitch;
    if (!readContactFlag("BeamContact2Dp", iData[0], "cSwitch", cSwitch))
        return nullptr;
    // dData[0] is the width and dData[1] the penalty. The material is passed by reference, which
    // is why the null test has to come before this call.
    return checkedContact(
        new BeamContact2Dp(iData[0], iData[1], iData[2], iData[3], *material, dData[0], dData[1], cSwitch));
}
