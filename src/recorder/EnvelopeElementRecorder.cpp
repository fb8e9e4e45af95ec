#include "recorder/EnvelopeElementRecorder.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "recorder/EnvelopeRows.h"
#include "recorder/Response.h"

EnvelopeElementRecorder::EnvelopeElementRecorder()
    : Recorder(4), elementCount(0), elementTagList(nullptr), domain(nullptr), outputStream(nullptr),
      sampleInterval(0.0), nextSampleTime(0.0), envelopeRows(nullptr), sampleRow(nullptr), firstSample(true),
      initialized(false), responseWords(nullptr), wordCount(0), withTime(false), columnInfo(0) {}

EnvelopeElementRecorder::EnvelopeElementRecorder(const ID *eleTags, const char **argv, int argc,
                                                 Domain &theDomain, TVL_Stream &theOutputHandler, double dT,
                                                 bool echoTime)
    : Recorder(4), elementCount(0), elementTagList(nullptr), domain(&theDomain), outputStream(&theOutputHandler),
      sampleInterval(dT), nextSampleTime(0.0), envelopeRows(nullptr), sampleRow(nullptr), firstSample(true),
      initialized(false), responseWords(nullptr), wordCount(argc > 0 ? argc : 0), withTime(echoTime),
      columnInfo(0) {
    if (eleTags != nullptr) {
        elementTagList = new ID(*eleTags);
        elementCount = elementTagList->Size();
    }
    if (wordCount > 0) {
        responseWords = new char *[wordCount];
        for (int i = 0; i < wordCount; i++) {
            size_t n = std::strlen(argv[i]);
            responseWords[i] = new char[n + 1];
            std::memcpy(responseWords[i], argv[i], n + 1);
        }
    }
}

EnvelopeElementRecorder::~EnvelopeElementRecorder() {
    delete elementTagList;
    if (outputStream != nullptr && sampleRow != nullptr && envelopeRows != nullptr)
        writeEnvelope(*outputStream, *envelopeRows, *sampleRow);
    delete outputStream;
    delete envelopeRows;
    delete sampleRow;
    for (Handle &h : responses) delete h.response;
    for (int i = 0; i < wordCount; i++) delete[] responseWords[i];
    delete[] responseWords;
}

void EnvelopeElementRecorder::addHandle(Response *theResponse, Element *theEle, int &numValues) {
    int n = theResponse->getInformation().getData().Size();
    responses.push_back({theResponse, theEle, theEle->getTag(), n});
    numValues += n;
    if (withTime)
        for (int k = 0; k < n; k++) {
            outputStream->tag("TimeOutput");
            outputStream->tag("ResponseType", "time");
            outputStream->endTag();
        }
}

int EnvelopeElementRecorder::initialize() {
    if (domain == nullptr) return 0;
    for (Handle &h : responses) delete h.response;
    responses.clear();
    int numValues = 0;
    const char **words = const_cast<const char **>(responseWords);
    if (elementTagList != nullptr) {
        ID itemOrder(0, elementCount > 0 ? elementCount : 1);
        int numFound = 0;
        for (int i = 0; i < elementCount; i++)
            if (domain->getElement((*elementTagList)(i)) != nullptr) itemOrder[numFound++] = i + 1;
        outputStream->setOrder(itemOrder);
        for (int i = 0; i < elementCount; i++) {
            Element *theEle = domain->getElement((*elementTagList)(i));
            if (theEle == nullptr) continue;
            if (withTime) outputStream->tag("EnvelopeElementOutput");
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse != nullptr) addHandle(theResponse, theEle, numValues);
            if (withTime) outputStream->endTag();
        }
        outputStream->setOrder(ID());
    } else {
        ElementIter &theElements = domain->getElements();
        Element *theEle;
        while ((theEle = theElements()) != nullptr) {
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse != nullptr) addHandle(theResponse, theEle, numValues);
        }
        elementCount = static_cast<int>(responses.size());
    }
    int numColumns = withTime ? 2 * numValues : numValues;
    delete envelopeRows;
    delete sampleRow;
    envelopeRows = new Matrix(3, numColumns);
    sampleRow = new Vector(numColumns);
    initialized = true;
    return 0;
}

int EnvelopeElementRecorder::record(int, double timeStamp) {
    if (!initialized) {
        if (domain == nullptr || outputStream == nullptr) return 0;
        if (initialize() != 0) {
            errorStream << "EnvelopeElementRecorder::record() - failed to initialize\n";
            return -1;
        }
        if (!initialized) return 0;
    }
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        nextSampleTime = timeStamp + sampleInterval;
    }
    int result = 0, pos = 0;
    Vector &v = *sampleRow;
    result = readElementResponses(responses, v, pos);
    updateEnvelope(*envelopeRows, v, pos, withTime, firstSample, timeStamp);
    firstSample = false;
    return result;
}

int EnvelopeElementRecorder::restart() {
    if (envelopeRows != nullptr) envelopeRows->Zero();
    firstSample = true;
    return 0;
}

int EnvelopeElementRecorder::domainChanged() {
    if (domain == nullptr) return 0;
    dropDepartedElements(responses, *domain);
    return 0;
}

int EnvelopeElementRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

int EnvelopeElementRecorder::sendSelf(int, Channel &) { return -1; }

int EnvelopeElementRecorder::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
