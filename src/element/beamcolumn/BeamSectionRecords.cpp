/*
 * Stores a beam-column's section list as one ID of tags followed by the sections' own records, and
 * restores it in three steps. The caller learns the section count from its own record, then calls
 * recvTags, resize and recvSections, with work carrying the tags from the first to the last.
 * Sections of an unchanged class are kept and refilled, not replaced.
 */
#include "element/beamcolumn/BeamSectionRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "material/section/SectionForceDeformation.h"

int BeamSectionRecords::send(const char *className, SectionForceDeformation *const *sections, int numSections,
                             int dbTag, int commitTag, Channel &theChannel, ID &work) {
    // Two entries a section: for 3 sections work has 6, and section 2 uses work(4) and work(5).
    // recvTags must size it alike.
    work.resize(2 * numSections);
    for (int i = 0; i < numSections; i++) {
        if (sections[i]->getDbTag() == 0) {
            int tag = theChannel.getDbTag();
            if (tag != 0) sections[i]->setDbTag(tag);
        }
        work(2 * i) = sections[i]->getClassTag();
        work(2 * i + 1) = sections[i]->getDbTag();
    }
    // The list goes ahead of the sections because the receiver needs each class tag to make the
    // object that reads the next record.
    if (theChannel.sendID(dbTag, commitTag, work) < 0) {
        errorStream << className << "::sendSelf() - failed to send ID data\n";
        return -1;
    }
    for (int i = 0; i < numSections; i++)
        if (sections[i]->sendSelf(commitTag, theChannel) < 0) {
            errorStream << className << "::sendSelf() - section " << i << " failed to send itself\n";
            return -1;
        }
    return 0;
}

int BeamSectionRecords::recvTags(const char *className, int numSections, int dbTag, int commitTag,
                                 Channel &theChannel, ID &work) {
    work.resize(2 * numSections);
    if (theChannel.recvID(dbTag, commitTag, work) < 0) {
        errorStream << className << "::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    return 0;
}

bool BeamSectionRecords::resize(SectionForceDeformation **&sections, int &numSections, int newNumSections) {
    // An array of the same length is kept with its sections, so that recvSections can reuse those
    // whose class still matches.
    if (sections != nullptr && numSections == newNumSections)
        return false;
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++) delete sections[i];
    delete[] sections;
    numSections = newNumSections;
    // The trailing () sets each slot to null, which recvSections takes as a section still to be
    // made.
    sections = new SectionForceDeformation *[numSections]();
    return true;
}

int BeamSectionRecords::recvSections(const char *className, SectionForceDeformation **sections, int numSections,
                                     const ID &work, int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker,
                                     bool &valid, bool &remade) {
    for (int i = 0; i < numSections; i++) {
        if (sections[i] == nullptr || sections[i]->getClassTag() != work(2 * i)) {
            delete sections[i];
            sections[i] = theBroker.getNewSection(work(2 * i));
            // Set before the null test, so the caller learns that a section was replaced even when
            // the broker fails.
            remade = true;
            if (sections[i] == nullptr) {
                errorStream << className << "::recvSelf() - Broker could not create Section of class type "
                            << work(2 * i) << "\n";
                // The slot is null here, and the element must not be used while valid is false.
                valid = false;
                return -1;
            }
        }
        sections[i]->setDbTag(work(2 * i + 1));
        if (sections[i]->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << className << "::recvSelf() - section " << i << " failed to recv itself\n";
            valid = false;
            return -1;
        }
    }
    return 0;
}
