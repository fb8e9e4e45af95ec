/*
 * Writes and reads back the record shared by the displacement-based beam-columns, so both
 * directions of the format sit side by side. The two methods work directly on the element's
 * members and hold no state of their own. The messages carry no labels, so recv has to read them
 * in the order send wrote them, and a change to one method needs the same change in the other. A
 * failure is reported under the caller's class name and ends the transfer with a negative value.
 */
#ifndef DispBeamColumnRecords_h
#define DispBeamColumnRecords_h

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "element/beamcolumn/BeamPartRecords.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/BeamSectionRecords.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"

// The record of the displacement-based beam-columns, alike in 2-D and 3-D: an ID of 9 (tag, nodes,
// number of sections, the transformation's class and database tags, a damping flag, the rule's
// class and database tags), the four Rayleigh factors when any is set, the transformation, the
// rule, the section list, and last the mass density (a Vector of 1), without which a restored
// element would lose its mass. E is the element class, which names this one its friend.
struct DispBeamColumnRecords {
    // Nothing is sent unless the transformation, the rule and the section array exist, since all
    // three are used below. Returns 0 on success and -1 at the first message that fails.
    template <class E>
    static int send(E &e, const char *className, int commitTag, Channel &theChannel) {
        if (e.crdTransf == nullptr || e.beamInt == nullptr || e.sections == nullptr) {
            errorStream << className << "::sendSelf() - failed to send ID data\n";
            return -1;
        }
        int dbTag = e.getDbTag();
        MovableObject *parts[2] = {e.crdTransf, e.beamInt};
        // A part without a database tag gets one from the channel before the ID is filled, because
        // slots 5 and 8 carry these tags to the receiver. If the channel answers 0, the part keeps
        // its tag of 0.
        for (MovableObject *part : parts)
            if (part->getDbTag() == 0) {
                int tag = theChannel.getDbTag();
                if (tag != 0) part->setDbTag(tag);
            }
        // One nonzero factor is enough to send all four: with only betaK = 0.002 set, slot 6 holds
        // 1 and the Vector (0, 0.002, 0, 0) follows the ID.
        const bool damped = e.alphaM != 0.0 || e.betaK != 0.0 || e.betaK0 != 0.0 || e.betaKc != 0.0;
        ID idData(9);
        idData(0) = e.getTag();
        idData(1) = e.nodeTags(0);
        idData(2) = e.nodeTags(1);
        idData(3) = e.numSections;
        idData(4) = e.crdTransf->getClassTag();
        idData(5) = e.crdTransf->getDbTag();
        idData(6) = damped ? 1 : 0;
        idData(7) = e.beamInt->getClassTag();
        idData(8) = e.beamInt->getDbTag();
        if (theChannel.sendID(dbTag, commitTag, idData) < 0) {
            errorStream << className << "::sendSelf() - failed to send ID data\n";
            return -1;
        }
        if (damped) {
            Vector factors(4);
            factors(0) = e.alphaM;
            factors(1) = e.betaK;
            factors(2) = e.betaK0;
            factors(3) = e.betaKc;
            if (theChannel.sendVector(dbTag, commitTag, factors) < 0) {
                errorStream << className << "::sendSelf() - failed to send double data\n";
                return -1;
            }
        }
        if (BeamPartRecords::send(className, "its coordinate transformation", "its beam integration rule", e.crdTransf, e.beamInt, commitTag, theChannel) < 0)
            return -1;
        ID sectionData(2);
        if (BeamSectionRecords::send(className, e.sections, e.numSections, dbTag, commitTag, theChannel,
                                     sectionData) < 0)
            return -1;
        Vector mass(1);
        mass(0) = e.rho;
        if (theChannel.sendVector(dbTag, commitTag, mass) < 0) {
            errorStream << className << "::sendSelf() - failed to send double data\n";
            return -1;
        }
        return 0;
    }

    // Rebuilds the element from the messages of send. An early return skips the last step, which
    // marks the element valid.
    template <class E>
    // dimension: 2 for the plane element, 3 for the one in space
    static int recv(E &e, const char *className, int dimension, int commitTag, Channel &theChannel,
                    FEM_ObjectBroker &theBroker) {
        int dbTag = e.getDbTag();
        ID idData(9);
        if (theChannel.recvID(dbTag, commitTag, idData) < 0) {
            errorStream << className << "::recvSelf() - failed to recv ID data\n";
            return -1;
        }
        const int newNumSections = idData(3);
        // Checked before the element is changed: the count sizes the section array, and the flag,
        // which must be 0 or 1, decides whether a Vector of factors is read next.
        if (newNumSections < 1 || newNumSections > maxBeamSections || idData(6) < 0 || idData(6) > 1) {
            errorStream << className << "::recvSelf() - failed to recv ID data\n";
            return -1;
        }
        e.setTag(idData(0));
        e.nodeTags(0) = idData(1);
        e.nodeTags(1) = idData(2);
        if (idData(6) == 1) {
            Vector received(4);
            if (theChannel.recvVector(dbTag, commitTag, received) < 0) {
                errorStream << className << "::recvSelf() - failed to recv double data\n";
                return -1;
            }
            if (!e.takeDampingFactorsFromRecord(received, 0, className, idData(0)))
                return -1;
        } else {
            // With no factors in the record the old ones are cleared, so an element received into
            // a second time does not keep its earlier damping.
            e.setDampingFactorsFromRecord(0.0, 0.0, 0.0, 0.0);
        }
        int parts = BeamPartRecords::recv(className, dimension, " ", e.crdTransf, idData(4), idData(5), e.beamInt, idData(7),
                                          idData(8), commitTag, theChannel, theBroker);
        if (parts < 0) return parts;
        ID sectionData(2);
        if (BeamSectionRecords::recvTags(className, newNumSections, dbTag, commitTag, theChannel, sectionData) < 0)
            return -1;
        // The array is brought to the new count before the sections are received into it.
        BeamSectionRecords::resize(e.sections, e.numSections, newNumSections);
        bool remade = false;
        if (BeamSectionRecords::recvSections(className, " ", " ", e.sections, e.numSections, sectionData, commitTag,
                                             theChannel, theBroker, e.valid, remade) < 0)
            return -1;
        // the element's work rows hold at most maxBeamSectionOrder resultants per section
        for (int i = 0; i < e.numSections; i++)
            if (e.sections[i]->getOrder() > maxBeamSectionOrder) {
                errorStream << className << "::recvSelf() - section " << i << " has more than " << maxBeamSectionOrder
                            << " resultants\n";
                e.valid = false;
                return -1;
            }
        Vector mass(1);
        if (theChannel.recvVector(dbTag, commitTag, mass) < 0) {
            errorStream << className << "::recvSelf() - failed to recv double data\n";
            return -1;
        }
        // rho goes into the element through the pointer given to the check; a value that is
        // refused leaves the element marked invalid.
        if (!RecordChecks::storedDoubles(mass, className, e.getTag(), {{0, &e.rho, "rho"}})) {
            e.valid = false;
            return -1;
        }
        e.valid = true;
        return 0;
    }
};

#endif
