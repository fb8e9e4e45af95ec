/*
 * Follows damage in sections of one element by feeding their response to damage models. create
 * builds the recorder, copies the model and obtains the response handles, and it either returns a
 * complete object or deletes it. record pulls values through componentOf, advances the models and
 * writes dataRow, which persists between calls. Once domainChanged has dropped the handles nothing
 * creates them again, so the models stop there and the row keeps its last indices.
 */
#include "recorder/DamageRecorder.h"

#include <cstdio>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "material/damage/DamageModel.h"
#include "recorder/Response.h"

DamageRecorder::DamageRecorder(int eleTag, const ID &secTags, int comp, Domain &theDomain, bool time,
                               double interval, TVL_Stream *stream)
    : Recorder(12), elementTag(eleTag), sectionCount(secTags.Size()), componentIndex(comp), sectionTags(secTags),
      responses(3 * secTags.Size(), nullptr), domain(&theDomain), withTime(time), sampleInterval(interval),
      nextSampleTime(0.0), outputStream(stream), dataRow(secTags.Size() + (time ? 1 : 0)), trialInfo(3) {}

DamageRecorder *DamageRecorder::create(int eleTag, const ID &secTags, int comp, DamageModel &model,
                                       Domain &theDomain, bool time, double interval, TVL_Stream *stream) {
    // r owns the stream, the model copies and the stored handles, so each refusal below only has
    // to delete r.
    DamageRecorder *r = new DamageRecorder(eleTag, secTags, comp, theDomain, time, interval, stream);
    stream->tag("TremvaleOutput");
    if (time) {
        stream->tag("TimeOutput");
        stream->attr("ResponseType", "time");
        stream->endTag();
    }
    for (int i = 0; i < r->sectionCount; i++) {
        DamageModel *copy = model.getCopy();
        // The reset makes each section start from the model's initial state, whatever state the
        // copy carries.
        copy->revertToStart();
        r->damageModels.push_back(copy);
    }
    Element *theElement = theDomain.getElement(eleTag);
    if (theElement == nullptr) {
        errorStream << "WARNING DamageRecorder::DamageRecorder() - no element with tag: " << eleTag
                    << " exists in Domain\n";
        delete r;
        return nullptr;
    }
    static const char *const words[3] = {"deformation", "force", "stiffness"};
    char number[32];
    for (int kind = 0; kind < 3; kind++)
        for (int i = 0; i < r->sectionCount; i++) {
            std::snprintf(number, sizeof number, "%d", secTags(i));
            const char *argv[3] = {"-section", number, words[kind]};
            Response *h = theElement->setResponse(argv, 3, *stream);
            // Handles are grouped by kind: with 2 sections, the force of section index 1 is at 1 *
            // 2 + 1 = 3. Storing before the checks lets the destructor free a handle that is
            // refused.
            r->responses[kind * r->sectionCount + i] = h;
            if (kind == 2)
                continue;  // the stiffness is not read: its handle is optional
            if (h == nullptr) {
                errorStream << "WARNING recorder ElementDamage: element " << eleTag << " gives no section "
                            << secTags(i) << " " << words[kind] << " response\n";
                delete r;
                return nullptr;
            }
            const Information &info = h->getInformation();
            const int size = info.theVector != nullptr ? info.theVector->Size() : (info.theType == 2 ? 1 : 0);
            if (comp < 0 || comp >= size) {
                errorStream << "WARNING recorder ElementDamage: dof " << comp << " is outside the " << size
                            << " components of section " << secTags(i) << " " << words[kind] << "\n";
                delete r;
                return nullptr;
            }
        }
    stream->tag("Data");
    return r;
}

DamageRecorder::~DamageRecorder() {
    dropHandles();
    for (DamageModel *m : damageModels)
        delete m;
    if (outputStream != nullptr) {
        outputStream->endTag();
        outputStream->endTag();
        delete outputStream;
    }
}

void DamageRecorder::dropHandles() {
    // Setting each entry to null makes a second call harmless, as when the destructor runs after
    // domainChanged, and gives record its sign that the element is gone.
    for (Response *&r : responses) {
        delete r;
        r = nullptr;
    }
}

double DamageRecorder::componentOf(Response *r) {
    // A missing handle or a failed read counts as 0, so the model still gets a trial.
    if (r == nullptr || r->getResponse() < 0)
        return 0.0;
    Information &info = r->getInformation();
    if (info.theVector != nullptr)
        return componentIndex < info.theVector->Size() ? (*info.theVector)(componentIndex) : 0.0;
    return componentIndex == 0 ? info.theDouble : 0.0;
}

int DamageRecorder::record(int, double timeStamp) {
    // The next sample is counted from the actual time: with an interval of 0.1, a sample at 0.12
    // moves the next one to 0.22. An interval of 0 samples on each call.
    if (sampleInterval == 0.0 || timeStamp >= nextSampleTime) {
        if (sampleInterval != 0.0)
            nextSampleTime = timeStamp + sampleInterval;
        const int offset = withTime ? 1 : 0;
        if (withTime)
            dataRow(0) = timeStamp;
        // without its element (removed from the Domain) the last indices stand
        if (responses.empty() || responses[0] != nullptr)
            for (int i = 0; i < sectionCount; i++) {
                trialInfo(0) = componentOf(responses[i]);
                trialInfo(1) = componentOf(responses[sectionCount + i]);
                trialInfo(2) = 0.0;
                // The index is read after the commit, so setTrial, commitState and getDamage must
                // stay in this order.
                damageModels[i]->setTrial(trialInfo);
                damageModels[i]->commitState();
                dataRow(i + offset) = damageModels[i]->getDamage();
            }
    }
    outputStream->write(dataRow);
    return 0;
}

int DamageRecorder::restart() {
    for (DamageModel *m : damageModels)
        m->revertToStart();
    return 0;
}

int DamageRecorder::domainChanged() {
    if (domain->getElement(elementTag) == nullptr)
        dropHandles();
    return 0;
}
